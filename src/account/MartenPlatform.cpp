/*
 * Takes a login from the stored history, a visitor request or Facebook to a result in the user
 * centre and at the SDK bridge. Login loads the history, then opens a window, reuses a stored
 * token or sends a request whose reply comes back to OnWebLogin. A successful login sets the
 * token, then the record, and only then reports through OnLogin, since OnLogin itself stores
 * nothing. The quiet visitor login leaves the user centre alone and speaks to the bridge directly.
 */
#include "account/MartenPlatform.h"

#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformService.h"
#include "base/Numbers.h"
#include "config/StatisticsSteps.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/PlatformSdkManager.h"
#include "story/plot/PopupHelper.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

#include <nlohmann/json.hpp>

namespace Nimbus {

namespace {

using Status = MartenPlatform::MWStatusCode;

MartenPlatformModel& Model() {
    return MartenPlatformModel::instance();
}

/// Opens or closes one of the account windows, when the UI has made its view.
void OpenView(UIViewPtr UIManager::* view, Value data = {}) {
    // The member pointer is followed at each call, so a view made later is found, and one that is
    // not made yet is skipped without a message.
    if (const UIViewPtr& made = UIManager::instance().*view) {
        NBWindowManager::instance().Open(*made, std::move(data));
    }
}

void CloseView(UIViewPtr UIManager::* view) {
    if (const UIViewPtr& made = UIManager::instance().*view) {
        NBWindowManager::instance().Close(*made);
    }
}

// May return null after logging it, so callers test the result. Code for which a missing bridge is
// no error asks PlatformHelp instead.
PlatformSdkManager* Bridge() {
    PlatformSdkManager* bridge = PlatformHelp::SdkManager();
    if (!bridge) {
        Log::Write(LogLevel::ERROR, "The account platform has no SDK bridge to report to");
    }
    return bridge;
}

} // namespace

MartenPlatform& MartenPlatform::Instance() {
    // Made on the first call and kept until the program ends, so web callbacks can reach it
    // through Instance() without capturing `this`.
    static MartenPlatform platform;
    return platform;
}

void MartenPlatform::Login() {
    CoroutineManager::StartCoroutine(LoadXmlAndLogin());
}

void MartenPlatform::SwitchAcc() {
    CoroutineManager::StartCoroutine(LoadXmlAndSwitch());
}

Routine MartenPlatform::LoadXmlAndLogin() {
    co_await Model().loginHistory.LoadXML();
    const std::shared_ptr<MWLoginInfo> last = Model().loginHistory.GetLastUser();
    // The welcome window gets false here, before any login, and true once a login has succeeded.
    OpenView(&UIManager::eMWWelcomeUI, false);
    if (!last) {
        OpenView(&UIManager::eMWLoginType, false);
    } else if (last->loginStatus == MWLoginStatus::kExit) {
        // The last user logged out, so the player picks an account instead of being logged in
        // again.
        OpenView(&UIManager::eMWChangeACC, false);
    } else {
        LoginLastUser(*last);
    }
}

void MartenPlatform::LoginLastUser(const MWLoginInfo& last) {
    MWUserCenter& userCenter = Model().userCenter;
    // Tested before the login status: a token record logs in whatever its status, apart from
    // kExit, which LoadXmlAndLogin has already turned away.
    if (last.pwType == MWPasswordType::kVerification) {
        // The stored password is a token, which the login server checks; no request is needed.
        const std::string token = last.password;
        const std::string uid = last.uid;
        userCenter.SetToken(token);
        // The user centre gets its own copy, not the history's object.
        userCenter.Login(std::make_shared<MWLoginInfo>(last));
        OnLogin(Status::kSuccess, token, uid);
        OpenView(&UIManager::eMWWelcomeUI, true);
        return;
    }
    // Any other record needs the status kLogin; otherwise no request is sent and the bridge gets
    // no result.
    if (last.loginStatus != MWLoginStatus::kLogin) {
        return;
    }
    switch (last.loginType) {
    case MWLoginType::kVisitor:
        // The stored account and password play no part here: a visitor is known by the device id
        // alone.
        MartenPlatformService::instance().SendLogin_Visitor(
            MWVisitorLogin(GetEncoding(), GetGameId()),
            [](const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
                Instance().LoginVisitor_WebCall(error, reply);
            },
            true);
        break;
    case MWLoginType::kPhone:
    case MWLoginType::kMail:
        // The empty code makes this a password login.
        MartenPlatformService::instance().SendLogin_User(
            MWUserLogin(last.account, last.password, "", GetGameId(), last.loginType),
            [](const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
                Instance().LoginUser_WebCall(error, reply);
            });
        break;
    case MWLoginType::kFb:
        // This only starts the login; OnFacebookLogin handles its result.
        if (PlatformSdkManager* bridge = PlatformHelp::SdkManager()) {
            bridge->FacebookLogin();
        }
        break;
    default:
        break;
    }
}

void MartenPlatform::LoginVisitor_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
    OnWebLogin(error, reply);
}

