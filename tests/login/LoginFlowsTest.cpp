/*
 * Tests the login window and the server list by pressing their buttons and comparing what comes
 * out. Three recorders catch the results: said holds login signals as text, bridge.calls holds
 * requests to the platform, and Opened names the plain windows that were opened. LoginFlows builds
 * the UI root and the login window, and ServerListFlows adds the list with one reusable row. A
 * test usually sets the configuration, opens the window, clears what the opening itself recorded,
 * sets the login state and then presses. Configuration and login data are shared singletons, so
 * loops over cases put back what the next case must not inherit.
 */
#include "config/PlatformConfig.h"
#include "engine/effects/NBU3dEffect.h"
#include "engine/objects/IAudioManager.h"
#include "login/LoginData.h"
#include "login/LoginPorts.h"
#include "login/LoginSignal.h"
#include "login/LoginWindow.h"
#include "login/LoginWords.h"
#include "login/ServerListWindow.h"
#include "platform/core/Preferences.h"
#include "platform/render/Graphics.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/Widget.h"
#include "tables/records/TextTables.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/resources/TestResources.h"
#include "tests/support/tables/TestTables.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/content/messages/MessageView.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Registered through LoginWords::Set as the first word. An account whose MissionWord equals it is
// sent to the DeveloperLogin interface instead of the usual login.
constexpr char Developer[] = "dv7Qk2m";

// Implements both interfaces with one call list, so a test sees which of the two was asked, and in
// what order.
struct FlowBridge final : LoginPlatform, DeveloperLogin {
    void LoginSdk() override { calls.push_back("login sdk"); }
    void SwitchAccount() override { calls.push_back("switch"); }
    void LoginTest(const std::string& account) override { calls.push_back("developer " + account); }
    void ShowQuartoAccMgr(bool show) override { calls.push_back(show ? "show accounts" : "hide accounts"); }
    std::vector<std::string> calls;
};

/// Every play and stop with its flags.
struct HeardMusic final : IAudioManager {
    // Only the overloads ending in E are recorded; a sound played through these two would not show
    // up in heard.
    void PlayAudio(std::uint32_t, bool, bool, bool) override {}
    void StopAudio(std::uint32_t, bool) override {}
    void PlayAudioE(int id, bool loop, bool music, bool language) override {
        heard.push_back(Format("play {0} {1} {2} {3}", id, loop, music, language));
    }
    void StopAudioE(int id, bool clear) override { heard.push_back(Format("stop {0} {1}", id, clear)); }
    // Nothing ever counts as playing, so a caller that checks first is not held back from starting
    // its music.
    bool IsAudioPlayingE(int) const override { return false; }
    std::vector<std::string> heard;
};

/// The login windows in a UI root, whose account, privacy and message windows are plain ones that record opening.
class LoginFlows : public LoginTest {
protected:
    LoginFlows() {
        RegisterRenderComponents();
        RegisterWidgetComponents();
        RegisterLoginWindows();
        StartResources();
        BuildUiRoot(Entity::Create("Canvas"));
        UIManager& ui = UIManager::instance();
        ui.Init();
        // These windows have no behaviour of their own. They exist so that the code under test has
        // something to open, and Opened can then ask the window manager about them.
        accounts = &MakeWindow("Accounts", Colors::White);
        privacy = &MakeWindow("Privacy", Colors::White);
        box = &MakeWindow("Box", Colors::White);
        ui.accountManagerUI = UIView::Create(*accounts);
        ui.ePrivacyClauseUI = UIView::Create(*privacy);
        ui.messageView = UIView::Create(*box);
        NBUIGlobals::RegiestAudioManager(&music);
        PlatformConfig& config = PlatformConfig::instance();
        // PlatformConfig is a singleton, so values from an earlier test could still be there.
        // AgreementType is not reset here; the test that changes it restores it itself.
        config.SDK_TYPE = SDKType::SDK_NONE;
        config.AutoAgreement = 0;
        config.SpecialOptions = 0;
        LoginWords::Set({Developer, "1"});
        *data.userInfo() = {};
        *data.sdkData = {};
        // Collects each transform handed to SetLoginEx, so a test can check both how often the
        // scripts were asked and for which window.
        Run("dressed = {}; GameUtility.SetLoginEx = function(transform) dressed[#dressed + 1] = transform end");
        RecordLoginSignals(m_owner, said);
    }
    ~LoginFlows() override {
        // The manager was given a pointer to the music member, which is destroyed right after this
        // body.
        NBUIGlobals::RegiestAudioManager(nullptr);
        LoginWords::Set({});
        PlatformConfig::instance().SDK_TYPE = SDKType::SDK_NONE;
        ResetWindowFramework();
    }

