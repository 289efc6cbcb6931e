#pragma once

#include "framework/mvc/NBFacade.h"
#include "framework/singleton/Singleton.h"
#include "login/messages/AccountInfo.h"
#include "login/messages/ServerInfo.h"

#include <optional>

namespace Nimbus {

class TcpPeer;

/// The login state: the progress of the game login, the current account, the last complete server list and the SDK
/// login result. It lives as long as the login model and is never replaced. Main thread only.
class LoginData final : public Shared {
public:
    /// Where the current account is kept between runs. The entry word, and an account that equals it, live in the
    /// protected storage.
    static constexpr char SAVE_SERVER_SHOW_NAME[] = "SERVER_SHOW_NAME";
    static constexpr char SAVE_SERVER_NAME[] = "SERVER_NAME";
    static constexpr char SAVE_ACCOUNT_NAME[] = "ACCOUNT_NAME";
    static constexpr char SAVE_MISSION_WORD[] = "MISSION_WORD";

    /// 0 nothing started, 1 entering, 2 the game server has begun the login, 3 the login has finished.
    std::uint8_t LoginStep() const { return m_loginStep; }
    void SetLoginStep(std::uint8_t step) { m_loginStep = step; }
    bool bSwitchAccount() const { return m_bSwitchAccount; }
    void SetbSwitchAccount(bool value) { m_bSwitchAccount = value; }
    /// Always true when the platform's "ServerType" is 0.
    bool bAgreeRule() const;
    void SetbAgreeRule(bool value) { m_bAgreeRule = value; }
    const std::string& szSDKID() const { return m_szSDKID; }
    void SetszSDKID(std::string id) { m_szSDKID = std::move(id); }
    const std::shared_ptr<AccountInfo>& userInfo() const { return _userInfo; }

    /// The current account's value, else the stored one; none when both are empty.
    std::optional<std::string> GetShowAccountName() const;
    std::optional<std::string> GetShowMissionWord() const;
    std::optional<std::string> GetShowServerName() const;
    std::optional<std::string> GetShowServerShowName() const;

    void ClearOldAccounts() { m_oldAccounts.clear(); }
    void AddOldAccount(std::shared_ptr<OldAccount> account) { m_oldAccounts.push_back(std::move(account)); }
    int GetOldAccountsCount() const { return static_cast<int>(m_oldAccounts.size()); }
    /// Null outside the list.
    std::shared_ptr<OldAccount> GetOldAccountByIndex(int index) const;

    bool openServerList = true;
    bool luaOpenServerList = false;
    std::shared_ptr<ServerInfo> serviceInfo;
    std::shared_ptr<SDKData> sdkData = std::make_shared<SDKData>();
    std::int32_t lastServerState = 0;

private:
    std::uint8_t m_loginStep = 0;
    bool m_bSwitchAccount = false;
    bool m_bAgreeRule = true;
    std::string m_szSDKID;
    std::shared_ptr<AccountInfo> _userInfo = std::make_shared<AccountInfo>();
    std::vector<std::shared_ptr<OldAccount>> m_oldAccounts;
};

/// The login module's model, for as long as the process runs.
class LoginModel final : public NBActor, public NBSingleton<LoginModel> {
public:
    const std::shared_ptr<LoginData> loginData = std::make_shared<LoginData>();
    TcpPeer& LoginSocket() const;
};

/// The stored account, read and written through one lookup for each key.
namespace StoredAccount {

std::string Read(const std::string& key);
/// The four keys from the current account, after an accepted login. Preferences are saved by the caller.
void Write(const AccountInfo& account);

} // namespace StoredAccount

} // namespace Nimbus
