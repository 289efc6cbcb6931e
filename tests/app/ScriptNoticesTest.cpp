/*
 * Checks what the wired client tells its Lua scripts about failed fight replays and about
 * quitting. The fixture replaces the script functions concerned with ones that add a line of text
 * to a Lua table; a test triggers the C++ side, steps until it has reacted and compares the lines.
 * Reading them through Calls also empties the table, so each check sees only what came since the
 * last.
 */
#include "app/ClientWiring.h"
#include "app/GameInstanceBindings.h"
#include "battle/flow/FightErrorSystem.h"
#include "battle/flow/FightPlayback.h"
#include "config/QuitHelper.h"
#include "framework/routines/CoroutineManager.h"
#include "tests/support/lua/LuaTest.h"
#include "ui/content/waiting/WaitMsgManager.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// The client's wiring, with scripts whose message views and quit tip write down how they were called.
class ScriptNotices : public LuaTest {
protected:
    ScriptNotices() : LuaTest({&BindClient}) {
        CoroutineManager::Init(&Entity::Create("routines").AddComponent<TestHost>());
        Run(R"(
            calls = {}
            local function note(name, ...)
                local arguments = { name }
                for i = 1, select('#', ...) do
                    arguments[#arguments + 1] = tostring((select(i, ...)))
                end
                calls[#calls + 1] = table.concat(arguments, " ")
            end
            MessageViewManager = {
                ImmediatelyShowWait = function(...) note("show", ...) end,
                CloseWait = function(...) note("close", ...) end,
                FlowMessage = function(...) note("flow", ...) end,
            }
            GameUtility = { ShowMessageQuitTip = function(...) note("quit tip", ...) end }
        )");
    }
    ~ScriptNotices() override {
        // Both flags are set by a test below and would otherwise carry over into the next one.
        scripts.IsInitDone = false;
        QuitHelper::IsWantsToQuit = false;
    }

    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        const int count = Run<int>("return #calls");
        for (int i = 1; i <= count; ++i) {
            // The index reaches the chunk as its vararg, and Lua counts from 1.
            calls.push_back(Run<std::string>("return calls[...]", i));
        }
        Run("calls = {}");
        return calls;
    }

    ClientWiring wiring;
};

TEST_F(ScriptNotices, AnErrorReplayWaitsBehindTheScriptsViewAndFloatsItsFailure) {
    const std::string absent = "file://" + folder / "absent.bin";
    Vantor::FightErrorSystem::Instance().PlayErrorback("case", absent, "");
    ASSERT_TRUE(StepUntil([] { return !Vantor::FightErrorSystem::Instance().Run(); }));
    EXPECT_THAT(Calls(), ElementsAre("show 0", "close", StartsWith("flow 战斗回放 error:")));
    // The failure also goes to the log, which reaches the engine's only once the log is set up.
    TakeErrors();
}

TEST_F(ScriptNotices, AFailedPlaybackLetsGoOfItsWaitAndFloatsItsFailure) {
    constexpr std::uint32_t PlaybackCommand = 1;
    constexpr std::uint32_t OtherCommand = 1044;
    WaitMsgManager& waits = WaitMsgManager::Instance();
    // Two commands wait at once, so that the check below can tell letting go of the playback's own
    // wait from clearing them all.
    waits.Show(OtherCommand, 25);
    waits.Show(PlaybackCommand, 25);
    const std::string absent = "file://" + folder / "absent.rec";
    Vantor::FightPlaybackMgr::instance().Playback(absent, "", 1, "Ada");
    // Looks at the length without emptying the table, so the line is still there for Calls.
    ASSERT_TRUE(StepUntil([this] { return Run<int>("return #calls") > 0; }));
    EXPECT_THAT(Calls(), ElementsAre(StartsWith("flow 战斗回放 error:")));
    EXPECT_THAT(waits.SendCmds(), ElementsAre(OtherCommand));
    Vantor::FightPlaybackMgr::instance().StopAll();
    // The other command's wait is still open and the manager is a singleton, so it is ended here.
    waits.Hide(true, 0);
    TakeErrors();
}

TEST_F(ScriptNotices, AQuitAsksTheScriptsOnceTheyAreSetUpAndNotOnceItIsWanted) {
    // Three states in turn: scripts not ready gives false without a tip, scripts ready gives false
    // with the tip, and a quit already wanted gives true without asking again.
    EXPECT_FALSE(Run<bool>("return QuitHelper.WantsToQuit()"));
    EXPECT_THAT(Calls(), IsEmpty());
    scripts.IsInitDone = true;
    EXPECT_FALSE(Run<bool>("return QuitHelper.WantsToQuit()"));
    EXPECT_THAT(Calls(), ElementsAre("quit tip"));
    QuitHelper::IsWantsToQuit = true;
    EXPECT_TRUE(Run<bool>("return QuitHelper.WantsToQuit()"));
    EXPECT_THAT(Calls(), IsEmpty());
}

} // namespace
} // namespace Nimbus