    /// The login window with its buttons, the SDK button among them, started and registered as on stage.
    LoginUI& OpenLogin() {
        Entity& root = Entity::Create("Login");
        LoginUI& window = root.AddComponent<LoginUI>();
        // No window field is given this button; it is reached by its name "sdkbtn", so the name
        // must stay as it is.
        Entity::Create("sdkbtn", &root).AddComponent<NBButton>();
        window.m_serverBtn = &Entity::Create("Server", &root).AddComponent<NBButton>();
        window.m_serverNameLbl = &Entity::Create("ServerName", &root).AddComponent<NBText>();
        window.m_intoBtn = &Entity::Create("Enter", &root).AddComponent<NBButton>();
        window.m_accountBtn = &Entity::Create("Account", &root).AddComponent<NBButton>();
        // One frame lets the window start with its fields filled in, before the mediator takes it
        // on stage.
        PumpFrames(1);
        // The view has to be set first, because OnRegister already acts on it, for example by
        // starting its music.
        mediator->SetViewComponet(window);
        mediator->OnRegister();
        return window;
    }

    /// The window is shown what the current account holds, and the opening's own steps are done with.
    void Show(LoginUI& window, const std::string& server, const std::string& account, const std::string& word) {
        AccountInfo& shown = *data.userInfo();
        shown.ServerName = server;
        // "s3" is shown as "区服s3", while an empty server keeps an empty shown name, which is how a
        // case says that no server is shown.
        shown.ServerShowName = server.empty() ? "" : "区服" + server;
        shown.AccountName = account;
        shown.MissionWord = word;
        window.SetData(Value(LoginModel::instance().loginData));
        // The opening defers some of its work to later frames. These two frames let it finish, so
        // that the clearing below leaves only what the button press causes.
        PumpFrames(2);
        said.clear();
        bridge.calls.clear();
    }

    // Writes the SDK's answer straight into the model without any SDK call. The 700 comes back as
    // the last value of an SDK "enterGame" line.
    static void SdkLogin(bool logining, const std::string& uid, const std::string& password) {
        SDKData& sdk = *LoginModel::instance().loginData->sdkData;
        sdk.SetIsLogining(logining);
        sdk.SetUID(uid);
        sdk.SetPassword(password);
        sdk.SetCmdType(700);
    }

    /// "accounts", "privacy" and "box" for each of those windows that is open.
    std::vector<std::string> Opened() {
        std::vector<std::string> opened;
        NBWindowManager& windows = NBWindowManager::instance();
        // The result follows this fixed order, not the order in which the windows were opened.
        for (const auto& [name, window] :
             {std::pair("accounts", accounts), std::pair("privacy", privacy), std::pair("box", box)}) {
            if (windows.IsWindowOpened(window)) {
                opened.emplace_back(name);
            }
        }
        return opened;
    }

