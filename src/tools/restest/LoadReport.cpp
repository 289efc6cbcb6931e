/*
 * Builds the text lines of the load report and the two log callbacks that the loads hand to their
 * resource managers. The line functions keep no state: they take times, spans and counts and
 * return text that ends in a newline, ready to be appended. Texture and model lines share one
 * formatter, and all times and spans go through the same two helpers.
 */
#include "tools/restest/LoadReport.h"

#include "platform/core/EngineLog.h"

#include <fmt/format.h>

namespace Nimbus::LoadReport {

namespace {

constexpr double MicrosecondsPerMillisecond = 1000;

/// What a texture line and a model line share: the id, the three times and the two spans.
std::string TimesOfLoad(std::uint32_t id, Clock::LocalTime start, Clock::LocalTime end, Clock::LocalTime made) {
    constexpr std::string_view Separator = " :";
    // The second span is left without its unit here; TextureLine and ModelLine add it right after.
    return fmt::format("{}加载资源 开始时间{}  , 结束时间 {} 实例化结束时间 {}加载耗时{}ms  实例化耗时 {}", id,
                       TimeText(start, Separator), TimeText(end, Separator), TimeText(made, Separator),
                       Milliseconds(end - start), Milliseconds(made - end));
}

} // namespace

std::string TimeText(Clock::LocalTime time, std::string_view separator) {
    return Clock::FormatTime(time, "hh-mm-ss" + std::string(separator) + "fff");
}

std::string Milliseconds(Clock::Duration span) {
    // Dividing as a double keeps the fraction: a count of 1500 gives 1.5, where whole-number
    // division would give 1.
    return fmt::format("{}", static_cast<double>(span.count()) / MicrosecondsPerMillisecond);
}

std::string TextureLine(std::uint32_t id, Clock::LocalTime start, Clock::LocalTime end, Clock::LocalTime made) {
    return TimesOfLoad(id, start, end, made) + " ms\n";
}

std::string ModelLine(std::uint32_t id, Clock::LocalTime start, Clock::LocalTime end, Clock::LocalTime made,
                      ModelCounts counts) {
    return fmt::format("{} ms 点数为：{} 面数 {}\n", TimesOfLoad(id, start, end, made), counts.vertices,
                       counts.triangles);
}

std::string PhaseLine(std::string_view label, Clock::LocalTime start, Clock::LocalTime end) {
    constexpr std::string_view Separator = ":";
    return fmt::format("{}{} 结束时间 {} 总耗时 {}ms \n", label, TimeText(start, Separator), TimeText(end, Separator),
                       Milliseconds(end - start));
}

std::string TotalsLine(const Totals& totals) {
    // Both spans are sums over single loads, so when loads overlap they can exceed the time of the
    // whole run: two simultaneous loads of 300 ms add up to 600 ms.
    return fmt::format(
        "加载模型数量： {}  加载图片数量：{} 加载资源总耗时 {}ms  , 实例化模型总耗时{} ms  总点数 {} 总面数 {}\n",
        totals.models, totals.textures, Milliseconds(totals.loadTime), Milliseconds(totals.instantiateTime),
        totals.vertices, totals.triangles);
}

AssetLoaded SuccessLog() {
    // Success is logged through Error too, so an error entry alone does not mean that a load
    // failed.
    return [](AssetPtr /*asset*/) { EngineLog::Error("加载成功 "); };
}

LoadFailed FailureLog() {
    return [](EDownLoadError /*kind*/, std::string error) { EngineLog::Error("加载失败 {0}", error); };
}

} // namespace Nimbus::LoadReport
