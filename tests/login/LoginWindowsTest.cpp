/*
 * Checks the login window, the chat badge and the server list one rule at a time, without a
 * network: a test sets the shared login data, config or stored preferences, builds a window, and
 * reads back its controls, the recorded signals and the bridge's calls. Table tests build a new
 * window for a case where the start state matters and reuse one where a refresh is enough. The
 * order inside a test counts: settings read at the start must be in place before MakeLogin or
 * MakeList, and changes to the login data show only after SetData, UpdateBaseInfo or a signal the
 * mediator listens to.
 */
#include "tests/login/LoginWindowFixture.h"

#include "platform/widgets/controls/ScrollView.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(LoginWindows, TheStartStateOfTheToggleStoresNoChannelAgreement) {
    PlatformConfig::instance().AgreementType = 1;
    PlatformConfig::instance().SpecialOptions = PlatformConfig::AgreementPerChannel;
    // The channel's name is part of the key, here IsAgreeClauseBych-31, so agreements of different
    // channels are stored apart.
    const std::string key = std::string("IsAgreeClauseBy") + Channel;
    MakeLogin();
    // On by the agreement type, then off since the channel has not agreed: neither change is the player's.
    EXPECT_FALSE(toggle->IsOn());
    // The default of -1 tells a key that was never written from a stored 0, which would mean the
    // window had saved the automatic switch-off.
    EXPECT_EQ(Preferences::GetInt(key, -1), -1);
    EXPECT_FALSE(LoginModel::instance().loginData->bAgreeRule() && PlatformConfig::instance().ServerType != 0);
    toggle->SetOn(true);
    EXPECT_EQ(Preferences::GetInt(key, -1), 1);
    // Once agreed, turning it off changes only the login data.
    toggle->SetOn(false);
    EXPECT_EQ(Preferences::GetInt(key, -1), 1);
}

TEST_F(LoginWindows, TheToggleStartsOnByTheAgreementTypeOneOrAStoredAgreement) {
    struct Case {
        int agreementType;
        int agreed;
        bool on;
    };
    // The toggle starts on if the type is 1 or the stored value is exactly 1. Type 2 alone does
    // not do it, but type 2 with a stored 1 does, and a stored 2 counts as no agreement.
    const Case cases[] = {{0, 0, false}, {0, 1, true}, {1, 0, true}, {2, 0, false}, {2, 1, true}, {0, 2, false}};
    for (const Case& c : cases) {
        PlatformConfig::instance().AgreementType = c.agreementType;
        // Stored before the window is built, because the start state is settled inside MakeLogin.
        Preferences::SetInt("IsAgreePrivacyClause", c.agreed);
        LoginUI& window = MakeLogin();
        EXPECT_EQ(toggle->IsOn(), c.on) << c.agreementType << "/" << c.agreed;
        window.GetEntity().Destroy();
        // The frame after Destroy keeps the old window from overlapping with the next case's,
        // which has the same name.
        Step();
    }
    PlatformConfig::instance().AgreementType = 0;
}

TEST_F(LoginWindows, TheServerButtonShowsOnlyWithAServerAndNoSdk) {
    struct Case {
        SDKType sdk;
        std::string server;
        bool shown;
    };
    const Case cases[] = {
        {SDKType::SDK_NONE, "s3", true}, {SDKType::SDK_QUARTO, "s3", false}, {SDKType::SDK_NONE, "", false}};
    for (const Case& c : cases) {
        PlatformConfig::instance().SDK_TYPE = c.sdk;
        LoginUI& window = MakeLogin();
        // The button is first put in the opposite state, so the check fails if SetData leaves it
        // alone.
        window.m_serverBtn->GetEntity().SetActive(!c.shown);
        ShowServer(c.server, c.server.empty() ? "" : "Third");
        window.SetData(Value(LoginModel::instance().loginData));
        EXPECT_EQ(window.m_serverBtn->GetEntity().IsActiveSelf(), c.shown) << c.server;
        // The label follows the login data even where the button is hidden: with an SDK it still
        // reads Third.
        EXPECT_EQ(window.m_serverNameLbl->OriginalText(), c.server.empty() ? "" : "Third") << c.server;
        window.GetEntity().Destroy();
        Step();
    }
    PlatformConfig::instance().SDK_TYPE = SDKType::SDK_NONE;
}