    FlowBridge bridge;
    // Both wirings are declared after the bridge, so they are destroyed before it and do not
    // outlive the object they refer to.
    LoginPlatform::Wiring flowWiring{bridge};
    DeveloperLogin::Wiring developerWiring{bridge};
    HeardMusic music;
    // Bound once to the LoginData that exists when the fixture is built. The model is destroyed
    // only in the base destructor, after this member is gone.
    LoginData& data = *LoginModel::instance().loginData;
    std::shared_ptr<LoginMediator> mediator = std::make_shared<LoginMediator>();
    BaseWindow* accounts = nullptr;
    BaseWindow* privacy = nullptr;
    BaseWindow* box = nullptr;
    std::vector<std::string> said;

private:
    struct Owner final : Trackable {};
    // Declared after said and so destroyed first, which ends the recording before the vector it
    // writes into goes away.
    Owner m_owner;
};

TEST_F(LoginFlows, OnStageTheWindowPlaysItsMusicAndOffStageStopsItAndDropsItsEffect) {
    LoginUI& window = OpenLogin();
    EXPECT_THAT(music.heard, ElementsAre("play 5021 True True False"));
    // The scripts dress the window from its transform.
    EXPECT_EQ(Run<int>("return #dressed"), 1);
    // The transform is passed in as the chunk's argument, so this compares identity and not just
    // the count.
    EXPECT_TRUE(Run<bool>("return dressed[1] == ...", &window.GetTransform()));
    window.AddEffect();
    // The sample has no effect 2000094; its holder is made all the same.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("2000094")));
    ASSERT_TRUE(window.m_effect);
    // Keeps its own reference to the holder, because the window's m_effect is already empty when
    // the holder's end is checked.
    const Ref<Entity> holder = window.m_effect->GameObject();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->Parent(), &window.GetEntity());
    mediator->OnRemove();
    EXPECT_THAT(music.heard, ElementsAre("play 5021 True True False", "stop 5021 True"));
    EXPECT_FALSE(window.m_effect);
    // The window lets go of the effect at once, but the holder entity is gone only after a frame
    // has passed.
    PumpFrames(1);
    EXPECT_FALSE(holder);
}

TEST_F(LoginFlows, TheEnterButtonFollowsTheSdkLoginAndWhatIsShown) {
    struct Case {
        const char* name;
        SDKType sdk;
        bool logining;
        std::string uid;
        std::string server;
        std::string account;
        std::string word;
        std::vector<std::string> said;
        std::vector<std::string> calls;
        std::vector<std::string> opened;
    };
    // With an SDK the login state decides: not logged in asks for the login, logged in without a
    // uid switches account, and logged in with a uid enters even when no server is shown. The
    // developer case is not logged in either, yet gives no "login sdk", so the word is looked at
    // before the SDK state. Without an SDK, a missing account or word opens the account window.
    const Case cases[] = {
        {"no account", SDKType::SDK_NONE, false, "", "s3", "", "pw-41", {}, {}, {"accounts"}},
        {"no word", SDKType::SDK_NONE, false, "", "s3", "amy", "", {}, {}, {"accounts"}},
        {"account",
         SDKType::SDK_NONE,
         false,
         "",
         "s3",
         "amy",
         "pw-41",
         {"enterGame False 区服s3 s3 amy pw-41"},
         {},
         {}},
        {"sdk idle", SDKType::SDK_QUARTO, false, "u-58", "s3", "", "", {}, {"login sdk"}, {}},
        // No server shown: an SDK login that names none.
        {"sdk, no server", SDKType::SDK_QUARTO, true, "u-58", "", "", "", {"enterGame True   u-58 tk-2c 700"}, {}, {}},
        {"sdk, no uid", SDKType::SDK_QUARTO, true, "", "s3", "", "", {}, {"switch"}, {}},
        {"sdk", SDKType::SDK_QUARTO, true, "u-58", "s3", "", "", {"enterGame True 区服s3 s3 u-58 tk-2c 700"}, {}, {}},
        {"developer", SDKType::SDK_QUARTO, false, "", "s3", "amy", Developer, {}, {"developer amy"}, {}},
    };
    for (const Case& c : cases) {
        PlatformConfig::instance().SDK_TYPE = c.sdk;
        LoginUI& window = OpenLogin();
        Show(window, c.server, c.account, c.word);
        // The SDK state of the previous case is still in place while the window opens. Show has
        // dropped whatever that caused, and only now does this case's own state take effect.
        SdkLogin(c.logining, c.uid, "tk-2c");
        // Starts out false so that the check below proves the press itself set it, in every case,
        // including those that do not enter.
        data.openServerList = false;
        window.m_intoBtn->onClickFunc();
        EXPECT_EQ(said, c.said) << c.name;
        EXPECT_EQ(bridge.calls, c.calls) << c.name;
        EXPECT_EQ(Opened(), c.opened) << c.name;
        EXPECT_TRUE(data.openServerList) << c.name;
        mediator->OnRemove();
        // Needed for the cases that opened the account window; left open, it would show up in the
        // next case's Opened.
        NBWindowManager::instance().Close(accounts);
        window.GetEntity().Destroy();
        // Destruction takes effect with the next frame, so the old window is gone before another
        // one is built.
        PumpFrames(1);
    }
}

