#pragma once

#include "account/MWWebResponse.h"
#include "account/MartenPlatformTools.h"
#include "base/Delegate.h"
#include "framework/mvc/NBFacade.h"
#include "framework/singleton/Singleton.h"

#include <chrono>
#include <optional>

namespace Nimbus {

/// Called with the transfer's error text (empty once the transfer succeeded) and the reply, null after an error.
using MWNotification = std::function<void(const std::string& error, std::shared_ptr<MWWebResponse> reply)>;

/// One request to the account service in flight: it enciphers the body under the body key, posts it, waits a frame
/// at a time and hands the deciphered reply to the notification. It keeps itself alive while it runs.
class MWWebRequest final {
public:
    static constexpr std::uint32_t WaitKey = 999999;
    /// The service answers with a few hundred bytes, within the login cooldown; a reply beyond either limit fails as a
    /// transfer error does.
    static constexpr std::int64_t MaxReplyBytes = 64 * 1024;
    static constexpr std::chrono::seconds TimeLimit{30};

    /// Starts the request. A refused one, or any while the body key is not set, shows the generic error and notifies
    /// it at once; one with an empty address or body is logged and never notified. `extra` is the record or the new
    /// password that the reply carries.
    static void Start(const MWWebData& request, MWNotification notification, std::shared_ptr<void> extra,
                      bool bShowWait);
    /// The reply of that type read from the bytes that came, which ends the login cooldown for a login; null for a type
    /// without a reply. None, with a line in the log, for bytes that do not decipher.
    static std::optional<std::shared_ptr<MWWebResponse>> ReadReply(MWWebRequestType type, const std::string& bytes,
                                                                   const std::shared_ptr<void>& extra);
};

/// Sends the account platform's requests. The two logins share a cooldown of 30 seconds that their replies end; one
/// sent while it runs is dropped. Main thread only; lives until the process ends.
class MartenPlatformService final : public NBActor, public NBSingleton<MartenPlatformService> {
public:
    static constexpr std::uint32_t LoginCooldown = 30;

    void SendLogin_Visitor(const MWVisitorLogin& request, MWNotification notification, bool bShowWait);
    void SendLogin_User(const MWUserLogin& request, MWNotification notification);
    void SendUserRegist(const MWUserRegist& request, MWNotification notification);
    void SendBindMail_Visitor(const MWVisitorBind_Mail& request, MWNotification notification);
    void SendSetPassword(const MWSetPassword& request, MWNotification notification);
    void SendIsMailRegist(const MWMailIsRegist& request, MWNotification notification);
    void SendIsRegist_Phone(const MWPhoneIsRegist& request, MWNotification notification);
    void SendGetMailCode(const MWCode_Mail& request, MWNotification notification);
    void SendGetVerificationCode_phone(const MWPhoneVerificationCodeData& request, MWNotification notification);

    MWWaiter loginWaiter{LoginCooldown};

private:
    /// Sends unless the login cooldown runs, which it then starts.
    void SendLogin(const MWRecordRequest& request, MWNotification notification, bool bShowWait);
};

} // namespace Nimbus
