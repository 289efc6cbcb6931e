/*
 * Runs C++ work inside a single Lua state and turns script errors into exceptions at its edge.
 * `Enter` leaves the work in `g_entry` and calls the trampoline under `lua_pcall`; a C++ exception
 * becomes a script error there, gets a traceback, and leaves `Enter` as a `LuaError`. Objects that
 * the collector gave up are released as the outermost call ends.
 */
#include "lua/Machine.h"

#include "base/ScopeExit.h"
#include "base/TypeName.h"
#include "platform/core/Engine.h"

namespace Nimbus::Lua {

namespace {

/// Scripts and C++ may call each other this deep, which the machine's stack would not limit in time.
constexpr int MaxDepth = 120;
constexpr int EntrySlots = 3;

int g_machines = 0;

struct Entry {
    void (*work)(State, const void*);
    const void* context;
};

/// Guarded by the lock, and read by the trampoline before anything else can enter.
Entry g_entry;

int Trampoline(State state) {
    return Raising(state, [state, entry = g_entry] {
        entry.work(state, entry.context);
        return 0;
    });
}

// Message handler of `lua_pcall`. The text ends on top of the stack whichever way it was found:
// `error({})` without a `__tostring` gives "an error of type table".
int AddTraceback(State state) {
    if (!lua_isstring(state, 1) && !(luaL_callmeta(state, 1, "__tostring") && lua_isstring(state, -1))) {
        lua_pushfstring(state, "an error of type %s", luaL_typename(state, 1));
    }
    const char* message = lua_tostring(state, -1);
    // An error that has passed through C++ on its way out has the deeper traceback already.
    if (std::string_view(message).find("\nstack traceback:") == std::string_view::npos) {
        luaL_traceback(state, state, message, 1);
    }
    return 1;
}

int Keep(State state, lua_CFunction function) {
    lua_pushcfunction(state, function);
    return luaL_ref(state, LUA_REGISTRYINDEX);
}

State NewState() {
    if (Machine::Find()) {
        throw std::logic_error("there is a Lua machine already");
    }
    State state = luaL_newstate();
    if (!state) {
        throw std::bad_alloc();
    }
    return state;
}

} // namespace

Machine::Machine() : number(++g_machines), running(NewState()), m_main(running) {
    const std::lock_guard lock(Lock());
    s_current = this;
    m_tracebackSlot = Keep(m_main, AddTraceback);
    m_trampolineSlot = Keep(m_main, Trampoline);
    // It stays at the bottom of the main stack, ready for every outermost call.
    lua_rawgeti(m_main, LUA_REGISTRYINDEX, m_tracebackSlot);
    // Needs `s_current` and the trampoline's slot, both set above. The prelude gets `Collect` as
    // its one argument and returns the table of helpers.
    Enter([this](State state) {
        luaL_openlibs(state);
        if (luaL_loadbuffer(state, Prelude.data(), Prelude.size(), "=[binder]") != 0) {
            lua_error(state);
        }
        lua_pushcfunction(state, Collect);
        lua_call(state, 1, 1);
        m_helpersSlot = luaL_ref(state, LUA_REGISTRYINDEX);
        PushHelper(state, "identities");
        identitiesSlot = luaL_ref(state, LUA_REGISTRYINDEX);
    });
}

Machine::~Machine() {
    const std::lock_guard lock(Lock());
    // Cleared before the close, so that finalisers find no machine: `Collect` then drops owners at
    // once, and an `Enter` from a destructor does nothing.
    s_current = nullptr;
    lua_close(m_main);
    // The keys outlive the machine; a stale `info` would make `ClassOf` hand a destroyed class to
    // the next one.
    for (const ClassInfo& info : classes) {
        if (info.key) {
            info.key->info = nullptr;
        }
    }
}

std::recursive_mutex& Machine::Lock() {
    // Never destroyed: static objects may still drop references at exit.
    static auto& lock = *new std::recursive_mutex;
    return lock;
}

Machine& Machine::Current() {
    if (!s_current) {
        throw std::logic_error("the Lua machine is closed");
    }
    return *s_current;
}

void Machine::Enter(void (*work)(State, const void*), const void* context) {
    const std::lock_guard lock(Lock());
    Machine* machine = s_current;
    if (!machine) {
        return;
    }
    State state = machine->running;
    const bool outermost = machine->m_depth == 0;
    if (!outermost) {
        // Entering at depth 119 still works and makes it 120; the next one throws.
        if (machine->m_depth >= MaxDepth || !lua_checkstack(state, EntrySlots)) {
            throw LuaError("scripts and the client call each other too deeply");
        }
        lua_rawgeti(state, LUA_REGISTRYINDEX, machine->m_tracebackSlot);
    }
    lua_rawgeti(state, LUA_REGISTRYINDEX, machine->m_trampolineSlot);
    g_entry = {work, context};
    ++machine->m_depth;
    // The handler lies right below the trampoline, hence -2: at the bottom of the main stack for
    // the outermost call, freshly pushed for a nested one. Only an error leaves a value.
    const int status = lua_pcall(state, 0, 0, -2);
    --machine->m_depth;

    // Runs on the error path too, after the message is popped, so a nested call's pop meets the
    // handler.
    const ScopeExit leave([&] {
        if (!outermost) {
            lua_pop(state, 1);
        } else if (!machine->released.empty()) {
            machine->ReleaseCollected();
        }
    });
    if (status != 0) {
        const std::string message = lua_isstring(state, -1) ? lua_tostring(state, -1) : "an error without a message";
        lua_pop(state, 1);
        throw LuaError(message);
    }
}

void Machine::ReleaseCollected() {
    // While the engine runs, objects collected on another thread stay queued for a later call on
    // the main one.
    if (!Engine::IsRunning() || Engine::IsMainThread()) {
        // A destructor may enter again and release more.
        std::exchange(released, {}).clear();
    }
}

void Machine::PushHelper(State state, const char* name) const {
    lua_rawgeti(state, LUA_REGISTRYINDEX, m_helpersSlot);
    lua_getfield(state, -1, name);
    lua_remove(state, -2);
}

ClassInfo& Machine::AddClass(State state, ClassKey* key) {
    PushHelper(state, "newClass");
    const std::string name = key ? ShortTypeName(key->type) : "";
    PushText(state, name);
    lua_call(state, 1, 1);
    // A deque keeps its elements in place as it grows at the end, so `key->info` stays valid.
    ClassInfo& info = classes.emplace_back(ClassInfo{key, name, luaL_ref(state, LUA_REGISTRYINDEX)});
    if (key) {
        key->info = &info;
    }
    return info;
}

} // namespace Nimbus::Lua