TEST_F(LoginFlows, TheAccountButtonSwitchesTheSdkAccountOrOpensTheAccountWindow) {
    for (const SDKType sdk : {SDKType::SDK_NONE, SDKType::SDK_QUARTO}) {
        PlatformConfig::instance().SDK_TYPE = sdk;
        LoginUI& window = OpenLogin();
        // A complete account is shown on purpose: it would be enough for the enter button, yet
        // this button must not enter the game.
        Show(window, "s3", "amy", "pw-41");
        window.m_accountBtn->onClickFunc();
        const bool withSdk = sdk != SDKType::SDK_NONE;
        EXPECT_EQ(bridge.calls, withSdk ? std::vector<std::string>{"switch"} : std::vector<std::string>{});
        EXPECT_EQ(Opened(), withSdk ? std::vector<std::string>{} : std::vector<std::string>{"accounts"});
        EXPECT_THAT(said, IsEmpty());
        mediator->OnRemove();
        NBWindowManager::instance().Close(accounts);
        window.GetEntity().Destroy();
        PumpFrames(1);
    }
}

TEST_F(LoginFlows, TheSdkButtonAsksForTheAgreementFirstThenLogsInThenEnters) {
    struct Case {
        const char* name;
        int autoAgreement;
        int agreed;
        int options;
        SDKType sdk;
        bool logining;
        std::vector<std::string> said;
        std::vector<std::string> calls;
        std::vector<std::string> opened;
    };
    // The privacy window comes up only if AutoAgreement is 1, nothing was agreed and the start-up
    // option is off; it then wins even over a finished login. With AutoAgreement 0 the missing
    // agreement does not matter. "no sdk" is marked as logged in and still does nothing, so this
    // button needs an SDK type.
    const Case cases[] = {
        {"not agreed", 1, 0, 0, SDKType::SDK_QUARTO, true, {}, {}, {"privacy"}},
        // Offered at start-up already.
        {"offered", 1, 0, PlatformConfig::PrivacyGateAtStartUp, SDKType::SDK_QUARTO, false, {}, {"login sdk"}, {}},
        {"agreed", 1, 1, 0, SDKType::SDK_QUARTO, false, {}, {"login sdk"}, {}},
        {"no sdk", 0, 0, 0, SDKType::SDK_NONE, true, {}, {}, {}},
        {"logged in", 0, 0, 0, SDKType::SDK_QUARTO, true, {"enterGame True 区服s5 s5 u-58 tk-2c 700"}, {}, {}},
    };
    for (const Case& c : cases) {
        PlatformConfig& config = PlatformConfig::instance();
        config.SDK_TYPE = c.sdk;
        LoginUI& window = OpenLogin();
        Show(window, "s5", "", "");
        // Set after the window has opened, so the opening runs with both values at 0 and only the
        // press meets the agreement rules.
        config.AutoAgreement = c.autoAgreement;
        config.SpecialOptions = c.options;
        // Written in each case, 0 included, because the stored value would otherwise carry over
        // from the case before.
        Preferences::SetInt("IsAgreePrivacyClause", c.agreed);
        SdkLogin(c.logining, "u-58", "tk-2c");
        window.GetEntity().FindChild("sdkbtn")->GetComponent<NBButton>()->onClickFunc();
        EXPECT_EQ(said, c.said) << c.name;
        EXPECT_EQ(bridge.calls, c.calls) << c.name;
        EXPECT_EQ(Opened(), c.opened) << c.name;
        mediator->OnRemove();
        NBWindowManager::instance().Close(privacy);
        window.GetEntity().Destroy();
        PumpFrames(1);
        config.AutoAgreement = 0;
        config.SpecialOptions = 0;
    }
}

