#include "account/windows/MWLoginUI.h"
#include "tests/account/AccountWindowsFixture.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/NBToggle.h"

namespace Nimbus {
namespace {

using Failure = Sandbox::AccountPlatformServer::Failure;
using Sandbox::AccountPlatformServer;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char Phone[] = "13912345678";
constexpr char Mail[] = "lin.wei@nimbus.test";
constexpr char Password[] = "pw4kT9x2";

class LoginWindow : public AccountWindowsTest {
protected:
    /// The login window for an account that the account-entry window found registered.
    MWLoginUI& OpenFor(MWLoginType type) {
        Model().loginTypeData.m_curLoginType = type;
        Model().accEnterData.SetPhoneNum(Phone);
        Model().accEnterData.SetMailNum(Mail);
        return Open<MWLoginUI>(&UIManager::eMWLogin);
    }

    static std::vector<bool> GroupsShown(const MWLoginUI& window) {
        std::vector<bool> shown;
        for (const Ref<Entity>& group :
             {window.phonePWNode, window.phoneVerNode, window.mailPWNode, window.mailVerNode}) {
            shown.push_back(group->IsActiveSelf());
        }
        return shown;
    }

    /// Logs in through the window and pumps until the welcome window shows.
    void LogIn(MWLoginUI& window) {
        Click(window.m_LoginBtn);
        ASSERT_TRUE(Pump([&] { return IsOpen(&UIManager::eMWWelcomeUI); })) << AllLogs();
    }
};

TEST_F(LoginWindow, TheLayoutShowsTheGroupOfTheTypeAndModeAndTheModeOutlivesTheWindow) {
    const MWLoginUI& phone = OpenFor(MWLoginType::kPhone);
    // A first opening starts in the password mode.
    EXPECT_EQ(Model().loginData.m_curPasswordType, MWPasswordType::kPassword);
    EXPECT_THAT(GroupsShown(phone), ElementsAre(true, false, false, false));
    EXPECT_TRUE(phone.m_PasswordToggle->IsOn());
    EXPECT_FALSE(phone.m_VerCodeToggle->IsOn());
    EXPECT_EQ(phone.m_PhoneNum->OriginalText(), std::string("{180029}") + Phone);

    // Without the sample's toggle group, the window itself switches the other toggle off.
    phone.m_PasswordToggle->SetGroup(nullptr);
    phone.m_VerCodeToggle->SetGroup(nullptr);
    phone.m_VerCodeToggle->SetOn(true);
    EXPECT_EQ(Model().loginData.m_curPasswordType, MWPasswordType::kVerification);
    EXPECT_THAT(GroupsShown(phone), ElementsAre(false, true, false, false));
    EXPECT_FALSE(phone.m_PasswordToggle->IsOn());

    Click(phone.m_CloseBtn);
    EXPECT_FALSE(IsOpen(&UIManager::eMWLogin));
    const MWLoginUI& mail = OpenFor(MWLoginType::kMail);
    EXPECT_THAT(GroupsShown(mail), ElementsAre(false, false, false, true));
    EXPECT_TRUE(mail.m_VerCodeToggle->IsOn());
    EXPECT_EQ(mail.m_PhoneNum->OriginalText(), std::string("{180030}") + Mail);

    mail.m_PasswordToggle->SetOn(true);
    EXPECT_THAT(GroupsShown(mail), ElementsAre(false, false, true, false));
    // Switching a toggle off changes nothing.
    mail.m_PasswordToggle->SetOn(false);
    EXPECT_EQ(Model().loginData.m_curPasswordType, MWPasswordType::kPassword);

    Click(mail.m_RetrunBtn);
    EXPECT_FALSE(IsOpen(&UIManager::eMWLogin));
    EXPECT_TRUE(IsOpen(&UIManager::eMWAccountEnter));
    EXPECT_TRUE(DataOf(&UIManager::eMWAccountEnter).IsNothing());
}

TEST_F(LoginWindow, APhonePasswordLoginWelcomesTheAccountAndEmptiesTheInputs) {
    Enrol(Phone, Password);
    NBWindowManager::instance().Open(*UIManager::instance().eMWLoginType);
    MWLoginUI& window = OpenFor(MWLoginType::kPhone);
    window.m_PhonePassword->SetText(Password);
    window.m_MailPassword->SetText("left-over");
    LogIn(window);
    EXPECT_TRUE(DataOf(&UIManager::eMWWelcomeUI).AsBool());
    EXPECT_FALSE(IsOpen(&UIManager::eMWLogin));
    EXPECT_FALSE(IsOpen(&UIManager::eMWLoginType));
    for (const Ref<NBInputField>& input :
         {window.m_PhonePassword, window.m_PhoneVerCode, window.m_MailPassword, window.m_MailVerCode}) {
        EXPECT_EQ(input->GetText(), "");
    }
    const std::shared_ptr<MWLoginInfo> current = Model().userCenter.curLoginInfo;
    ASSERT_TRUE(current);
    EXPECT_EQ(current->account, Phone);
    EXPECT_EQ(current->loginType, MWLoginType::kPhone);
    EXPECT_EQ(current->pwType, MWPasswordType::kPassword);
    EXPECT_FALSE(current->uid.empty());
    EXPECT_EQ(Sdk().UID(), current->uid + "_android");
    EXPECT_TRUE(accounts.IsIssued(Sdk().Password()));
    // The login window reports no registration.
    EXPECT_EQ(Registrations(), 0);
    EXPECT_THAT(Flowed(), IsEmpty());
}

TEST_F(LoginWindow, AMailCodeLoginAsksForTheCodeCountsDownAndStoresTheToken) {
    Enrol(Mail, Password);
    MWLoginUI& window = OpenFor(MWLoginType::kMail);
    window.m_VerCodeToggle->SetOn(true);
    Click(window.m_GetMailCodeBtn);
    EXPECT_THAT(TipsAfter(), ElementsAre("验证码已发送到邮箱"));
    // Sixty seconds from the press, which the pumping took a moment of.
    const std::string label = window.m_MailCodeNum->OriginalText();
    EXPECT_TRUE(label == "60S" || label == "59S") << label;
    EXPECT_FALSE(window.m_GetMailCodeBtn->Interactable());
    window.m_MailVerCode->SetText(AccountPlatformServer::MailCode);
    LogIn(window);
    const std::shared_ptr<MWLoginInfo> last = Model().loginHistory.GetLastUser();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->account, Mail);
    EXPECT_EQ(last->pwType, MWPasswordType::kVerification);
    // A code record keeps the token in place of the code.
    EXPECT_EQ(last->password, Model().userCenter.token);
    EXPECT_THAT(accounts.Pages(), ElementsAre("register_new", "mail_send", "token_new"));
}

TEST_F(LoginWindow, ARefusedCodeFreesItsButtonAndOnlyTheCurrentTypesButtonCounts) {
    accounts.AnswerWith("sms_sent", "2", "发送过于频繁");
    MWLoginUI& window = OpenFor(MWLoginType::kPhone);
    window.m_VerCodeToggle->SetOn(true);
    Model().loginData.mailCodeWaiter.RetsetNextActiveTime();
    Click(window.m_GetPhoneCodeBtn);
    PumpFrames(1);
    EXPECT_FALSE(window.m_GetPhoneCodeBtn->Interactable());
    EXPECT_THAT(TipsAfter(), ElementsAre("发送过于频繁"));
    PumpFrames(1);
    EXPECT_TRUE(window.m_GetPhoneCodeBtn->Interactable());
    EXPECT_EQ(window.m_PhoneCodeNum->OriginalText(), "{180032}");
    // The mail cooldown runs, but its button is not the phone window's to update.
    EXPECT_TRUE(window.m_GetMailCodeBtn->Interactable());
    EXPECT_EQ(window.m_MailCodeNum->OriginalText(), "{180032}");
}

TEST_F(LoginWindow, ATransferErrorOfACodeLeavesItsCountdownRunning) {
    accounts.FailWith("sms_sent", Failure::Transport);
    MWLoginUI& window = OpenFor(MWLoginType::kPhone);
    window.m_VerCodeToggle->SetOn(true);
    Click(window.m_GetPhoneCodeBtn);
    EXPECT_EQ(TipsAfter().size(), 1u);
    EXPECT_GT(Model().loginData.phoneCodeWaiter.GetWaitTime(), 0u);
    EXPECT_FALSE(window.m_GetPhoneCodeBtn->Interactable());
}

TEST_F(LoginWindow, EachRefusedLoginShowsOneTipTellsTheBridgeAndKeepsWhatWasTyped) {
    struct Case {
        std::function<void(AccountPlatformServer&)> fail;
        std::string tip;
    };
    const Case cases[] = {
        {[](auto&) {}, "登录失败"},
        {[](auto& stand) { stand.AnswerWith("token_new", "2", "密码错误次数过多"); }, "密码错误次数过多"},
        {[](auto& stand) { stand.FailWith("token_new", Failure::NoData); }, "网络错误"},
        {[](auto& stand) { stand.FailWith("token_new", Failure::Garbled); }, "网络错误"},
    };
    for (const Case& test : cases) {
        AccountPlatformServer stand;
        PlatformConfig::instance().WebHost = stand.Address();
        MartenPlatformService::instance().loginWaiter.Clear();
        test.fail(stand);
        MWLoginUI& window = OpenFor(MWLoginType::kMail);
        window.m_PasswordToggle->SetOn(true);
        window.m_MailPassword->SetText("wrong-77");
        Click(window.m_LoginBtn);
        EXPECT_THAT(TipsAfter(), ElementsAre(test.tip)) << test.tip;
        EXPECT_TRUE(IsOpen(&UIManager::eMWLogin));
        EXPECT_FALSE(IsOpen(&UIManager::eMWWelcomeUI));
        EXPECT_EQ(window.m_MailPassword->GetText(), "wrong-77");
        EXPECT_EQ(Sdk().UID(), "");
        EXPECT_EQ(Model().userCenter.curLoginInfo, nullptr);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("does not decipher")));
}

