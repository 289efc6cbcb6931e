#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// The wall clock, its zone and a steady clock, for any thread. A test can freeze all three and move them by hand.
namespace Nimbus::Clock {

/// Microseconds reach back to the year 1, which nanoseconds do not.
using Duration = std::chrono::microseconds;
using UtcTime = std::chrono::sys_time<Duration>;
using LocalTime = std::chrono::local_time<Duration>;

UtcTime UtcNow();
LocalTime LocalNow();
/// With the zone offset in force at that time.
LocalTime ToLocal(UtcTime time);
std::chrono::seconds ZoneOffset(UtcTime time);
/// Time since the first call; it never jumps.
Duration Steady();

/// Replaces "yyyy", "MM", "dd", "HH" (and "hh" on a 12-hour clock), "mm" and "ss", a single letter being the number
/// without padding; a run of "f" is that many leading digits of the second's fraction.
std::string FormatTime(LocalTime time, std::string_view pattern);

void Freeze(UtcTime now, std::chrono::seconds zoneOffset = {});
/// Moves a frozen clock; a running one is not touched.
void Advance(Duration step);
void Thaw();

} // namespace Nimbus::Clock
