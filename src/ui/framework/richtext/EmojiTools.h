#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Nimbus {

/// Diagnostics of the emoji system: the bytes its objects take, and profiling marks.
namespace EmojiTools {

inline constexpr std::array<std::string_view, 6> units{"B", "KB", "MB", "GB", "TB", "PB"};

void AddEngineMemory(std::size_t bytes);
void RemoveEngineMemory(std::size_t bytes);
std::size_t enginememorysize();
/// Logs and gives one line with the heap in use and the emoji system's share, in red markup.
std::string DumpDebugInfo();
/// Shows that line, renewed in every pass, over the first camera; the overlay is added once and switched back on.
void StartDumpGUI();
/// Switches the overlay off.
void EndDumpGUI();
/// Marks for a profiler; they cost nothing.
inline void BeginSample(std::string_view /*name*/) {}
inline void EndSample() {}

} // namespace EmojiTools
} // namespace Nimbus