void MartenPlatform::LoginUser_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
    OnWebLogin(error, reply);
}

void MartenPlatform::OnWebLogin(const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
    // The request has shown a transfer error already.
    const auto login = std::dynamic_pointer_cast<MWWebResponse_Login>(reply);
    // The cast also gives null for a missing reply or one of another class, so `login` can be used
    // below.
    if (!error.empty() || !login) {
        return;
    }
    if (!login->loginSuccess) {
        // The reply has already chosen this text: status "2" keeps the server's message, status
        // "1" with "fail" gives the login failure text, and a "0" without a token gives the
        // generic error.
        PopTip(login->msg);
        OnLogin(Status::kFail, "", "");
        return;
    }
    Model().userCenter.SetToken(login->token);
    Model().userCenter.Login(login->loginInfo);
    OnLogin(Status::kSuccess, login->token, login->accountid);
    OpenView(&UIManager::eMWWelcomeUI, true);
    // A reply without "is_new" reads as 0 and so counts as an existing account.
    if (login->isNew == 1) {
        ReportRegistration(login->accountid);
    }
}

Routine MartenPlatform::LoadXmlAndSwitch() {
    co_await Model().loginHistory.LoadXML();
    OpenView(&UIManager::eMWChangeACC);
}

void MartenPlatform::Exit() {
    // The account ends and its windows close even when there is no bridge to tell.
    Model().userCenter.Exit();
    CloseView(&UIManager::eMWAccCenter);
    CloseView(&UIManager::eMWWelcomeUI);
    if (PlatformSdkManager* bridge = Bridge()) {
        bridge->OnExit();
    }
}

void MartenPlatform::SetServerName(const std::string& serverName) {
    Model().userCenter.SetServerName(serverName);
    CloseView(&UIManager::eMWWelcomeUI);
}

bool MartenPlatform::IsLogining() const {
    return Model().userCenter.bLogining;
}

void MartenPlatform::ShowAccMgr(bool show) {
    MartenPlatformSignal::ShowAccMgr().Dispatch({show});
}

void MartenPlatform::OnLogin(MWStatusCode status, const std::string& token, const std::string& uid) {
    // Only a failure touches the user centre here; on a success the caller must have set the token
    // and the record already.
    if (status != Status::kSuccess) {
        Model().userCenter.LoginFail();
    }
    if (PlatformSdkManager* bridge = Bridge()) {
        // Uid "42" goes out as "42_android". A failure passes an empty uid, so the bridge gets
        // just the suffix, with false and an empty token.
        bridge->OnLogin(status == Status::kSuccess, uid + UidSuffix, token, SDK_QUARTO);
    }
}

