/*
 * Drives the registration window by its controls against a sandbox account server and checks what
 * the player sees, which pages were requested and what the account model keeps. The window has two
 * modes, chosen by the login type in the model before it opens: a phone registers by logging in
 * with an SMS code, while a mail address registers with a password and then logs in with a second
 * request. Each test therefore fills the model first, opens the window, sets the agreement and the
 * input, and presses the button. Replies arrive while frames are pumped, so results are read after
 * a wait.
 */
#include "account/windows/MWRegisterUI.h"
#include "tests/account/AccountWindowsFixture.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/NBToggle.h"

namespace Nimbus {
namespace {

using Failure = Sandbox::AccountPlatformServer::Failure;
using Sandbox::AccountPlatformServer;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr char Phone[] = "15212345678";
constexpr char Mail[] = "new.trainer@nimbus.test";

// Holds the steps the tests share. Its helpers return or take the live window, whose reference the
// tests go on using after the window has closed.
class RegisterWindow : public AccountWindowsTest {
protected:
    /// The registration window for an account that the account-entry window found free, from the login type.
    MWRegisterUI& OpenFor(MWLoginType type) {
        // The model must be filled before the window opens, because the layout and the label with
        // the address are made from it on opening. Both addresses are set whatever the type, so a
        // window that shows the wrong one is noticed.
        Model().loginTypeData.m_curLoginType = type;
        Model().accEnterData.SetPhoneNum(Phone);
        Model().accEnterData.SetMailNum(Mail);
        // The login type window lies open below, which lets a test see that a successful
        // registration closes it too.
        NBWindowManager::instance().Open(*UIManager::instance().eMWLoginType);
        return Open<MWRegisterUI>(&UIManager::eMWRegister);
    }

    /// Whether the register button may be pressed once a frame has checked.
    bool CanRegister(const MWRegisterUI& window) {
        // The button is enabled by a check that runs with the frame, so a change of input shows
        // one frame later.
        PumpFrames(1);
        return window.m_LoginBtn->Interactable();
    }

