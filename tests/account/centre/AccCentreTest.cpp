#include "account/windows/MWAccCenterUI.h"
#include "account/windows/MWBindUI.h"
#include "tests/account/centre/CentreWindows.h"

namespace Nimbus {
namespace {

using Failure = Sandbox::AccountPlatformServer::Failure;
using testing::ElementsAre;
using testing::IsEmpty;

class AccCentre : public CentreWindows {
protected:
    static constexpr char Phone[] = "13912345678";

    MWAccCenterUI& OpenCentre() { return Open<MWAccCenterUI>(&UIManager::eMWAccCenter); }

    static std::vector<bool> Groups(const MWAccCenterUI& window) {
        return {window.m_Visitors->IsActiveSelf(), window.m_User->IsActiveSelf(), window.m_PWSet->IsActiveSelf()};
    }

    MWAccCenterUI& NewPassword(const std::string& password) {
        MWAccCenterUI& window = OpenCentre();
        Click(window.m_SetPwBtn);
        EXPECT_TRUE(window.m_PWSet->IsActiveSelf());
        Type(window.m_PWInput, password);
        Click(window.m_NextBtn);
        return window;
    }
};

TEST_F(AccCentre, TheLayoutFollowsTheKindOfTheCurrentRecord) {
    struct Case {
        MWLoginType type;
        std::vector<bool> groups;
        std::string title;
        std::string account;
    };
    const Case cases[] = {
        {MWLoginType::kVisitor, {true, false, false}, "{180001}", "游客"},
        {MWLoginType::kPhone, {false, true, false}, "{180002}", "acc-4417"},
        {MWLoginType::kMail, {false, true, false}, "{180003}", "acc-4417"},
        {MWLoginType::kFb, {false, false, false}, "{180003}", "acc-4417"},
    };
    for (const Case& row : cases) {
        Model().userCenter.Login(std::make_shared<MWLoginInfo>("acc-4417", row.type, MWLoginStatus::kExit,
                                                               MWPasswordType::kPassword, "pw", "", ""));
        const MWAccCenterUI& window = OpenCentre();
        EXPECT_EQ(Groups(window), row.groups) << static_cast<int>(row.type);
        // A Facebook record keeps what the window showed before.
        EXPECT_EQ(window.m_Title->OriginalText(), row.title) << static_cast<int>(row.type);
        EXPECT_EQ(window.m_AccountText->OriginalText(), row.account) << static_cast<int>(row.type);
        NBWindowManager::instance().Close(*UIManager::instance().eMWAccCenter);
    }
}

TEST_F(AccCentre, TheShowButtonSwitchesTheMaskAndReopeningMasksButKeepsTheLabel) {
    LoggedIn(Phone);
    MWAccCenterUI& window = OpenCentre();
    EXPECT_TRUE(window.m_PWInput->masked);
    Click(window.m_PWShowBtn);
    EXPECT_FALSE(window.m_PWInput->masked);
    EXPECT_EQ(window.m_ShowText->OriginalText(), "{180013}");
    Click(window.m_PWShowBtn);
    EXPECT_TRUE(window.m_PWInput->masked);
    EXPECT_EQ(window.m_ShowText->OriginalText(), "{180012}");
    Click(window.m_PWShowBtn);
    // Each time the panel opens its field starts empty; its close button hides it.
    Click(window.m_SetPwBtn);
    Type(window.m_PWInput, "nw0Old9");
    Click(window.m_CloseBtn);
    EXPECT_FALSE(window.m_PWSet->IsActiveSelf());
    Click(window.m_SetPwBtn);
    EXPECT_TRUE(window.m_PWSet->IsActiveSelf());
    EXPECT_EQ(window.m_PWInput->GetText(), "");
    Click(window.m_ReturnBtn);
    EXPECT_THAT(OpenViews(), IsEmpty());
    OpenCentre();
    EXPECT_TRUE(window.m_PWInput->masked);
    EXPECT_EQ(window.m_ShowText->OriginalText(), "{180013}");
    EXPECT_FALSE(window.m_PWSet->IsActiveSelf());
}

TEST_F(AccCentre, ANewPasswordTurnsTheCodeRecordIntoAPasswordRecord) {
    LoggedIn(Phone);
    ASSERT_EQ(Model().userCenter.curLoginInfo->pwType, MWPasswordType::kVerification);
    const MWAccCenterUI& window = NewPassword("nw7Pq2x");
    EXPECT_THAT(Tips(), ElementsAre("密码设置成功"));
    EXPECT_EQ(accounts.PasswordOf(Phone), "nw7Pq2x");
    EXPECT_FALSE(window.m_PWSet->IsActiveSelf());
    MWLoginHistory file;
    file.EnsureLoaded();
    const std::shared_ptr<MWLoginInfo>* stored = file.history.Find(Phone);
    ASSERT_TRUE(stored && *stored);
    EXPECT_EQ((*stored)->pwType, MWPasswordType::kPassword);
    EXPECT_EQ((*stored)->password, "nw7Pq2x");
    EXPECT_FALSE(Leaked("nw7Pq2x"));
}

TEST_F(AccCentre, ARefusedPasswordAndATransferErrorKeepThePanelWithItsText) {
    LoggedIn(Phone);
    accounts.AnswerWith("setPass", "2", "密码太短");
    // Even an empty password goes to the server, which alone decides.
    MWAccCenterUI& window = NewPassword("");
    EXPECT_THAT(Tips(), ElementsAre("密码太短"));
    EXPECT_TRUE(window.m_PWSet->IsActiveSelf());
    EXPECT_EQ(Model().userCenter.curLoginInfo->pwType, MWPasswordType::kVerification);

    accounts.FailWith("setPass", Failure::Transport);
    Type(window.m_PWInput, "nw2Xc8v");
    Click(window.m_NextBtn);
    const std::vector<std::string> tips = Tips();
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[1], "error:" + tips[0]);
    EXPECT_TRUE(window.m_PWSet->IsActiveSelf());
    EXPECT_EQ(window.m_PWInput->GetText(), "nw2Xc8v");
    EXPECT_THAT(accounts.Pages(), ElementsAre("token_new", "setPass", "setPass"));
}

TEST_F(AccCentre, ExitLogsOutAndMarksTheStoredRecordSoThatALaterServerNameKeepsItOut) {
    LoggedIn(Phone);
    Open<BaseWindow>(&UIManager::eMWWelcomeUI, true);
    MWAccCenterUI& window = OpenCentre();
    ASSERT_TRUE(Sdk().IsLogining());
    Click(window.m_ExitBtn);
    EXPECT_FALSE(MartenPlatform::Instance().IsLogining());
    EXPECT_FALSE(Sdk().IsLogining());
    EXPECT_THAT(OpenViews(), IsEmpty());
    MartenPlatform::Instance().SetServerName("s9");
    MWLoginHistory file;
    file.EnsureLoaded();
    ASSERT_EQ(file.GetHistoryCount(), 1u);
    EXPECT_EQ(file.GetLastUser()->loginStatus, MWLoginStatus::kExit);
}

TEST_F(AccCentre, ChangeLogsOutAndLeadsToTheStoredAccountsAndBindingToTheBindWindow) {
    LoggedIn();
    MWAccCenterUI& window = OpenCentre();
    Click(window.m_BindingBtn);
    EXPECT_THAT(OpenViews(), ElementsAre("bind"));
    NBWindowManager::instance().Close(*UIManager::instance().eMWBind);

    OpenCentre();
    Click(window.m_ChangeUserBtn);
    EXPECT_FALSE(MartenPlatform::Instance().IsLogining());
    EXPECT_THAT(OpenViews(), ElementsAre("change"));
    EXPECT_EQ(Model().loginHistory.GetLastUser()->loginStatus, MWLoginStatus::kExit);
}

} // namespace
} // namespace Nimbus
