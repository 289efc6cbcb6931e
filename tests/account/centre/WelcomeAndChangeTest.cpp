#include "account/windows/MWChangeAccUI.h"
#include "account/windows/MWLoginTypeUI.h"
#include "account/windows/MWWelcomeUI.h"
#include "tests/account/centre/CentreWindows.h"
#include "ui/framework/controls/NBImage.h"
#include "ui/framework/lists/NBScrollRect.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WelcomeWindow : public CentreWindows {};

float AlphaOf(const Ref<NBImage>& image) {
    return image->GetColor().a;
}

TEST_F(WelcomeWindow, WithoutTheGreetingNothingFadesAndWithItAllThreeFadeFromFullOverFourAndAHalfSeconds) {
    LoggedIn();
    MWWelcomeUI& window = Open<MWWelcomeUI>(&UIManager::eMWWelcomeUI, false);
    Entity& group = *window.tipText->GetEntity().Parent();
    EXPECT_FALSE(group.IsActiveSelf());
    EXPECT_EQ(window.name, "MWWelcomeUI");
    const Color before = window.loginBg2->GetColor();
    Step(1, 1.5f);
    EXPECT_EQ(window.loginBg2->GetColor(), before);
    EXPECT_EQ(window.tipText->OriginalText(), "");

    window.loginBg1->SetColor({0.25f, 0.5f, 0.75f, 0.1f});
    NBWindowManager::instance().Open(*UIManager::instance().eMWWelcomeUI, true);
    EXPECT_TRUE(group.IsActiveSelf());
    EXPECT_EQ(window.tipText->OriginalText(), "{180046}{180045}");
    Step(1, 0);
    EXPECT_FLOAT_EQ(AlphaOf(window.loginBg1), 1);
    // The default easing is out-quadratic: a third of the time leaves (2/3)^2 of the alpha.
    Step(1, 1.5f);
    for (const Graphic* faded :
         {static_cast<const Graphic*>(window.tipText.Get()), static_cast<const Graphic*>(window.loginBg1.Get()),
          static_cast<const Graphic*>(window.loginBg2.Get())}) {
        EXPECT_NEAR(faded->GetColor().a, 4.0f / 9, 1e-3);
    }
    EXPECT_FLOAT_EQ(window.loginBg1->GetColor().g, 0.5f);
    // Opening again starts from full once more.
    NBWindowManager::instance().Open(*UIManager::instance().eMWWelcomeUI);
    Step(1, 0);
    EXPECT_FLOAT_EQ(AlphaOf(window.loginBg2), 1);
    Step(1, 3.0f);
    Step(1, 1.5f);
    EXPECT_FLOAT_EQ(AlphaOf(window.loginBg2), 0);
}

TEST_F(WelcomeWindow, TheFrontsLoginOpensItWithoutTheGreetingThenWhatTheHistoryCallsFor) {
    MartenPlatform::Instance().Login();
    ASSERT_TRUE(Pump([] { return IsOpen(&UIManager::eMWLoginType); }));
    EXPECT_THAT(OpenViews(), ElementsAre("type", "welcome"));
    const auto* window = dynamic_cast<MWWelcomeUI*>(UIManager::instance().eMWWelcomeUI->LoadedWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->tipText->GetEntity().Parent()->IsActiveSelf());
    NBWindowManager::instance().Close(*UIManager::instance().eMWLoginType);

    Stored(MWLoginInfo("13912345678", MWLoginType::kPhone, MWLoginStatus::kExit, MWPasswordType::kVerification,
                       "tk-stored-58", "", "560031"));
    MartenPlatform::Instance().Login();
    ASSERT_TRUE(Pump([] { return IsOpen(&UIManager::eMWChangeACC); }));
    EXPECT_THAT(OpenViews(), ElementsAre("welcome", "change"));
    EXPECT_THAT(accounts.Pages(), IsEmpty());
    EXPECT_EQ(Sdk().UID(), "");
}