TEST_F(LoginFlows, ALaterOpeningChangesAccountOnlyWhenTheScriptsAskAndOnlyOnce) {
    PlatformConfig::instance().SDK_TYPE = SDKType::SDK_QUARTO;
    // Logged in before the window opens, so the opening itself enters the game without a press. No
    // server has been chosen, hence the two empty values and three spaces in the expected line.
    SdkLogin(true, "u-58", "tk-2c");
    OpenLogin();
    PumpFrames(2);
    // With an SDK the first opening tells of the account instead of asking for the list; then it enters.
    EXPECT_THAT(said, ElementsAre("userInfoChanged", "enterGame True   u-58 tk-2c 700"));
    mediator->OnRemove();
    bridge.calls.clear();
    // A second opening of the same window with the login still valid: without the switch flag it
    // must leave the account alone.
    mediator->OnRegister();
    PumpFrames(2);
    EXPECT_THAT(bridge.calls, IsEmpty());
    mediator->OnRemove();
    data.SetbSwitchAccount(true);
    mediator->OnRegister();
    // The flag is used up during OnRegister, while the switch itself follows in a later frame.
    // That is why the calls are still empty here and hold "switch" after two frames.
    EXPECT_FALSE(data.bSwitchAccount());
    EXPECT_THAT(bridge.calls, IsEmpty());
    PumpFrames(2);
    EXPECT_THAT(bridge.calls, ElementsAre("switch"));
    mediator->OnRemove();
}

TEST_F(LoginFlows, ActivatedTheWindowJoinsTheBaseLayerAndDeactivatedLeavesIt) {
    LoginUI& window = OpenLogin();
    DisplayObjectContainer& base = *NBUIGlobals::app->baselayer;
    // Called directly rather than through the window manager, so only the window's own move
    // between layers is tested.
    window.OnActive();
    EXPECT_TRUE(base.Contains(&window));
    EXPECT_EQ(window.GetEntity().Parent(), &base.GetEntity());
    window.OnDeActive();
    EXPECT_FALSE(base.Contains(&window));
    mediator->OnRemove();
}

