/*
 * Checks PopupHelper's battle tips and wait states. A tip queues a line without a speaker,
 * followed by an event in the forms that take a completion, and the queued forms return a routine
 * that lives until that event has run or been dropped. Cases start the routine, step frames, touch
 * or skip in the window, and compare the queue, the log and the routine's state frame by frame.
 * Wait states are checked on WaitMsgManager's list of ids.
 */
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Time.h"
#include "platform/widgets/controls/Selectable.h"
#include "story/plot/DialogSignal.h"
#include "story/plot/PopupHelper.h"
#include "tables/records/TextTables.h"
#include "tests/story/plot/DialogFixture.h"
#include "ui/content/waiting/WaitMsgManager.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupTipsTest : public DialogWindowTest {
protected:
    PopupTipsTest() {
        CoroutineManager::Init(&Entity::Create("routines").AddComponent<TestHost>());
        tables.Add(CfgString{.ID = 4021, .Content = "获得{0}枚金币"}, CfgString{.ID = 73, .Content = "阿澈"});
        logs.Take();
    }

    /// Steps until the tip's completion has run, at most a hundred frames; false if it never does.
    bool StepUntilCompleted() {
        // Expects `completed` to be zero on entry: with a count left from an earlier tip the loop
        // would not step at all and the answer would be true at once. Touches are sent only while
        // the window is shown.
        for (int frame = 0; frame < 100 && completed == 0; ++frame) {
            Step();
            if (Shown()) {
                Touch();
            }
        }
        return completed > 0;
    }

    int completed = 0;
    Action complete = [this] { ++completed; };
};

TEST_F(PopupTipsTest, ImmediateTipsQueueALineWithoutSpeakerAndRunWithTheBattleTypingSettings) {
    const Value round[] = {Value(3)};
    PopupHelper::ShowBattleTip("第{0}回合", round);
    DialogModel& model = DialogModel::Instance();
    // The battle configuration's pause between lines and typing time.
    EXPECT_FLOAT_EQ(model.m_intervalTime, 1);
    EXPECT_FLOAT_EQ(model.m_writerNumPerSecond, 0.05F);
    EXPECT_EQ(model.m_excuteType, PlotExcuteType::kManual);
    EXPECT_TRUE(model.m_forceEnable);
    EXPECT_TRUE(model.m_touchRunNextEnable);
    // The plain form leaves string-table references alone; the one with a completion expands them first.
    PopupHelper::ShowBattleTip("{73}打出{0}点", {}, PlotExcuteType::kAuto, std::vector<Value>{Value(137)});
    EXPECT_EQ(model.m_excuteType, PlotExcuteType::kAuto);
    // Both tips are in the queue, as the second was added behind the first. The plain form adds no
    // event, while the other adds one even for an empty completion. In the second text {73}
    // becomes string 73 and {0} the value 137.
    EXPECT_THAT(Contents(), ElementsAre("第3回合", "阿澈打出137点", "event"));
    const auto* line = dynamic_cast<const PlotDialog*>(Steps().front().get());
    EXPECT_EQ(line->Name(), "");
    EXPECT_EQ(completed, 0);
}

TEST_F(PopupTipsTest, AQueuedTipEndsTheFrameAfterItsCompletionRanAndLogsItsText) {
    const RoutineHandle tip =
        Start(PopupHelper::ShowBattleTipQueue("{73}获得{0}枚金币", complete, std::vector<Value>{Value(27)}));
    // The log has the text as it was passed in, before {73} and {0} are filled.
    EXPECT_THAT(logs.Take(Log_Type::LT_Info), ElementsAre("ShowBattleTipQueue:{73}获得{0}枚金币"));
    EXPECT_THAT(Contents(), ElementsAre("阿澈获得27枚金币", "event"));
    // Without a touch the tip stays, however its typing has come along in these five frames.
    Step(5);
    EXPECT_TRUE(tip.IsRunning());
    ASSERT_TRUE(StepUntilCompleted());
    EXPECT_EQ(completed, 1);
    // The completion has run in this frame, but the routine needs one more to end. Code that waits
    // on the tip therefore continues a frame after the completion.
    EXPECT_TRUE(tip.IsRunning());
    Step();
    EXPECT_FALSE(tip.IsRunning());
    EXPECT_THAT(Steps(), IsEmpty());
}

