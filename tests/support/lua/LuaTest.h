#pragma once

#include "lua/LuaScriptManager.h"
#include "tests/support/engine/EngineTest.h"

namespace Nimbus {

/// A running engine and a fresh Lua machine, in which the engine's core, signals and the given areas are bound.
class LuaTest : public EngineTest {
protected:
    explicit LuaTest(std::initializer_list<LuaScriptManager::Bindings> areas = {});
    ~LuaTest() override;

    /// Runs a chunk, in which `...` are the arguments, and gives its result. An error, such as a failed `assert`,
    /// throws `LuaError`.
    template <class R = void, class... Args>
    R Run(std::string_view chunk, const Args&... arguments) {
        return Compile(chunk)->Invoke<R>(arguments...);
    }

    /// The message of the error that the chunk raises; empty if it raises none.
    std::string ErrorOf(std::string_view chunk);

    template <class T>
    void SetGlobal(std::string_view name, const T& value) {
        Run("local name, value = ...; _G[name] = value", name, value);
    }

    LuaScriptManager& scripts;

private:
    LuaFunctionPtr Compile(std::string_view chunk);
};

} // namespace Nimbus
