/*
 * Takes the fog of war through its life from Lua: set-up, a temporary revealer, a forced render,
 * hiding and disposal. The order matters, since a revealed spot counts as visible only after the
 * render.
 */
#include "bindings/fog/FogBindings.h"
#include "bindings/config/ConfigBindings.h"
#include "tests/support/lua/LuaTest.h"
#include "world/fog/Registration.h"

namespace Nimbus {
namespace {

struct FogBindingsTest : LuaTest {
    FogBindingsTest() : LuaTest({BindConfig, BindWorldFog}) { RegisterWorldFogComponents(); }
};

TEST_F(FogBindingsTest, AScriptSetsUpTheFogRevealsAndTearsItDown) {
    // A revealer with a duration of 0 is refused with nil. The spot at (-100, -100) lies far
    // outside the world of size 48 and must read as not visible.
    Run(R"(
        local logic = FOWLogic.instance
        logic:Init(48, 24, 24)
        local fog = FOWSystem.instance
        assert(fog.worldSize == 48 and fog.textureSize == 512 and fog.radiusOffsetX == -3)
        assert(logic:AddTempRevealer(Vector3(1, 0, 1), 1, 0) == nil)
        local revealer = logic:AddTempRevealer(Vector3(21.7, 0, 26.3), 16, 1000)
        assert(revealer:IsValid() and revealer:GetRadius() == 16 and revealer.m_leftMS == 1000)
        assert(not fog:IsVisible(Vector3(21.7, 0, 26.3)))
        fog:RenderImmediately()
        assert(fog.blendFactor == 1 and fog.texture ~= nil)
        assert(fog:IsVisible(Vector3(21.7, 0, 26.3)) and not fog:IsVisible(Vector3(-100, 0, -100)))
        logic:RemoveTempRevealer(revealer)
        assert(not revealer:IsValid())
        logic:Hide()
        assert(not fog.enableRender)
        logic:Dispose()
        assert(FogConfig.FOG_CONFIG_VALUE_KEY == "FogDatas")
    )");
}

} // namespace
} // namespace Nimbus