TEST_F(LoginFlows, TheWindowShowsItsPartsByTheSdkAndTheAgreementType) {
    // The panel stands before its children because lay looks up each parent by name, so a parent
    // must already exist.
    const char* const agreementParts[] = {"AgeTip",
                                          "Rule",
                                          "LoginBottomPanel",
                                          "LoginBottomPanel/banhaoshuoming (1)",
                                          "LoginBottomPanel/bajuzhenyan",
                                          "LoginBottomPanel/banhaoshuoming (2)",
                                          "LoginBottomPanel/bajuzhenyan_2"};
    // Hidden in all three combinations, even where the agreement parts around them are shown.
    const char* const hiddenParts[] = {"LoginBottomPanel/banhaoshuoming", "LoginBottomPanel/bajuzhenyan/NBImage"};
    const char* const sdkParts[] = {"sdkbtn", "DescBg"};
    const char* const accountParts[] = {"Account", "Enter"};
    // Agreement types 0 and 1 run without an SDK and type 2 with one, so both the hidden and the
    // shown agreement parts are covered, and so are both sets of login buttons.
    for (const auto& [sdk, agreementType] :
         {std::pair(SDKType::SDK_NONE, 0), std::pair(SDKType::SDK_NONE, 1), std::pair(SDKType::SDK_QUARTO, 2)}) {
        PlatformConfig::instance().SDK_TYPE = sdk;
        PlatformConfig::instance().AgreementType = agreementType;
        const bool agreements = agreementType > 0;
        const bool withSdk = sdk != SDKType::SDK_NONE;
        Entity& root = Entity::Create("Login");
        // The root stays inactive while the parts are laid out, so the window is activated with
        // its whole tree and its fields in place.
        root.SetActive(false);
        // Each part starts the other way round from how the window must leave it.
        const auto lay = [&root](const char* path, bool shown) {
            Entity* parent = &root;
            std::string_view rest = path;
            // Goes down one level per slash. For "LoginBottomPanel/bajuzhenyan/NBImage" the parent
            // ends up as bajuzhenyan and rest as "NBImage", the name of the new part.
            for (std::size_t slash = rest.find('/'); slash != rest.npos; slash = rest.find('/')) {
                parent = parent->FindChild(rest.substr(0, slash));
                rest.remove_prefix(slash + 1);
            }
            Entity& part = Entity::Create(std::string(rest), parent);
            part.SetActive(!shown);
            return &part;
        };
        for (const char* path : agreementParts) {
            lay(path, agreements);
        }
        for (const char* path : hiddenParts) {
            lay(path, false);
        }
        for (const char* path : sdkParts) {
            lay(path, withSdk);
        }
        LoginUI& window = root.AddComponent<LoginUI>();
        window.m_rule = root.FindChild("Rule");
        window.m_accountBtn = &lay("Account", !withSdk)->AddComponent<NBButton>();
        window.m_intoBtn = &lay("Enter", !withSdk)->AddComponent<NBButton>();
        root.SetActive(true);
        PumpFrames(1);
        // Reads the part's own flag, not whether it is visible on screen, so a child is checked
        // even when its panel is hidden.
        const auto shown = [&root](const char* path) { return root.FindChild(path)->IsActiveSelf(); };
        for (const char* path : agreementParts) {
            EXPECT_EQ(shown(path), agreements) << path << " " << agreementType;
        }
        for (const char* path : hiddenParts) {
            EXPECT_FALSE(shown(path)) << path << " " << agreementType;
        }
        for (const char* path : sdkParts) {
            EXPECT_EQ(shown(path), withSdk) << path << " " << agreementType;
        }
        for (const char* path : accountParts) {
            EXPECT_EQ(shown(path), !withSdk) << path << " " << agreementType;
        }
        root.Destroy();
        PumpFrames(1);
    }
    // The fixture's constructor does not reset this value, so later tests would otherwise run with
    // type 2.
    PlatformConfig::instance().AgreementType = 0;
}

TEST_F(LoginFlows, TheRuleButtonOpensThePrivacyClause) {
    Entity& root = Entity::Create("Login");
    LoginUI& window = root.AddComponent<LoginUI>();
    // Assigned before the first frame, so the window finds its button when it starts. No mediator
    // is needed for this click.
    window.m_ruleBtn = &Entity::Create("RuleBtn", &root).AddComponent<NBButton>();
    PumpFrames(1);
    window.m_ruleBtn->onClickFunc();
    EXPECT_THAT(Opened(), ElementsAre("privacy"));
    EXPECT_TRUE(NBWindowManager::instance().GetUICell(privacy)->data.IsNothing());
}

