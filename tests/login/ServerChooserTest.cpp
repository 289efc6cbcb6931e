/*
 * Tests SDKListUI, a sliding panel that downloads a list of servers and sets the login host from
 * the entry picked. The fixture serves the list from a temporary folder over loopback, and
 * MakeChooser builds the object tree, wires the fields and runs the frame that starts the panel
 * and its download. A test therefore calls ServeList first, or leaves it out to make the download
 * fail, and pumps until `sdkList` has arrived. Picks go through the toggles and show up in the
 * shared PlatformConfig, in the panel's text and in `told`, which collects the local-server
 * signal.
 */
#include "base/Files.h"
#include "config/PlatformConfig.h"
#include "login/LoginPorts.h"
#include "login/SdkListPanel.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tween.h"
#include "sandbox/storage/FileServer.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/http/UnboundedReplies.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/NBToggle.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Counts the logins that the panel asks for, so a test can tell a switch that logs in from one
// that does not.
struct SdkBridge final : LoginPlatform {
    void LoginSdk() override { ++logins; }
    int logins = 0;
};

/// The chooser as its layout has it, over a download server of the "local network" on a loopback port.
class ServerChooser : public LoginTest {
protected:
    ServerChooser() {
        PlatformConfig& config = PlatformConfig::instance();
        // The host begins with the local prefix set below, so the panel starts out on a local
        // server.
        config.LoginHost = "192.168.31.7:47000";
        config.LocalNetworkPrefix = "192.168.31";
        config.TestServerHost = files.Address();
        config.SDK_TYPE = SDKType::SDK_NONE;
    }
    // PlatformConfig outlives the fixture, and this body runs before the members are destroyed.
    // The address of the file server is thus gone from the config before the server itself stops.
    ~ServerChooser() override {
        PlatformConfig& config = PlatformConfig::instance();
        config.LocalNetworkPrefix.clear();
        config.TestServerHost.clear();
    }

    static Entity& Child(const char* name, Entity& parent) { return Entity::Create(name, &parent); }

    /// Builds the panel with `reused` entries under the grid already, the last of them hidden, and starts it.
    SDKListUI& MakeChooser(int reused = 0) {
        Entity& panel = Entity::Create("SdkList");
        Entity& slide = Child("Slide", panel);
        Entity& handle = Child("Handle", slide);
        Child("In", handle);
        Child("Out", handle);
        Entity& grid = Child("Grid", slide);
        Entity& templates = Child("Templates", panel);
        Entity& entry = Child("Entry", templates);
        entry.AddComponent<NBToggle>();
        Child("NBText", entry).AddComponent<NBText>();
        // Switching off the parent hides the template while its own flag stays on, so a copy
        // placed under the grid is shown without further work.
        templates.SetActive(false);
        for (int index = 0; index < reused; ++index) {
            // With `reused` at 2, index 0 gives 1 < 2 and is shown, and index 1 gives 2 < 2 and is
            // hidden. With 1, the single entry is hidden.
            entry.Copy(&grid).SetActive(index + 1 < reused);
        }
        SDKListUI& chooser = panel.AddComponent<SDKListUI>();
        chooser.ctrlButton = &handle.AddComponent<NBButton>();
        chooser.root = &slide;
        // These two mark the end positions of the slide. They are separate objects from the "In"
        // and "Out" under the handle, which are switched on and off to show the direction.
        chooser.inPos = &Child("In", panel);
        chooser.outPos = &Child("Out", panel);
        chooser.inPos->GetTransform().SetPosition({160, 0, 0});
        chooser.outPos->GetTransform().SetPosition({-160, 0, 0});
        slide.GetTransform().SetPosition({-160, 0, 0});
        chooser.serverGrid = &grid;
        chooser.serverItem = &entry;
        chooser.curSelectText = &Child("Current", slide).AddComponent<NBText>();
        chooser.m_MWButton = &Child("Platform", slide).AddComponent<NBButton>();
        // Starting the panel already sends this signal, so the listener has to be there before the
        // frame below is pumped.
        chooser._SDKListUISignals->SetlocalServer().AddListener(
            {&m_owner, [this](bool local) { told.push_back(local); }});
        // The component was added before its fields were set. That works because it starts in this
        // frame and not in AddComponent.
        PumpFrames(1);
        return chooser;
    }

