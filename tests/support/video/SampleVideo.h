#pragma once

#include <string>

namespace Nimbus {

enum class SampleLayout {
    /// One second, as a muxer interleaves it, in a ".mkv". The top half of the picture is red for half a second and
    /// then green; the bottom half is blue.
    Interleaved,
    /// Four seconds in a ".mov" whose index comes first: all the pictures, each of noise so that together they take
    /// room, and then all the sound, which fills the last 64,000 bytes.
    TracksApart,
};

/// Encodes 64 x 48 video at 20 frames a second, with a tone. The path's ending chooses the container.
void WriteSampleVideo(const std::string& path, SampleLayout layout = SampleLayout::Interleaved);

} // namespace Nimbus
