#include "account/windows/MWAccCenterUI.h"
#include "account/windows/MWAccountEnterUI.h"
#include "account/windows/MWChangeAccUI.h"
#include "account/windows/MWLoginTypeUI.h"
#include "account/windows/MWRegisterUI.h"
#include "account/windows/MWWelcomeUI.h"
#include "config/PlatformConfig.h"
#include "login/LoginSignal.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/PlatformSdkManager.h"
#include "tests/account/centre/CentreWindows.h"
#include "ui/content/waiting/Registration.h"
#include "ui/framework/controls/NBToggle.h"

#include <pugixml.hpp>

namespace Nimbus {
namespace {

using Failure = Sandbox::AccountPlatformServer::Failure;
using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char Mail[] = "lin.yue@nimbus.test";
constexpr char Password[] = "Qe7kW2rx";
constexpr char ServerShown[] = "区服2";
constexpr char Server[] = "s2";
constexpr char NetworkError[] = "网络错误";

/// One way of making a page fail, and the tips that a window then shows.
struct PageFailure {
    std::function<void(Sandbox::AccountPlatformServer&, const std::string&)> fail;
    std::vector<testing::Matcher<std::string>> tips;
};

void Transport(Sandbox::AccountPlatformServer& stand, const std::string& page) {
    stand.FailWith(page, Failure::Transport);
}

void Garbled(Sandbox::AccountPlatformServer& stand, const std::string& page) {
    stand.FailWith(page, Failure::Garbled);
}

void NoData(Sandbox::AccountPlatformServer& stand, const std::string& page) {
    stand.FailWith(page, Failure::NoData);
}

/// Status "2" keeps the server's own message.
void Refused(Sandbox::AccountPlatformServer& stand, const std::string& page) {
    stand.AnswerWith(page, "2", "请稍后再试 " + page);
}

testing::Matcher<std::string> TransferError(const std::string& prefix, const std::string& page) {
    return AllOf(StartsWith(prefix + "HTTP 503"), HasSubstr("/interface/guanwang/" + page + ".php"));
}

/// A login page's failures, where the windows add nothing to what the request shows.
std::vector<PageFailure> LoginFailures() {
    return {{&Transport, {TransferError("", "token_new")}},
            {&Garbled, {NetworkError}},
            {&Refused, {"请稍后再试 token_new"}},
            {&NoData, {NetworkError}}};
}

/// The e-mail registration from the login types to the game, against the stand-ins, over three starts of the
/// account platform, each on what the one before left in the history file.
class RegistrationChain : public CentreWindows {
protected:
    RegistrationChain() {
        // Entering the game shows the wait window.
        RegisterWaitComponents();
        m_sdkType = std::exchange(PlatformConfig::instance().SDK_TYPE, SDKType::SDK_QUARTO);
    }

    ~RegistrationChain() override { PlatformConfig::instance().SDK_TYPE = m_sdkType; }

    /// The open window of the view, once a frame has started it.
    template <class Window>
    Window& Shown(View view) {
        PumpFrames(1);
        if (!IsOpen(view)) {
            throw std::logic_error("The window is not open");
        }
        auto* window = dynamic_cast<Window*>((UIManager::instance().*view)->LoadedWindow());
        if (!window) {
            throw std::logic_error("The view holds no window of that kind");
        }
        return *window;
    }

    static const Value& DataOf(View view) { return (UIManager::instance().*view)->LoadedWindow()->data(); }

    /// A start of the client: the account platform has only what the history file holds.
    void Restart() {
        NBWindowManager::instance().CloseAll(false);
        MartenPlatformModel::DestroyInstance();
        MartenPlatformService::DestroyInstance();
        SdkLoginHost::Get().sdkData().Exit();
        PlatformHelp::SdkManager()->LoginSdk();
    }

    /// Each failure of the page, once, shows its tips and leaves the window where it was; then the page is healed.
    void SeeFailures(const std::string& page, const std::vector<PageFailure>& failures,
                     const std::function<void()>& press, View stays) {
        for (const PageFailure& failure : failures) {
            failure.fail(accounts, page);
            press();
            EXPECT_THAT(Tips(), ElementsAreArray(failure.tips)) << page;
            EXPECT_TRUE(IsOpen(stays)) << page;
            accounts.AnswerNormally(page);
            // A login whose reply never came keeps its cooldown; the player waits it out.
            MartenPlatformService::instance().loginWaiter.Clear();
        }
        TakeErrors();
    }

    /// Enters the game with what the bridge holds, as the login window does, and hands the accepted server to the
    /// bridge, as the login service does there. The login server must have heard the account platform's token.
    void EnterTheGame() {
        const SDKData& sdk = Sdk();
        ASSERT_TRUE(sdk.IsLogining());
        LoginSignal().enterGamge().Dispatch({true, ServerShown, Server, sdk.UID(), sdk.Password(), sdk.CmdType()});
        ASSERT_TRUE(PumpToTheGame());
        const std::string& token = Model().userCenter.token;
        ASSERT_FALSE(stand.Logins().empty());
        EXPECT_EQ(stand.Logins().back(), std::pair(sdk.UID(), token));
        EXPECT_TRUE(accounts.IsIssued(token));
        PlatformHelp::SdkManager()->OnLoginAccServerSuccess(Server, "");
        EXPECT_FALSE(IsOpen(&UIManager::eMWWelcomeUI));
    }