TEST_F(LoginWindow, ALoginWithEmptyFieldsSendsNothingAndHoldsUpNoLaterLogin) {
    Enrol(Phone, Password);
    MWLoginUI& window = OpenFor(MWLoginType::kPhone);
    Click(window.m_LoginBtn);
    PumpFrames(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("param is null")));
    EXPECT_THAT(accounts.Pages(), ElementsAre("register_new"));
    EXPECT_EQ(MartenPlatformService::instance().loginWaiter.GetWaitTime(), 0u);
    window.m_PhonePassword->SetText(Password);
    LogIn(window);
    EXPECT_THAT(accounts.Pages(), ElementsAre("register_new", "token_new"));
}

TEST_F(LoginWindow, APasswordWithAnAmpersandIsRefusedBeforeItLeaves) {
    MWLoginUI& window = OpenFor(MWLoginType::kPhone);
    window.m_PhonePassword->SetText("pw&game_id=9");
    Click(window.m_LoginBtn);
    EXPECT_THAT(TipsAfter(), ElementsAre("网络错误"));
    EXPECT_THAT(accounts.Pages(), IsEmpty());
    EXPECT_TRUE(IsOpen(&UIManager::eMWLogin));
    EXPECT_EQ(AllLogs().find("game_id=9"), std::string::npos);
    // The refusal held up no later login.
    EXPECT_EQ(MartenPlatformService::instance().loginWaiter.GetWaitTime(), 0u);
}