TEST_F(PopupTipsTest, AQueuedTipWhoseStepIsDroppedUnrunEndsWithoutItsCompletion) {
    struct Case {
        const char* name;
        std::function<void()> drop;
    };
    const Case cases[] = {
        // A skip runs only an event that is last, and a line follows the tip.
        {"skip", [] { View()->skipButton->onClick(); }},
        {"clearDialog", [] { DialogSignal::Instance().clearDialog().Dispatch(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RoutineHandle tip = Start(PopupHelper::ShowBattleTipQueue("撤退", complete, {}));
        PlotManage::AddPlot(std::make_shared<PlotDialog>("老爹", "等等"));
        // The window has to be up before the drop, because the first case presses the skip button
        // of its view.
        Step(3);
        ASSERT_TRUE(Shown());
        c.drop();
        Step(3);
        EXPECT_THAT(Steps(), IsEmpty());
        EXPECT_FALSE(tip.IsRunning());
        // The count is not reset between the cases, so this also shows that the first one did not
        // complete late.
        EXPECT_EQ(completed, 0);
        Step(3);
    }
}

TEST_F(PopupTipsTest, AQueuedTipWithoutItsCompletionSeesItsStepDropped) {
    // With an empty completion no callback can tell that the tip is over, so its end has to come
    // from the queue alone.
    const RoutineHandle tip = Start(PopupHelper::ShowBattleTipQueue("撤退", {}, {}));
    Step(3);
    DialogSignal::Instance().clearDialog().Dispatch();
    // The routine looks at the queue after the window has cleared it in this frame, then waits one more.
    Step();
    EXPECT_TRUE(tip.IsRunning());
    Step();
    EXPECT_FALSE(tip.IsRunning());
}

TEST_F(PopupTipsTest, ATipByKeyShowsTheStringOrTheKeyAndEndsAfterItsNestedTip) {
    struct Case {
        std::uint32_t key;
        std::string shown;
    };
    // Key 4021 is in the string table and 4022 is not, so the second tip shows its own key as
    // text.
    for (const Case& c : {Case{4021, "获得27枚金币"}, Case{4022, "4022"}}) {
        SCOPED_TRACE(c.key);
        // StepUntilCompleted would return at once on the count of the round before.
        completed = 0;
        const RoutineHandle tip = Start(PopupHelper::ShowBattleTip(c.key, complete, std::vector<Value>{Value(27)}));
        EXPECT_THAT(Contents(), ElementsAre(c.shown, "event"));
        EXPECT_THAT(logs.Take(Log_Type::LT_Info),
                    ElementsAre("ShowBattleTipQueue:" + (c.key == 4021 ? "获得{0}枚金币" : c.shown)));
        ASSERT_TRUE(StepUntilCompleted());
        EXPECT_EQ(completed, 1);
        // The tip by key waits for the tip nested in it, so it gets a few frames more than a
        // single one would need.
        Step(3);
        EXPECT_FALSE(tip.IsRunning());
        Step(3);
    }
}

TEST_F(PopupTipsTest, AQueuedTipByKeyNamesAMissingKey) {
    const RoutineHandle known = Start(PopupHelper::ShowBattleTipQueue(4021U, std::vector<Value>{Value(-8)}));
    const RoutineHandle missing = Start(PopupHelper::ShowBattleTipQueue(4022U, std::vector<Value>{Value(-8)}));
    // This form shows a message naming the key that was not found, where ShowBattleTip shows the
    // bare key. Both tips share one queue in the order they were started, and each has an event
    // though no completion was given.
    EXPECT_THAT(Contents(), ElementsAre("获得-8枚金币", "event", "CfgStringMgr读取不到key:4022", "event"));
    DialogSignal::Instance().clearDialog().Dispatch();
    Step(4);
    EXPECT_FALSE(known.IsRunning());
    EXPECT_FALSE(missing.IsRunning());
}

TEST_F(PopupTipsTest, AManualTipIgnoresTouchesAndEndsOnceTheSkipRanItsStep) {
    const RoutineHandle tip = Start(PopupHelper::ShowBattleTipQueueManual("{0}号门已开", std::vector<Value>{Value(3)}));
    // The manual form logs the text with its values filled in, unlike the other queued form.
    EXPECT_THAT(logs.Take(Log_Type::LT_Info), ElementsAre("显示ShowBattleTip:3号门已开"));
    EXPECT_THAT(Contents(), ElementsAre("3号门已开", "event"));
    DialogModel& model = DialogModel::Instance();
    EXPECT_FALSE(model.m_forceEnable);
    EXPECT_FALSE(model.m_touchRunNextEnable);
    // A touch in each of 40 frames moves nothing on: the line and its event both stay queued.
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        Touch();
    }
    EXPECT_TRUE(tip.IsRunning());
    EXPECT_EQ(Steps().size(), 2U);
    // The tip's event is the last step here, so the skip runs it instead of dropping it. The
    // routine then ends one frame after the queue is empty.
    View()->skipButton->onClick();
    Step();
    EXPECT_THAT(Steps(), IsEmpty());
    EXPECT_TRUE(tip.IsRunning());
    Step();
    EXPECT_FALSE(tip.IsRunning());
}

TEST_F(PopupTipsTest, WaitStatesShowOnlyWithATimeAndHideOneIdOrAll) {
    WaitMsgManager& waits = WaitMsgManager::Instance();
    // Asking to show without a time leaves the list as it was.
    PopupHelper::ChangeWaitState(true, 1201, false);
    EXPECT_THAT(waits.SendCmds(), IsEmpty());
    EXPECT_FALSE(waits.ShowProcess());
    PopupHelper::ChangeWaitStateNew(true, 17, false, 1201, false);
    PopupHelper::ChangeWaitStateNew(true, 9, false, 1305, false);
    PopupHelper::ChangeWaitStateNew(true, 13, false, 1201, false);
    // An id is added again even if it is already listed, and the time is that of the latest call:
    // 13, not the longer 17.
    EXPECT_THAT(waits.SendCmds(), ElementsAre(1201U, 1305U, 1201U));
    EXPECT_EQ(waits.ShowTime(), 13);
    PopupHelper::ChangeWaitState(false, 1201, false);
    // Hiding takes out one entry, the first with that id, so the later 1201 stays.
    EXPECT_THAT(waits.SendCmds(), ElementsAre(1305U, 1201U));
    PopupHelper::ChangeWaitStateNew(false, 40, true, 1305, false);
    EXPECT_THAT(waits.SendCmds(), ElementsAre(1201U));
    // The display stays on as long as one id is left.
    EXPECT_TRUE(waits.ShowProcess());
    PopupHelper::ChangeWaitStateNew(true, 40, true, 1402, false);
    EXPECT_THAT(waits.SendCmds(), ElementsAre(1201U, 1402U));
    EXPECT_EQ(waits.ShowTime(), 40);
    // The last argument as true empties the list whatever the id; 7 was never in it. The time goes
    // back to zero too.
    PopupHelper::ChangeWaitState(false, 7, true);
    EXPECT_THAT(waits.SendCmds(), IsEmpty());
    EXPECT_FALSE(waits.ShowProcess());
    EXPECT_EQ(waits.ShowTime(), 0);
}

} // namespace
} // namespace Nimbus