TEST_F(LoginWindows, AgreementChangesAreIgnoredOnAChannelOfItsOwn) {
    LoginUI& window = MakeLogin();
    window.AgreementChange(true);
    EXPECT_TRUE(toggle->IsOn());
    // Under this option the channel keeps an agreement of its own, so the general change to false
    // must leave the toggle on.
    PlatformConfig::instance().SpecialOptions = PlatformConfig::AgreementPerChannel;
    window.AgreementChange(false);
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(LoginWindows, TheXiaoMiChannelKeepsItsOwnAgreementFromTheTaps) {
    // The channel has to be set before the window is built, since the toggle's start state already
    // depends on it.
    bridge.channel = LoginUI::XiaoMiChannel;
    PlatformConfig::instance().AgreementType = 1;
    // With live servers the login data answers its own flag.
    PlatformConfig::instance().ServerType = 1;
    // A stored refusal is the starting point. It shows that the 1 found after MakeLogin was
    // written by the toggle itself and is not left over from earlier.
    Preferences::SetInt(LoginUI::XiaoMiPreference, 0);
    LoginUI& window = MakeLogin();
    // Switched on by the agreement type, the toggle stores that channel's agreement itself and so stays on.
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(Preferences::GetInt(LoginUI::XiaoMiPreference, -1), 1);
    toggle->SetOn(false);
    EXPECT_EQ(Preferences::GetInt(LoginUI::XiaoMiPreference, -1), 0);
    EXPECT_FALSE(LoginModel::instance().loginData->bAgreeRule());
    toggle->SetOn(true);
    EXPECT_EQ(Preferences::GetInt(LoginUI::XiaoMiPreference, -1), 1);
    EXPECT_TRUE(LoginModel::instance().loginData->bAgreeRule());
    toggle->SetOn(false);
    PlatformConfig::instance().ServerType = 0;
    // Another channel's taps leave it alone.
    bridge.channel = Channel;
    // The handler is called directly with true. The preference was left at 0 by the last
    // switch-off, so a write for the wrong channel would show as 1.
    window.OnClickRuleToggle(true);
    EXPECT_EQ(Preferences::GetInt(LoginUI::XiaoMiPreference, -1), 0);
}

TEST_F(LoginWindows, TheAgreementSignalSetsTheToggleOnlyWithAYesOrNo) {
    LoginUI& window = MakeLogin();
    const std::shared_ptr<LoginMediator> mediator = Register(window);
    auto& signal = LoginSignal::Get("agreementChanged");
    signal.Dispatch({Value(true)});
    EXPECT_TRUE(toggle->IsOn());
    // Neither the number 0 nor a missing argument counts as a no: a loose conversion to bool would
    // switch the toggle off here.
    signal.Dispatch({Value(0)});
    signal.Dispatch({});
    EXPECT_TRUE(toggle->IsOn());
    signal.Dispatch({Value(false)});
    EXPECT_FALSE(toggle->IsOn());
    mediator->OnRemove();
}

TEST_F(LoginWindows, TheEnterButtonTakesTheRouteOfWhatIsShown) {
    // One press of the enter button: the first four fields are what the window is given, the last
    // two the signals and bridge calls that must follow, and nothing else. A recorded enterGame
    // lists its flag, the shown server name, the server name, the account and the entry word.
    struct Case {
        std::string server;
        std::string account;
        std::string word;
        std::string developerPassword;
        std::vector<std::string> heard;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases{
        // No server shown: the list is asked for instead.
        {"", "amy", "pw-41", Developer, {"getServerList"}, {}},
        {"s3", "amy", "pw-41", Developer, {"enterGame False Third s3 amy pw-41"}, {}},
        // The developer password never reaches the login server.
        {"s3", "amy", Developer, Developer, {}, {"developer amy"}},
        // Without a developer password nothing is one, not even an empty entry word.
        {"s3", "amy", "", "", {}, {}},
        // No account: the account manager would open.
        {"s3", "", "", Developer, {}, {}},
    };
    for (const Case& c : cases) {
        // The developer password changes from case to case and is set before the window and its
        // mediator exist.
        LoginWords::Set({c.developerPassword, "1"});
        LoginUI& window = MakeLogin();
        const std::shared_ptr<LoginMediator> mediator = Register(window);
        mediator->m_isFirstOpen = false;
        ShowServer(c.server, c.server.empty() ? "" : "Third");
        AccountInfo& account = *LoginModel::instance().loginData->userInfo();
        account.AccountName = c.account;
        account.MissionWord = c.word;
        window.SetData(Value(LoginModel::instance().loginData));
        // Cleared after SetData, directly before the press, so that building and filling the
        // window cannot add to what is compared.
        bridge.calls.clear();
        heard.clear();
        window.m_intoBtn->onClickFunc();
        EXPECT_EQ(heard, c.heard) << c.server << "/" << c.word;
        EXPECT_EQ(bridge.calls, c.calls) << c.server << "/" << c.word;
        mediator->OnRemove();
        window.GetEntity().Destroy();
        Step();
    }
}

TEST_F(LoginWindows, WithAnSdkTheDescriptionPulsesAsLongAsTheWindowLives) {
    PlatformConfig::instance().SDK_TYPE = SDKType::SDK_QUARTO;
    Entity& root = Entity::Create("Login", &canvas.GetEntity());
    // Add places the picture on the canvas, so it is renamed and moved under the window's root by
    // hand. This must be done before LoginUI is added, because the window looks for DescBg and
    // Desc by name.
    NBImage& picture = Add<NBImage>({0, 0, 40, 40}, &canvas);
    picture.GetEntity().SetName("DescBg");
    picture.GetEntity().SetParent(&root);
    NBText& text = Add<NBText>({0, 0, 40, 20}, &picture);
    text.GetEntity().SetName("Desc");
    LoginUI& window = root.AddComponent<LoginUI>();
    TakeErrors();
    Step();
    Step();
    Step();
    EXPECT_TRUE(picture.GetEntity().IsActiveSelf());
    // After a few frames the fade has begun, and picture and text share one alpha value.
    EXPECT_LT(picture.GetColor().a, 1);
    EXPECT_EQ(text.GetColor().a, picture.GetColor().a);
    // The window holds the endless fade, so that it goes with it.
    EXPECT_EQ(KillTweensOf(window), 1);
}

TEST_F(LoginWindows, TheServerButtonAsksForTheList) {
    LoginUI& window = MakeLogin();
    const std::shared_ptr<LoginMediator> mediator = Register(window);
    window.m_serverBtn->onClickFunc();
    EXPECT_THAT(heard, ElementsAre("getServerList"));
    // The button does more than ask: the flag marks that the list window is to open, which
    // ShownWithDataItAsksForTheListAndStopsTheLoginFromOpeningIt takes back.
    EXPECT_TRUE(LoginModel::instance().loginData->openServerList);
    mediator->OnRemove();
}

TEST_F(LoginWindows, TheFirstOpeningStartsTheSdkLoginAFrameLater) {
    LoginUI& window = MakeLogin();
    const std::shared_ptr<LoginMediator> mediator = Register(window);
    // Registering alone starts nothing; the SDK login comes only once frames run.
    EXPECT_THAT(bridge.calls, IsEmpty());
    Step();
    Step();
    EXPECT_THAT(bridge.calls, ElementsAre("login sdk"));
    // Removed, the window's signals no longer reach it.
    mediator->OnRemove();
    // The signal is still there to dispatch after removal, but the mediator must no longer answer
    // it, so the call list stays at one entry.
    window.loginUISignal()->ChangeAccount().Dispatch();
    EXPECT_THAT(bridge.calls, ElementsAre("login sdk"));
}

TEST_F(LoginWindows, ALaterOpeningStartsNoSecondSdkLogin) {
    LoginUI& window = MakeLogin();
    const std::shared_ptr<LoginMediator> mediator = Register(window);
    Step();
    Step();
    mediator->OnRemove();
    // The same mediator object is registered again. It remembers that its first opening is over,
    // so the frames that follow add no second call.
    mediator->OnRegister();
    Step();
    Step();
    EXPECT_THAT(bridge.calls, ElementsAre("login sdk"));
    mediator->OnRemove();
}

TEST_F(LoginWindows, TheScriptsLoginPressesEnterOnTheOpenWindow) {
    LoginUI& window = MakeLogin();
    const std::shared_ptr<LoginMediator> mediator = Register(window);
    mediator->m_isFirstOpen = false;
    ShowServer("s7", "Seventh");
    AccountInfo& account = *LoginModel::instance().loginData->userInfo();
    account.AccountName = "bea";
    account.MissionWord = "pw-83";
    window.SetData(Value(LoginModel::instance().loginData));
    heard.clear();
    // The static call is given no window: it has to reach the open one through the registered
    // mediator and end in the same signal as a press of the enter button.
    LoginHelper::Login();
    EXPECT_THAT(heard, ElementsAre("enterGame False Seventh s7 bea pw-83"));
    mediator->OnRemove();
}

TEST_F(LoginWindows, AnAccountChangeColoursTheServerLabelByTheSdkAndTheLastServersState) {
    struct Case {
        SDKType sdk;
        std::int32_t state;
        Color colour;
    };
    // With an SDK the label is yellow even for state 0. Without one the state decides: 1 gives
    // yellow, while 0 and the negative -3 give grey.
    const Case cases[] = {
        {SDKType::SDK_QUARTO, 0, Colors::Yellow},
        {SDKType::SDK_NONE, 0, Colors::Grey},
        {SDKType::SDK_NONE, 1, Colors::Yellow},
        {SDKType::SDK_NONE, -3, Colors::Grey},
    };
    for (const Case& c : cases) {
        PlatformConfig::instance().SDK_TYPE = c.sdk;
        LoginModel::instance().loginData->lastServerState = c.state;
        LoginUI& window = MakeLogin();
        const std::shared_ptr<LoginMediator> mediator = Register(window);
        mediator->m_isFirstOpen = false;
        // Red is neither of the expected colours, so the label can pass only if the signal really
        // recolours it.
        window.m_serverNameLbl->SetColor(Colors::Red);
        LoginSignal().userInfoChanged().Dispatch({});
        EXPECT_EQ(window.m_serverNameLbl->GetColor(), c.colour) << c.state;
        mediator->OnRemove();
        window.GetEntity().Destroy();
        Step();
    }
    PlatformConfig::instance().SDK_TYPE = SDKType::SDK_NONE;
    LoginModel::instance().loginData->lastServerState = 0;
}

// Copying a layout has to redirect the window's references: each must point at the copy's own
// child, not at the child of the pattern it was copied from. A control left out of that would stay
// bound to the pattern, and the window on stage would change a button nobody sees.
TEST_F(LoginWindows, ACopyOfTheLayoutKeepsEveryControlOfTheWindow) {
    Entity& pattern = Entity::Create("Login");
    // The pattern is kept inactive, as a layout that serves only to be copied.
    pattern.SetActive(false);
    LoginUI& original = pattern.AddComponent<LoginUI>();
    const auto part = [&pattern](const char* name) -> Entity& { return Entity::Create(name, &pattern); };
    original.m_serverBtn = &part("Server").AddComponent<NBButton>();
    original.m_serverNameLbl = &part("ServerName").AddComponent<NBText>();
    original.m_accountBtn = &part("Account").AddComponent<NBButton>();
    original.m_intoBtn = &part("Enter").AddComponent<NBButton>();
    original.m_rule = &part("Rule");
    original.m_ruleBtn = &part("RuleBtn").AddComponent<NBButton>();
    original.m_verLbl = &part("Version").AddComponent<NBText>();
    const Entity& copy = pattern.Copy();
    const LoginUI& window = *copy.GetComponent<LoginUI>();
    const std::pair<const Component*, const char*> controls[] = {
        {window.m_serverBtn.Get(), "Server"},   {window.m_serverNameLbl.Get(), "ServerName"},
        {window.m_accountBtn.Get(), "Account"}, {window.m_intoBtn.Get(), "Enter"},
        {window.m_ruleBtn.Get(), "RuleBtn"},    {window.m_verLbl.Get(), "Version"},
    };
    for (const auto& [control, path] : controls) {
        ASSERT_NE(control, nullptr) << path;
        // Comparing addresses with the child found by name tells the copy's control from the
        // pattern's, which has the same name and type.
        EXPECT_EQ(&control->GetEntity(), copy.FindChild(path)) << path;
    }
    // This one refers to an entity and not to a component, so it does not fit in the table above.
    EXPECT_EQ(window.m_rule.Get(), copy.FindChild("Rule"));
}

TEST_F(LoginWindows, TheChatBadgeShowsAnUnsignedCountAndIgnoresAnyOtherText) {
    Entity& background = Entity::Create("LoadEffect", &canvas.GetEntity());
    LoginEffect& effect = background.AddComponent<LoginEffect>();
    effect.chatRedMsg = &Entity::Create("Red", &background);
    effect.chatCountRed = &Add<LayoutRect>({0, 0, 5, 5}, &canvas);
    effect.chatMsgNum = &Add<NBText>({0, 0, 40, 20}, &canvas);
    TakeErrors();
    Step();
    // No count has come in yet, so the badge starts hidden.
    EXPECT_FALSE(effect.chatRedMsg->IsActiveSelf());
    struct Case {
        Value text;
        const char* shown;
        bool badge;
        Vector2 size;
    };
    // One digit gives a width of 24 and two give 35. The rest fall back to 0, a hidden badge and
    // the narrow size: a minus sign, trailing letters, a number that is not text, and 4294967296,
    // one more than 32 unsigned bits can hold. As "10" comes directly before "0", the width must
    // also shrink again.
    const Case cases[] = {{Value("9"), "9", true, {24, 26}},          {Value("10"), "10", true, {35, 26}},
                          {Value("0"), "0", false, {24, 26}},         {Value("-3"), "0", false, {24, 26}},
                          {Value("7a"), "0", false, {24, 26}},        {Value(12), "0", false, {24, 26}},
                          {Value("4294967296"), "0", false, {24, 26}}};
    auto& signal = ModuleSignals::instance().GetSignal(LoginEffect::SignalModule, LoginEffect::UnreadSignal);
    for (const Case& c : cases) {
        signal.Dispatch({c.text});
        EXPECT_EQ(effect.chatMsgNum->OriginalText(), c.shown) << c.text.ToString();
        EXPECT_EQ(effect.chatRedMsg->IsActiveSelf(), c.badge) << c.text.ToString();
        EXPECT_EQ(effect.chatCountRed->SizeDelta(), c.size) << c.text.ToString();
        // The count's own background stays off in every case, even when the badge is shown.
        EXPECT_FALSE(effect.chatCountRed->GetEntity().IsActiveSelf());
    }
    // Disabled, it hears nothing more.
    background.SetActive(false);
    // A handler still connected would turn the text into 5.
    signal.Dispatch({Value("5")});
    EXPECT_EQ(effect.chatMsgNum->OriginalText(), "0");
}

/// A server list window with its tab and row templates.

TEST_F(ServerListWindows, ACopyOfTheLayoutKeepsItsScrollView) {
    // The sample's layout has none; the scripts may reach one through the window.
    Entity& pattern = Entity::Create("ServerList");
    pattern.SetActive(false);
    ServerListUI& original = pattern.AddComponent<ServerListUI>();
    original.m_serverScrollView = &Add<ScrollView>({0, 0, 40, 40}, &canvas);
    // The scroll view is created on the canvas and must be moved under the pattern before the copy
    // is made; otherwise the copy would have no such child to point at.
    original.m_serverScrollView->GetEntity().SetParent(&pattern);
    const Entity& copy = pattern.Copy();
    const ServerListUI& window = *copy.GetComponent<ServerListUI>();
    ASSERT_TRUE(window.m_serverScrollView);
    EXPECT_EQ(window.m_serverScrollView->GetEntity().Parent(), &copy);
    TakeErrors();
}

TEST_F(ServerListWindows, ZonesOfTenHighestFirst) {
    ServerListUI& window = MakeList();
    // Zones are cut from the front of the list and shown from the back, so only the highest one
    // can be short: 23 servers give indices 20 to 23, then 10 to 20, then 0 to 10, with the end
    // left out. An empty list gives no tab at all.
    const std::vector<std::pair<int, std::vector<std::pair<int, int>>>> cases{
        {0, {}}, {10, {{0, 10}}}, {11, {{10, 11}, {0, 10}}}, {23, {{20, 23}, {10, 20}, {0, 10}}}};
    for (const auto& [servers, ranges] : cases) {
        List(servers);
        window.UpdateBaseInfo();
        EXPECT_EQ(Ranges(window), ranges) << servers;
    }
    // The first tab is on: the highest zone's three servers.
    EXPECT_THAT(ShownRows(window), ElementsAre("s21", "s22", "s23"));
    // The tab template is inactive, so the copies have to be switched on one by one.
    for (const auto& tab : window.m_serverToggleList) {
        EXPECT_TRUE(tab->m_gameObject->IsActiveSelf());
    }
}

TEST_F(ServerListWindows, TabsAreCaptionedByTheirKindAndTheRecommendedShowTen) {
    TestTables tables;
    tables.Add(CfgString{.ID = 100050010, .Content = "推荐"}, CfgString{.ID = 100050011, .Content = "我的角色"},
               CfgString{.ID = 100050016, .Content = "服"});
    ServerListUI& window = MakeList();
    List(11);
    LoginData& data = *LoginModel::instance().loginData;
    // Two more than the tab may show, so the cut after ten is visible. They are added after List,
    // which puts a new service info in place.
    for (int i = 0; i < 12; ++i) {
        auto item = std::make_shared<ServerItemInfo>();
        item->strServerName = "n" + std::to_string(i + 1);
        item->nServerStatus = 1;
        data.serviceInfo->newServerItemList.push_back(item);
    }
    // A single role is enough for the roles tab to appear.
    data.AddOldAccount(std::make_shared<OldAccount>());
    window.UpdateBaseInfo();
    std::vector<std::string> captions;
    for (const auto& tab : window.m_serverToggleList) {
        captions.push_back(tab->m_text->OriginalText());
    }
    // Server captions count from one and include the end: the index range 10 to 11 reads 11-11,
    // and 0 to 10 reads 1-10. The recommended tab comes first, then the roles, then the zones.
    EXPECT_THAT(captions, ElementsAre("推荐", "我的角色", "11-11服", "1-10服"));
    ASSERT_EQ(window.m_serverToggleList[0]->Type(), ServerToggleType::Recommand);
    EXPECT_THAT(ShownRows(window), ElementsAre("n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n10"));
    data.ClearOldAccounts();
}

TEST_F(ServerListWindows, TheRolesTabShowsTheRoleAreaAndAServerTabTheServerArea) {
    ServerListUI& window = MakeList();
    const auto areas = [&window] {
        return std::pair(window.m_normalServersC->IsActiveSelf(), window.m_mineServersC->IsActiveSelf());
    };
    List(4);
    // Both areas start the wrong way round, so the refresh has to set the two of them and not just
    // one.
    window.m_normalServersC->SetActive(false);
    window.m_mineServersC->SetActive(true);
    window.UpdateBaseInfo();
    EXPECT_EQ(areas(), std::pair(true, false));
    LoginData& data = *LoginModel::instance().loginData;
    data.AddOldAccount(std::make_shared<OldAccount>());
    window.UpdateBaseInfo();
    // The new roles tab moves to the front and is the one selected, which swaps the areas without
    // a click.
    ASSERT_EQ(window.m_serverToggleList[0]->Type(), ServerToggleType::Mine);
    EXPECT_EQ(areas(), std::pair(false, true));
    window.m_serverToggleList[1]->SetIsOn(true);
    EXPECT_EQ(areas(), std::pair(true, false));
    // The template's tabs share no group, so the roles tab is switched off by hand before it is taken again.
    window.m_serverToggleList[0]->SetIsOn(false);
    window.m_serverToggleList[0]->SetIsOn(true);
    EXPECT_EQ(areas(), std::pair(false, true));
    data.ClearOldAccounts();
}

TEST_F(ServerListWindows, TheConfirmActionEntersByTheKindOfEntryWord) {
    ServerListUI& window = MakeList();
    struct Case {
        const char* word;
        std::vector<std::string> heard;
        std::vector<std::string> calls;
    };
    // A token is signed with the game's id and the application key, which follows the token directly.
    const Case cases[] = {
        {"1", {"enterGame False 区服9 s9 810042 1"}, {}},
        {Developer, {}, {"developer 810042"}},
        {"tk-93f", {"enterGame True 区服9 s9 tk-93f_810042_1223891591595ff4359a3147bace7a3a 810042 701"}, {}},
    };
    for (const Case& c : cases) {
        AccountInfo& account = *LoginModel::instance().loginData->userInfo();
        account.AccountName = "810042";
        account.MissionWord = c.word;
        // Both records are emptied for each word, as the cases share one window.
        heard.clear();
        bridge.calls.clear();
        window.Confirm("区服9", "s9");
        EXPECT_EQ(heard, c.heard) << c.word;
        EXPECT_EQ(bridge.calls, c.calls) << c.word;
    }
}

TEST_F(ServerListWindows, TheLastServerShowsTheTextOfItsState) {
    TestTables tables;
    // The ids do not follow the states: state 0 has the highest of the four, 100050006, while 1 to
    // 3 run from 100050003 to 100050005.
    tables.Add(CfgString{.ID = 100050006, .Content = "维护"}, CfgString{.ID = 100050003, .Content = "流畅"},
               CfgString{.ID = 100050004, .Content = "繁忙"}, CfgString{.ID = 100050005, .Content = "爆满"});
    // States outside 0 to 3, negative ones included, get the text of state 3.
    const std::pair<std::int32_t, const char*> cases[] = {{0, "维护"}, {1, "流畅"},  {2, "繁忙"},
                                                          {3, "爆满"}, {-1, "爆满"}, {9, "爆满"}};
    for (const auto& [state, text] : cases) {
        EXPECT_EQ(ServerListUI::GetStateName(state), text) << state;
    }
}

TEST_F(ServerListWindows, NoListYetShowsAnEmptyOneAndFewerTabsSelectTheFirst) {
    ServerListUI& window = MakeList();
    // The fixture left the service info null; the refresh must cope with that as it does with an
    // empty list.
    window.UpdateBaseInfo();
    EXPECT_THAT(window.m_serverToggleList, IsEmpty());
    List(23);
    window.UpdateBaseInfo();
    // The third of three tabs covers the indices 0 to 10, so the lowest ten servers appear.
    window.m_serverToggleList[2]->SetIsOn(true);
    EXPECT_EQ(window.m_curToggleIdx, 2);
    EXPECT_THAT(ShownRows(window), ElementsAre("s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "s10"));
    // Two tabs now: the remembered third is past the end.
    List(11);
    window.UpdateBaseInfo();
    // With eleven servers only the tabs 0 and 1 exist, so index 2 cannot be kept. The selection
    // falls back to the first tab, which holds just s11.
    EXPECT_EQ(window.m_curToggleIdx, 0);
    EXPECT_THAT(ShownRows(window), ElementsAre("s11"));
}

TEST_F(ServerListWindows, StatusColoursAndAnUnknownStatusIsGreyWithoutText) {
    ServerListUI& window = MakeList();
    // Statuses just outside both ends, -1 and 4, are included along with 7, since the status comes
    // in as a plain number that may have no meaning here.
    const std::vector<std::pair<std::int32_t, Color>> cases{{-1, Colors::Grey}, {0, {0.78f, 0.78f, 0.78f}},
                                                            {2, {1, 0.66f, 0}}, {3, {1, 0.34f, 0.11f}},
                                                            {4, Colors::Grey},  {7, Colors::Grey}};
    for (const auto& [status, colour] : cases) {
        List(1, status);
        window.UpdateBaseInfo();
        const Entity& row = *window.m_normalServerList[0]->m_gameObject;
        EXPECT_EQ(row.FindChild("StatusIcon")->GetComponent<NBImage>()->GetColor(), colour) << status;
        const std::string text = row.FindChild("StatusIcon/NBText")->GetComponent<NBText>()->OriginalText();
        // Colour and text go together: a status from 0 to 3 has a text, any other in the table
        // leaves it empty.
        const bool known = status >= 0 && status <= 3;
        EXPECT_EQ(text.empty(), !known) << status;
    }
}

TEST_F(ServerListWindows, APickStoresTheServerUnlessItIsClosed) {
    ServerListUI& window = MakeList();
    // All three servers start closed with status 0; the next line opens the second, so one list
    // serves for both clicks.
    List(3, 0);
    LoginModel::instance().loginData->serviceInfo->serverItemList[1]->nServerStatus = 2;
    window.UpdateBaseInfo();
    window.OnServerItemClick(*window.m_normalServerList[0]);
    // A reference to the live account, not a copy, so the later checks see what the second click
    // stored.
    const AccountInfo& account = *LoginModel::instance().loginData->userInfo();
    EXPECT_EQ(account.ServerName, "");
    EXPECT_THAT(heard, IsEmpty());
    window.OnServerItemClick(*window.m_normalServerList[1]);
    EXPECT_EQ(account.ServerName, "s2");
    EXPECT_EQ(account.ServerShowName, "Server 2");
    // One signal in total: the refused click sent none, and the accepted one sent its own only
    // once.
    EXPECT_THAT(heard, ElementsAre("userInfoChanged"));
}

TEST_F(ServerListWindows, ARefreshTakesTheOldTabsOutOfTheRowAtOnce) {
    ServerListUI& window = MakeList();
    List(14);
    window.UpdateBaseInfo();
    // Ref is used here because the window drops its own entries on the refresh, while the test
    // still needs to ask whether the old entities exist.
    std::vector<Ref<Entity>> old;
    for (const auto& tab : window.m_serverToggleList) {
        old.emplace_back(tab->m_gameObject);
    }
    window.UpdateBaseInfo();
    for (const Ref<Entity>& tab : old) {
        // The old tabs still exist directly after the refresh, so hiding them is what keeps them
        // from standing in the row beside the new ones.
        ASSERT_TRUE(tab);
        EXPECT_FALSE(tab->IsActiveSelf());
    }
    EXPECT_EQ(window.m_serverToggleList.size(), 2U);
}

TEST_F(ServerListWindows, RolesRunFromTheLastOfTheMessageAndLevelOneHidesOnRequest) {
    ServerListUI& window = MakeList();
    Entity& roleRow = Entity::Create("RoleRow", &window.GetEntity());
    roleRow.AddComponent<NBButton>();
    Entity::Create("Name", &roleRow).AddComponent<NBText>();
    roleRow.SetActive(false);
    window.m_mineServerItem = &roleRow;
    window.m_mineServersG = &Entity::Create("Roles", &window.GetEntity());
    LoginData& data = *LoginModel::instance().loginData;
    // Added in the order Ash, Bo, Cy; the rows must come out in the opposite one.
    for (const auto& [name, level] : std::vector<std::pair<std::string, int>>{{"Ash", 1}, {"Bo", 2}, {"Cy", 7}}) {
        auto role = std::make_shared<OldAccount>();
        role->Name = name;
        role->Level = level;
        data.AddOldAccount(role);
    }
    List(4);
    window.UpdateBaseInfo();
    // The role rows are looked at with the roles tab switched on, whichever tab the refresh had
    // selected.
    window.m_serverToggleList[0]->SetIsOn(true);
    ASSERT_EQ(window.m_serverToggleList[0]->Type(), ServerToggleType::Mine);
    std::vector<std::string> names;
    for (const auto& row : window.m_mineServerList) {
        names.push_back(row->m_itemInfo->Name + (row->Active() ? "" : " hidden"));
    }
    EXPECT_THAT(names, ElementsAre("Cy", "Bo", "Ash"));
    // The stored setting is read on the next refresh. A level-one row is then hidden but keeps its
    // place in the list, which is why the names are collected with their state.
    Preferences::SetInt(ServerListUI::CheckAccPreference, 1);
    window.UpdateBaseInfo();
    names.clear();
    for (const auto& row : window.m_mineServerList) {
        names.push_back(row->m_itemInfo->Name + (row->Active() ? "" : " hidden"));
    }
    EXPECT_THAT(names, ElementsAre("Cy", "Bo", "Ash hidden"));
    // Preferences are stored outside the window, so the setting is taken back for the tests that
    // follow.
    Preferences::SetInt(ServerListUI::CheckAccPreference, 0);
}

TEST_F(ServerListWindows, ARoleRowPicksItsServerAndDoesNothingOnceTheWindowIsGone) {
    ServerListUI& window = MakeList();
    Entity& roleRow = Entity::Create("RoleRow", &window.GetEntity());
    roleRow.AddComponent<NBButton>();
    roleRow.SetActive(false);
    window.m_mineServerItem = &roleRow;
    window.m_mineServersG = &Entity::Create("Roles", &window.GetEntity());
    LoginData& data = *LoginModel::instance().loginData;
    auto role = std::make_shared<OldAccount>();
    role->Name = "Cy";
    role->ServerName = "s3";
    role->Level = 7;
    data.AddOldAccount(role);
    List(4);
    window.UpdateBaseInfo();
    ASSERT_EQ(window.m_mineServerList.size(), 1u);
    // The handler is copied out, so that it can still be called after the button and its row are
    // gone.
    const std::function<void()> click = window.m_mineServerList[0]->m_button->onClickFunc;
    // The first call, with the window alive, shows that the copied handler works; without it the
    // silence after the destruction would prove nothing.
    click();
    EXPECT_EQ(data.userInfo()->ServerName, "s3");
    EXPECT_THAT(heard, ElementsAre("userInfoChanged"));
    // A click that comes in the frame the window went in.
    heard.clear();
    data.userInfo()->ServerName.clear();
    // The window goes at once and not at the end of a frame. From here on `window` refers to a
    // destroyed object, so the handler has to notice that by itself and the test must not use the
    // reference again.
    window.DestroyNow();
    click();
    EXPECT_EQ(data.userInfo()->ServerName, "");
    EXPECT_THAT(heard, IsEmpty());
    data.ClearOldAccounts();
}

TEST_F(ServerListWindows, TheMediatorRefreshesOnAccountChangesOnlyWhileTheWindowIsOnStage) {
    ServerListUI& window = MakeList();
    const auto mediator = std::make_shared<ServerListMediator>();
    mediator->SetViewComponet(window);
    mediator->OnRegister();
    List(14);
    LoginSignal().userInfoChanged().Dispatch({});
    // The signal carried no data: the window takes the new list from the login data.
    EXPECT_THAT(Ranges(window), ElementsAre(std::pair(10, 14), std::pair(0, 10)));
    mediator->OnRemove();
    List(23);
    LoginSignal().userInfoChanged().Dispatch({});
    // Twenty-three servers would make three tabs, so two show that the removed mediator no longer
    // refreshed the window.
    EXPECT_EQ(window.m_serverToggleList.size(), 2U);
}

TEST_F(ServerListWindows, TheLevelOneToggleStartsFromItsStoredStateAndStoresEveryChange) {
    // Only a stored 1 switches the toggle on; the -2 stands for a value that is neither of the two
    // the window writes.
    for (const auto& [stored, on] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {-2, false}}) {
        Preferences::SetInt(ServerListUI::CheckAccPreference, stored);
        ServerListUI& window = MakeList(true);
        ASSERT_TRUE(window.m_checkAcc);
        EXPECT_EQ(window.m_checkAcc->IsOn(), on) << stored;
        // Switching to the opposite state forces a real change in all three cases, so the stored
        // value must turn over: from 1 to 0, and from 0 or -2 to 1.
        window.m_checkAcc->SetOn(!on);
        EXPECT_EQ(Preferences::GetInt(ServerListUI::CheckAccPreference), on ? 0 : 1) << stored;
        window.GetEntity().Destroy();
    }
    Preferences::SetInt(ServerListUI::CheckAccPreference, 0);
}

TEST_F(ServerListWindows, ShownWithDataItAsksForTheListAndStopsTheLoginFromOpeningIt) {
    ServerListUI& window = MakeList();
    LoginData& data = *LoginModel::instance().loginData;
    data.openServerList = true;
    // An empty value means no data: OnShow then asks for nothing and leaves the flag standing.
    window.SetData(Value());
    window.OnShow();
    EXPECT_TRUE(data.openServerList);
    EXPECT_THAT(heard, IsEmpty());
    window.SetData(Value(std::string("opened")));
    window.OnShow();
    // With data the window fetches the list itself, so the flag is cleared; the content of the
    // text plays no part in the check.
    EXPECT_FALSE(data.openServerList);
    EXPECT_THAT(heard, ElementsAre("getServerList"));
}

TEST_F(ServerListWindows, TheLastServerButtonTakesTheStoredServerOnlyWithoutData) {
    ServerListUI& window = MakeList();
    Preferences::SetText(LoginData::SAVE_SERVER_SHOW_NAME, "Old Harbour 12");
    Preferences::SetText(LoginData::SAVE_SERVER_NAME, "s12");
    const AccountInfo& account = *LoginModel::instance().loginData->userInfo();
    // Given data, the button must ignore the stored server although both names are there to be
    // read.
    window.SetData(Value(std::string("reopened")));
    window.OnClickLastServerBtn();
    EXPECT_EQ(account.ServerName, "");
    EXPECT_THAT(heard, IsEmpty());
    window.SetData(Value());
    window.OnClickLastServerBtn();
    // Both stored names are taken over together, the one shown and the one used for the login, and
    // a single signal announces them.
    EXPECT_EQ(account.ServerShowName, "Old Harbour 12");
    EXPECT_EQ(account.ServerName, "s12");
    EXPECT_THAT(heard, ElementsAre("userInfoChanged"));
}

} // namespace
} // namespace Nimbus
