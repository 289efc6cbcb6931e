#pragma once

#include <string>

namespace Nimbus {

/// Encodes one second of 64 x 48 video at 20 frames a second, with a tone. The top half of the picture is red for half
/// a second and then green; the bottom half is blue. The path's ending chooses the container: use ".mkv".
void WriteSampleVideo(const std::string& path);

} // namespace Nimbus
