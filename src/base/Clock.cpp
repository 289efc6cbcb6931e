/*
 * Gives the time from the system's clocks, or from one frozen state that replaces wall time, zone
 * and steady time together. The readers take a copy of that state through `ReadFrozen`, and
 * `Freeze`, `Advance` and `Thaw` change it under the same mutex.
 */
#include "base/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <mutex>
#include <optional>

namespace Nimbus::Clock {

namespace {

struct Frozen {
    UtcTime now;
    Duration steady;
    std::chrono::seconds zoneOffset;
};

std::mutex g_mutex;
std::optional<Frozen> g_frozen;

// Returns a copy, so the lock is free again before the caller works with it.
std::optional<Frozen> ReadFrozen() {
    const std::lock_guard lock(g_mutex);
    return g_frozen;
}

constexpr long HalfDay = 12;
constexpr std::size_t FractionPlaces = 6;

/// The first `count` digits of the second's fraction, as a run of "f" asks.
std::string FractionDigits(long microseconds, std::size_t count) {
    // Padded to six places, so 1234 microseconds give "001234": three digits are "001", and eight
    // are "00123400".
    const std::string digits = fmt::format("{:06}", microseconds);
    return count <= FractionPlaces ? digits.substr(0, count) : digits + std::string(count - FractionPlaces, '0');
}

} // namespace

UtcTime UtcNow() {
    const auto frozen = ReadFrozen();
    return frozen ? frozen->now : std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

LocalTime LocalNow() {
    return ToLocal(UtcNow());
}

LocalTime ToLocal(UtcTime time) {
    return LocalTime(time.time_since_epoch() + ZoneOffset(time));
}

std::chrono::seconds ZoneOffset(UtcTime time) {
    if (const auto frozen = ReadFrozen()) {
        return frozen->zoneOffset;
    }
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    std::tm parts{};
    // The offset is the one for `time`, not for today, so summer time is respected. If the
    // conversion fails, the offset is 0.
    return std::chrono::seconds(localtime_r(&seconds, &parts) ? parts.tm_gmtoff : 0);
}

Duration Steady() {
    static const auto start = std::chrono::steady_clock::now();
    const auto frozen = ReadFrozen();
    return frozen ? frozen->steady : std::chrono::floor<Duration>(std::chrono::steady_clock::now() - start);
}

std::string FormatTime(LocalTime time, std::string_view pattern) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(time - day);
    const long hour = clock.hours().count();
    constexpr std::string_view Letters = "yMdHhms";
    // In the order of `Letters`, whose index picks the number. The fifth is the 12-hour clock:
    // hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
    const long numbers[] = {
        int(date.year()),        unsigned(date.month()), unsigned(date.day()), hour, (hour + HalfDay - 1) % HalfDay + 1,
        clock.minutes().count(), clock.seconds().count()};

    std::string result;
    while (!pattern.empty()) {
        // Counts how often the first letter repeats; at the end of the pattern `npos` is cut to
        // what is left.
        const std::size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        const std::size_t field = Letters.find(pattern[0]);
        if (pattern[0] == 'f') {
            result += FractionDigits(clock.subseconds().count(), run);
        } else if (field == Letters.npos) {
            result += std::string(run, pattern[0]);
        } else {
            // The run is the least width, not a limit: month 3 is "3" for "M" and "03" for "MM",
            // while the year 2024 stays whole even for "yy".
            result += fmt::format("{:0{}}", numbers[field], run);
        }
        pattern.remove_prefix(run);
    }
    return result;
}

void Freeze(UtcTime now, std::chrono::seconds zoneOffset) {
    // Read before locking, because `Steady` takes the same mutex, which is not recursive. Steady
    // time thus stops at the value it had reached.
    const Duration steady = Steady();
    const std::lock_guard lock(g_mutex);
    g_frozen = Frozen{now, steady, zoneOffset};
}

void Advance(Duration step) {
    const std::lock_guard lock(g_mutex);
    if (g_frozen) {
        g_frozen->now += step;
        g_frozen->steady += step;
    }
}

void Thaw() {
    const std::lock_guard lock(g_mutex);
    g_frozen.reset();
}

} // namespace Nimbus::Clock
