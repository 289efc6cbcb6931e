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

std::optional<Frozen> ReadFrozen() {
    const std::lock_guard lock(g_mutex);
    return g_frozen;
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
    const std::chrono::hh_mm_ss clock(std::chrono::floor<std::chrono::milliseconds>(time - day));
    constexpr std::string_view Letters = "yMdHmsf";
    const long numbers[] = {int(date.year()),          unsigned(date.month()),  unsigned(date.day()),
                            clock.hours().count(),     clock.minutes().count(), clock.seconds().count(),
                            clock.subseconds().count()};

    std::string result;
    while (!pattern.empty()) {
        const std::size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        const std::size_t field = Letters.find(pattern[0]);
        result += field == Letters.npos ? std::string(run, pattern[0]) : fmt::format("{:0{}}", numbers[field], run);
        pattern.remove_prefix(run);
    }
    return result;
}

void Freeze(UtcTime now, std::chrono::seconds zoneOffset) {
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
