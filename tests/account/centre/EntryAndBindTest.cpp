#include "account/windows/MWAccCenterUI.h"
#include "account/windows/MWAccountEnterUI.h"
#include "account/windows/MWBindUI.h"
#include "account/windows/MWChangeAccUI.h"
#include "account/windows/MWWelcomeUI.h"
#include "tests/account/centre/CentreWindows.h"

namespace Nimbus {
namespace {

using Failure = Sandbox::AccountPlatformServer::Failure;
using testing::ElementsAre;
using testing::IsEmpty;

class EntryWindow : public CentreWindows {
protected:
    MWAccountEnterUI& OpenEntry(MWLoginType type) {
        Model().loginTypeData.m_curLoginType = type;
        return Open<MWAccountEnterUI>(&UIManager::eMWAccountEnter, Value::From(type));
    }
};

TEST_F(EntryWindow, TheSampleLayoutsGiveEveryControlThatTheWindowsName) {
    const auto* entry = UIManager::instance().CreateUIAs<MWAccountEnterUI>(16);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->m_phoneNextBtn && entry->m_eMailNextBtn && entry->m_closeBtn && entry->m_returnBtn &&
                entry->m_phoneInput && entry->m_eMailInput && entry->phone && entry->mail && entry->m_Grid &&
                entry->m_eMailItem && entry->m_eMailItem->GetEntity().FindChild("eMailText"));
    const auto* bind = UIManager::instance().CreateUIAs<MWBindUI>(20);
    ASSERT_NE(bind, nullptr);
    EXPECT_TRUE(bind->m_eMailInput && bind->m_PWInput && bind->m_BindBtn && bind->m_MailRegisterBtn &&
                bind->m_CloseBtn);
    const auto* welcome = UIManager::instance().CreateUIAs<MWWelcomeUI>(21);
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->tipText && welcome->loginBg1 && welcome->loginBg2 && welcome->UserGo && welcome->userBtn);
    const auto* change = UIManager::instance().CreateUIAs<MWChangeAccUI>(15);
    ASSERT_NE(change, nullptr);
    EXPECT_TRUE(change->m_LoginBtn && change->m_ChangeUserBtn && change->m_DropDownBtn && change->m_UserName &&
                change->m_UserList && change->m_Grid && change->m_UserItem &&
                change->m_UserItem->GetEntity().FindChild("UserName") &&
                change->m_UserItem->GetEntity().FindChild("DropDownBtn"));
    const auto* centre = UIManager::instance().CreateUIAs<MWAccCenterUI>(19);
    ASSERT_NE(centre, nullptr);
    EXPECT_TRUE(centre->m_Visitors && centre->m_User && centre->m_PWSet && centre->m_ReturnBtn && centre->m_SetPwBtn &&
                centre->m_ChangeUserBtn && centre->m_BindingBtn && centre->m_ExitBtn && centre->m_PWShowBtn &&
                centre->m_NextBtn && centre->m_CloseBtn && centre->m_Title && centre->m_AccountText &&
                centre->m_ShowText && centre->m_PWInput);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(EntryWindow, ThePhoneNextButtonIsUsableOnlyForAWholeMobileNumber) {
    // A layout may leave the mail completions shown; they start hidden all the same.
    auto* loaded = dynamic_cast<MWAccountEnterUI*>(UIManager::instance().eMWAccountEnter->viewWindow());
    ASSERT_NE(loaded, nullptr);
    loaded->m_Grid->SetActive(true);
    MWAccountEnterUI& window = OpenEntry(MWLoginType::kPhone);
    EXPECT_TRUE(window.phone->IsActiveSelf());
    EXPECT_FALSE(window.mail->IsActiveSelf());
    EXPECT_FALSE(window.m_Grid->IsActiveSelf());
    const std::pair<const char*, bool> numbers[] = {{"13912345678", true},
                                                    {"1391234567", false},
                                                    {"139123456789", false},
                                                    {"12012345678", false},
                                                    {"17051234567", true},
                                                    {"1391234567a", false},
                                                    {"", false}};
    for (const auto& [number, usable] : numbers) {
        Type(window.m_phoneInput, number);
        PumpFrames(1);
        EXPECT_EQ(window.m_phoneNextBtn->Interactable(), usable) << number;
    }
}

TEST_F(EntryWindow, TheCompletionsShowWhileANameIsTypedAndOneMakesAWholeAddress) {
    // What the layout left in the grid goes when the window first starts.
    auto* loaded = dynamic_cast<MWAccountEnterUI*>(UIManager::instance().eMWAccountEnter->viewWindow());
    ASSERT_NE(loaded, nullptr);
    Entity::Create("@left.over", loaded->m_Grid.Get());
    MWAccountEnterUI& window = OpenEntry(MWLoginType::kMail);
    PumpFrames(1);
    EXPECT_TRUE(window.mail->IsActiveSelf());
    EXPECT_FALSE(window.phone->IsActiveSelf());
    ASSERT_EQ(window.m_Grid->Children().size(), 2u);
    std::vector<std::string> domains;
    for (const Entity* item : window.m_Grid->Children()) {
        domains.push_back(item->Name());
        EXPECT_EQ(item->FindChild("eMailText")->GetComponent<NBText>()->OriginalText(), item->Name());
        EXPECT_TRUE(item->IsActiveSelf());
    }
    EXPECT_THAT(domains, ElementsAre("@gmail.com", "@outlook.com"));

    const auto state = [&](const std::string& text) {
        Type(window.m_eMailInput, text);
        PumpFrames(1);
        return std::pair(window.m_Grid->IsActiveSelf(), window.m_eMailNextBtn->Interactable());
    };
    EXPECT_EQ(state(""), std::pair(false, false));
    EXPECT_EQ(state("lin.tao"), std::pair(true, false));
    EXPECT_EQ(state("lin.tao@nimbus"), std::pair(false, false));
    state("lin.tao");
    window.m_Grid->Children()[1]->GetComponent<NBButton>()->onClickFunc();
    PumpFrames(1);
    EXPECT_EQ(window.m_eMailInput->GetText(), "lin.tao@outlook.com");
    EXPECT_FALSE(window.m_Grid->IsActiveSelf());
    EXPECT_TRUE(window.m_eMailNextBtn->Interactable());
}

TEST_F(EntryWindow, TheRegistrationCheckLeadsToTheLoginOrTheRegistration) {
    Registered("lin.tao@nimbus.test", "pw7Kq3m");
    MWAccountEnterUI& mail = OpenEntry(MWLoginType::kMail);
    Type(mail.m_eMailInput, "lin.tao@nimbus.test");
    Click(mail.m_eMailNextBtn);
    ASSERT_TRUE(Pump([] { return IsOpen(&UIManager::eMWLogin); }));
    EXPECT_THAT(OpenViews(), ElementsAre("login"));
    EXPECT_EQ(Model().accEnterData.mailNum, "lin.tao@nimbus.test");

    MWAccountEnterUI& phone = OpenEntry(MWLoginType::kPhone);
    Type(phone.m_phoneInput, "13912345678");
    Click(phone.m_phoneNextBtn);
    ASSERT_TRUE(Pump([] { return IsOpen(&UIManager::eMWRegister); }));
    EXPECT_THAT(OpenViews(), ElementsAre("login", "register"));
    EXPECT_EQ(Model().accEnterData.phoneNum, "13912345678");
    EXPECT_THAT(accounts.Pages(), ElementsAre("register_new", "checkEmail", "checkPhone"));
    EXPECT_THAT(Flowed(), IsEmpty());
}

TEST_F(EntryWindow, AServerErrorShowsItsMessageAndATransferErrorShowsTwiceAndTheWindowStays) {
    accounts.AnswerWith("checkPhone", "2", "号码格式错误");
    MWAccountEnterUI& window = OpenEntry(MWLoginType::kPhone);
    Type(window.m_phoneInput, "13912345678");
    Click(window.m_phoneNextBtn);
    EXPECT_THAT(Tips(), ElementsAre("号码格式错误"));
    EXPECT_THAT(OpenViews(), ElementsAre("entry"));
    EXPECT_EQ(window.m_phoneInput->GetText(), "13912345678");
    // The number is kept for the next windows even so.
    EXPECT_EQ(Model().accEnterData.phoneNum, "13912345678");

    accounts.FailWith("checkPhone", Failure::Transport);
    Click(window.m_phoneNextBtn);
    const std::vector<std::string> tips = Tips();
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_NE(tips[0], "");
    EXPECT_EQ(tips[1], "error: " + tips[0]);
    EXPECT_THAT(OpenViews(), ElementsAre("entry"));
}

TEST_F(EntryWindow, ReturnAndCloseBothLeadBackToTheLoginTypes) {
    for (const auto button : {&MWAccountEnterUI::m_returnBtn, &MWAccountEnterUI::m_closeBtn}) {
        MWAccountEnterUI& window = OpenEntry(MWLoginType::kMail);
        Click(window.*button);
        EXPECT_THAT(OpenViews(), ElementsAre("type"));
        NBWindowManager::instance().Close(*UIManager::instance().eMWLoginType);
    }
    EXPECT_THAT(accounts.Pages(), IsEmpty());
}

/// The bind window, over a visitor who is logged in where the test says.
class BindWindow : public CentreWindows {
protected:
    void VisitorLoggedIn() { LoggedIn(); }

