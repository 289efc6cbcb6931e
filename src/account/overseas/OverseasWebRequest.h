#pragma once

#include "account/overseas/replies/OverseasReplies.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Nimbus {

/// One request to the binding service: it posts the form body, waits a frame at a time and hands the reply of its
/// kind to the callback; a transfer error reaches the player as a floating message and the caller hears nothing.
/// It keeps itself alive while it runs.
class OverseasWebRequest final {
public:
    using MWWebRequestType = OverseasWebResponse::MWWebRequestType;
    using MWNotification = std::function<void(std::shared_ptr<OverseasWebResponse>)>;

    static constexpr std::uint32_t WaitKey = 999999;
    /// The service answers with a short JSON text or two words; a reply beyond either limit fails as a transfer error
    /// does.
    static constexpr std::int64_t MaxReplyBytes = 64 * 1024;
    static constexpr std::chrono::seconds TimeLimit{30};

    /// Starts at once, or logs and does nothing when the address or the body is empty.
    static void Start(const std::string& url, const std::string& postData, MWWebRequestType reqType,
                      MWNotification notification);
};

} // namespace Nimbus
