#pragma once

#include "engine/scene/SceneCharacter.h"
#include "framework/core/NBTimer.h"

#include <map>

namespace Nimbus {

/// One follower and the leader it keeps behind.
class NBFollowMoveData final : public Shared {
public:
    static constexpr float DefaultDistance = 3;
    static constexpr float DefaultYaw = 3;

    NBFollowMoveData() = default;
    NBFollowMoveData(CharacterPtr targetElement, CharacterPtr followElement, float distance, float yaw)
        : mTargetElement(std::move(targetElement)),
          mFollowElement(std::move(followElement)),
          mDistance(distance),
          mYaw(yaw) {}

    const CharacterPtr& TargetElement() const { return mTargetElement; }
    void SetTargetElement(CharacterPtr element) { mTargetElement = std::move(element); }
    const CharacterPtr& FollowElement() const { return mFollowElement; }
    void SetFollowElement(CharacterPtr element) { mFollowElement = std::move(element); }
    float Distance() const { return mDistance; }
    void SetDistance(float distance) { mDistance = distance; }
    float Yaw() const { return mYaw; }
    void SetYaw(float yaw) { mYaw = yaw; }

    /// Whether either end is missing or destroyed, so that the relation can no longer be kept.
    bool IsBroken() const;

private:
    CharacterPtr mTargetElement;
    CharacterPtr mFollowElement;
    float mDistance = DefaultDistance;
    /// Degrees, added to the leader's yaw.
    float mYaw = DefaultYaw;
};

using FollowDataPtr = std::shared_ptr<NBFollowMoveData>;

/// Keeps followers behind their leaders: each frame of the render timer it walks every follower to its point behind
/// its leader, or turns it the leader's way once it stands there. A follower has one leader. One for the engine's
/// life; main thread only.
class NBFollowMoveManager final : public Shared {
public:
    /// How far from its point a follower may stand, on x and on z, and still count as there.
    static constexpr float Arrived = 0.01f;
    static constexpr float Acceleration = 160;
    static constexpr float AngularSpeed = 360;

    /// Made on first use, with its timer running.
    static NBFollowMoveManager& instance();

    NBFollowMoveManager();
    NBFollowMoveManager(const NBFollowMoveManager&) = delete;
    NBFollowMoveManager& operator=(const NBFollowMoveManager&) = delete;
    /// The timer may outlive it.
    ~NBFollowMoveManager() override { m_timer->Stop(); }

    void Follow(CharacterPtr targetElement, CharacterPtr followElement, float distance, float yaw);
    /// A follower that follows already keeps its first leader, unless that relation is broken. Throws
    /// `std::invalid_argument` without a follower.
    void Follow(const FollowDataPtr& followData);
    void UnFollow(const FollowDataPtr& followData);
    void UnFollow(const CharacterPtr& followElement);
    void UnFollow(std::uint32_t id);
    bool IsFollow(std::uint32_t id) const { return mMoveDatas.contains(id); }
    /// Null when it follows nobody.
    FollowDataPtr GetFollowData(std::uint32_t id) const;

    /// One round over every relation, in the order of the followers' ids; broken ones are dropped.
    void Breathe();

private:
    static void Check(const NBFollowMoveData& data);

    std::map<std::uint32_t, FollowDataPtr> mMoveDatas;
    NBTimerPtr m_timer;
};

} // namespace Nimbus
