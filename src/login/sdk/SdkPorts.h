#pragma once

#include "base/Port.h"
#include "login/messages/AccountInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Nimbus {

class Entity;

/// What the bridge needs of the login module above it. Unwired, the port keeps an SDK result of its own.
class SdkLoginHost : public Port<SdkLoginHost> {
public:
    /// The login data's SDK result.
    virtual SDKData& sdkData() {
        static const auto own = std::make_shared<SDKData>();
        return *own;
    }
    virtual std::optional<std::string> GetShowServerShowName() { return std::nullopt; }
    virtual std::optional<std::string> GetShowServerName() { return std::nullopt; }
    /// 3 once the game server has finished the login.
    virtual std::uint8_t LoginStep() { return 0; }
};

/// The maker's account platform, which runs inside the client for SDK type 1.
class QuartoPlatform : public Port<QuartoPlatform> {
public:
    virtual void Init() {}
    virtual void Login() {}
    virtual void SwitchAcc() {}
    virtual void Exit() {}
    virtual void SetServerName(const std::string& /*serverName*/) {}
    virtual void ShowAccMgr(bool /*show*/) {}
    virtual void QuietVisitorLogin() {}
    virtual void OnFacebookLogin(const std::string& /*status*/, const std::string& /*sdkType*/,
                                 const std::string& /*account*/, const std::string& /*uid*/,
                                 const std::string& /*token*/) {}
};

/// The overseas account binding.
class OverseasAccounts : public Port<OverseasAccounts> {
public:
    virtual void SetCountry(const std::string& /*country*/) {}
    virtual void OnSdkCheckoutResult(const std::string& /*sdkType*/, const std::string& /*account*/,
                                     const std::string& /*uid*/, const std::string& /*token*/) {}
    /// A type that is not a number leaves the last one in place.
    virtual void SetLoginInfo(const std::string& /*account*/, std::optional<std::int32_t> /*sdkType*/,
                              const std::string& /*server*/) {}
};

/// How the log control is to be set up, from the platform configuration.
struct LogControlSettings {
    int LogLevel = 0;
    std::string LogUrl;
    std::string LogUrlClientBug;
    std::string GetWhiteInfoUrl;
    bool IsAutoSendLog = false;
    int NetworkLog = 0;
    int DownloadLog = 0;
    int DefaultLog = 0;
    int BattleLog = 0;
    int QueueLog = 0;
    int PlotLog = 0;
    int LogFileBytes = 0;
    int LogKeptFiles = 0;
    /// Only then are the control and its panel enabled; otherwise the log registers at its level.
    bool IsShowButton = false;

    static LogControlSettings FromPlatformConfig();
};

/// The log control and log panel that the persistent "Log" object carries.
class LogControlHost : public Port<LogControlHost> {
public:
    /// Switches the console off, sets both up and publishes them.
    virtual void Configure(Entity& /*logObject*/, const LogControlSettings& /*settings*/) {}
};

/// The figures of the main player that the online record reports, all in decimal; the defaults before a login.
struct MainPlayerFigures {
    std::string serverid = "0";
    std::string userid = "0";
    std::string accountid = "0";
    std::string viplev = "0";
    std::string lev = "0";
    std::string total_rmb = "0";
};

/// The main player and the clocks of the global context, for the statistics.
class StatisticsHost : public Port<StatisticsHost> {
public:
    virtual MainPlayerFigures MainPlayer() { return {}; }
    /// Seconds, as the scripts set them.
    virtual std::uint32_t ServerTime() { return 0; }
    virtual std::uint32_t ClientTime() { return 0; }
};

} // namespace Nimbus
