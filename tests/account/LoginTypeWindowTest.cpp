#include "account/windows/MWLoginTypeUI.h"
#include "tests/account/AccountWindowsFixture.h"

namespace Nimbus {
namespace {

using Failure = Sandbox::AccountPlatformServer::Failure;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using LoginTypeWindow = AccountWindowsTest;

TEST_F(LoginTypeWindow, ThePhoneAndMailButtonsOpenTheAccountEntryInTheirModeAndTheOthersLeave) {
    struct Case {
        Ref<NBButton> MWLoginTypeUI::* button;
        MWLoginType chosen;
        bool staysOpen;
    };
    const Case cases[] = {
        {&MWLoginTypeUI::m_PhoneBtn, MWLoginType::kPhone, false},
        {&MWLoginTypeUI::m_MailBtn, MWLoginType::kMail, false},
        {&MWLoginTypeUI::m_ReturnBtn, MWLoginType::kInvaild, false},
        {&MWLoginTypeUI::m_CloseBtn, MWLoginType::kInvaild, false},
        // The Facebook result closes it, on success only.
        {&MWLoginTypeUI::m_FacebookBtn, MWLoginType::kInvaild, true},
    };
    for (const Case& test : cases) {
        Model().loginTypeData.m_curLoginType = MWLoginType::kInvaild;
        NBWindowManager::instance().Close(*UIManager::instance().eMWAccountEnter);
        MWLoginTypeUI& window = Open<MWLoginTypeUI>(&UIManager::eMWLoginType, false);
        Click(window.*test.button);
        PumpFrames(1);
        EXPECT_EQ(Model().loginTypeData.m_curLoginType, test.chosen);
        EXPECT_EQ(IsOpen(&UIManager::eMWLoginType), test.staysOpen);
        const bool entry = test.chosen != MWLoginType::kInvaild;
        ASSERT_EQ(IsOpen(&UIManager::eMWAccountEnter), entry);
        if (entry) {
            EXPECT_EQ(DataOf(&UIManager::eMWAccountEnter).To<std::uint32_t>(), static_cast<std::uint32_t>(test.chosen));
        }
    }
    EXPECT_THAT(accounts.Pages(), IsEmpty());
}

TEST_F(LoginTypeWindow, TheQuickButtonLogsTheDeviceInAsANewVisitorAndWelcomesIt) {
    MWLoginTypeUI& window = Open<MWLoginTypeUI>(&UIManager::eMWLoginType, false);
    Click(window.m_RapidBtn);
    ASSERT_TRUE(Pump([&] { return IsOpen(&UIManager::eMWWelcomeUI); }));
    EXPECT_THAT(accounts.Pages(), ElementsAre("token_new"));
    EXPECT_TRUE(DataOf(&UIManager::eMWWelcomeUI).AsBool());
    EXPECT_FALSE(IsOpen(&UIManager::eMWLoginType));
    const std::shared_ptr<MWLoginInfo> last = Model().loginHistory.GetLastUser();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->account, MartenPlatform::GetEncoding());
    EXPECT_EQ(last->loginType, MWLoginType::kVisitor);
    EXPECT_EQ(last->loginStatus, MWLoginStatus::kLogin);
    EXPECT_EQ(Sdk().UID(), last->uid + "_android");
    EXPECT_TRUE(accounts.IsIssued(Model().userCenter.token));
    EXPECT_EQ(Sdk().Password(), Model().userCenter.token);
    // The stand-in met the device for the first time.
    EXPECT_THAT(TakeSteps(), Contains("R 9 0"));
    EXPECT_EQ(Registrations(), 1);
    EXPECT_THAT(Flowed(), IsEmpty());

