#include "tests/support/lua/LuaTest.h"

#include "bindings/platform/PlatformBindings.h"
#include "bindings/scripting/ScriptingBindings.h"
#include "lua/Binder.h"

namespace Nimbus {

LuaTest::LuaTest(std::initializer_list<LuaScriptManager::Bindings> areas) : scripts(LuaScriptManager::instance()) {
    Lua::Binder binder;
    BindPlatform(binder);
    BindScripting(binder);
    for (const LuaScriptManager::Bindings bind : areas) {
        bind(binder);
    }
}

LuaTest::~LuaTest() {
    // As at quit, the objects go first and the scripts last; but what the scripts own may still need an engine.
    RestartEngine();
    LuaScriptManager::DestroyInstance();
}

std::string LuaTest::ErrorOf(std::string_view chunk) {
    try {
        Run(chunk);
    } catch (const LuaError& error) {
        return error.what();
    }
    return {};
}

LuaFunctionPtr LuaTest::Compile(std::string_view chunk) {
    const ValueList results = scripts.CallFunction("loadstring", ValueList{chunk, "=test"}).value();
    if (results.front().IsNothing()) {
        throw LuaError(results.back().AsText());
    }
    return results.front().AsObject<LuaFunction>();
}

} // namespace Nimbus
