/*
 * Keeps script values alive for C++ and carries calls from C++ into scripts. A LuaReference holds
 * a registry slot together with the number of its machine, so that a slot is never used in a
 * different one. CallErased does a whole call inside Machine::Enter: it finds the function, pushes
 * the arguments, calls, and reads the results. Dotted global names are split once and then looked
 * up through registry slots stored in the machine. The last two functions turn script functions
 * into delegate keys and back.
 */
#include "lua/Machine.h"
#include "platform/core/EngineLog.h"

#include <algorithm>

namespace Nimbus {

using namespace Lua;

namespace {

/// Stands in a delegate's key where a C++ function would.
constexpr char ScriptFunctionMark = 0;

CallWatch g_watch = nullptr;

int Keep(State state, int index) {
    // luaL_ref pops what it stores, so a copy is pushed first and the caller's stack stays as it
    // was.
    lua_pushvalue(state, index);
    return luaL_ref(state, LUA_REGISTRYINDEX);
}

/// A C function starts with room for this many steps of a name and arguments, and for the work of pushing one.
constexpr std::size_t SpareSlots = LUA_MINSTACK / 4;

/// Replaces the key on top by the member that it names of the value below, or by nil if that can have none.
void Descend(State state) {
    // Looking up a key in nil or a number would raise an error; answering nil lets a dotted name
    // with a missing step count as not found.
    const int type = lua_type(state, -2);
    if (type == LUA_TTABLE || type == LUA_TUSERDATA) {
        lua_gettable(state, -2);
    } else {
        lua_pushnil(state);
        lua_replace(state, -2);
    }
}

/// The registry slots of the strings of a dotted name's parts, made once a name: hashing and interning each part again
/// on every call by name cost more than looking it up.
const std::vector<int>& NameParts(State state, std::string_view name) {
    auto& known = Machine::Current().nameParts;
    if (const auto found = known.find(name); found != known.end()) {
        return found->second;
    }
    std::vector<int> parts;
    for (std::size_t start = 0;;) {
        // With "A.Show", the first round stores "A" (start 0, dot 1) and the second "Show" (start
        // 2, dot 6, the size), which ends the loop.
        const std::size_t dot = std::min(name.find('.', start), name.size());
        // An empty name still yields one empty part, so the list is never empty and PushGlobal may
        // take its front.
        lua_pushlstring(state, name.empty() ? "" : name.data() + start, dot - start);
        parts.push_back(luaL_ref(state, LUA_REGISTRYINDEX));
        if (dot == name.size()) {
            break;
        }
        start = dot + 1;
    }
    return known.emplace(name, std::move(parts)).first->second;
}

bool PushCallee(State state, const Callee& callee) {
    if (!callee.reference) {
        PushGlobal(state, callee.name);
    } else {
        callee.reference->Push(state);
        if (!callee.name.empty()) {
            PushText(state, callee.name);
            Descend(state);
        }
    }
    // Leaves the candidate on top even when it is no function. A table that is merely callable
    // through `__call` doesn't count.
    return lua_isfunction(state, -1);
}

template <class T>
std::shared_ptr<T> ReadReference(State state, int index, Kind kind, std::string_view expected) {
    // Nil is accepted and becomes a null pointer; any other kind than the wanted one throws.
    if (IsNil(state, index)) {
        return nullptr;
    }
    if (KindAt(state, index) != kind) {
        ThrowExpected(state, index, expected);
    }
    return std::make_shared<T>(state, index);
}

} // namespace

// References to the same table each take a slot of their own but share the identity, which is the
// table's address.
LuaReference::LuaReference(State state, int index)
    : m_identity(lua_topointer(state, index)), m_slot(Keep(state, index)), m_machineNumber(Machine::Current().number) {}

LuaReference::~LuaReference() {
    const std::lock_guard lock(Machine::Lock());
    const Machine* machine = Machine::Find();
    // The last owner may let go after the machine has closed or another has taken its place. There
    // the same slot number could belong to a different value, so the numbers must match first.
    // luaL_unref itself needs one free stack slot.
    if (machine && machine->number == m_machineNumber && lua_checkstack(machine->running, 1)) {
        luaL_unref(machine->running, LUA_REGISTRYINDEX, m_slot);
    }
}

void LuaReference::Push(State state) const {
    if (Machine::Current().number == m_machineNumber) {
        lua_rawgeti(state, LUA_REGISTRYINDEX, m_slot);
    } else {
        lua_pushnil(state);
    }
}

Value LuaTable::Get(const Value& key) const {
    Value value;
    Machine::Enter([&](State state) {
        Push(state);
        // The fixed indices rely on Enter starting with an empty stack: the table is at 1, the key
        // and then its value at 2. After the machine has closed Push gives nil, and the result
        // stays Nothing.
        if (lua_istable(state, 1)) {
            PushValue(state, key);
            lua_gettable(state, 1);
            value = IsDestroyedObject(state, 2) ? Value() : ReadValue(state, 2);
        }
    });
    return value;
}

void LuaTable::Set(const Value& key, const Value& value) const {
    Machine::Enter([&](State state) {
        Push(state);
        if (lua_istable(state, 1)) {
            PushValue(state, key);
            PushValue(state, value);
            // Honours `__newindex`, as an assignment in a script would.
            lua_settable(state, 1);
        }
    });
}

LuaFunctionPtr LuaTable::GetFunction(std::string_view name) const {
    return Get(name).AsObject<LuaFunction>();
}

namespace Lua {

LuaTablePtr Codec<LuaTablePtr>::Read(State state, int index) {
    return ReadReference<LuaTable>(state, index, TableKind, "table");
}

LuaFunctionPtr Codec<LuaFunctionPtr>::Read(State state, int index) {
    return ReadReference<LuaFunction>(state, index, FunctionKind, "function");
}

std::shared_ptr<LuaReference> ReadFunction(State state, int index) {
    return Read<LuaFunctionPtr>(state, index);
}

void PushGlobal(State state, std::string_view name) {
    const std::vector<int>& parts = NameParts(state, name);
    lua_rawgeti(state, LUA_REGISTRYINDEX, parts.front());
    lua_gettable(state, LUA_GLOBALSINDEX);
    for (std::size_t step = 1; step < parts.size(); ++step) {
        // Each step leaves its parent on the stack, so "A.B.C" ends with three values.
        // LUA_MINSTACK is 20, which makes SpareSlots 5: names of up to five parts need no extra
        // room.
        if (step >= SpareSlots) {
            Reserve(state, LUA_MINSTACK);
        }
        lua_rawgeti(state, LUA_REGISTRYINDEX, parts[step]);
        Descend(state);
    }
}

void LogMissingFunction(std::string_view name) {
    // Without a machine every script function is missing, so a warning would say nothing.
    if (Machine::Find()) {
        EngineLog::Warning("Lua function {0} does not exist", name);
    }
}

void WatchCalls(CallWatch watch) {
    g_watch = watch;
}

// Everything above `function` counts as an argument: with the function at 3 and the top at 5 there
// are two. The watch runs before this count, so it must leave the stack as it found it.
void CallScript(const Callee& callee, State state, int function, int results) {
    if (g_watch) {
        g_watch(callee, state, function, results);
    }
    lua_call(state, lua_gettop(state) - function, results);
}

bool CallErased(const Callee& callee, std::span<const Argument> arguments, const Result& result) {
    bool found = false;
    Machine::Enter([&](State state) {
        found = PushCallee(state, callee);
        if (!found) {
            return;
        }
        const int function = lua_gettop(state);
        if (arguments.size() > SpareSlots) {
            Reserve(state, static_cast<int>(arguments.size()) + LUA_MINSTACK);
        }
        for (const Argument& argument : arguments) {
            argument.push(state, argument.value);
        }
        CallScript(callee, state, function, result.count);
        if (result.read) {
            try {
                // The call replaces the function and its arguments by the results, so the first
                // result sits where the function was.
                result.read(state, function, result.value);
            } catch (const std::invalid_argument& error) {
                const std::string_view name = callee.name.empty() ? "a script function" : callee.name;
                // Turned into a LuaError because that is what callers of CallErased are told to
                // expect.
                throw LuaError(Format("bad result of {0} ({1})", name, error.what()));
            }
        }
    });
    if (!found && !callee.reference) {
        LogMissingFunction(callee.name);
    }
    return found;
}

// The helper table holds its values weakly, so an entry lets the function be found by address
// without keeping it alive.
DelegateKey KeyOfFunction(State state, int index) {
    const void* function = lua_topointer(state, index);
    Machine::Current().PushHelper(state, "functions");
    lua_pushlightuserdata(state, const_cast<void*>(function));
    lua_pushvalue(state, index);
    lua_rawset(state, -3);
    lua_pop(state, 1);
    return DelegateKey::Of(function, &ScriptFunctionMark);
}

bool TryPushFunction(State state, const DelegateKey& key) {
    // Builds the key that a script function with this target would have, and compares it as a
    // whole.
    if (key != DelegateKey::Of(key.target, &ScriptFunctionMark)) {
        return false;
    }
    Machine::Current().PushHelper(state, "functions");
    lua_pushlightuserdata(state, const_cast<void*>(key.target));
    // The entry is weak, so this pushes nil if the function has been collected, and the result is
    // still true.
    lua_rawget(state, -2);
    lua_remove(state, -2);
    return true;
}

} // namespace Lua
} // namespace Nimbus