/// The server list as its layout has it, opened without data, with one row for picks.
class ServerListFlows : public LoginFlows {
protected:
    ServerListUI& OpenList() {
        Entity& root = Entity::Create("ServerList", &NBUIGlobals::app->removelayer->GetEntity());
        LayoutRect& area = root.AddComponent<LayoutRect>();
        // An odd offset here and a scale of 0.6 below make it visible that the layer puts the
        // window at its origin in full size; with default values that check would pass by itself.
        area.SetAnchoredPosition({31, -17});
        root.GetTransform().SetLocalScale(Vector3(0.6f));
        ServerListUI& window = root.AddComponent<ServerListUI>();
        window.HideOnCreate();
        window.m_backBtn = &Entity::Create("Back", &root).AddComponent<NBButton>();
        row = std::make_shared<NormalServerItem>(Entity::Create("Row", &root));
        // Opened without data. Tests of picks call SetData afterwards, as the list then asks for
        // confirmation.
        NBWindowManager::instance().Open(&window);
        PumpFrames(1);
        // Drops signals sent by the opening, so that said holds only what the test's own clicks
        // cause.
        said.clear();
        return window;
    }

    /// "s1" to "s3", shown as "区服1" to "区服3", with their statuses.
    static void List(std::initializer_list<std::int32_t> statuses) {
        auto info = std::make_shared<ServerInfo>();
        for (const std::int32_t status : statuses) {
            auto item = std::make_shared<ServerItemInfo>();
            // Numbered from the size before the item is added, so the first is "s1" and index 1 in
            // Pick means "s2".
            const std::string number = std::to_string(info->serverItemList.size() + 1);
            item->strServerName = "s" + number;
            item->strSerShowName = "区服" + number;
            item->nServerStatus = status;
            info->serverItemList.push_back(item);
        }
        LoginModel::instance().loginData->serviceInfo = info;
    }

    void Pick(ServerListUI& window, std::size_t index) {
        // The single row is filled anew for each pick and then clicked, so one row can stand for
        // any server. An index beyond the list throws from at().
        row->Show(data.serviceInfo->serverItemList.at(index));
        window.OnServerItemClick(*row);
    }

    TestTables tables;
    std::shared_ptr<NormalServerItem> row;
};

TEST_F(ServerListFlows, TheBackButtonClosesWithTheCloseSoundAndTheWindowSitsAtItsLayersOrigin) {
    ServerListUI& window = OpenList();
    // The layer places it, before it starts.
    EXPECT_EQ(LayoutRect::Of(window).AnchoredPosition(), Vector2(0));
    EXPECT_EQ(window.GetTransform().LocalScale(), Vector3(1));
    // Marks the button as a closing one; the window sets this, not the test.
    EXPECT_TRUE(window.m_backBtn->IsClose);
    ASSERT_TRUE(NBWindowManager::instance().IsWindowOpened(&window));
    window.m_backBtn->onClickFunc();
    EXPECT_FALSE(NBWindowManager::instance().IsWindowOpened(&window));
    EXPECT_THAT(said, IsEmpty());
}

TEST_F(ServerListFlows, WhileOnStageTheBridgesAccountButtonIsHidden) {
    ServerListUI& window = OpenList();
    const auto lists = std::make_shared<ServerListMediator>();
    lists->SetViewComponet(window);
    lists->OnRegister();
    // The account button belongs to the platform side, so the mediator must hide it on the way in
    // and bring it back on the way out.
    EXPECT_THAT(bridge.calls, ElementsAre("hide accounts"));
    lists->OnRemove();
    EXPECT_THAT(bridge.calls, ElementsAre("hide accounts", "show accounts"));
}

TEST_F(ServerListFlows, TheLastServerButtonTakesTheStoredServerAndCloses) {
    // Stored before the list opens, as after an earlier login. The click must copy this server
    // into the user info before it closes the window.
    Preferences::SetText(LoginData::SAVE_SERVER_SHOW_NAME, "区服12");
    Preferences::SetText(LoginData::SAVE_SERVER_NAME, "s12");
    ServerListUI& window = OpenList();
    window.OnClickLastServerBtn();
    EXPECT_EQ(data.userInfo()->ServerName, "s12");
    EXPECT_FALSE(NBWindowManager::instance().IsWindowOpened(&window));
    EXPECT_THAT(said, ElementsAre("userInfoChanged"));
}