TEST_F(WelcomeWindow, AnAccountIsGreetedByItsName) {
    LoggedIn("mo.li@nimbus.test");
    const MWWelcomeUI& window = Open<MWWelcomeUI>(&UIManager::eMWWelcomeUI, true);
    EXPECT_EQ(window.tipText->OriginalText(), "mo.li@nimbus.test{180045}");
}

TEST_F(WelcomeWindow, TheUserButtonLeadsByWhoIsLoggedInAndWhatIsStored) {
    MWWelcomeUI& window = Open<MWWelcomeUI>(&UIManager::eMWWelcomeUI, false);
    Click(window.userBtn);
    EXPECT_THAT(OpenViews(), ElementsAre("type", "welcome"));
    NBWindowManager::instance().Close(*UIManager::instance().eMWLoginType);

    LoggedIn();
    Click(window.userBtn);
    EXPECT_THAT(OpenViews(), ElementsAre("welcome", "centre"));
    NBWindowManager::instance().Close(*UIManager::instance().eMWAccCenter);

    MartenPlatform::Instance().Exit();
    Open<MWWelcomeUI>(&UIManager::eMWWelcomeUI, false);
    Click(window.userBtn);
    EXPECT_THAT(OpenViews(), ElementsAre("welcome", "change"));
}

TEST_F(WelcomeWindow, AFacebookResultClosesTheChoicesOnlyOnSuccessAndWelcomesTheAccount) {
    Open<MWLoginTypeUI>(&UIManager::eMWLoginType, false);
    Open<MWChangeAccUI>(&UIManager::eMWChangeACC);
    MartenPlatform::Instance().OnFacebookLogin("1", "4", "fb.trainer", "fb-83", "fb-token-61");
    PumpFrames(1);
    EXPECT_TRUE(IsOpen(&UIManager::eMWLoginType));
    EXPECT_TRUE(IsOpen(&UIManager::eMWChangeACC));
    EXPECT_FALSE(IsOpen(&UIManager::eMWWelcomeUI));

    MartenPlatform::Instance().OnFacebookLogin("0", "4", "fb.trainer", "fb-83", "fb-token-61");
    PumpFrames(1);
    EXPECT_FALSE(IsOpen(&UIManager::eMWLoginType));
    EXPECT_FALSE(IsOpen(&UIManager::eMWChangeACC));
    ASSERT_TRUE(IsOpen(&UIManager::eMWWelcomeUI));
    EXPECT_TRUE((UIManager::instance().eMWWelcomeUI)->LoadedWindow()->data().AsBool());
    EXPECT_EQ(Sdk().UID(), "fb-83_android");
    EXPECT_THAT(accounts.Pages(), IsEmpty());
}

TEST_F(WelcomeWindow, TheAccountManagerSwitchShowsTheUserButtonOnlyWhileTheWindowIsOpen) {
    MWWelcomeUI& window = Open<MWWelcomeUI>(&UIManager::eMWWelcomeUI, false);
    MartenPlatform::Instance().ShowAccMgr(false);
    EXPECT_FALSE(window.UserGo->IsActiveSelf());
    MartenPlatform::Instance().ShowAccMgr(true);
    EXPECT_TRUE(window.UserGo->IsActiveSelf());
    // A switch without its bool is left alone.
    MartenPlatformSignal::ShowAccMgr().Dispatch({});
    MartenPlatformSignal::ShowAccMgr().Dispatch({Value("off")});
    EXPECT_TRUE(window.UserGo->IsActiveSelf());
    NBWindowManager::instance().Close(*UIManager::instance().eMWWelcomeUI);
    MartenPlatform::Instance().ShowAccMgr(false);
    EXPECT_TRUE(window.UserGo->IsActiveSelf());
}

/// The change-account window over a history of two visitors, which show the same name, and an e-mail account.
class ChangeWindow : public CentreWindows {
protected:
    static constexpr char OldDevice[] = "device-old-91";
    static constexpr char Mail[] = "mo.li@nimbus.test";

