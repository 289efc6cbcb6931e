#pragma once

#include "engine/scene/MoveActions.h"
#include "world/scene/SceneModels.h"

#include <optional>

namespace Nimbus {

/// A walk across maps: the map entries still to reach, in order, and the target after them.
struct NavigateInfo {
    std::uint32_t targetMapId = 0;
    Vector3 expectPos{0};
    /// The stop distance of the last leg.
    float distance = 0;
    std::vector<MovePosInfo> mTargets;
    /// Only the last leg calls it.
    std::shared_ptr<MoveCallBack> m_moveCallBack;
    EAnimName walkAni = EAnimName::Run;
};

/// Walks the player's own character to a point on any map: the leg on the current map, then the next one each time
/// a scene switch has brought it to the next map. Main thread only.
class MainCharWalkManager {
public:
    static constexpr float LegAcceleration = 180;
    static constexpr float DefaultAcceleration = 160;
    static constexpr float DefaultAngularSpeed = 360;
    /// Map entries are in tenths of world units, on x and z.
    static constexpr float EntryRatio = 10;

    /// The caller's callbacks are called from a copy of `walk_callBack`, which is left as it was.
    static void GotoTarget(std::uint32_t targetMapId, Vector3 targetPos, std::int32_t standDis = 0,
                           std::shared_ptr<MoveCallBack> walk_callBack = nullptr, EAnimName walkAni = EAnimName::Run);
    static void MainCharMoveTo(Vector3 toPos, float walk_speed, float Acceleration = DefaultAcceleration,
                               float AngularSpeed = DefaultAngularSpeed, float walk_standDis = 0,
                               std::shared_ptr<MoveCallBack> walk_callBack = nullptr,
                               EAnimName walkAni = EAnimName::Run);
    /// Stops the walk where the character stands; with `isBreak` it gives it up, route and all.
    static void ReviseMove(bool isBreak);
    /// Walks the stored route's leg on the current map, if it has one.
    static void Goon();
    static void Clear();

    /// Kept for the engine's life.
    static std::optional<NavigateInfo>& mNavInfos();

private:
    /// Says whether a leg was started.
    static bool NavigateToCur();
};

} // namespace Nimbus
