/*
 * Creates buttons, toggles, labels, polygons and a typewriter from Lua and checks their callbacks
 * with injected pointer input. The fixture registers the components and builds a canvas whose root
 * is a Lua global, so the chunks of each test can hang their widgets below it. Globals such as
 * heard carry results from one chunk to the next, with frames stepped in between.
 */
#include "bindings/uicontrols/UIControlBindings.h"
#include "bindings/assets/AssetBindings.h"
#include "bindings/render/RenderBindings.h"
#include "bindings/widgets/WidgetBindings.h"
#include "platform/core/Input.h"
#include "platform/render/Graphics.h"
#include "platform/widgets/Widget.h"
#include "tests/support/lua/LuaTest.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/Registration.h"

namespace Nimbus {
namespace {

struct UIControlBindingsTest : LuaTest {
    UIControlBindingsTest() : LuaTest({BindAssets, BindRender, BindWidgets, BindUIControls}) {
        RegisterRenderComponents();
        RegisterWidgetComponents();
        RegisterControlComponents();
        // The camera can stay local because the canvas refers to it, while root must be global for
        // the later chunks.
        Run(R"(
            local camera = Entity.New("eye"):AddComponent("Camera")
            camera.orthographic = true
            root = Entity.New("root")
            root:AddComponent("Canvas").camera = camera
        )");
    }
    // The parser is static and may hold a function of this test's Lua state. It is dropped here
    // because this body runs before the LuaTest destructor.
    ~UIControlBindingsTest() override { NBText::ReigsterTextParsr(nullptr); }

    // Press and release are both queued before the first frame is stepped, and the further frames
    // let the click reach its handlers.
    void ClickTheMiddle() {
        Input::InjectPointer({640, 360});
        Input::InjectButton(0, true);
        Input::InjectButton(0, false);
        Step(3);
    }
};

TEST_F(UIControlBindingsTest, AScriptWiresAButtonAndAToggleWithTheirParameters) {
    Run(R"(
        local face = Entity.New("button", root)
        face:AddComponent("NBImage")
        button = face:AddComponent("NBButton")
        heard = {}
        button.onClickFunc = function() heard[#heard + 1] = "plain" end
        button:SetParamCallFunc(function(obj) heard[#heard + 1] = obj.name end, {name = "slot 3"})
    )");
    // Gives the new widgets a frame before the pointer looks for them.
    Step();
    ClickTheMiddle();
    // One click must fire both callbacks, the plain one first and then the one with its parameter.
    Run("assert(#heard == 2 and heard[1] == 'plain' and heard[2] == 'slot 3', table.concat(heard, ','))");

    // The old button goes first so that it cannot take the click meant for the toggle in the same
    // place.
    Run(R"(
        button.Entity:Destroy()
        local face = Entity.New("toggle", root)
        face:AddComponent("NBImage")
        toggle = face:AddComponent("NBToggle")
        toggle:SetParamCallFunc(function(obj, isOn) heard[#heard + 1] = obj .. tostring(isOn) end, "t")
    )");
    Step();
    ClickTheMiddle();
    // The toggle turns on with this click, so "t" joined with tostring(true) gives "ttrue".
    Run("assert(heard[3] == 'ttrue' and toggle.on, tostring(heard[3]))");
}

TEST_F(UIControlBindingsTest, AScriptReachesLabelsShapesAndTheTypewriter) {
    // The parentheses around gsub keep only its first result, the text, and drop the replacement
    // count. The label shows the parsed text while OriginalText keeps the source. The square takes
    // five distances, one more than its sides.
    Run(R"(
        NBText.ReigsterTextParsr(function(text) return (text:gsub("{1}", "one")) end)
        local label = Entity.New("label", root):AddComponent("NBText")
        label.text = "{1} and {1}"
        assert(label.text == "one and one" and label.OriginalText == "{1} and {1}")

        local polygon = Entity.New("shape", root):AddComponent("NBUIPolygon")
        polygon:DrawPolygon(5)
        assert(polygon.sides == 5)
        polygon:DrawPolygon(4, {1, 0.5, 1, 0.5, 1}, 45)
        assert(polygon.rotation == 45)

        local writer = label.Entity:AddComponent("NBTypewriterEffect")
        done = 0
        writer.onFinishCallBack = function() done = done + 1 end
        writer:SetTypewriter("abc")
        writer:Finish()
        assert(done == 1 and label.text == "abc")
    )");
}

TEST_F(UIControlBindingsTest, AScriptReadsAPolygonsOutlinesAndHearsTheEventOfATrigger) {
    // The ring is hollow and has four sides, yet each outline is read back with five vertices, one
    // more than the sides.
    Run(R"(
        local face = Entity.New("face", root)
        face:AddComponent("NBImage")
        heard = {}
        NBEventTriggerListener.AddTriggersListener(face, EventTriggerType.PointerClick, function(event)
            heard[#heard + 1] = string.format("%d %d,%d", event.clickCount, event.position.x, event.position.y)
        end)
        ring = Entity.New("ring", root):AddComponent("NBUIPolygon")
        ring.fill = false
        ring:DrawPolygon(4)
    )");
    Step();
    ClickTheMiddle();
    // The handler formats the click count and position, so one click at the injected point reads
    // "1 640,360".
    Run(R"(
        assert(#heard == 1 and heard[1] == "1 640,360", tostring(heard[1]))
        assert(#ring.outterVertices == 5 and #ring.innerVertices == 5, #ring.outterVertices)
        assert(ring.outterVertices[1].x < 0 and ring.innerVertices[1].x < 0)
        ring.size = 7
        assert(ring.size == 7)
    )");
}

} // namespace
} // namespace Nimbus
