#pragma once

#include "account/overseas/OverseasWebRequest.h"
#include "login/sdk/SdkPorts.h"

namespace Nimbus {

/// The overseas account binding: what the Android SDK last reported of its sign-in, the check-out result for the
/// scripts' binding screen, and the four requests to the binding service. Main thread only; lives until the process
/// ends.
class OverseasSDKMgr final : public OverseasAccounts {
public:
    template <class Reply>
    using Callback = std::function<void(std::shared_ptr<Reply>)>;

    static constexpr char CheckoutFunction[] = "HWAccountBindMediator.C_OnSdkCheckoutResult";

    static OverseasSDKMgr& instance();

    void SendGetBindGoogleAcc(const std::string& url, Callback<OverseasAccBindGoogleInfo> callback);
    void SendGetBindFBAcc(const std::string& url, Callback<OverseasAccBindFBInfo> callback);
    /// The user id is not sent.
    void SendBindGoogleAcc(const std::string& url, const std::string& googleUid, const std::string& token,
                           Callback<OverseasBindGoogle> callback);
    void SendBindFBAcc(const std::string& url, const std::string& fbUid, const std::string& token,
                       Callback<OverseasBindFB> callback);

    void SetCountry(const std::string& text) override { country = text; }
    /// Hands the result to the scripts; a type that is not a number is logged and goes nowhere.
    void OnSdkCheckoutResult(const std::string& sdkType, const std::string& account, const std::string& uid,
                             const std::string& token) override;
    void SetLoginInfo(const std::string& account, std::optional<std::int32_t> sdkType,
                      const std::string& server) override;

    std::int32_t curLoginSdkType = 0;
    std::string curLoginSdkAccount;
    std::string lastServer;
    /// The game account, once the game server has let it in.
    std::uint32_t idAccount = 0;
    std::string country;

private:
    template <class Reply>
    void Send(const std::string& url, const std::string& postData, OverseasWebRequest::MWWebRequestType type,
              Callback<Reply> callback);
    std::string QueryBody() const;
    /// A binding's body; the log shows it without the token.
    std::string BindBody(const std::string& token, const std::string& kind) const;
};

} // namespace Nimbus
