#pragma once

#include "base/Port.h"
#include "framework/singleton/Singleton.h"
#include "lua/LuaTable.h"
#include "platform/core/EngineLog.h"

#include <atomic>

namespace Nimbus {

class Entity;

namespace Lua {
class Binder;
class Machine;
class FileLoader;
} // namespace Lua

/// Where scripts are looked for after the search paths. Fixed at first use, but for `luaDir`.
struct LuaConst {
    LuaConst();
    static LuaConst& Get();

    std::string luaDir;
    const std::string osDir = "Android";
    const std::string luaResDir;
    const std::string zbsDir = luaResDir + "/mobdebug/";
    const bool openLuaSocket = false;
    const bool openLuaDebugger = false;
};

/// Port: how the player hears that the scripts could not be loaded.
class LuaErrorScreen : public Port<LuaErrorScreen> {
public:
    virtual std::string Text(int /*stringId*/) { return {}; }
    /// A closable box with a confirm button only.
    virtual void ShowMessage(const std::string& /*title*/, const std::string& /*text*/, Action /*onConfirm*/) {}
    virtual void ClearDownloadsAndQuit() {}
};

/// The client's way into the scripts. Any thread may call, once the instance exists; calls take turns.
class LuaScriptManager : public NBSingleton<LuaScriptManager> {
public:
    using Bindings = void (*)(Lua::Binder&);

    LuaScriptManager();
    virtual ~LuaScriptManager();

    /// Makes the machine, closing any earlier one.
    void Init();
    /// Not from inside a script. Afterwards every call does nothing.
    void Close();

    /// What `Bind` registers.
    void SetBindings(Bindings bindings) { m_bindings = bindings; }

    /// Registers the bindings, and ends two frames later.
    virtual Routine Bind();
    /// From now on the globals "OnFrame", "OnLateFrame" and "OnFixedStep" are called, if the scripts have them.
    void Register(Entity& entity);

    /// The folder added first wins.
    void AddSearchPath(const std::string& folder);
    void RemoveSeachPath(const std::string& folder);

    template <class R = void>
    R Require(std::string_view fileName) {
        return Invoke<R>("require", fileName);
    }

    template <class R = void>
    R DoFile(std::string_view fileName) {
        return Invoke<R>("dofile", fileName);
    }

    /// Names are dotted: "LuaMain.Init". A missing function is logged, and gives null or the default result.
    LuaFunctionPtr GetFunction(std::string_view name);
    bool IsFuncExists(std::string_view name);
    /// All the results.
    std::optional<ValueList> CallFunction(std::string_view name, ValueSpan arguments);

    /// A script's error leaves these two as a `LuaError`.
    template <class... Args>
    void Call(std::string_view name, const Args&... arguments) {
        Invoke<void>(name, arguments...);
    }

    template <class R = Value, class... Args>
    R Invoke(std::string_view name, const Args&... arguments) {
        return Lua::Invoke<R>({nullptr, name}, arguments...);
    }

    /// These two log it instead.
    template <class... Args>
    void GuardedCall(std::string_view name, const Args&... arguments) {
        Guarded([&] { Call(name, arguments...); });
    }

    template <class R = Value, class... Args>
    R GuardedInvoke(std::string_view name, const Args&... arguments) {
        R result{};
        Guarded([&] { result = Invoke<R>(name, arguments...); });
        return result;
    }

    void LuaGC();

    /// For a failure that the scripts cannot report themselves; `ShowLuaErrors` shows it. Main thread only.
    void RecordLoadError(std::string message);
    const std::string& RecordedLoadError() const { return m_loadError; }
    /// Shows the load error, if there is one, and after two confirmations clears the downloads and quits.
    void ShowLuaErrors();

    std::atomic<bool> IsInitDone = false;
    bool mIsLoadLuaError = false;

protected:
    virtual Lua::FileLoader& InitLoader();
    virtual void OpenLibs();

private:
    std::unique_ptr<Lua::FileLoader> m_loader;
    std::unique_ptr<Lua::Machine> m_lua;
    Bindings m_bindings = nullptr;
    std::string m_loadError;
};

/// Runs a routine on an entity that lasts as long as the engine.
RoutineHandle StartScriptRoutine(Routine routine);

} // namespace Nimbus