    // Presses the register button, which the window calls m_LoginBtn, and waits for the welcome
    // window. The ASSERT leaves this helper alone on failure; the calling test carries on.
    void Register(MWRegisterUI& window) {
        Click(window.m_LoginBtn);
        ASSERT_TRUE(Pump([&] { return IsOpen(&UIManager::eMWWelcomeUI); })) << AllLogs();
        EXPECT_TRUE(DataOf(&UIManager::eMWWelcomeUI).AsBool());
        EXPECT_FALSE(IsOpen(&UIManager::eMWRegister));
        EXPECT_FALSE(IsOpen(&UIManager::eMWLoginType));
    }
};

TEST_F(RegisterWindow, TheLayoutFollowsTheLoginTypeOnEveryOpening) {
    const MWRegisterUI& phone = OpenFor(MWLoginType::kPhone);
    EXPECT_TRUE(phone.phone->IsActiveSelf());
    EXPECT_FALSE(phone.mail->IsActiveSelf());
    EXPECT_EQ(phone.m_VerNumText->OriginalText(), std::string("{180043}") + Phone);
    Click(phone.m_CloseBtn);
    EXPECT_FALSE(IsOpen(&UIManager::eMWRegister));
    // A second opening in the other mode must hide the phone part again, so the layout cannot be
    // left from the first.
    const MWRegisterUI& mail = OpenFor(MWLoginType::kMail);
    EXPECT_FALSE(mail.phone->IsActiveSelf());
    EXPECT_TRUE(mail.mail->IsActiveSelf());
    EXPECT_EQ(mail.m_VerNumText->OriginalText(), std::string("{180044}") + Mail);
    Click(mail.m_ReturnBtn);
    EXPECT_FALSE(IsOpen(&UIManager::eMWRegister));
    EXPECT_TRUE(IsOpen(&UIManager::eMWAccountEnter));
}

TEST_F(RegisterWindow, TheRegisterButtonWaitsForTheAgreementAndWhatTheModeNeeds) {
    // The code "7" alone is not enough, the agreement is the second condition, and clearing the
    // code takes the button away again although the agreement stays on.
    MWRegisterUI& phone = OpenFor(MWLoginType::kPhone);
    phone.m_VerCodeInput->SetText("7");
    EXPECT_FALSE(CanRegister(phone));
    phone.m_AgreeToggle->SetOn(true);
    // Any code will do: the server checks it.
    EXPECT_TRUE(CanRegister(phone));
    phone.m_VerCodeInput->SetText("");
    EXPECT_FALSE(CanRegister(phone));
    phone.m_VerCodeInput->SetText("1");
    phone.m_AgreeToggle->SetOn(false);
    // At once, before a frame has checked.
    EXPECT_FALSE(phone.m_LoginBtn->Interactable());

    Click(phone.m_CloseBtn);
    MWRegisterUI& mail = OpenFor(MWLoginType::kMail);
    mail.m_AgreeToggle->SetOn(true);
    struct Case {
        const char* password;
        bool accepted;
    };
    // The accepted passwords have 6 to 16 ASCII letters or digits: "Ab3456789012345x" has 16 and
    // passes, one digit more fails. "abc12!x" and the last row have a fitting length and fail for
    // their characters.
    const Case cases[] = {{"", false},          {"abc12", false},           {"abc123", true},
                          {"abc12!x", false},   {"Ab3456789012345x", true}, {"Ab34567890123456x", false},
                          {"密码abc123", false}};
    // The agreement stays on through all rows, so the password alone decides.
    for (const Case& test : cases) {
        mail.m_VerMailInput->SetText(test.password);
        EXPECT_EQ(CanRegister(mail), test.accepted) << test.password;
    }
    mail.m_AgreeToggle->SetOn(false);
    EXPECT_FALSE(CanRegister(mail));
}

TEST_F(RegisterWindow, APhoneRegistersByLoggingInWithTheSmsCode) {
    MWRegisterUI& window = OpenFor(MWLoginType::kPhone);
    Click(window.m_VerCodeBtn);
    EXPECT_THAT(TipsAfter(), ElementsAre("验证码已发送到手机"));
    // Pumping for the tip may take the countdown over a second's edge, hence two accepted labels.
    const std::string label = window.m_VerCodeBtnText->OriginalText();
    EXPECT_TRUE(label == "60S" || label == "59S") << label;
    EXPECT_FALSE(window.m_VerCodeBtn->Interactable());
    // The login window's phone countdown is another one.
    EXPECT_EQ(Model().loginData.phoneCodeWaiter.GetWaitTime(), 0u);

    window.m_AgreeToggle->SetOn(true);
    window.m_VerCodeInput->SetText(AccountPlatformServer::SmsCode);
    Click(window.m_LoginBtn);
    // Marked before any reply.
    EXPECT_TRUE(MartenPlatformModel::GetIsNewRegist(Phone));
    // The welcome window is the sign that the login's reply was handled; the checks below would
    // read too early without this wait.
    ASSERT_TRUE(Pump([&] { return IsOpen(&UIManager::eMWWelcomeUI); })) << AllLogs();
    EXPECT_FALSE(IsOpen(&UIManager::eMWRegister));
    EXPECT_FALSE(IsOpen(&UIManager::eMWLoginType));
    // The code is cleared on success, whereas a refused code stays in its field.
    EXPECT_EQ(window.m_VerCodeInput->GetText(), "");
    // No "register_new" is sent for a phone: the login with the code creates the account.
    EXPECT_THAT(accounts.Pages(), ElementsAre("sms_sent", "token_new"));
    const std::shared_ptr<MWLoginInfo> current = Model().userCenter.curLoginInfo;
    ASSERT_TRUE(current);
    EXPECT_EQ(current->account, Phone);
    // The identity handed to the game is the platform's uid with "_android" added, so the two must
    // not be compared directly.
    EXPECT_EQ(Sdk().UID(), current->uid + "_android");
    // The stand-in met a new number, and the successful login ended its new flag.
    EXPECT_EQ(Registrations(), 1);
    EXPECT_THAT(TakeSteps(), Contains("R 9 0"));
    EXPECT_FALSE(MartenPlatformModel::GetIsNewRegist(Phone));
}

TEST_F(RegisterWindow, AMailRegistersWithItsPasswordThenLogsInAndReportsAtOnce) {
    MWRegisterUI& window = OpenFor(MWLoginType::kMail);
    EXPECT_TRUE(window.m_VerMailInput->masked);
    window.m_AgreeToggle->SetOn(true);
    window.m_VerMailInput->SetText("Qx7pass9");
    Register(window);
    EXPECT_EQ(accounts.PasswordOf(Mail), "Qx7pass9");
    // Order matters: the login can succeed only once the address is registered, so it is sent
    // after the first reply.
    EXPECT_THAT(accounts.Pages(), ElementsAre("register_new", "token_new"));
    // The history must hold what a later login needs: the address, its type and that it uses a
    // password.
    const std::shared_ptr<MWLoginInfo> last = Model().loginHistory.GetLastUser();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->account, Mail);
    EXPECT_EQ(last->loginType, MWLoginType::kMail);
    EXPECT_EQ(last->pwType, MWPasswordType::kPassword);
    EXPECT_EQ(window.m_VerMailInput->GetText(), "");
    // The registration's report; the stand-in's login reply is no new account.
    EXPECT_EQ(Registrations(), 1);
    EXPECT_THAT(Flowed(), IsEmpty());
}

TEST_F(RegisterWindow, ARefusedRegistrationShowsItsMessageAndSendsNoLogin) {
    struct Case {
        std::function<void(AccountPlatformServer&)> fail;
        std::string tip;
    };
    // Status "2" shows the server's own message. Status "1" shows a fixed text chosen by the
    // message: "fail" gives the registration text, and "busy" falls to the network error.
    const Case cases[] = {
        {[](auto& stand) { stand.AnswerWith("register_new", "2", "该账号已注册"); }, "该账号已注册"},
        {[](auto& stand) { stand.AnswerWith("register_new", "1", "fail"); }, "注册失败"},
        {[](auto& stand) { stand.AnswerWith("register_new", "1", "busy"); }, "网络错误"},
    };
    for (const Case& test : cases) {
        // A fresh server for each row keeps its page list to that row's requests, so one
        // "register_new" proves that no login followed.
        AccountPlatformServer stand;
        PlatformConfig::instance().WebHost = stand.Address();
        test.fail(stand);
        MWRegisterUI& window = OpenFor(MWLoginType::kMail);
        window.m_AgreeToggle->SetOn(true);
        window.m_VerMailInput->SetText("Qx7pass9");
        Click(window.m_LoginBtn);
        EXPECT_THAT(TipsAfter(), ElementsAre(test.tip)) << test.tip;
        EXPECT_THAT(stand.Pages(), ElementsAre("register_new"));
        EXPECT_TRUE(IsOpen(&UIManager::eMWRegister));
        // The typed password stays, so the player can press again without retyping it.
        EXPECT_EQ(window.m_VerMailInput->GetText(), "Qx7pass9");
        EXPECT_EQ(Registrations(), 0);
    }
}

// The two requests are not undone together. The address stays registered and reported when the
// login after it gets no data, but no identity reaches the game.
TEST_F(RegisterWindow, AFollowUpLoginThatFailsKeepsTheWindowAfterTheRegistrationsReport) {
    accounts.FailWith("token_new", Failure::NoData);
    MWRegisterUI& window = OpenFor(MWLoginType::kMail);
    window.m_AgreeToggle->SetOn(true);
    window.m_VerMailInput->SetText("Qx7pass9");
    Click(window.m_LoginBtn);
    EXPECT_THAT(TipsAfter(), ElementsAre("网络错误"));
    EXPECT_TRUE(accounts.IsRegistered(Mail));
    EXPECT_TRUE(IsOpen(&UIManager::eMWRegister));
    EXPECT_FALSE(IsOpen(&UIManager::eMWWelcomeUI));
    // Counted on the registration's reply, which is why the failed login does not lower it to
    // zero.
    EXPECT_EQ(Registrations(), 1);
    EXPECT_EQ(Sdk().UID(), "");
    EXPECT_THAT(TakeSteps(), Contains("R 11 0"));
}

TEST_F(RegisterWindow, ARefusedSmsCodeFreesItsButtonAndAWrongCodeIsRefusedByTheServer) {
    accounts.AnswerWith("sms_sent", "2", "号码格式错误");
    MWRegisterUI& window = OpenFor(MWLoginType::kPhone);
    Click(window.m_VerCodeBtn);
    EXPECT_THAT(TipsAfter(), ElementsAre("号码格式错误"));
    // The button and its label are refreshed by the frame, so the end of the countdown shows one
    // frame after the refusal.
    PumpFrames(1);
    EXPECT_TRUE(window.m_VerCodeBtn->Interactable());
    EXPECT_EQ(window.m_VerCodeBtnText->OriginalText(), "{180032}");

    window.m_AgreeToggle->SetOn(true);
    // Any non-empty code enables the button, so this one does reach the server.
    window.m_VerCodeInput->SetText("000000");
    Click(window.m_LoginBtn);
    EXPECT_THAT(TipsAfter(), ElementsAre("登录失败"));
    EXPECT_TRUE(IsOpen(&UIManager::eMWRegister));
    EXPECT_EQ(window.m_VerCodeInput->GetText(), "000000");
    // "R 9 0" is the step found after a successful login, so its absence matters as much as the
    // presence of "R 11 0".
    EXPECT_THAT(TakeSteps(), AllOf(Contains("R 11 0"), Not(Contains("R 9 0"))));
}

// Closing must take the handlers off the controls, since the window object lives on and its
// buttons can still be clicked. A handler left behind would show as a request, a running countdown
// or a new-number mark.
TEST_F(RegisterWindow, AClosedWindowsControlsReachNoHandler) {
    MWRegisterUI& window = OpenFor(MWLoginType::kPhone);
    Click(window.m_CloseBtn);
    window.m_VerCodeInput->SetText("1");
    Click(window.m_VerCodeBtn);
    Click(window.m_LoginBtn);
    // Gives a wrongly sent request some frames to reach the server before the list is read.
    PumpFrames(5);
    EXPECT_THAT(accounts.Pages(), IsEmpty());
    EXPECT_EQ(Model().registData.GetPhoneCodeWaitTime(), 0u);
    EXPECT_FALSE(MartenPlatformModel::GetIsNewRegist(Phone));
}

TEST_F(RegisterWindow, TheMailCodeButtonIsNotWired) {
    MWRegisterUI& window = OpenFor(MWLoginType::kMail);
    // An empty function means that a click on this button does nothing by itself.
    EXPECT_FALSE(window.m_VerMailBtn->onClickFunc);
    window.registerSignal()->onProtocolClick().Dispatch();
    PumpFrames(3);
    EXPECT_THAT(accounts.Pages(), IsEmpty());

    // Raised all the same, its handler asks for a code and starts a countdown that a refusal leaves running.
    accounts.AnswerWith("mail_send", "2", "发送过于频繁");
    // Dispatching the signal goes past the button. Unlike the phone's code, where a refusal frees
    // the button, the wait here goes on.
    window.registerSignal()->onVerMailClick().Dispatch();
    EXPECT_THAT(TipsAfter(), ElementsAre("发送过于频繁"));
    EXPECT_THAT(accounts.Pages(), ElementsAre("mail_send"));
    // Sixty seconds from the press, which the pumping took a moment of.
    const std::uint32_t wait = Model().registData.GetMailCodeWaitTime();
    EXPECT_TRUE(wait == 60 || wait == 59) << wait;
}

} // namespace
} // namespace Nimbus