    void ServeList(const std::string& text) const { WriteFile(served / SDKListUI::ListFile, text); }

    /// The texts of the shown entries, in order.
    static std::vector<std::string> Shown(const SDKListUI& chooser) {
        std::vector<std::string> texts;
        for (const Entity* entry : chooser.serverGrid->Children()) {
            // The entry's own flag is read, not whether its parents are active, so the result
            // depends on what the panel did to the entry alone.
            if (entry->IsActiveSelf()) {
                texts.push_back(entry->FindChild("NBText")->GetComponent<NBText>()->GetText());
            }
        }
        return texts;
    }

    static void Pick(const SDKListUI& chooser, std::size_t index, bool on = true) {
        // The index counts the children of the grid, hidden ones included. It matches the index in
        // `sdkList` because the entries are filled from the front.
        chooser.serverGrid->Children().at(index)->GetComponent<NBToggle>()->SetOn(on);
    }

    TempFolder served;
    // The server takes the path of `served`, and members are built in the order of declaration, so
    // the folder must stay above it.
    Sandbox::FileServer files{served.Path()};
    SdkBridge bridge;
    LoginPlatform::Wiring bridgeWiring{bridge};
    std::vector<bool> told;

private:
    struct Owner final : Trackable {};
    Owner m_owner;
};

TEST(ServerChooserLines, OneEntryPerLineThatIsNotEmptyWhateverTheLineEnds) {
    // The input mixes both line ends, has blank lines of both kinds and ends without a line end.
    // The three lines that hold text come out without a trailing carriage return.
    EXPECT_THAT(SDKListUI::SplitLines("10.0.0.4:47000\r\n\r\n192.168.31.9:47000:night\n\n\r\n10.0.0.5:47010"),
                ElementsAre("10.0.0.4:47000", "192.168.31.9:47000:night", "10.0.0.5:47010"));
    EXPECT_THAT(SDKListUI::SplitLines("\r\n\n"), IsEmpty());
}

TEST_F(ServerChooser, StartingShowsTheLoginHostAndTellsWhetherItIsLocal) {
    ServeList("");
    const SDKListUI& chooser = MakeChooser();
    EXPECT_EQ(chooser.name, "SDKListUI");
    EXPECT_EQ(chooser.curSelectText->GetText(), "192.168.31.7:47000");
    EXPECT_THAT(told, ElementsAre(true));
}

