#include "bindings/widgets/WidgetBindings.h"

#include "bindings/assets/AssetBindings.h"
#include "bindings/render/RenderBindings.h"
#include "platform/core/Input.h"
#include "platform/render/Graphics.h"
#include "platform/widgets/Widget.h"
#include "tests/support/lua/LuaTest.h"

namespace Nimbus {
namespace {

struct WidgetBindingsTest : LuaTest {
    WidgetBindingsTest() : LuaTest({BindAssets, BindRender, BindWidgets}) {
        RegisterRenderComponents();
        RegisterWidgetComponents();
    }

    void ClickTheMiddle() {
        Input::InjectPointer({640, 360});
        Input::InjectButton(0, true);
        Input::InjectButton(0, false);
        Step(3);
    }
};

TEST_F(WidgetBindingsTest, AScriptBuildsAPanelWithAButton) {
    Run(R"(
        local camera = Entity.New("eye"):AddComponent("Camera")
        camera.orthographic = true
        local root = Entity.New("root")
        root:AddComponent("Canvas").camera = camera

        local face = Entity.New("button", root)
        label = face:AddComponent("Text")
        button = face:AddComponent("Button")
        function OnClick()
            label.text = label.text .. "!"
        end
        button:AddClickListener(OnClick)
    )");
    Step();
    ClickTheMiddle();
    Run("assert(label.text == '!' and label.PreferredWidth > 0 and Events.IsOverWidget())");
    Run("button:RemoveClickListener(OnClick)");
    ClickTheMiddle();
    Run("assert(label.text == '!')");
}

} // namespace
} // namespace Nimbus