    void StoreThree() {
        Stored(MWLoginInfo(OldDevice, MWLoginType::kVisitor, MWLoginStatus::kExit, MWPasswordType::kNone, "0", "", ""));
        Stored(MWLoginInfo(MartenPlatform::GetEncoding(), MWLoginType::kVisitor, MWLoginStatus::kExit,
                           MWPasswordType::kNone, "0", "", ""));
        Stored(
            MWLoginInfo(Mail, MWLoginType::kMail, MWLoginStatus::kExit, MWPasswordType::kPassword, "pw5Gh2u", "", ""));
    }

    MWChangeAccUI& OpenChange() { return Open<MWChangeAccUI>(&UIManager::eMWChangeACC); }

    /// The shown names of the live items, in order.
    static std::vector<std::string> Items(const MWChangeAccUI& window) {
        std::vector<std::string> names;
        for (const Entity* item : window.m_Grid->Children()) {
            if (item->IsActiveSelf()) {
                names.push_back(item->FindChild("UserName")->GetComponent<NBText>()->OriginalText());
            }
        }
        return names;
    }

    static NBButton& Item(const MWChangeAccUI& window, std::size_t index, const char* child = "") {
        return *window.m_Grid->Children().at(index)->FindChild(child)->GetComponent<NBButton>();
    }

    static std::vector<std::string> Stored() {
        MWLoginHistory file;
        file.EnsureLoaded();
        std::vector<std::string> accounts;
        for (const auto& [account, record] : file.history) {
            accounts.push_back(account);
        }
        return accounts;
    }
    using CentreWindows::Stored;
};

TEST_F(ChangeWindow, TheChosenOfTwoVisitorsThatShowAlikeIsTheOneLoggedIn) {
    StoreThree();
    MWChangeAccUI& window = OpenChange();
    EXPECT_THAT(Items(window), ElementsAre("游客", "游客", Mail));
    // Each item is named as it is shown.
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(window.m_Grid->Children().at(index)->Name(), Items(window).at(index));
    }
    EXPECT_EQ(window.m_UserName->OriginalText(), Mail);
    EXPECT_TRUE(window.m_LoginBtn->Interactable());
    EXPECT_FALSE(window.m_UserList->GetEntity().IsActiveSelf());

    Click(window.m_DropDownBtn);
    EXPECT_TRUE(window.m_UserList->GetEntity().IsActiveSelf());
    Item(window, 0).onClickFunc();
    EXPECT_FALSE(window.m_UserList->GetEntity().IsActiveSelf());
    EXPECT_EQ(window.m_UserName->OriginalText(), "游客");
    Click(window.m_LoginBtn);
    ASSERT_TRUE(Pump([] { return !Sdk().UID().empty(); }));
    // The stand-in met the old device, not the present one.
    EXPECT_TRUE(accounts.IsRegistered(OldDevice));
    EXPECT_FALSE(accounts.IsRegistered(MartenPlatform::GetEncoding()));
    const std::shared_ptr<MWLoginInfo> current = Model().userCenter.curLoginInfo;
    ASSERT_TRUE(current);
    EXPECT_EQ(current->account, OldDevice);
    EXPECT_EQ(Sdk().UID(), current->uid + "_android");
    EXPECT_TRUE(accounts.IsIssued(Sdk().Password()));
    EXPECT_THAT(OpenViews(), ElementsAre("welcome"));
    EXPECT_EQ(Model().loginHistory.GetLastUser()->account, OldDevice);
    // A visitor that the stand-in met for the first time has registered.
    EXPECT_THAT(TakeSteps(), testing::Contains("R 9 0"));
}

