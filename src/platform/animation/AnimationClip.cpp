/*
 * Checks the tracks once, on construction, so that players can rely on sorted times with a value
 * for each. `LocalTime` turns time played into a place in the clip, and `Sample` poses a tree
 * there through a mixer of its own.
 */
#include "platform/animation/AnimationClip.h"

#include "base/Format.h"
#include "platform/animation/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Nimbus {

AnimationClip::AnimationClip(std::vector<AnimationTrack> tracks, WrapMode wrapMode, float leastLength, float frameRate)
    : m_tracks(std::move(tracks)), m_wrapMode(wrapMode), m_length(std::max(0.0f, leastLength)), m_frameRate(frameRate) {
    // Written as a negation so that NaN is refused too.
    if (!(frameRate > 0)) {
        throw std::invalid_argument("the frame rate must be above 0");
    }
    for (const AnimationTrack& track : m_tracks) {
        const auto refuse = [&](std::string_view fault) {
            throw std::invalid_argument(Format("track \"{0}\" {1}: {2}", track.path, track.property, fault));
        };
        if (track.times.empty() || track.times.size() != track.values.size()) {
            refuse("it needs one value for each time");
        }
        if (!std::ranges::is_sorted(track.times)) {
            refuse("its times must rise");
        }
        if (!Mixer::CanAnimate(track)) {
            refuse("there is no such property");
        }
        // The times are sorted, so the last is the track's greatest.
        m_length = std::max(m_length, track.times.back());
    }
}

float AnimationClip::LocalTime(float time, WrapMode wrapMode) const {
    if (!std::isfinite(time) || m_length == 0) {
        return 0;
    }
    // The very end is the last key, not the first again.
    if (wrapMode == WrapMode::Loop && time != m_length) {
        return Wrap(time, m_length);
    }
    if (wrapMode == WrapMode::PingPong) {
        // Goes up and back down over two lengths. With a length of 2, time 3 gives 2 - |3 - 2| = 1
        // on the way back, and time 5 wraps to 1 and gives 1 on the way up.
        return m_length - std::abs(Wrap(time, 2 * m_length) - m_length);
    }
    return Clamp(time, 0.0f, m_length);
}

void AnimationClip::Sample(Entity& target, float time) const {
    Mixer mixer;
    mixer.Add(*this, mixer.Bind(target, *this), LocalTime(time, m_wrapMode), 1);
    mixer.Apply();
}

} // namespace Nimbus