void MartenPlatform::OnFacebookLogin(const std::string& status, const std::string& /*sdkType*/,
                                     const std::string& account, const std::string& uid, const std::string& token) {
    const std::optional<std::int32_t> code = ParseNumber<std::int32_t>(status);
    if (!code) {
        Log::Write(LogLevel::WARN, "A Facebook login result without a numeric status fails");
    }
    // An empty optional is unequal to 0, so an unreadable status fails like any other code: "0"
    // goes on, "3" and "abc" do not.
    if (code != 0) {
        OnLogin(Status::kFail, "", "");
        return;
    }
    // Marked kPassword rather than kVerification: a stored record of this kind makes LoginLastUser
    // start a new Facebook login instead of reusing the token.
    const auto record = std::make_shared<MWLoginInfo>(account, MWLoginType::kFb, MWLoginStatus::kLogin,
                                                      MWPasswordType::kPassword, token, "", uid);
    Model().userCenter.SetToken(token);
    Model().userCenter.Login(record);
    OnLogin(Status::kSuccess, token, uid);
    // Login may have opened either of these two windows, so both are closed.
    CloseView(&UIManager::eMWLoginType);
    CloseView(&UIManager::eMWChangeACC);
    OpenView(&UIManager::eMWWelcomeUI, true);
}

void MartenPlatform::QuietVisitorLogin() {
    MartenPlatformService::instance().SendLogin_Visitor(
        MWVisitorLogin(GetEncoding(), GetGameId()),
        [](const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
            Instance().QuietVisitorLoginCallBack(error, reply);
        },
        false);
}

void MartenPlatform::QuietVisitorLoginCallBack(const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
    const auto login = std::dynamic_pointer_cast<MWWebResponse_VisitorLogin>(reply);
    PlatformSdkManager* bridge = Bridge();
    // Past this point either `error` is set or `login` is not null, which the uses of `login`
    // below rely on.
    if (error.empty() && !login) {
        return;
    }
    if (error.empty() && login->loginSuccess) {
        if (bridge) {
            // The token is the uid too, with no suffix.
            bridge->OnLogin(true, login->token, login->token, SDK_QUARTO);
            bridge->onSdkLoginInfo(nlohmann::ordered_json{{"sdkType", "1"}, {"account", ""}, {"server", ""}}.dump());
        }
        // Stands outside the bridge test because ReportRegistration still reports its step without
        // a bridge.
        if (login->isNew == 1) {
            ReportRegistration(login->accountid);
        }
        return;
    }
    // Unlike OnWebLogin, this callback shows a transfer error itself.
    PopTip(error.empty() ? login->msg : error);
    if (bridge) {
        // Goes past OnLogin, so LoginFail is not called, the uid stays empty without a suffix and
        // the login type is 0.
        bridge->OnLogin(false, "", "", 0);
    }
}

void MartenPlatform::ReportRegistration(const std::string& accountId) {
    if (PlatformSdkManager* bridge = Bridge()) {
        const PlatformSdkManager::Dictionary fields = {
            {"mac", PlatformHelp::Identifier()},
            {"client_type", PlatformHelp::DeviceModel()},
            {"accountid", accountId},
            {"serverid", "0"},
            {"channel", bridge->GetChannelID()},
            {"client_version", std::to_string(bridge->GetClientVer())},
        };
        bridge->mrStatistics("Register", fields, false);
    }
    // Sent with or without a bridge; only the "Register" record above needs the bridge's channel
    // and version.
    ReportStep(ERegisterProcessSts::RegistSuccess, 0);
}

std::string MartenPlatform::GetEncoding() {
    // Without a bridge the device id is empty, while the game id and application key below fall
    // back to the fixed keys.
    PlatformSdkManager* bridge = PlatformHelp::SdkManager();
    return bridge ? bridge->GetMac() : std::string();
}

std::string MartenPlatform::GetGameId() {
    PlatformSdkManager* bridge = PlatformHelp::SdkManager();
    return bridge ? bridge->GetGameId() : PlatformSdkManager::Keys().gameId;
}

std::string MartenPlatform::GetAppKey() {
    PlatformSdkManager* bridge = PlatformHelp::SdkManager();
    return bridge ? bridge->GetAppKey() : PlatformSdkManager::Keys().appKey;
}

void MartenPlatform::PopTip(const std::string& text) {
    PopupHelper::FloatWord(text);
}

} // namespace Nimbus