TEST_F(ServerChooser, TheDownloadedListReusesEntriesShowsTheHiddenOneAndCopiesTheRest) {
    // Of the three lines, the first goes to the shown entry, the second to the hidden one, and the
    // third needs a copy of the template. That copy is the child at index 2, which is looked at
    // below.
    ServeList("10.0.0.4:47000\r\n\r\n192.168.31.9:47000:night\n10.0.0.5:47010\n");
    SDKListUI& chooser = MakeChooser(2);
    ASSERT_TRUE(Pump([&] { return chooser.sdkList.size() == 3; })) << AllLogs();
    EXPECT_THAT(Shown(chooser), ElementsAre("10.0.0.4:47000", "192.168.31.9:47000:night", "10.0.0.5:47010"));
    const Transform& copied = chooser.serverGrid->Children().at(2)->GetTransform();
    EXPECT_EQ(copied.LocalScale(), Vector3(1));
    EXPECT_EQ(copied.LocalPosition().z, 0);
    // A copy stands upright at full size in the grid's plane, wherever the template stands.
    Transform& model = chooser.serverItem->GetTransform();
    model.SetLocalPosition({12, -34, 5});
    model.SetLocalEulerAngles({0, 0, 30});
    model.SetLocalScale(Vector3(2));
    // Calling the view builder by hand, without a download, adds one copy for the fourth line and
    // keeps the three entries already there.
    chooser.sdkList.push_back("10.0.0.7:47040");
    chooser.CreateSDKListView();
    const Transform& fourth = chooser.serverGrid->Children().at(3)->GetTransform();
    // The x and y come over from the template while its z of 5 becomes 0. The turn of 30 degrees
    // and the scale of 2 are dropped.
    EXPECT_EQ(fourth.LocalPosition(), Vector3(12, -34, 0));
    EXPECT_EQ(fourth.LocalRotation(), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(fourth.LocalScale(), Vector3(1));
    // A shorter list hides the surplus; none is destroyed.
    chooser.sdkList = {"10.0.0.6:47020"};
    chooser.CreateSDKListView();
    EXPECT_EQ(chooser.serverGrid->Children().size(), 4u);
    EXPECT_THAT(Shown(chooser), ElementsAre("10.0.0.6:47020"));
}

TEST_F(ServerChooser, APickSetsTheLoginHostFromItsFirstTwoPieces) {
    ServeList("192.168.31.9:47100:night\n10.0.0.5:47010\nnohost\n::10.0.0.8::47030\n");
    SDKListUI& chooser = MakeChooser();
    ASSERT_TRUE(Pump([&] { return chooser.sdkList.size() == 4; })) << AllLogs();
    // Starting has already reported the first host, and that report must not count towards the
    // first case.
    told.clear();
    struct Case {
        std::size_t entry;
        const char* host;
        std::vector<bool> told;
    };
    // A line without a port changes nothing and tells nothing; empty pieces are skipped.
    const Case cases[] = {{0, "192.168.31.9:47100", {true}},
                          {1, "10.0.0.5:47010", {false}},
                          {2, "10.0.0.5:47010", {}},
                          {3, "10.0.0.8:47030", {false}}};
    for (const Case& c : cases) {
        Pick(chooser, c.entry);
        EXPECT_EQ(PlatformConfig::instance().LoginHost, c.host) << c.entry;
        EXPECT_EQ(told, c.told) << c.entry;
        // The text shows the whole line as it was listed, even where the line did not change the
        // host.
        EXPECT_EQ(chooser.curSelectText->GetText(), chooser.sdkList[c.entry]);
        told.clear();
    }
    // Switching an entry off does nothing; on again, it is picked again.
    Pick(chooser, 0, false);
    EXPECT_EQ(PlatformConfig::instance().LoginHost, "10.0.0.8:47030");
    EXPECT_EQ(chooser.curSelectText->GetText(), "::10.0.0.8::47030");
    EXPECT_THAT(told, IsEmpty());
    Pick(chooser, 0);
    EXPECT_EQ(PlatformConfig::instance().LoginHost, "192.168.31.9:47100");
    EXPECT_THAT(told, ElementsAre(true));
}

TEST_F(ServerChooser, AnEntryPickedInTheFrameTheChooserWentInChangesNothing) {
    ServeList("10.0.0.5:47010\n");
    SDKListUI& chooser = MakeChooser();
    ASSERT_TRUE(Pump([&] { return chooser.sdkList.size() == 1; })) << AllLogs();
    // The entry is looked up first because `chooser` must not be touched after DestroyNow. The
    // entry still exists in that frame and can still be switched.
    Entity& entry = *chooser.serverGrid->Children().at(0);
    told.clear();
    chooser.DestroyNow();
    entry.GetComponent<NBToggle>()->SetOn(true);
    EXPECT_EQ(PlatformConfig::instance().LoginHost, "192.168.31.7:47000");
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(ServerChooser, AFailedDownloadIsLoggedAndLeavesTheListAsItWas) {
    SDKListUI& chooser = MakeChooser();
    // No list was served, so the download fails. This line gives the panel a list that the failure
    // could wrongly replace.
    chooser.sdkList = {"10.0.0.4:47000"};
    std::vector<std::string> errors;
    ASSERT_TRUE(Pump([&] {
        // TakeErrors empties the log, so what each round finds is moved into `errors` and is still
        // there when the condition is met.
        for (std::string& error : logs.TakeErrors()) {
            errors.push_back(std::move(error));
        }
        return !errors.empty();
    }));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("GetAccountServerList.error ")));
    EXPECT_THAT(chooser.sdkList, ElementsAre("10.0.0.4:47000"));
    // The list set by hand was never turned into entries, so an empty grid shows that the failure
    // did not rebuild the view either.
    EXPECT_THAT(Shown(chooser), IsEmpty());
}

