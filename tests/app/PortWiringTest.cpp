/*
 * Checks that the ports of the fight, quit, scene and network code reach the client's scripts, UI
 * and console through ClientWiring. The fixture replaces the script functions behind those ports
 * with ones that append a line to a Lua table, and Told returns the lines joined by "; " so a test
 * can compare the calls and their order. Ports served by C++ objects are checked on the object
 * itself, such as the wait manager or the UI manager. The two tests that use the network ports
 * call Start first.
 */
#include "app/ClientWiring.h"
#include "base/Shared.h"
#include "battle/flow/FightPlayback.h"
#include "battle/flow/FightPorts.h"
#include "config/QuitHelper.h"
#include "config/ServiceInfo.h"
#include "engine/scene/WorldPorts.h"
#include "net/NetworkHelper.h"
#include "platform/render/Camera.h"
#include "tests/support/lua/LuaTest.h"
#include "ui/content/waiting/WaitMsgManager.h"
#include "ui/framework/windows/CommonUISignal.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {
namespace {

/// The client's wiring with scripts that note every call the ports make of them.
class PortWiring : public LuaTest {
protected:
    PortWiring() {
        Run(R"(
            told = {}
            local function note(line) told[#told + 1] = line end
            GameUtility = {ShowMessageQuitTip = function() note("quit tip") end}
            MessageViewManager = {
                ImmediatelyShowWait = function(kind) note("wait " .. kind) end,
                CloseWait = function() note("close") end,
                FlowMessage = function(text) note("flow " .. text) end,
            }
        )");
    }
    // These flags are shared state or decide whether the scripts are asked, so each goes back to
    // its idle value for the next test.
    ~PortWiring() override {
        scripts.IsInitDone = false;
        QuitHelper::IsWantsToQuit = false;
        ServiceInfo::CheckMode = 0;
    }

    // Reading also empties the list, so each call returns the lines noted since the last one.
    std::string Told() { return Run<std::string>("local lines = table.concat(told, '; '); told = {}; return lines"); }

    ClientWiring wiring;
};

TEST_F(PortWiring, AQuitAsksTheScriptsOnceTheyHaveStartedAndOnlyUntilTheClientItselfQuits) {
    // Before the scripts have started the quit is refused without asking them, because their quit
    // tip may not exist yet.
    EXPECT_FALSE(QuitHelper::WantsToQuit());
    EXPECT_EQ(Told(), "") << "the scripts are still starting";

    scripts.IsInitDone = true;
    EXPECT_FALSE(QuitHelper::WantsToQuit());
    EXPECT_EQ(Told(), "quit tip");

    // Once the client itself wants to quit, the answer is yes and the scripts are not asked again,
    // so the tip cannot hold up the exit.
    QuitHelper::IsWantsToQuit = true;
    EXPECT_TRUE(QuitHelper::WantsToQuit());
    EXPECT_EQ(Told(), "");
}

TEST_F(PortWiring, TheErrorReplaysWaitAndMessageAreTheScriptsMessageViews) {
    Vantor::FightNotices& notices = Vantor::FightNotices::Get();
    // The port's call has no argument, and the script receives 0 as the kind of wait. The text in
    // braces must pass through unchanged.
    notices.ImmediatelyShowWait();
    notices.CloseWait();
    notices.FlowMessage("{104680013}");
    EXPECT_EQ(Told(), "wait 0; close; flow {104680013}");
}

TEST_F(PortWiring, APlaybacksFailureFloatsItsErrorUnlessInCheckMode) {
    Vantor::ReportFailedDownload("timed out", "http://records.test/41.bin");
    EXPECT_EQ(Told(), "flow 战斗回放 error:timed out");

    // The same failure is reported again, so the check mode alone accounts for the silence.
    ServiceInfo::CheckMode = 1;
    Vantor::ReportFailedDownload("timed out", "http://records.test/41.bin");
    EXPECT_EQ(Told(), "");
}

TEST_F(PortWiring, APlaybacksWaitStateIsTheWaitManagers) {
    WaitMsgManager& waits = WaitMsgManager::Instance();
    waits.Show(1, 25);
    waits.Show(7, 25);
    // The arguments are whether to wait, the command, and whether to clear everything. Hiding
    // command 1 leaves 7, while the last call names 3, which is not waited for, and still empties
    // the list because its third argument is true.
    Vantor::FightNotices::Get().ChangeWaitState(true, 1, false);
    EXPECT_THAT(waits.SendCmds(), testing::ElementsAre(1u, 7u)) << "a plain show adds nothing";
    Vantor::FightNotices::Get().ChangeWaitState(false, 1, false);
    EXPECT_THAT(waits.SendCmds(), testing::ElementsAre(7u));
    Vantor::FightNotices::Get().ChangeWaitState(false, 3, true);
    EXPECT_THAT(waits.SendCmds(), testing::IsEmpty());
}

TEST_F(PortWiring, TheSceneEngineSeesTheUiRootsCamera) {
    EXPECT_EQ(UiRoots::Get().UiCamera(), nullptr) << "there is no UI root yet";
    Camera& camera = Entity::Create("UICamera").AddComponent<Camera>();
    Entity& root = Entity::Create("UIRoot");
    // The root is inactive while the component receives its camera, so the camera is already there
    // when the root becomes active.
    root.SetActive(false);
    root.AddComponent<NBApplication>().uiCamera = &camera;
    root.SetActive(true);
    EXPECT_EQ(UiRoots::Get().UiCamera(), &camera);
    root.Destroy();
    // The destruction is given a frame to take effect; after it the port must answer null instead
    // of the old camera.
    Step();
    EXPECT_EQ(UiRoots::Get().UiCamera(), nullptr);
}

TEST_F(PortWiring, ATransferLocksTheUiWithItsReason) {
    wiring.Start();
    TakeErrors();
    std::vector<std::string> reasons;
    Shared listener;
    CommonUISignal::Instance().LockUI().AddListener(
        {&listener, [&reasons](const std::string& reason) { reasons.push_back(reason); }});
    // The reason has to arrive at the signal's listeners unchanged, and the UI must really be
    // locked, not merely announced as such.
    NetworkHelper::Ports().gameClient->LockUI("进入传送阵ID:12,MapID:1003------------------------");
    EXPECT_TRUE(UIManager::instance().IsLock());
    EXPECT_THAT(reasons, testing::ElementsAre("进入传送阵ID:12,MapID:1003------------------------"));
    // The UI manager is shared, so the lock is released before the test ends.
    UIManager::instance().UnLockUI();
}

TEST_F(PortWiring, TheLoginSocketsInfoLinesReachTheEngineConsole) {
    wiring.Start();
    TakeErrors();
    std::vector<std::string> lines;
    Shared listener;
    // Keeps plain log lines alone, so the check would fail if the message came through as a
    // warning or an error.
    EngineLog::Subscribe({&listener, [&lines](const std::string& message, const std::string&, LogKind kind) {
                              if (kind == LogKind::Log) {
                                  lines.push_back(message);
                              }
                          }});
    // The text contains "{0}", which must come out as it is: the line is a finished message, not a
    // format string to be filled in.
    NetworkHelper::Ports().log->WriteDebugConsole("NetworkHelper SendToLogin  info: 0,3,{0},nimbus");
    EXPECT_THAT(lines, testing::Contains("NetworkHelper SendToLogin  info: 0,3,{0},nimbus"));
}

} // namespace
} // namespace Nimbus
