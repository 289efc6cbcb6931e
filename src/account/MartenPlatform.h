#pragma once

#include "account/MWWebResponse.h"
#include "config/ModuleSignals.h"
#include "login/sdk/SdkPorts.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <string>

namespace Nimbus {

/// The account platform's signals; "ShowAccMgr" carries whether the welcome window shows its user button.
class MartenPlatformSignal final {
public:
    static constexpr char Module[] = "MartenPlatformSignal";

    static ModuleSignals::UntypedSignal& ShowAccMgr() {
        return ModuleSignals::instance().GetSignal(Module, "ShowAccMgr");
    }
};

/// The front of the maker's account platform, which the SDK bridge calls for SDK type 1: it logs in from the stored
/// history or as a visitor, switches and ends accounts, and hands every login result back to the bridge. It keeps no
/// state of its own: that is the model's user centre and history. Main thread only.
class MartenPlatform final : public QuartoPlatform {
public:
    enum class MWStatusCode : std::uint32_t { kSuccess = 1, kFail = 2 };

    /// The login type that an account-platform login reports to the SDK bridge.
    static constexpr std::int16_t SDK_QUARTO = 700;
    /// What every reported uid ends with, whatever the platform.
    static constexpr char UidSuffix[] = "_android";

    static MartenPlatform& Instance();

    void Init() override {}
    void Login() override;
    void SwitchAcc() override;
    void Exit() override;
    void SetServerName(const std::string& serverName) override;
    void ShowAccMgr(bool show) override;
    void QuietVisitorLogin() override;
    void OnFacebookLogin(const std::string& status, const std::string& sdkType, const std::string& account,
                         const std::string& uid, const std::string& token) override;
    bool IsLogining() const;
    /// Reports the result to the SDK bridge; a failure also ends the user centre's login.
    void OnLogin(MWStatusCode status, const std::string& token, const std::string& uid);

    /// The completions of the history-driven login and of the quiet visitor login.
    void LoginVisitor_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);
    void LoginUser_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);
    void QuietVisitorLoginCallBack(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);

    /// The device id.
    static std::string GetEncoding();
    /// The SDK bridge's game id and application key; its keys before the bridge is made.
    static std::string GetGameId();
    static std::string GetAppKey();
    /// A floating message for the player.
    static void PopTip(const std::string& text);
    /// The statistics of a login that registered the account.
    static void ReportRegistration(const std::string& accountId);

private:
    Routine LoadXmlAndLogin();
    Routine LoadXmlAndSwitch();
    /// Logs the history's last user in as it was stored.
    void LoginLastUser(const MWLoginInfo& last);
    void OnWebLogin(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);
};

} // namespace Nimbus
