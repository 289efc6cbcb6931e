/*
 * Builds small panels from Lua and checks button listeners and colour tweens. The render and
 * widget components are registered before any script adds them by name. Widgets kept in Lua
 * globals let later chunks look at the result after frames have been stepped.
 */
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

    // Both button events are queued before a frame passes, and the three frames then deliver the
    // click.
    void ClickTheMiddle() {
        Input::InjectPointer({640, 360});
        Input::InjectButton(0, true);
        Input::InjectButton(0, false);
        Step(3);
    }
};

TEST_F(WidgetBindingsTest, AScriptBuildsAPanelWithAButton) {
    // The label is also what the pointer hits. OnClick is global because RemoveClickListener must
    // later be given the same function.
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
    // A second click with the listener gone leaves the single "!" in place.
    Run("assert(label.text == '!')");
}

TEST_F(WidgetBindingsTest, ImagesAndTextsAreGraphicsThatFadeToAColour) {
    // An image and a text are both accepted by ToColor, while a canvas is no graphic and raises an
    // error.
    Run(R"(
        local root = Entity.New("root")
        root:AddComponent("Canvas")
        image = Entity.New("image", root):AddComponent("Image")
        image.Color = Color(1, 0, 0, 1)
        assert(image.Color == Color(1, 0, 0, 1))
        TweenHelper.ToColor(image, Color(0, 0, 1, 1), 0.1)
        local text = Entity.New("text", root):AddComponent("Text")
        TweenHelper.ToColor(text, Color(0, 1, 0, 1), 0.1)
        assert(not pcall(TweenHelper.ToColor, root:GetComponent("Canvas"), Color(), 1))
    )");
    // Ten frames are enough for the 0.1 second tween to end exactly on blue.
    Step(10);
    Run("assert(image.Color == Color(0, 0, 1, 1))");
}

} // namespace
} // namespace Nimbus
