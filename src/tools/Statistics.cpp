/*
 * Turns timings and frame rates into named text fields and keeps the newest set for reading.
 * Timings pass through ReportCost, which rounds them, while the frame rate goes to SendRequest
 * directly. Both paths stay silent until Init has seen an address and a positive player id;
 * SendRequest itself does not check that.
 */
#include "tools/Statistics.h"

#include "base/Format.h"
#include "framework/log/Log.h"

#include <cmath>
#include <optional>

namespace Nimbus {

namespace {

/// Whole seconds, rounded up; nothing for a time that has no such count.
std::optional<std::int64_t> WholeSecondsUp(float seconds) {
    // 1.2 s counts as 2, and -0.5 s as 0.
    const double rounded = std::ceil(static_cast<double>(seconds));
    // Both bounds are exact in double, so the conversion below stays defined.
    constexpr double Lowest = -9223372036854775808.0;
    // The negated lower bound is one past the highest 64-bit value, so it is itself excluded. NaN
    // and the infinities fail the finite check.
    if (!std::isfinite(rounded) || rounded < Lowest || rounded >= -Lowest) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(rounded);
}

} // namespace

void Statistics::Init(const std::string& address, std::int64_t playerId) {
    // Every call replaces the address, even with an empty one, while the flag is only ever raised
    // here.
    url = address;
    if (playerId > 0 && !address.empty()) {
        init = true;
    }
}

// A null `sceneId` leaves the scene field out. Entering scene 7 after 2.1 s gives a cost_time of
// "3" and a scene_id of "7".
void Statistics::ReportCost(const std::string& eventName, float seconds, const std::string* sceneId) {
    if (!init) {
        return;
    }
    const std::optional<std::int64_t> cost = WholeSecondsUp(seconds);
    // A time without a whole-second count drops the entire report, so the last request stays what
    // it was.
    if (!cost) {
        Log::Write(LogLevel::ERROR, "Statistics {0} has no time in seconds: {1}", eventName, seconds);
        return;
    }
    Fields fields = {{"cost_time", Format("{0}", *cost)}};
    if (sceneId) {
        fields.emplace_back("scene_id", *sceneId);
    }
    SendRequest(eventName, fields);
}

void Statistics::ReportEnterApp(float seconds) {
    ReportCost("enterApp", seconds, nullptr);
}

void Statistics::ReportEnterCreateRole(float seconds) {
    ReportCost("enterCreateRole", seconds, nullptr);
}

void Statistics::ReportEnterScene(float seconds, int sceneId) {
    const std::string scene = Format("{0}", sceneId);
    ReportCost("enterScene", seconds, &scene);
}

void Statistics::ReportFirstEnterScene(float seconds, int sceneId) {
    const std::string scene = Format("{0}", sceneId);
    ReportCost("firstEnterScene", seconds, &scene);
}

void Statistics::ReportFps(int framesPerSecond, int sceneId) {
    if (!init) {
        return;
    }
    SendRequest("fps", {{"fps", Format("{0}", framesPerSecond)}, {"scene_id", Format("{0}", sceneId)}});
}

void Statistics::SendRequest(const std::string& eventName, const Fields& fields) {
    SendRequest(eventName, fields, url);
}

// The address is ignored, and each call overwrites the request before it.
void Statistics::SendRequest(const std::string& eventName, const Fields& fields, const std::string&) {
    s_lastRequest = {eventName, fields};
}

void Statistics::ReportBug(const std::string&) {}

void Statistics::ReportBug(std::int64_t, std::int64_t, const std::string&, const std::string&) {}

} // namespace Nimbus
