/*
 * Loads a sprite atlas through the Lua binding and checks that the C++ singleton then owns it, so
 * both sides share one cache. The assets are installed before the resource system starts, and the
 * atlas is disposed of at the end because the singleton outlives the test.
 */
#include "bindings/ui/UiBindings.h"
#include "bindings/widgets/WidgetBindings.h"
#include "platform/render/Graphics.h"
#include "platform/widgets/Widget.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/resources/TestResources.h"
#include "ui/framework/windows/UIDynamicAtlas.h"

namespace Nimbus {
namespace {

constexpr int Icons = 6002;

struct AtlasBindings : LuaTest {
    AtlasBindings() : LuaTest({BindWidgets, BindUi}) {
        RegisterRenderComponents();
        RegisterWidgetComponents();
        InstallAssets({{"art/sheet.png", SolidPng(32, 16, Colors::White)},
                       {"uiresources/6002_icons.json", R"({"type": "SpriteAtlas", "texture": {"asset": "art/sheet.png"},
                           "sprites": [{"name": "sword", "rect": [0, 0, 16, 16]}]})"}});
        StartResources();
        Step(3);
    }
    ~AtlasBindings() override { UIDynamicAtlas::instance().Dispose(Icons); }
};

TEST_F(AtlasBindings, AnAtlasThatAScriptLoadsIsTheSharedOnesOwn) {
    // The id goes in as the chunk's argument, and the callback sets a global that later chunks can
    // poll.
    Run("UIDynamicAtlas.instance:Load(...,  function() loaded = true end)", Icons);
    // Loading may take several frames, so the test steps until the callback has run.
    ASSERT_TRUE(StepUntil([&] { return Run<bool>("return loaded == true"); }));
    EXPECT_TRUE(UIDynamicAtlas::instance().HasAtlas(Icons));
}

} // namespace
} // namespace Nimbus