using ServerChooserLimits = ReplyLimitsOf<ServerChooser>;

TEST_F(ServerChooserLimits, AListPastItsSizeOrTimeLimitIsLoggedAndLeavesTheListAsItWas) {
    using namespace std::chrono_literals;
    failures = [this] { return logs.TakeErrors(); };
    // This replaces the fixture's file server, and it has to happen before a panel is made,
    // because the panel starts its download in its first frame.
    PlatformConfig::instance().TestServerHost = replies.Url("");
    const std::string url = replies.Url("/testSerList.ini");
    replies.SetHead("10.0.0.9:47000\n");
    std::vector<SDKListUI*> choosers;
    const auto open = [&] {
        SDKListUI& chooser = MakeChooser();
        chooser.sdkList = {"10.0.0.4:47000"};
        choosers.push_back(&chooser);
    };
    // The helper is given the size limit, the time limit and a function that opens a panel. The
    // panels are gathered in `choosers`, so every one that was opened is checked afterwards.
    ExpectLimits("GetAccountServerList.error ", url, 65536, 30s, open);
    for (const SDKListUI* chooser : choosers) {
        EXPECT_THAT(chooser->sdkList, ElementsAre("10.0.0.4:47000"));
        EXPECT_THAT(Shown(*chooser), IsEmpty());
    }
}

TEST_F(ServerChooser, TheSwitchTurnsTheAccountPlatformOnAndLogsInOrTurnsItOff) {
    ServeList("");
    SDKListUI& chooser = MakeChooser();
    chooser.m_MWButton->onClickFunc();
    EXPECT_EQ(PlatformConfig::instance().SDK_TYPE, SDKType::SDK_QUARTO);
    EXPECT_EQ(bridge.logins, 1);
    // The second click goes back to SDK_NONE and must not log in again, so the count stays at 1.
    chooser.m_MWButton->onClickFunc();
    EXPECT_EQ(PlatformConfig::instance().SDK_TYPE, SDKType::SDK_NONE);
    EXPECT_EQ(bridge.logins, 1);
}

TEST_F(ServerChooser, ASlideReversedWhileItRunsStartsBackFromWhereItStopped) {
    ServeList("");
    SDKListUI& chooser = MakeChooser();
    const Entity& handle = chooser.ctrlButton->GetEntity();
    EXPECT_FALSE(handle.FindChild("Out")->IsActiveSelf());
    EXPECT_TRUE(handle.FindChild("In")->IsActiveSelf());
    // The flag and the marks on the handle change with the click itself, while the panel still has
    // its way to go.
    chooser.ctrlButton->onClickFunc();
    EXPECT_TRUE(chooser.bPanelShow);
    EXPECT_TRUE(handle.FindChild("Out")->IsActiveSelf());
    EXPECT_FALSE(handle.FindChild("In")->IsActiveSelf());
    // Two steps of 0.05 seconds leave the panel between its end positions of -160 and 160, so the
    // next click meets a slide that is still running.
    Step(2, 0.05f);
    const float halfway = chooser.root->GetTransform().Position().x;
    EXPECT_GT(halfway, -160);
    EXPECT_LT(halfway, 160);
    chooser.ctrlButton->onClickFunc();
    // The first slide is stopped, not completed: the panel is where it was, and goes back from there.
    EXPECT_EQ(chooser.root->GetTransform().Position().x, halfway);
    // Ten steps make half a second, enough for the way back to end exactly on the outer position.
    Step(10, 0.05f);
    EXPECT_FLOAT_EQ(chooser.root->GetTransform().Position().x, -160);
    EXPECT_FALSE(chooser.bPanelShow);
}

} // namespace
} // namespace Nimbus
