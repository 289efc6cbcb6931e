#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Nimbus {

/// The account platform's digest, stored-password cipher, input checks and clock.
namespace MartenPlatformTools {

/// 32 lowercase hexadecimal digits of the text's bytes.
std::string GetMD5(std::string_view text);
/// A mobile number of the three carriers' prefixes, 11 digits in all. The whole text must match.
bool IsPhone(std::string_view text);
/// Letters, digits, "_", "-" and "." on both sides of one "@", ending in "." and ASCII letters or digits.
bool IsMail(std::string_view text);
/// True for any text with an "@", valid or not.
bool IsHideMailAlert(std::string_view text);
/// 6 to 16 ASCII letters and digits.
bool IsPw(std::string_view text);
/// Whole seconds since 1970-01-01 UTC, rounded to the nearest.
std::uint32_t GetSysTime();
/// The text between the end of the first start mark and the first end mark after it; empty when either is missing.
std::string SubString(std::string_view text, std::string_view startMark, std::string_view endMark);
/// AES-256-ECB of the text under the key text of 32 bytes, as standard Base64. Throws
/// `std::invalid_argument` for a key of another length.
std::string Encript(std::string_view text, std::string_view key);
/// The plain text of such a cipher; none when it is not Base64, not whole blocks or badly padded.
std::optional<std::string> Decrypt(std::string_view base64, std::string_view key);
/// The string table's text of the id; empty when it has no row.
std::string GetConfigStr(std::uint32_t id);

} // namespace MartenPlatformTools

/// A cooldown in whole UTC seconds.
class MWWaiter {
public:
    explicit MWWaiter(std::uint32_t seconds) : waittingTime(seconds) {}

    void RetsetNextActiveTime();
    /// Seconds left, 0 once it has run out.
    std::uint32_t GetWaitTime() const;
    void Clear() { nextActiveTime = 0; }

    std::uint32_t waittingTime;
    /// 0 while idle.
    std::uint32_t nextActiveTime = 0;
};

} // namespace Nimbus