TEST_F(LoginWindow, AClosedWindowsControlsReachNoHandler) {
    MWLoginUI& window = OpenFor(MWLoginType::kPhone);
    Click(window.m_CloseBtn);
    Click(window.m_GetPhoneCodeBtn);
    Click(window.m_LoginBtn);
    window.m_VerCodeToggle->SetOn(true);
    PumpFrames(5);
    EXPECT_THAT(accounts.Pages(), IsEmpty());
    EXPECT_EQ(Model().loginData.phoneCodeWaiter.GetWaitTime(), 0u);
    EXPECT_EQ(Model().loginData.m_curPasswordType, MWPasswordType::kPassword);
}

TEST_F(LoginWindow, PasswordsShowStarsWhateverTheLayoutSays) {
    MWLoginUI& sample = OpenFor(MWLoginType::kPhone);
    EXPECT_TRUE(sample.m_PhonePassword->masked);
    EXPECT_TRUE(sample.m_MailPassword->masked);
    EXPECT_FALSE(sample.m_PhoneVerCode->masked);
    // A layout that forgets the stars gets them when the window starts.
    Entity& root = Entity::Create("bare login", &NBUIGlobals::app->removelayer->GetEntity());
    MWLoginUI& bare = root.AddComponent<MWLoginUI>();
    bare.m_PhonePassword = &Entity::Create("phone", &root).AddComponent<NBInputField>();
    bare.m_MailPassword = &Entity::Create("mail", &root).AddComponent<NBInputField>();
    NBWindowManager::instance().Open(&bare);
    PumpFrames(2);
    EXPECT_TRUE(bare.m_PhonePassword->masked);
    EXPECT_TRUE(bare.m_MailPassword->masked);
}

} // namespace
} // namespace Nimbus
