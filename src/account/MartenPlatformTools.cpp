#include "account/MartenPlatformTools.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "base/crypto/Crypto.h"

namespace Nimbus {

std::string MartenPlatformTools::GetMD5(std::string_view text) {
    return ToHex(Md5(text));
}

std::uint32_t MartenPlatformTools::GetSysTime() {
    const auto since = Clock::UtcNow().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::round<std::chrono::seconds>(since).count());
}

void MWWaiter::RetsetNextActiveTime() {
    nextActiveTime = MartenPlatformTools::GetSysTime() + waittingTime;
}

std::uint32_t MWWaiter::GetWaitTime() const {
    const std::uint32_t now = MartenPlatformTools::GetSysTime();
    return now < nextActiveTime ? nextActiveTime - now : 0;
}

} // namespace Nimbus