    // The same device again is no registration.
    Open<MWLoginTypeUI>(&UIManager::eMWLoginType, false);
    Click(window.m_RapidBtn);
    ASSERT_TRUE(Pump([&] { return !IsOpen(&UIManager::eMWLoginType); }));
    EXPECT_THAT(TakeSteps(), Not(Contains("R 9 0")));
    EXPECT_EQ(Registrations(), 0);
}

TEST_F(LoginTypeWindow, EachFailureOfTheVisitorLoginShowsOneTipAndKeepsTheWindow) {
    struct Case {
        std::function<void(Sandbox::AccountPlatformServer&)> fail;
        std::string tip;
    };
    const Case cases[] = {
        {[](auto& stand) { stand.FailWith("token_new", Failure::Garbled); }, "网络错误"},
        {[](auto& stand) { stand.FailWith("token_new", Failure::NoData); }, "网络错误"},
        {[](auto& stand) { stand.AnswerWith("token_new", "2", "设备已被封禁"); }, "设备已被封禁"},
        {[](auto& stand) { stand.AnswerWith("token_new", "1", "fail"); }, "登录失败"},
    };
    for (const Case& test : cases) {
        Sandbox::AccountPlatformServer stand;
        PlatformConfig::instance().WebHost = stand.Address();
        // A reply that does not decipher leaves the login cooldown running.
        MartenPlatformService::instance().loginWaiter.Clear();
        test.fail(stand);
        MWLoginTypeUI& window = Open<MWLoginTypeUI>(&UIManager::eMWLoginType, false);
        Click(window.m_RapidBtn);
        EXPECT_THAT(TipsAfter(), ElementsAre(test.tip)) << test.tip;
        EXPECT_TRUE(IsOpen(&UIManager::eMWLoginType));
        EXPECT_FALSE(IsOpen(&UIManager::eMWWelcomeUI));
        EXPECT_EQ(Sdk().UID(), "");
        EXPECT_EQ(Model().loginHistory.GetHistoryCount(), 0u);
        EXPECT_THAT(TakeSteps(), Not(Contains("R 9 0")));
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("does not decipher")));
}

TEST_F(LoginTypeWindow, ATransferErrorShowsOnlyTheErrorAndTellsTheBridgeNothing) {
    accounts.FailWith("token_new", Failure::Transport);
    MWLoginTypeUI& window = Open<MWLoginTypeUI>(&UIManager::eMWLoginType, false);
    Click(window.m_RapidBtn);
    const std::vector<std::string> tips = TipsAfter();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_NE(tips[0], "网络错误");
    EXPECT_TRUE(IsOpen(&UIManager::eMWLoginType));
    // The bridge was told of no failure either.
    EXPECT_THAT(TakeSteps(), Not(Contains("R 11 0")));
}

TEST_F(LoginTypeWindow, AClosedWindowsButtonsReachNoHandler) {
    MWLoginTypeUI& window = Open<MWLoginTypeUI>(&UIManager::eMWLoginType, false);
    NBWindowManager::instance().Close(*UIManager::instance().eMWLoginType);
    Click(window.m_PhoneBtn);
    Click(window.m_RapidBtn);
    PumpFrames(5);
    EXPECT_EQ(Model().loginTypeData.m_curLoginType, MWLoginType::kInvaild);
    EXPECT_FALSE(IsOpen(&UIManager::eMWAccountEnter));
    EXPECT_THAT(accounts.Pages(), IsEmpty());
}

TEST_F(LoginTypeWindow, TheFrontOffersTheLoginTypesWithoutAStoredAccountAndWelcomesAStoredOneWithItsTip) {
    MartenPlatform::Instance().Login();
    ASSERT_TRUE(Pump([&] { return IsOpen(&UIManager::eMWLoginType); }));
    EXPECT_TRUE(IsOpen(&UIManager::eMWWelcomeUI));
    EXPECT_FALSE(DataOf(&UIManager::eMWWelcomeUI).AsBool());

    struct Case {
        MWLoginInfo stored;
        bool sendsARequest;
    };
    const Case cases[] = {
        {{"13912345678", MWLoginType::kPhone, MWLoginStatus::kLogin, MWPasswordType::kVerification, "tk-40", "", "7"},
         false},
        {{MartenPlatform::GetEncoding(), MWLoginType::kVisitor, MWLoginStatus::kLogin, MWPasswordType::kNone, "0", "",
          ""},
         true},
    };
    for (const Case& test : cases) {
        NBWindowManager::instance().CloseAll(false);
        MartenPlatformModel::DestroyInstance();
        MartenPlatformService::instance().loginWaiter.Clear();
        MWLoginHistory earlier;
        earlier.AddUser(std::make_shared<MWLoginInfo>(test.stored));
        MartenPlatformModel::DestroyInstance();
        const std::size_t sent = accounts.Pages().size();
        MartenPlatform::Instance().Login();
        ASSERT_TRUE(Pump([&] { return Model().userCenter.bLogining; })) << test.stored.account;
        PumpFrames(2);
        EXPECT_TRUE(DataOf(&UIManager::eMWWelcomeUI).AsBool()) << test.stored.account;
        EXPECT_EQ(accounts.Pages().size() > sent, test.sendsARequest);
        EXPECT_FALSE(IsOpen(&UIManager::eMWLoginType));
    }
}

} // namespace
} // namespace Nimbus
