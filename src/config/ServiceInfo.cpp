/*
 * Sets the run modes, fills the resource folders and turns client time into server time. A server
 * date starts as the client's clock in milliseconds, gains `time_c2s`, is cut to seconds and is
 * then moved to the server's zone. These conversions share one offset, so `SetTime_c2s` changes
 * their next results.
 */
#include "config/ServiceInfo.h"

#include "config/LanConfig.h"
#include "framework/util/TimeHelpers.h"
#include "platform/core/Folders.h"

namespace Nimbus {

using namespace std::chrono;

namespace {

// Empty until the offset is set, so that an offset of 0 still counts as set.
std::optional<std::int64_t> g_clientToServer;

} // namespace

void ServiceInfo::SetRunModes(bool on) {
    for (bool* mode : {&RunModePrefab, &RunModeScene, &RunModeUIRes, &RunModeLan, &RunModeConfig, &RunModeAudio,
                       &RunModeAnimation, &RunModeLua, &RunBattleThread}) {
        *mode = on;
    }
}

void ServiceInfo::FillPaths() {
    streamingAssetsPath = "file://" + Folders::Package() + "/resource";
    streamingAssetsPathNoHead = Folders::Installation() + "!assets/resource";
    persistentDataPathNoHead = Folders::Writable() + "/resource";
    persistentDataPath = "File://" + persistentDataPathNoHead;
}

std::int64_t ServiceInfo::time_c2s() {
    const milliseconds yearOne = sys_days(1y / January / 1).time_since_epoch();
    // `yearOne` is negative, -62135596800000 ms, so adding it moves the start of the count from
    // year 1 to 1970. Taking off the zone offset then turns local time into UTC.
    return g_clientToServer.value_or((yearOne - Clock::ZoneOffset(Clock::UtcNow())).count());
}

void ServiceInfo::SetTime_c2s(std::int64_t milliseconds) {
    g_clientToServer = milliseconds;
}

// Through unsigned, since a script may pass any number.
std::int64_t ServiceInfo::ClientTime2ServerTimeMs(std::int64_t clientMs) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(clientMs) + time_c2s());
}

std::int64_t ServiceInfo::ServerTime2ClientTimeMs(std::int64_t serverMs) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(serverMs) - time_c2s());
}

std::int64_t ServiceInfo::GetServerTimeMs() {
    return ClientTime2ServerTimeMs(TimeUtils::GetClientTimeMs());
}

Clock::LocalTime ServiceInfo::GetTimeFromStamp(std::uint32_t stamp) {
    // The device's own zone plays no part: stamp 0 gives 1970-01-01 08:00:00.
    return Clock::LocalTime(seconds(stamp) + TimeZoneOffset());
}

std::string ServiceInfo::CurrentServerDataTimeStr() {
    return Clock::FormatTime(CurrentServerDateTime(), "yyyy-MM-dd HH:mm:ss");
}

std::string ServiceInfo::Language() {
    return LanConfig::instance().CurLanguage();
}

} // namespace Nimbus
