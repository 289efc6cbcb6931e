#pragma once

#include "base/Vector.h"
#include "platform/core/Asset.h"

#include <vector>

namespace Nimbus {

class Entity;

enum class WrapMode { Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

/// The keys of one property of one object.
struct AnimationTrack {
    /// Below the animated object, which is itself the empty path.
    std::string path;
    /// A component type, of which `property` is a declared field. Without one it is "localPosition", "localRotation",
    /// "localEulerAngles", "localScale" or "active".
    std::string component;
    std::string property;
    std::vector<float> times;
    /// A number or a switch is in x, and a rotation is x, y, z, w.
    std::vector<Vector4> values;
};

/// Motion that binds by path, so that it plays on any tree with the same names.
class AnimationClip final : public Asset {
public:
    static constexpr float DefaultFrameRate = 30;

    /// It lasts until its last key, or `leastLength` if that is later. Throws `std::invalid_argument` for a track
    /// with an unknown property, or without one value for each of its rising times.
    explicit AnimationClip(std::vector<AnimationTrack> tracks, WrapMode wrapMode = WrapMode::Once,
                           float leastLength = 0, float frameRate = DefaultFrameRate);

    const std::vector<AnimationTrack>& Tracks() const { return m_tracks; }
    float Length() const { return m_length; }
    float FrameRate() const { return m_frameRate; }
    WrapMode GetWrapMode() const { return m_wrapMode; }

    /// Where in the clip it is after playing that long.
    float LocalTime(float time, WrapMode wrapMode) const;
    /// Poses an object, active or not.
    void Sample(Entity& target, float time) const;

private:
    std::vector<AnimationTrack> m_tracks;
    WrapMode m_wrapMode;
    float m_length;
    float m_frameRate;
};

} // namespace Nimbus
