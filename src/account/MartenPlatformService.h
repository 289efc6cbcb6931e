#pragma once

#include "account/MWWebResponse.h"
#include "account/MartenPlatformTools.h"
#include "base/Delegate.h"
#include "framework/mvc/NBFacade.h"
#include "framework/singleton/Singleton.h"

namespace Nimbus {

/// Called with the transfer's error text (empty once the transfer succeeded) and the reply, null after an error.
using MWNotification = std::function<void(const std::string& error, std::shared_ptr<MWWebResponse> reply)>;

/// One request to the account service in flight: it enciphers the body under the body key, posts it, waits a frame
/// at a time and hands the deciphered reply to the notification. It keeps itself alive while it runs.
class MWWebRequest final {
public:
    static constexpr std::uint32_t WaitKey = 999999;

    /// Starts the request, or logs and does nothing when the address or the body is empty.
    static void Start(const MWWebData& request, MWNotification notification, std::shared_ptr<Shared> extra,
                      bool bShowWait);
};

/// Sends the account platform's requests. The two logins share a cooldown of 30 seconds that their replies end; one
/// sent while it runs is dropped. Main thread only; lives until the process ends.
class MartenPlatformService final : public NBActor, public NBSingleton<MartenPlatformService> {
public:
    static constexpr std::uint32_t LoginCooldown = 30;

    void SendLogin_User(const MWUserLogin& request, MWNotification notification);
    void SendUserRegist(const MWUserRegist& request, MWNotification notification);
    void SendIsMailRegist(const MWMailIsRegist& request, MWNotification notification);

    MWWaiter loginWaiter{LoginCooldown};
};

} // namespace Nimbus
