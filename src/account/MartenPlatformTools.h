#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Nimbus {

/// The account platform's digest and clock, which every signed request and cooldown uses.
namespace MartenPlatformTools {

/// 32 lowercase hexadecimal digits of the text's bytes.
std::string GetMD5(std::string_view text);
/// Whole seconds since 1970-01-01 UTC, rounded to the nearest.
std::uint32_t GetSysTime();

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
