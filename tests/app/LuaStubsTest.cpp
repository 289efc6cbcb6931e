/*
 * Compares the Lua stubs generated from the client's bindings with the ones kept in docs/lua-api,
 * and checks that each generated stub compiles. The fixture binds the client first, because
 * WriteStubs takes no arguments and describes what has been bound by then. A change to the
 * bindings therefore fails here until the stubs are written again.
 */
#include "app/GameInstanceBindings.h"
#include "base/Files.h"
#include "lua/Binder.h"
#include "lua/LuaScriptManager.h"
#include "lua/Stubs.h"
#include "tests/support/engine/EngineTest.h"

#include <filesystem>

namespace Nimbus {
namespace {

/// Bound as the client binds, and as the build target that writes the stubs does.
struct LuaStubsTest : EngineTest {
    // The script manager is created before the binder, so that a Lua state is there when the
    // client is bound.
    LuaStubsTest() {
        LuaScriptManager::instance();
        Lua::Binder binder;
        BindClient(binder);
    }

    ~LuaStubsTest() override {
        // The engine is restarted while the script manager still exists; the manager goes last.
        RestartEngine();
        LuaScriptManager::DestroyInstance();
    }
};

TEST_F(LuaStubsTest, TheCommittedStubsAreWhatTheClientBinds) {
    const std::map<std::string, std::string> written = Lua::WriteStubs();
    std::map<std::string, std::string> committed;
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("docs/lua-api"))) {
        if (entry.path().extension() == ".lua") {
            committed[entry.path().filename().string()] = ReadFile(entry.path().string());
        }
    }
    std::vector<std::string> differing;
    for (const auto& [name, text] : written) {
        // Catches stubs that are new or whose text has changed. The comparison is exact, so a
        // difference in white space counts as well.
        if (!committed.contains(name) || committed.at(name) != text) {
            differing.push_back(name);
        }
    }
    // The opposite direction finds files left behind by a binding that no longer exists, which the
    // first loop cannot see.
    for (const auto& [name, text] : committed) {
        if (!written.contains(name)) {
            differing.push_back(name);
        }
    }
    EXPECT_THAT(differing, testing::IsEmpty())
        << "write them again with: cmake --build --preset release --target lua_stubs";
}

TEST_F(LuaStubsTest, EveryStubIsLuaThatLoads) {
    for (const auto& [name, text] : Lua::WriteStubs()) {
        // In Lua, loadstring compiles a chunk without running it. On a syntax error it returns nil
        // and a message, so the first result decides and the last one explains the failure.
        const ValueList results =
            LuaScriptManager::instance().CallFunction("loadstring", ValueList{text, name}).value();
        EXPECT_FALSE(results.front().IsNothing()) << results.back().ToString();
    }
}

} // namespace
} // namespace Nimbus
