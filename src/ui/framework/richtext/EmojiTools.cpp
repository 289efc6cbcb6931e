#include "ui/framework/richtext/EmojiTools.h"

#include "base/Format.h"
#include "platform/core/EngineLog.h"

#include <malloc.h>

namespace Nimbus::EmojiTools {

namespace {

constexpr double Step = 1024;

std::size_t& Counter() {
    static std::size_t bytes = 0;
    return bytes;
}

std::string Readable(double bytes) {
    std::size_t unit = 0;
    while (bytes >= Step && unit + 1 < units.size()) {
        bytes /= Step;
        ++unit;
    }
    return Format("{0:0.##} {1}", bytes, units[unit]);
}

} // namespace

void AddEngineMemory(std::size_t bytes) {
    Counter() += bytes;
}

void RemoveEngineMemory(std::size_t bytes) {
    Counter() -= std::min(bytes, Counter());
}

std::size_t enginememorysize() {
    return Counter();
}

std::string DumpDebugInfo() {
    const auto heap = static_cast<double>(mallinfo2().uordblks);
    const std::string line =
        Format("<color=red>heap: {0} emoji: {1}</color>", Readable(heap), Readable(static_cast<double>(Counter())));
    EngineLog::Info("{0}", line);
    return line;
}

} // namespace Nimbus::EmojiTools
