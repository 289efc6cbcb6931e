#pragma once

#include "account/MWLoginHistory.h"
#include "config/Keys.h"
#include "config/PlatformConfig.h"
#include "framework/log/Log.h"
#include "login/LoginData.h"
#include "login/LoginFacade.h"
#include "login/LoginWords.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/PlatformSdkManager.h"
#include "net/GameClient.h"
#include "platform/core/Folders.h"
#include "sandbox/server/AccountPlatformServer.h"
#include "sandbox/server/LoginServer.h"
#include "tables/records/TextTables.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/tables/TestTables.h"

namespace Nimbus {

/// The login, game and account-platform stand-ins on free loopback ports, the sample keys, the base SDK bridge and
/// the login module started as the boot starts it. The login server lets a type-700 login in only with a token the
/// account platform issued.
class AccountRoad : public LoginTest {
protected:
    AccountRoad() : stand(game.Port()) {
        stand.AddTo(login, game);
        stand.CheckPlatformTokens([this](const std::string& token) { return accounts.IsIssued(token); });
        login.Start();
        game.Start();
        PlatformConfig& config = PlatformConfig::instance();
        config.LoginHost = "127.0.0.1:" + std::to_string(login.Port());
        config.WebHost = accounts.Address();
        config.ServerType = 0;
        PlatformSdkManager::SetKeys({keys.accountAppKey, keys.accountGameId, keys.logBody});
        LoginWords::Set({keys.developerPassword, keys.accountWord});
        MWLoginHistory::SetKey(keys.accountHistoryKey);
        Log::Init(Folders::Writable(), "", Log::defaultLogSystem, 1, 1, LogLevel::DEBUG, eConsole);
        EngineLog::Subscribe({&m_listener, [this](const std::string& message, const std::string&, LogKind) {
                                  const std::lock_guard lock(m_linesMutex);
                                  m_clientLines.push_back(message);
                              }});
        PlatformHelp::Init();
        Step(3);
        // The sample start level's "Log" object is not here.
        TakeErrors();
        facade->Startup();
        tables.Add(CfgString{.ID = 446000, .Content = "注册失败"}, CfgString{.ID = 446004, .Content = "登录失败"},
                   CfgString{.ID = 446005, .Content = "网络错误"});
    }

    ~AccountRoad() override {
        PlatformSdkManager::SetKeys({});
        LoginWords::Set({});
        MWLoginHistory::SetKey("");
    }

    /// The client log's lines so far, and forgets them.
    std::vector<std::string> ClientLines() {
        const std::lock_guard lock(m_linesMutex);
        return std::exchange(m_clientLines, {});
    }

    /// Pumps until the game server has finished the login, asking for the role once it has let the account in. The
    /// login step of an earlier login is forgotten first: no reply is handled before the first pump.
    [[nodiscard]] bool PumpToTheGame() {
        data.SetLoginStep(0);
        const int checkedBefore = stand.CheckedEntries();
        bool asked = false;
        const bool entered = Pump([&] {
            if (!asked && stand.CheckedEntries() > checkedBefore) {
                asked = true;
                GameClient::SendReqRole();
            }
            return data.LoginStep() == 3;
        });
        return entered;
    }

    /// The fields of the login server's messages of that command, in order.
    std::vector<std::vector<std::string>> MessagesOf(const std::string& command) const {
        std::vector<std::vector<std::string>> found;
        for (const std::vector<std::string>& message : stand.Messages()) {
            if (message.front() == command) {
                found.emplace_back(message.begin() + 1, message.end());
            }
        }
        return found;
    }

    const Keys keys = Keys::Read(NIMBUS_SAMPLE_CONTENT);
    Sandbox::PacketServer login{"login"};
    Sandbox::PacketServer game{"game"};
    Sandbox::LoginServer stand;
    Sandbox::AccountPlatformServer accounts;
    TestTables tables;
    std::shared_ptr<LoginFacade> facade = NBFacade::Create<LoginFacade>();
    LoginData& data = *LoginModel::instance().loginData;

private:
    Shared m_listener;
    std::mutex m_linesMutex;
    std::vector<std::string> m_clientLines;
};

} // namespace Nimbus
