/*
 * Owns the scripts' machine and gives client code its calls into it. `Init` closes the earlier
 * machine, builds a new one, lets the file loader install itself and opens the native libraries;
 * `Bind` then runs the client's bindings. Calls pass through `Machine::Enter`, which takes the
 * recursive lock and does nothing without a machine. Frame events reach the scripts as plain
 * globals, and load errors wait here until shown.
 */
#include "lua/LuaScriptManager.h"

#include "lua/FileLoader.h"
#include "lua/Machine.h"
#include "lua/Modules.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Folders.h"
#include "platform/core/Time.h"

namespace Nimbus {

using namespace Lua;

namespace {

constexpr int ErrorTitleId = 100050009;
constexpr int RestartNoticeId = 100050019;

class LuaLooper final : public Component {
    void OnFixedStep() override { Raise("OnFixedStep"); }
    void OnFrame() override { Raise("OnFrame"); }
    void OnLateFrame() override { Raise("OnLateFrame"); }

    // The raw look-up keeps a metatable on the globals from running code. The function gets
    // `Time::Delta()` first and `Time::RealDelta()` second.
    static void Raise(std::string_view event) {
        Machine::Enter([event](State state) {
            PushText(state, event);
            lua_rawget(state, LUA_GLOBALSINDEX);
            if (lua_isfunction(state, -1)) {
                const int function = lua_gettop(state);
                lua_pushnumber(state, Time::Delta());
                lua_pushnumber(state, Time::RealDelta());
                CallScript({nullptr, event}, state, function, 0);
            }
        });
    }
};

class ScriptRoutineHost final : public Component {};

struct ScriptRoutines final : System {
    Ref<ScriptRoutineHost> host;
};

Routine ShowRestartNotice() {
    co_await Seconds(0);
    LuaErrorScreen& screen = LuaErrorScreen::Get();
    screen.ShowMessage(screen.Text(ErrorTitleId), screen.Text(RestartNoticeId),
                       [] { LuaErrorScreen::Get().ClearDownloadsAndQuit(); });
}

} // namespace

// Members are set in the order of their declaration, so `osDir` is ready for `luaResDir`, and that
// for `zbsDir`. A writable folder "/data" gives "/data/Android/Lua" and
// "/data/Android/Lua/mobdebug/".
LuaConst::LuaConst()
    : luaDir(Folders::Installation() + "/[Resources]/Lua"),
      luaResDir(Format("{0}/{1}/Lua", Folders::Writable(), osDir)) {}

LuaConst& LuaConst::Get() {
    static LuaConst settings;
    return settings;
}

RoutineHandle StartScriptRoutine(Routine routine) {
    Ref<ScriptRoutineHost>& host = Engine::Get<ScriptRoutines>().host;
    if (!host) {
        Entity& entity = Entity::Create("[Lua]");
        entity.KeepAcrossLevels();
        host = entity.AddComponent<ScriptRoutineHost>();
    }
    return host->StartRoutine(std::move(routine));
}

LuaScriptManager::LuaScriptManager() {
    Init();
}

// `m_lua` is declared after `m_loader` and so goes first, as the machine must not outlive its
// loader.
LuaScriptManager::~LuaScriptManager() = default;

void LuaScriptManager::Init() {
    const std::lock_guard lock(Machine::Lock());
    // The constructor of `Machine` throws while another one exists, so the old one goes first. The
    // lock is recursive, which lets `Close` and `Enter` take it again here.
    Close();
    FileLoader& loader = InitLoader();
    m_lua = std::make_unique<Machine>();
    Machine::Enter([&loader](State state) { loader.Install(state); });
    OpenLibs();
}

void LuaScriptManager::Close() {
    const std::lock_guard lock(Machine::Lock());
    // This thread holds the lock, so an entered machine means that the caller itself is inside a
    // script; closing would free the stack it returns to.
    if (m_lua && m_lua->IsEntered()) {
        throw std::logic_error("the Lua machine cannot close while a script runs");
    }
    IsInitDone = false;
    // A new machine loads the scripts anew.
    mIsLoadLuaError = false;
    m_loadError.clear();
    m_lua.reset();
}

// Kept across machines, so the search paths survive another `Init`.
FileLoader& LuaScriptManager::InitLoader() {
    if (!m_loader) {
        m_loader = std::make_unique<FileLoader>();
    }
    return *m_loader;
}

void LuaScriptManager::OpenLibs() {
    Machine::Enter([](State state) {
        for (const lua_CFunction open : {OpenPb, OpenStruct, luaopen_lpeg}) {
            lua_pushcfunction(state, open);
            // Each library leaves its table on the stack; asking for no results drops it.
            lua_call(state, 0, 0);
        }
    });
}

Routine LuaScriptManager::Bind() {
    if (m_bindings) {
        // The lock ends with this block: held across the waits below, it would shut other threads
        // out for whole frames.
        const std::lock_guard lock(Machine::Lock());
        Binder binder;
        m_bindings(binder);
    }
    co_await NextFrame();
    co_await NextFrame();
}

void LuaScriptManager::Register(Entity& entity) {
    entity.GetOrAddComponent<LuaLooper>();
}

void LuaScriptManager::AddSearchPath(const std::string& folder) {
    const std::lock_guard lock(Machine::Lock());
    m_loader->AddSearchPath(folder);
}

void LuaScriptManager::RemoveSeachPath(const std::string& folder) {
    const std::lock_guard lock(Machine::Lock());
    m_loader->RemoveSearchPath(folder);
}

LuaFunctionPtr LuaScriptManager::GetFunction(std::string_view name) {
    LuaFunctionPtr function;
    Machine::Enter([&](State state) {
        PushGlobal(state, name);
        function = lua_isfunction(state, -1) ? Read<LuaFunctionPtr>(state, Top(state)) : nullptr;
    });
    if (!function) {
        LogMissingFunction(name);
    }
    return function;
}

bool LuaScriptManager::IsFuncExists(std::string_view name) {
    bool exists = false;
    Machine::Enter([&](State state) {
        PushGlobal(state, name);
        exists = lua_isfunction(state, -1);
    });
    return exists;
}

std::optional<ValueList> LuaScriptManager::CallFunction(std::string_view name, ValueSpan arguments) {
    std::optional<ValueList> results;
    // One erased argument pushes the whole span. The optional stays empty unless `read` runs.
    const Argument spread{&arguments, &PushErased<ValueSpan>};
    const auto read = [](State state, int index, void* into) {
        *static_cast<std::optional<ValueList>*>(into) = Read<ValueSpan>(state, index);
    };
    CallErased({nullptr, name}, {&spread, 1}, {&results, read, LUA_MULTRET});
    return results;
}

// The collector only queues the owners of dead objects; their destructors wait until the outermost
// `Enter` leaves.
void LuaScriptManager::LuaGC() {
    Machine::Enter([](State state) { lua_gc(state, LUA_GCCOLLECT, 0); });
}

void LuaScriptManager::RecordLoadError(std::string message) {
    mIsLoadLuaError = true;
    m_loadError = std::move(message);
}

void LuaScriptManager::ShowLuaErrors() {
    if (!mIsLoadLuaError) {
        return;
    }
    // A recorded message wins. An error in `LuaMain.GetError` is logged and gives an empty text,
    // and then no box appears.
    const std::string message = m_loadError.empty() ? GuardedInvoke<std::string>("LuaMain.GetError") : m_loadError;
    if (!message.empty()) {
        LuaErrorScreen& screen = LuaErrorScreen::Get();
        screen.ShowMessage(screen.Text(ErrorTitleId), message, [] { StartScriptRoutine(ShowRestartNotice()); });
    }
}

} // namespace Nimbus