TEST_F(ChangeWindow, DeleteRemovesTheEntryOfItsItemAndTheLastDeleteLeadsToTheLoginTypes) {
    StoreThree();
    MWChangeAccUI& window = OpenChange();
    Item(window, 1, "DropDownBtn").onClickFunc();
    PumpFrames(1);
    EXPECT_THAT(Stored(), ElementsAre(OldDevice, Mail));
    EXPECT_THAT(Items(window), ElementsAre("游客", Mail));
    EXPECT_EQ(window.m_UserName->OriginalText(), Mail);

    Item(window, 1, "DropDownBtn").onClickFunc();
    PumpFrames(1);
    EXPECT_THAT(Stored(), ElementsAre(OldDevice));
    // The deleted selection gives way to the last entry.
    EXPECT_EQ(window.m_UserName->OriginalText(), "游客");
    EXPECT_THAT(OpenViews(), ElementsAre("change"));
    Item(window, 0, "DropDownBtn").onClickFunc();
    PumpFrames(1);
    EXPECT_THAT(Stored(), IsEmpty());
    EXPECT_THAT(OpenViews(), ElementsAre("type"));
    EXPECT_THAT(accounts.Pages(), IsEmpty());
}

TEST_F(ChangeWindow, TheListIsBuiltAtEveryOpeningAndKeepsItsSelection) {
    StoreThree();
    MWChangeAccUI& window = OpenChange();
    Click(window.m_DropDownBtn);
    Item(window, 1).onClickFunc();
    Click(window.m_ChangeUserBtn);
    EXPECT_THAT(OpenViews(), ElementsAre("type"));
    Stored(MWLoginInfo("13912345678", MWLoginType::kPhone, MWLoginStatus::kExit, MWPasswordType::kVerification,
                       "tk-stored-58", "", "560031"));
    OpenChange();
    PumpFrames(1);
    EXPECT_THAT(Items(window), ElementsAre("游客", "游客", Mail, "13912345678"));
    EXPECT_EQ(window.SelectedAccount(), MartenPlatform::GetEncoding());
    // Opening hides the list again.
    EXPECT_FALSE(window.m_UserList->GetEntity().IsActiveSelf());
}

TEST_F(ChangeWindow, AnEmptyHistoryLeavesNothingToLogIn) {
    MWChangeAccUI& window = OpenChange();
    EXPECT_THAT(Items(window), IsEmpty());
    EXPECT_FALSE(window.m_LoginBtn->Interactable());
    Click(window.m_LoginBtn);
    PumpFrames(5);
    EXPECT_THAT(accounts.Pages(), IsEmpty());
    EXPECT_THAT(OpenViews(), ElementsAre("change"));
}

TEST_F(ChangeWindow, AStoredPasswordLogsInAndARefusedOneShowsTheFailureAndStays) {
    Registered(Mail, "pw5Gh2u");
    StoreThree();
    Stored(MWLoginInfo("wrong.pw@nimbus.test", MWLoginType::kMail, MWLoginStatus::kExit, MWPasswordType::kPassword,
                       "pw0Bad1", "", ""));
    MWChangeAccUI& window = OpenChange();
    Click(window.m_LoginBtn);
    EXPECT_THAT(Tips(), ElementsAre("登录失败"));
    EXPECT_EQ(Sdk().UID(), "");
    // The bridge heard of the failure.
    EXPECT_THAT(TakeSteps(), testing::Contains("R 11 0"));
    EXPECT_THAT(OpenViews(), ElementsAre("change"));

    Click(window.m_DropDownBtn);
    Item(window, 2).onClickFunc();
    Click(window.m_LoginBtn);
    ASSERT_TRUE(Pump([] { return !Sdk().UID().empty(); }));
    const std::shared_ptr<MWLoginInfo> current = Model().userCenter.curLoginInfo;
    ASSERT_TRUE(current);
    EXPECT_EQ(current->account, Mail);
    EXPECT_FALSE(current->uid.empty());
    EXPECT_EQ(Sdk().UID(), current->uid + "_android");
    EXPECT_THAT(OpenViews(), ElementsAre("welcome"));
    EXPECT_THAT(accounts.Pages(), ElementsAre("register_new", "token_new", "token_new"));
    // A user login reports no registration here.
    EXPECT_THAT(TakeSteps(), testing::Not(testing::Contains("R 9 0")));
}

