#include "account/LoginMartenTest.h"

#include "account/MartenPlatform.h"
#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformService.h"
#include "config/PlatformConfig.h"
#include "config/StatisticsSteps.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "login/EnterGameCommand.h"
#include "login/LoginData.h"
#include "login/LoginService.h"
#include "login/LoginWords.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/PlatformSdkManager.h"

namespace Nimbus {

namespace {

const std::string& DeveloperPassword() {
    return LoginWords::Get().developerPassword;
}

std::string GameId() {
    return MartenPlatform::GetGameId();
}

} // namespace

LoginMartenTest& LoginMartenTest::instance() {
    static LoginMartenTest login;
    return login;
}

void LoginMartenTest::LoginTest(const std::string& accountName) {
    m_accountName = accountName;
    if (DeveloperPassword().empty()) {
        Log::Write(LogLevel::ERROR, "The developer login is off: its password is not set");
        return;
    }
    MartenPlatformService::instance().SendIsMailRegist(
        MWMailIsRegist(accountName, GameId()),
        [accountName](const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
            instance().IsMailRegWebCall(accountName, error, reply);
        });
}

void LoginMartenTest::SendUserLogin(const std::string& accountName) {
    MartenPlatformService::instance().SendLogin_User(
        MWUserLogin(accountName, DeveloperPassword(), "", GameId(), MWLoginType::kMail),
        [](const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
            instance().Login_WebCall(error, reply);
        });
}

void LoginMartenTest::IsMailRegWebCall(const std::string& accountName, const std::string& error,
                                       const std::shared_ptr<MWWebResponse>& reply) {
    if (!error.empty()) {
        MartenPlatform::PopTip("error: " + error);
        return;
    }
    const auto answer = std::dynamic_pointer_cast<MWWebResponse_MailIsRegist>(reply);
    if (!answer) {
        return;
    }
    if (answer->IsRegist()) {
        SendUserLogin(accountName);
    } else if (answer->IsUnRegist()) {
        MartenPlatformService::instance().SendUserRegist(
            MWUserRegist(accountName, DeveloperPassword(), GameId(), MWLoginType::kMail),
            [accountName](const std::string& registError, const std::shared_ptr<MWWebResponse>& registReply) {
                instance().WebCall_Regist(accountName, registError, registReply);
            });
    }
}

void LoginMartenTest::WebCall_Regist(const std::string& accountName, const std::string& /*error*/,
                                     const std::shared_ptr<MWWebResponse>& reply) {
    // A transfer error, which the service has shown, comes without a reply.
    const auto answer = std::dynamic_pointer_cast<MWWebResponse_UserRegist>(reply);
    if (!answer) {
        return;
    }
    if (!answer->bSucc) {
        MartenPlatform::PopTip(answer->msg);
        ReportStep(ERegisterProcessSts::RegistFail, 0);
        return;
    }
    Log::Write(LogLevel::INFO, "web注册成功");
    SendUserLogin(accountName);
    ReportStep(ERegisterProcessSts::RegistSuccess, 0);
    LoginService::instance().SendRegistrationRecord(answer->accountid);
}

void LoginMartenTest::Login_WebCall(const std::string& /*error*/, const std::shared_ptr<MWWebResponse>& reply) {
    const auto answer = std::dynamic_pointer_cast<MWWebResponse_UserLogin>(reply);
    if (!answer) {
        return;
    }
    if (!answer->loginSuccess) {
        MartenPlatform::PopTip(answer->msg);
        return;
    }
    if (!answer->loginInfo) {
        Log::Write(LogLevel::ERROR, "The developer login's reply has no login record");
        return;
    }
    MWUserCenter& userCenter = MartenPlatformModel::instance().userCenter;
    userCenter.SetToken(answer->token);
    userCenter.Login(answer->loginInfo);
    CoroutineManager::StartCoroutine(SendLogin(answer->loginInfo->account, answer->loginInfo->password, answer->token));
}

Routine LoginMartenTest::SendLogin(std::string account, std::string password, std::string token) {
    co_await NextFrame();
    const LoginData& data = *LoginModel::instance().loginData;
    const std::optional<std::string> serverName = data.GetShowServerName();
    const std::optional<std::string> showName = data.GetShowServerShowName();
    if (serverName && showName) {
        AccountInfo& current = *data.userInfo();
        current.ServerShowName = *showName;
        current.ServerName = *serverName;
        current.AccountName = account;
        current.MissionWord = password;
    }
    const std::string server = serverName.value_or("");
    const std::optional<std::pair<std::string, int>> host = SplitLoginHost(PlatformConfig::instance().LoginHost);
    if (host) {
        LoginService::instance().ConnectLoginSocket(
            host->first, host->second, Action([token, server] {
                LoginService::instance().SendLogin_Sdk(token, token, DeveloperLoginType, server);
            }),
            Delegate<void(int, std::string)>([](int code, std::string text) {
                Log::Write(LogLevel::WARN, "The developer login cannot reach the login server: {0} {1}", code, text);
            }));
    } else {
        Log::Write(LogLevel::WARN, "The developer login cannot reach the login server: LoginHost is not an address");
    }
    if (PlatformSdkManager* bridge = PlatformHelp::SdkManager()) {
        bridge->OnLogin(true, token, token, DeveloperLoginType);
    } else {
        Log::Write(LogLevel::ERROR, "The developer login has no SDK bridge to report to");
    }
    ReportStep(ERegisterProcessSts::ClickEnterGame, 0);
}

} // namespace Nimbus
