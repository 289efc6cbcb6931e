/*
 * Implements text, cipher and time helpers for the account platform, along with the cooldown that
 * counts in GetSysTime's whole seconds. The helpers keep no state; MWWaiter stores the second at
 * which it runs out.
 */
#include "account/MartenPlatformTools.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "base/crypto/Crypto.h"
#include "helpers/StringTable.h"

#include <stdexcept>

namespace Nimbus {

std::string MartenPlatformTools::GetMD5(std::string_view text) {
    return ToHex(Md5(text));
}

std::uint32_t MartenPlatformTools::GetSysTime() {
    const auto since = Clock::UtcNow().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::round<std::chrono::seconds>(since).count());
}

// For "id=42;x" with the marks "id=" and ";", start is 0, from is 3 and end is 5, which gives
// "42". An end mark that stands before the start mark is ignored.
std::string MartenPlatformTools::SubString(std::string_view text, std::string_view startMark,
                                           std::string_view endMark) {
    const std::size_t start = text.find(startMark);
    if (start == std::string_view::npos) {
        return {};
    }
    const std::size_t from = start + startMark.size();
    const std::size_t end = text.find(endMark, from);
    return end == std::string_view::npos ? std::string() : std::string(text.substr(from, end - from));
}

std::string MartenPlatformTools::Encript(std::string_view text, std::string_view key) {
    return ToBase64(Aes256EcbEncrypt(key, text));
}

std::optional<std::string> MartenPlatformTools::Decrypt(std::string_view base64, std::string_view key) {
    // An invalid_argument from either the Base64 step or the cipher becomes none; other exceptions
    // pass through.
    try {
        return Aes256EcbDecrypt(key, FromBase64(base64));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::string MartenPlatformTools::GetConfigStr(std::uint32_t id) {
    std::string text = StringHelper::GetCfgStringContent(id);
    // The id in braces marks a missing row: for 180046 the text "{180046}" becomes empty.
    return text == "{" + std::to_string(id) + "}" ? std::string() : text;
}

void MWWaiter::RetsetNextActiveTime() {
    nextActiveTime = MartenPlatformTools::GetSysTime() + waittingTime;
}

std::uint32_t MWWaiter::GetWaitTime() const {
    const std::uint32_t now = MartenPlatformTools::GetSysTime();
    // The comparison guards the unsigned subtraction, which would wrap to a huge number once the
    // time has passed.
    return now < nextActiveTime ? nextActiveTime - now : 0;
}

} // namespace Nimbus