TEST_F(ChangeWindow, ATransferErrorShowsOnlyTheRequestsTipAndNoReplyDoesNothing) {
    StoreThree();
    accounts.FailWith("token_new", Sandbox::AccountPlatformServer::Failure::Transport);
    MWChangeAccUI& window = OpenChange();
    Click(window.m_DropDownBtn);
    Item(window, 1).onClickFunc();
    Click(window.m_LoginBtn);
    EXPECT_EQ(Tips().size(), 1u);
    MWChangeAccMediator::LoginUser_WebCall("", nullptr);
    MWChangeAccMediator::LoginVisitor_WebCall("", nullptr);
    EXPECT_EQ(Sdk().UID(), "");
    EXPECT_FALSE(Model().userCenter.bLogining);
    EXPECT_THAT(OpenViews(), ElementsAre("change"));
}

TEST_F(ChangeWindow, OnlyANewVisitorReportsARegistration) {
    const std::string text =
        R"({"status":"0","msg":"ok","data":{"token":"tk-new-33","is_new":1,"account_id":"560123"}})";
    const auto record = [] {
        return std::make_shared<MWLoginInfo>("new.one@nimbus.test", MWLoginType::kMail, MWLoginStatus::kExit,
                                             MWPasswordType::kPassword, "pw1Qa2z", "", "");
    };
    OpenChange();
    MWChangeAccMediator::LoginUser_WebCall("", std::make_shared<MWWebResponse_UserLogin>(text, record()));
    EXPECT_EQ(Sdk().UID(), "560123_android");
    EXPECT_THAT(OpenViews(), ElementsAre("welcome"));
    EXPECT_THAT(TakeSteps(), testing::Not(testing::Contains("R 9 0")));

    OpenChange();
    MWChangeAccMediator::LoginVisitor_WebCall("", std::make_shared<MWWebResponse_VisitorLogin>(text, record()));
    EXPECT_THAT(TakeSteps(), testing::Contains("R 9 0"));
    EXPECT_THAT(OpenViews(), ElementsAre("welcome"));
}

TEST_F(ChangeWindow, AStoredCodeTokenLogsInWithoutARequest) {
    Stored(MWLoginInfo("13912345678", MWLoginType::kPhone, MWLoginStatus::kExit, MWPasswordType::kVerification,
                       "tk-stored-58", "", "560031"));
    MWChangeAccUI& window = OpenChange();
    Click(window.m_LoginBtn);
    EXPECT_THAT(accounts.Pages(), IsEmpty());
    EXPECT_EQ(Sdk().UID(), "560031_android");
    EXPECT_EQ(Sdk().Password(), "tk-stored-58");
    EXPECT_EQ(Model().userCenter.token, "tk-stored-58");
    EXPECT_EQ(Model().loginHistory.GetLastUser()->loginStatus, MWLoginStatus::kLogin);
    EXPECT_THAT(OpenViews(), ElementsAre("welcome"));
}

TEST_F(ChangeWindow, AStoredFacebookPasswordIsLeftToTheFacebookLogin) {
    // Only a code login's token logs in without a request; a Facebook password is the SDK's to check.
    Stored(MWLoginInfo("fb.trainer", MWLoginType::kFb, MWLoginStatus::kExit, MWPasswordType::kPassword, "fb-token-62",
                       "", "fb-84"));
    MWChangeAccUI& window = OpenChange();
    Click(window.m_LoginBtn);
    EXPECT_THAT(accounts.Pages(), IsEmpty());
    EXPECT_EQ(Sdk().UID(), "");
    EXPECT_EQ(Model().userCenter.token, "");
    EXPECT_EQ(Model().loginHistory.GetLastUser()->loginStatus, MWLoginStatus::kExit);
}

} // namespace
} // namespace Nimbus