    MWBindUI& OpenBind(const std::string& email, const std::string& password) {
        MWBindUI& window = Open<MWBindUI>(&UIManager::eMWBind);
        Type(window.m_eMailInput, email);
        Type(window.m_PWInput, password);
        return window;
    }
};

TEST_F(BindWindow, AFreeAddressIsBoundToTheVisitorAndBecomesTheCurrentRecord) {
    VisitorLoggedIn();
    const std::string token = Model().userCenter.token;
    MWBindUI& window = OpenBind("bind.ruo@nimbus.test", "pw4Lm9x");
    Click(window.m_BindBtn);
    EXPECT_THAT(Tips(), ElementsAre("绑定成功"));
    EXPECT_THAT(accounts.Pages(), ElementsAre("token_new", "checkEmail", "bind"));
    EXPECT_EQ(accounts.PasswordOf("bind.ruo@nimbus.test"), "pw4Lm9x");
    EXPECT_THAT(OpenViews(), IsEmpty());
    const std::shared_ptr<MWLoginInfo> current = Model().userCenter.curLoginInfo;
    ASSERT_TRUE(current);
    EXPECT_EQ(current->account, "bind.ruo@nimbus.test");
    EXPECT_EQ(current->loginType, MWLoginType::kMail);
    EXPECT_EQ(current->pwType, MWPasswordType::kPassword);
    EXPECT_EQ(current->password, "pw4Lm9x");
    // The token stays, and the visitor's own record stays in the history before the bound one.
    EXPECT_EQ(Model().userCenter.token, token);
    std::vector<std::string> stored;
    for (const auto& [account, record] : Model().loginHistory.history) {
        stored.push_back(account);
    }
    EXPECT_THAT(stored, ElementsAre(MartenPlatform::GetEncoding(), "bind.ruo@nimbus.test"));
    EXPECT_FALSE(Leaked("pw4Lm9x"));
}

TEST_F(BindWindow, ARegisteredAddressOnlyShowsItsTextAndEveryOpeningEmptiesTheFields) {
    Registered("taken.he@nimbus.test", "pw2Zt8q");
    VisitorLoggedIn();
    auto* loaded = dynamic_cast<MWBindUI*>(UIManager::instance().eMWBind->viewWindow());
    ASSERT_NE(loaded, nullptr);
    loaded->m_PWInput->masked = false;
    MWBindUI& window = OpenBind("taken.he@nimbus.test", "pw6Nd1s");
    // The password never shows as typed, whatever the layout said.
    EXPECT_TRUE(window.m_PWInput->masked);
    Click(window.m_BindBtn);
    EXPECT_THAT(Tips(), ElementsAre("该邮箱已注册"));
    EXPECT_THAT(accounts.Pages(), ElementsAre("register_new", "token_new", "checkEmail"));
    EXPECT_THAT(OpenViews(), ElementsAre("bind"));
    EXPECT_EQ(Model().userCenter.curLoginInfo->loginType, MWLoginType::kVisitor);

    Click(window.m_CloseBtn);
    EXPECT_THAT(OpenViews(), IsEmpty());
    Open<MWBindUI>(&UIManager::eMWBind);
    EXPECT_EQ(window.m_eMailInput->GetText(), "");
    EXPECT_EQ(window.m_PWInput->GetText(), "");
}

TEST_F(BindWindow, WithoutACurrentRecordNothingIsBound) {
    MWBindUI& window = OpenBind("nobody.xu@nimbus.test", "pw3Rv7k");
    Click(window.m_BindBtn);
    ASSERT_TRUE(Pump([&] { return accounts.Pages().size() == 1; }));
    PumpFrames(20);
    EXPECT_THAT(accounts.Pages(), ElementsAre("checkEmail"));
    EXPECT_FALSE(accounts.IsRegistered("nobody.xu@nimbus.test"));
    EXPECT_THAT(Flowed(), IsEmpty());
}

TEST_F(BindWindow, ARefusedBindingAndATransferErrorShowTheirTipsAndTheWindowStays) {
    VisitorLoggedIn();
    accounts.AnswerWith("bind", "2", "绑定次数过多");
    MWBindUI& window = OpenBind("late.gu@nimbus.test", "pw8Hc5w");
    Click(window.m_BindBtn);
    EXPECT_THAT(Tips(), ElementsAre("绑定次数过多"));
    EXPECT_THAT(OpenViews(), ElementsAre("bind"));
    EXPECT_EQ(Model().userCenter.curLoginInfo->loginType, MWLoginType::kVisitor);

    accounts.FailWith("bind", Failure::Transport);
    Click(window.m_BindBtn);
    const std::vector<std::string> tips = Tips();
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[1], "error: " + tips[0]);
    EXPECT_THAT(OpenViews(), ElementsAre("bind"));
    // The check before the binding shows a server error of its own.
    accounts.AnswerNormally("bind");
    accounts.AnswerWith("checkEmail", "2", "邮箱格式不支持");
    Click(window.m_BindBtn);
    EXPECT_THAT(Tips(), ElementsAre("邮箱格式不支持"));
    EXPECT_THAT(OpenViews(), ElementsAre("bind"));
    EXPECT_FALSE(accounts.IsRegistered("late.gu@nimbus.test"));
}

TEST_F(BindWindow, TheRegisterButtonLeadsToTheEntryInMailMode) {
    MWBindUI& window = OpenBind("", "");
    Click(window.m_MailRegisterBtn);
    PumpFrames(1);
    EXPECT_THAT(OpenViews(), ElementsAre("entry"));
    EXPECT_EQ(Model().loginTypeData.CurLoginType(), MWLoginType::kMail);
    const auto* entry = dynamic_cast<MWAccountEnterUI*>(UIManager::instance().eMWAccountEnter->LoadedWindow());
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->mail->IsActiveSelf());
    EXPECT_FALSE(entry->phone->IsActiveSelf());
}

} // namespace
} // namespace Nimbus