    /// The history file's records as "account type status password-type server uid", in order.
    static std::vector<std::string> StoredRecords() {
        pugi::xml_document file;
        EXPECT_TRUE(file.load_file(MWLoginHistory::Path().c_str()));
        std::vector<std::string> records;
        for (const pugi::xml_node& player : file.child("players").children("player")) {
            std::string record;
            for (const char* name : {"ACC", "MWLoginType", "MWLoginStatus", "MWPasswordType", "ServerName", "UID"}) {
                record += (record.empty() ? "" : " ") + std::string(player.attribute(name).value());
            }
            records.push_back(record);
        }
        return records;
    }

    QuartoPlatform::Wiring quarto{MartenPlatform::Instance()};

private:
    SDKType m_sdkType{};
};

TEST_F(RegistrationChain, RegistersByMailEntersLogsInAgainAndChangesAccountAmongTheStoredOnes) {
    // The first start: nothing is stored, so the login types are offered, and the visitor login fails every way.
    Restart();
    ASSERT_TRUE(Pump([] { return IsOpen(&UIManager::eMWLoginType); }));
    auto& types = Shown<MWLoginTypeUI>(&UIManager::eMWLoginType);
    SeeFailures("token_new", LoginFailures(), [&] { Click(types.m_RapidBtn); }, &UIManager::eMWLoginType);
    EXPECT_FALSE(Sdk().IsLogining());
    EXPECT_EQ(Model().loginHistory.GetHistoryCount(), 0u);
    Click(types.m_MailBtn);

    auto& entry = Shown<MWAccountEnterUI>(&UIManager::eMWAccountEnter);
    Type(entry.m_eMailInput, Mail);
    PumpFrames(1);
    ASSERT_TRUE(entry.m_eMailNextBtn->Interactable());
    // The entry window adds "error: " to what the request shows.
    SeeFailures(
        "checkEmail",
        {{&Transport, {TransferError("", "checkEmail"), TransferError("error: ", "checkEmail")}},
         {&Garbled, {NetworkError, std::string("error: ") + NetworkError}},
         {&Refused, {"请稍后再试 checkEmail"}}},
        [&] { Click(entry.m_eMailNextBtn); }, &UIManager::eMWAccountEnter);
    Click(entry.m_eMailNextBtn);
    ASSERT_TRUE(Pump([] { return IsOpen(&UIManager::eMWRegister); }));
    EXPECT_FALSE(IsOpen(&UIManager::eMWAccountEnter));

    auto& registration = Shown<MWRegisterUI>(&UIManager::eMWRegister);
    Type(registration.m_VerMailInput, Password);
    registration.m_AgreeToggle->SetOn(true);
    PumpFrames(1);
    ASSERT_TRUE(registration.m_LoginBtn->Interactable());
    SeeFailures(
        "register_new",
        {{&Transport, {TransferError("", "register_new")}},
         {&Garbled, {NetworkError}},
         {&Refused, {"请稍后再试 register_new"}}},
        [&] { Click(registration.m_LoginBtn); }, &UIManager::eMWRegister);
    EXPECT_FALSE(accounts.IsRegistered(Mail));
    TakeSteps();
    Click(registration.m_LoginBtn);
    ASSERT_TRUE(Pump([] { return IsOpen(&UIManager::eMWWelcomeUI) && Sdk().IsLogining(); }));
    EXPECT_EQ(accounts.PasswordOf(Mail), Password);
    EXPECT_THAT(OpenViews(), ElementsAre("welcome"));
    EXPECT_TRUE(DataOf(&UIManager::eMWWelcomeUI).AsBool());
    // The registration reports itself once; the login after it finds the account no longer new.
    EXPECT_EQ(std::ranges::count(TakeSteps(), "R 9 0"), 1);
    // The registered account's login said it was new.
    EXPECT_THAT(accounts.NewFlags(), ElementsAre("1"));
    const std::string accountId = Model().userCenter.curLoginInfo->uid;
    ASSERT_FALSE(accountId.empty());
    EXPECT_EQ(Sdk().UID(), accountId + "_android");
    EnterTheGame();
    EXPECT_THAT(StoredRecords(), ElementsAre(std::string(Mail) + " 3 1 2 s2 " + accountId));

    // The second start logs the stored account in by itself, with its stored password and a new token.
    const std::string firstToken = Model().userCenter.token;
    Restart();
    ASSERT_TRUE(Pump([] { return Model().userCenter.bLogining; }));
    ASSERT_TRUE(Pump([] { return DataOf(&UIManager::eMWWelcomeUI).AsBool(); }));
    EXPECT_THAT(OpenViews(), ElementsAre("welcome"));
    EXPECT_NE(Model().userCenter.token, firstToken);
    EXPECT_EQ(Sdk().UID(), accountId + "_android");
    EXPECT_EQ(Sdk().Password(), Model().userCenter.token);
    EXPECT_TRUE(accounts.IsIssued(Sdk().Password()));
    // The first login's reply marked it no longer new.
    EXPECT_THAT(accounts.NewFlags(), ElementsAre("1", "0"));

    // Logging out from the account centre, whose password change fails every way first.
    auto& welcome = Shown<MWWelcomeUI>(&UIManager::eMWWelcomeUI);
    Click(welcome.userBtn);
    auto& centre = Shown<MWAccCenterUI>(&UIManager::eMWAccCenter);
    EXPECT_EQ(centre.m_AccountText->OriginalText(), Mail);
    Click(centre.m_SetPwBtn);
    Type(centre.m_PWInput, "Zr4mT8pq");
    SeeFailures(
        "setPass",
        {{&Transport, {TransferError("", "setPass"), TransferError("error:", "setPass")}},
         {&Garbled, {NetworkError, std::string("error:") + NetworkError}},
         {&Refused, {"请稍后再试 setPass"}}},
        [&] { Click(centre.m_NextBtn); }, &UIManager::eMWAccCenter);
    EXPECT_EQ(accounts.PasswordOf(Mail), Password);
    Click(centre.m_ExitBtn);
    EXPECT_THAT(OpenViews(), testing::IsEmpty());
    EXPECT_FALSE(Sdk().IsLogining());
    // The login stored the reply's record, which names no server until the game is entered again.
    EXPECT_THAT(StoredRecords(), ElementsAre(std::string(Mail) + " 3 2 2  " + accountId));

    // The third start offers the stored account. A visitor joins it through the login types, and logs out by
    // changing account, which lists both and keeps the choice of the window's first opening.
    Restart();
    ASSERT_TRUE(Pump([] { return IsOpen(&UIManager::eMWChangeACC); }));
    auto& change = Shown<MWChangeAccUI>(&UIManager::eMWChangeACC);
    EXPECT_EQ(change.m_UserName->OriginalText(), Mail);
    Click(change.m_ChangeUserBtn);
    Click(Shown<MWLoginTypeUI>(&UIManager::eMWLoginType).m_RapidBtn);
    ASSERT_TRUE(Pump([] { return Sdk().IsLogining(); }));
    Click(Shown<MWWelcomeUI>(&UIManager::eMWWelcomeUI).userBtn);
    Click(Shown<MWAccCenterUI>(&UIManager::eMWAccCenter).m_ChangeUserBtn);
    PumpFrames(1);
    EXPECT_THAT(OpenViews(), ElementsAre("change"));
    EXPECT_EQ(change.SelectedAccount(), Mail);

    // The e-mail account, chosen in the list after the visitor, logs in by its stored password after failing every
    // way.
    Click(change.m_DropDownBtn);
    change.m_Grid->Children().at(1)->GetComponent<NBButton>()->onClickFunc();
    EXPECT_EQ(change.m_UserName->OriginalText(), "游客");
    EXPECT_EQ(change.SelectedAccount(), MartenPlatform::GetEncoding());
    Click(change.m_DropDownBtn);
    change.m_Grid->Children().at(0)->GetComponent<NBButton>()->onClickFunc();
    EXPECT_EQ(change.SelectedAccount(), Mail);
    SeeFailures("token_new", LoginFailures(), [&] { Click(change.m_LoginBtn); }, &UIManager::eMWChangeACC);
    EXPECT_FALSE(Sdk().IsLogining());
    Click(change.m_LoginBtn);
    ASSERT_TRUE(Pump([] { return Sdk().IsLogining(); }));
    EXPECT_EQ(Model().userCenter.curLoginInfo->account, Mail);
    EXPECT_EQ(Sdk().UID(), accountId + "_android");
    EXPECT_THAT(OpenViews(), ElementsAre("welcome"));
    EnterTheGame();

    // Deleting the visitor's item, now first, removes the visitor's record and not the one chosen.
    PlatformHelp::SdkManager()->SwitchAccount();
    ASSERT_TRUE(Pump([] { return IsOpen(&UIManager::eMWChangeACC); }));
    ASSERT_EQ(change.m_Grid->Children().size(), 2u);
    change.m_Grid->Children().at(0)->FindChild("DropDownBtn")->GetComponent<NBButton>()->onClickFunc();
    PumpFrames(1);
    EXPECT_THAT(StoredRecords(), ElementsAre(std::string(Mail) + " 3 1 2 s2 " + accountId));
    EXPECT_EQ(change.SelectedAccount(), Mail);
    EXPECT_THAT(OpenViews(), ElementsAre("change"));
}

} // namespace
} // namespace Nimbus