TEST_F(ServerListFlows, BeforeAFirstLoginTheLastServerRowIsHiddenAndChoosesNothing) {
    ServerListUI& window = OpenList();
    window.m_lastServerBtn = &Entity::Create("Last", &window.GetEntity()).AddComponent<NBButton>();
    // The button was added after the window started, so the refresh is called by hand. The test
    // relies on no server being stored yet; then the row is hidden and a click neither closes the
    // list nor sends a signal.
    window.UpdateBaseInfo();
    EXPECT_FALSE(window.m_lastServerBtn->GetEntity().IsActiveSelf());
    window.OnClickLastServerBtn();
    EXPECT_TRUE(NBWindowManager::instance().IsWindowOpened(&window)) << "the list stays until a server is chosen";
    EXPECT_THAT(said, IsEmpty());

    Preferences::SetText(LoginData::SAVE_SERVER_SHOW_NAME, "区服12");
    Preferences::SetText(LoginData::SAVE_SERVER_NAME, "s12");
    window.UpdateBaseInfo();
    EXPECT_TRUE(window.m_lastServerBtn->GetEntity().IsActiveSelf());
}

TEST_F(ServerListFlows, WithDataAPickAsksForConfirmationAndTheConfirmationEnters) {
    // The {0} takes the shown name, not the server name: index 1 is "区服2", which gives
    // "确定进入区服2吗？".
    tables.Add(CfgString{.ID = 100050009, .Content = "进入确认"},
               CfgString{.ID = 100050008, .Content = "确定进入{0}吗？"});
    List({1, 2});
    ServerListUI& window = OpenList();
    // The text itself does not matter here; having some data is what makes the list ask before
    // entering.
    window.SetData(Value(std::string("reopened")));
    data.userInfo()->AccountName = "trainer";
    data.userInfo()->MissionWord = "1";
    Pick(window, 1);
    // The choice is announced at the pick already, before the question is answered; "enterGame"
    // must wait for the confirmation.
    EXPECT_THAT(said, ElementsAre("userInfoChanged"));
    EXPECT_THAT(Opened(), ElementsAre("box"));
    const auto message = NBWindowManager::instance().GetUICell(box)->data.AsObject<MessageViewData>();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Title, "进入确认");
    EXPECT_EQ(message->Message, "确定进入区服2吗？");
    EXPECT_TRUE(message->IsClose);
    EXPECT_FALSE(message->IsCancel);
    EXPECT_TRUE(message->IsConfirm);
    said.clear();
    // Called directly in place of a press in the message window, which is a plain one without
    // buttons.
    message->ConfirmCallback();
    EXPECT_THAT(said, ElementsAre("enterGame False 区服2 s2 trainer 1"));
}

TEST_F(ServerListFlows, AClosedOrTheSameServerIsToldOnlyOnceTheScriptsRun) {
    tables.Add(CfgString{.ID = 100050007, .Content = "服务器维护中"}, CfgString{.ID = 100050018, .Content = "已在{0}"});
    // Index 0 has status 0 and is refused with the first text. Index 1 is refused for another
    // reason: its shown name equals the stored "区服2".
    List({0, 3});
    Preferences::SetText(LoginData::SAVE_SERVER_SHOW_NAME, "区服2");
    ServerListUI& window = OpenList();
    window.SetData(Value(std::string("reopened")));
    scripts.IsInitDone = false;
    Pick(window, 0);
    Pick(window, 1);
    // Picks made while the scripts are not ready are dropped, not saved up: after the flag is set,
    // only the two new picks give a message.
    EXPECT_THAT(Flowed(), IsEmpty());
    scripts.IsInitDone = true;
    Pick(window, 0);
    Pick(window, 1);
    EXPECT_THAT(Flowed(), ElementsAre("服务器维护中", "已在区服2"));
    // A refused pick must change nothing: no signal, no chosen server and no confirmation window.
    EXPECT_THAT(said, IsEmpty());
    EXPECT_EQ(data.userInfo()->ServerName, "");
    EXPECT_THAT(Opened(), IsEmpty());
}

} // namespace
} // namespace Nimbus
