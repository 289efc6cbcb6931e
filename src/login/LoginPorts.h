#pragma once

#include "base/Port.h"

#include <cstdint>
#include <string>

namespace Nimbus {

/// What the login needs of the platform SDK bridge and the platform helper. Unwired, it answers empty texts and 0
/// and does nothing.
class LoginPlatform : public Port<LoginPlatform> {
public:
    virtual std::int32_t GetClientVer() { return 0; }
    virtual std::string GetAppName() { return {}; }
    virtual bool IsCmwap() { return false; }
    /// The channel id: a signed 32-bit decimal number for the server-list request.
    virtual std::string GetFenbaoId() { return {}; }
    virtual std::string GetChannelID() { return {}; }
    /// The device id.
    virtual std::string GetMac() { return {}; }
    virtual std::string Identifier() { return {}; }
    virtual std::string DeviceModel() { return {}; }
    /// What the SDK login sends before "|" and the package name.
    virtual std::string PackagePrefix() { return {}; }
    virtual std::string getPackageName() { return {}; }

    virtual void OnLoginAccServerSuccess(const std::string& /*serverName*/, const std::string& /*sdkId*/) {}
    virtual void SendFastLoginToken(std::uint32_t /*idAccount*/, const std::string& /*token*/) {}
    virtual void LogoutSDK() {}
    /// A statistics record: its head and its fields as JSON.
    virtual void mrStatistics(const std::string& /*head*/, const std::string& /*json*/, bool /*isStore*/) {}
    /// The game login has finished.
    virtual void LoginSuccess() {}

    /// What the login windows ask of the bridge.
    virtual void LoginSdk() {}
    virtual void SwitchAccount() {}
    virtual void ShowQuartoAccMgr(bool /*show*/) {}
    virtual void OpenUrl(const std::string& /*url*/) {}
    virtual std::string GetGameId() { return {}; }
    virtual std::string GetAppKey() { return {}; }
};

/// The main player's figures that the login's statistics records carry.
struct LoginPlayerFigures {
    std::uint32_t accountId = 0;
    std::uint32_t serverId = 0;
    std::uint32_t vipLevel = 0;
    std::uint32_t level = 0;
    std::string name;
    std::uint32_t roleId = 0;
};

/// What the login needs of the game above it: the main player and the engine's signals.
class LoginGame : public Port<LoginGame> {
public:
    virtual LoginPlayerFigures Player() { return {}; }
    /// The main player's and the overseas binding's account id, once the game server is reached.
    virtual void SetAccountID(std::uint32_t /*idAccount*/) {}
    /// Raises the engine's "LoginSuccess".
    virtual void RaiseLoginSuccess() {}
};

} // namespace Nimbus
