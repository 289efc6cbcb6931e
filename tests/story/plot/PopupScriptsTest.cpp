/*
 * Runs Lua chunks against the platform and plot bindings and checks that the PopupHelper calls in
 * them arrive in C++ with the right overload and arguments. Effects are read from three places: a
 * Lua table that records flow messages, the DialogModel queue, and the WaitMsgManager list.
 */
#include "bindings/platform/PlatformBindings.h"
#include "bindings/plot/PlotBindings.h"
#include "config/ServiceInfo.h"
#include "framework/routines/CoroutineManager.h"
#include "story/plot/PlotManage.h"
#include "tables/records/TextTables.h"
#include "tests/story/plot/DialogFixture.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/tables/TestTables.h"
#include "ui/content/waiting/WaitMsgManager.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupScriptsTest : public LuaTest {
protected:
    PopupScriptsTest() : LuaTest({BindPlatform, BindPlot}) {
        CoroutineManager::Init(&Entity::Create("routines").AddComponent<TestHost>());
        tables.Add(CfgString{.ID = 4021, .Content = "获得{0}枚金币"});
        // Packs the arguments of each call into a table of their own, so a script can ask both how
        // many calls came and how many arguments each had.
        Run("flowed = {}; MessageViewManager = { FlowMessage = function(...) flowed[#flowed + 1] = {...} end }");
        logs.Take();
    }
    // The plot queue and the check mode outlive the fixture, so they are reset here or the next
    // test would start with them.
    ~PopupScriptsTest() override {
        DialogModel::Instance().PlotList().clear();
        ServiceInfo::CheckMode = 0;
    }

    TestTables tables;
    LogCapture logs;
};

TEST_F(PopupScriptsTest, FloatingWordsReachTheScriptsFlowMessageWithTheTextAloneUnlessInCheckModeOne) {
    Run("PopupHelper.FloatWord('金币不足'); PopupHelper.FloatWord('背包已满', Color(1, 0.2, 0.2, 1))");
    // Reads as two calls with one argument each, then the two texts: the colour given to the
    // second call does not reach the script.
    EXPECT_EQ(Run<std::string>("return #flowed .. ' ' .. #flowed[1] .. #flowed[2] .. flowed[1][1] .. flowed[2][1]"),
              "2 11金币不足背包已满");
    for (const std::uint8_t mode : {1, 2}) {
        ServiceInfo::CheckMode = mode;
        Run("flowed = {}; PopupHelper.FloatWord('金币不足')");
        EXPECT_EQ(Run<int>("return #flowed"), mode == 1 ? 0 : 1) << int(mode);
    }
}

TEST_F(PopupScriptsTest, ScriptsReachEveryTipFormAndTheWaitStates) {
    Run(R"(
        PopupHelper.ShowBattleTip('第{0}回合', 3)
        PopupHelper.ShowBattleTip('撤退{0}', function() done = true end, PlotExcuteType.kAuto, '!')
    )");
    EXPECT_THAT(Contents(), ElementsAre("第3回合", "撤退!", "event"));
    EXPECT_EQ(DialogModel::Instance().m_excuteType, PlotExcuteType::kAuto);
    DialogModel::Instance().PlotList().clear();
    // Two chunks name the text by its key and two give it directly, with the completion as nil or
    // left out; all four must queue the same two steps.
    for (const char* chunk :
         {"return PopupHelper.ShowBattleTip(4021, nil, 27)", "return PopupHelper.ShowBattleTipQueue(4021, 27)",
          "return PopupHelper.ShowBattleTipQueue('获得{0}枚金币', nil, 27)",
          "return PopupHelper.ShowBattleTipQueueManual('获得{0}枚金币', 27)"}) {
        SCOPED_TRACE(chunk);
        const RoutineHandle tip = Start(Run<Routine>(chunk));
        EXPECT_TRUE(tip.IsRunning());
        EXPECT_THAT(Contents(), ElementsAre("获得27枚金币", "event"));
        // No frame has run the steps yet. Emptying the queue is what lets the routine end within
        // the next three frames.
        DialogModel::Instance().PlotList().clear();
        Step(3);
        EXPECT_FALSE(tip.IsRunning());
    }
    Run(R"(
        PopupHelper.ChangeWaitStateNew(true, 12, false, 501, false)
        PopupHelper.ChangeWaitState(true, 502, false)
        PopupHelper.ChangeClickState(false)
        PopupHelper.ChangeClickStateBit(true, 4, false)
        PopupHelper.PopupPanel(101, true, 'a', 2)
    )");
    // Only 501 came with a time, 12; the call for 502 has none and adds nothing.
    EXPECT_THAT(WaitMsgManager::Instance().SendCmds(), ElementsAre(501U));
    Run("PopupHelper.ChangeWaitState(false, 501, false)");
    EXPECT_THAT(WaitMsgManager::Instance().SendCmds(), IsEmpty());
}

} // namespace
} // namespace Nimbus
