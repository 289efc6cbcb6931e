/*
 * Sends messages through MessageManager and follows the panels that appear under the alert layer:
 * their text, their height and their alpha. A message becomes a panel on the next frame, rises for
 * two seconds and is then destroyed; a newer one fades the one before it. Time is counted in
 * frames of 0.033 seconds, so the expected values depend on the exact number of steps taken.
 */
#include "framework/routines/CoroutineManager.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/text/Text.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/resources/TestResources.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/content/messages/MessageManager.h"
#include "ui/content/messages/Registration.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {
namespace {

constexpr char FlowPanel[] = R"({"type": "Template", "name": "Flow", "layer": 5, "components": [
    {"type": "LayoutRect"}, {"type": "WidgetGroup"}, {"type": "MessageFlow", "isFullScreen": false}],
    "children": [{"name": "bg", "layer": 5, "components": [{"type": "LayoutRect"}],
                  "children": [{"name": "text", "layer": 5, "components": [{"type": "LayoutRect"}, {"type": "Text"}]}]}]})";

class FlowMessageTest : public EngineTest {
protected:
    FlowMessageTest() {
        RegisterWidgetComponents();
        RegisterMessageComponents();
        BuildUiRoot(Entity::Create("Canvas"));
        // The order counts: the panel's file is in place before the resources start, and a few
        // frames pass before UIManager initialises.
        InstallAssets({{"uiresources/24_flow.json", FlowPanel}});
        StartResources();
        Step(3);
        UIManager::instance().Init();
    }
    ~FlowMessageTest() override { ResetWindowFramework(); }

    // A destroyed panel can still hang under the layer, so it is left out. The order is that of
    // the children, older first. The pointers are bare, so a test that steps on keeps a Ref, which
    // turns false once the panel is gone.
    static std::vector<MessageFlow*> Flows() {
        std::vector<MessageFlow*> flows;
        for (Entity* child : NBUIGlobals::app->alertlayer->GetEntity().Children()) {
            if (auto* flow = child->GetComponent<MessageFlow>(); flow && !child->IsDestroyed()) {
                flows.push_back(flow);
            }
        }
        return flows;
    }

    static float Height(const MessageFlow& flow) { return flow.GetEntity().GetTransform().LocalPosition().y; }
};

TEST_F(FlowMessageTest, AMessageRisesForTwoSecondsFromTheNextFrameOnAndThenIsGone) {
    MessageManager::instance().FlowMessage("获得 3 枚金币");
    EXPECT_TRUE(Flows().empty());
    Step();
    const std::vector<MessageFlow*> flows = Flows();
    ASSERT_EQ(flows.size(), 1U);
    const Ref<MessageFlow> flow(flows[0]);
    EXPECT_EQ(flow->m_content->GetText(), "获得 3 枚金币");
    EXPECT_TRUE(flow->GetEntity().IsActive());
    EXPECT_EQ(flow->GetEntity().GetTransform().LocalPosition().z, 0);
    Step(30);
    // Eased out from 0 to 200 over 2 seconds, counted from the frame that made it: 31 frames are 1.023 seconds, and
    // 200 × (1 − (1 − 1.023 / 2)²) = 152.274.
    EXPECT_NEAR(Height(*flow), 152.274f, 0.01f);
    EXPECT_EQ(flow->m_canvas->alpha, 1);
    // Frame 60 is at 1.98 seconds, so the panel must still be there; frame 61 passes two seconds.
    Step(29);
    ASSERT_TRUE(flow);
    Step(2);
    EXPECT_FALSE(flow);
}

TEST_F(FlowMessageTest, ANewerMessageFadesTheOlderOneWhileBothRise) {
    MessageManager::instance().FlowMessage("first");
    Step();
    const Ref<MessageFlow> first(Flows().at(0));
    MessageManager::instance().FlowMessage("second");
    Step();
    ASSERT_EQ(Flows().size(), 2U);
    const Ref<MessageFlow> second(Flows().at(1));
    EXPECT_EQ(second->m_content->GetText(), "second");
    const float before = Height(*first);
    // With the frame that made the newer message these are 11 frames, or 0.363 seconds, longer
    // than the fade of 0.3.
    Step(10);
    EXPECT_EQ(first->m_canvas->alpha, 0);
    EXPECT_EQ(second->m_canvas->alpha, 1);
    EXPECT_GT(Height(*first), before);
    EXPECT_GT(Height(*second), 0);
    // Two seconds from its own start each, a frame apart; the frame that makes one counts towards its rise.
    Step(48);
    // The first is now at frame 60 and the second at frame 59.
    EXPECT_TRUE(first && second);
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    Step();
    EXPECT_FALSE(second);
}

TEST_F(FlowMessageTest, TheFadeStartsFromFullAndEasesOutOverThreeTenthsOfASecond) {
    MessageManager::instance().FlowMessage("first");
    Step();
    const Ref<MessageFlow> first(Flows().at(0));
    // If the fade went on from this 0.4, the first reading would be about 0.317 and not 0.7921.
    first->m_canvas->alpha = 0.4f;
    MessageManager::instance().FlowMessage("second");
    // Eased out, the alpha after t of the 0.3 seconds is (1 - t / 0.3)²; the fade counts from the frame of the newer
    // message: (1 - 0.033 / 0.3)² = 0.89², then five frames in 0.45².
    Step();
    EXPECT_NEAR(first->m_canvas->alpha, 0.7921f, 1e-4f);
    Step(4);
    EXPECT_NEAR(first->m_canvas->alpha, 0.2025f, 1e-4f);
}

TEST_F(FlowMessageTest, DataThatIsNoTextShowsNoText) {
    Entity& entity = Entity::Create("flow");
    Entity& text = Entity::Create("text", &Entity::Create("bg", &entity));
    text.AddComponent<Text>().SetText("old");
    entity.SetActive(false);
    MessageFlow& flow = entity.AddComponent<MessageFlow>();
    // The data is a number and arrives before the component wakes; the text must then be emptied,
    // not left at "old".
    flow.SetData(42);
    entity.SetActive(true);
    EXPECT_EQ(flow.m_content->GetText(), "");
}

} // namespace
} // namespace Nimbus
