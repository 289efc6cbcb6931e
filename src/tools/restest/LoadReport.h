#pragma once

#include "base/Clock.h"
#include "resources/loading/NBResourceBase.h"
#include "tools/restest/ResourcesTest.h"

#include <array>
#include <string>

/// The lines of the resource-load report, and the log callbacks of its loads.
namespace Nimbus::LoadReport {

/// For textures, models, event characters, roads and rooms, in the order of a sequential run.
inline constexpr std::array<std::string_view, 5> PhaseLabels{"图片加载 开始时间 ： ", "Mode加载 开始时间 ： ",
                                                             "事件加载 开始时间 ： ", "桥加载   开始时间 ： ",
                                                             "房间加载 开始时间 ： "};
inline constexpr std::string_view WholeRunLabel = "开始时间 ： ";

struct Totals {
    std::size_t models = 0;
    std::size_t textures = 0;
    Clock::Duration loadTime{};
    Clock::Duration instantiateTime{};
    int vertices = 0;
    int triangles = 0;
};

/// The hour on a 12-hour clock, minutes and seconds, the separator and the milliseconds: "hh-mm-ss :fff".
std::string TimeText(Clock::LocalTime time, std::string_view separator);
/// Milliseconds with their fraction, in as few digits as they take.
std::string Milliseconds(Clock::Duration span);

std::string TextureLine(std::uint32_t id, Clock::LocalTime start, Clock::LocalTime end, Clock::LocalTime made);
std::string ModelLine(std::uint32_t id, Clock::LocalTime start, Clock::LocalTime end, Clock::LocalTime made,
                      ModelCounts counts);
std::string PhaseLine(std::string_view label, Clock::LocalTime start, Clock::LocalTime end);
std::string TotalsLine(const Totals& totals);

AssetLoaded SuccessLog();
LoadFailed FailureLog();

} // namespace Nimbus::LoadReport
