#pragma once

#include "platform/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace Nimbus {

/// The peak of what the loopback mixer made in the second half of the last frame, past any fade at its start.
inline float Loudness() {
    const std::span<const float> output = Audio::LoopbackOutput();
    float peak = 0;
    for (const float sample : output.subspan(output.size() / 2)) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

} // namespace Nimbus
