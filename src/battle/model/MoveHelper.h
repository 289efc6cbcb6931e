#pragma once

#include "base/EAnimName.h"
#include "battle/model/BattleTypes.h"

/// Starts, stops and aims movements, and finds places to stand. `WalkStep` carries the movements out.
namespace Vantor::MoveHelper {

void TeleportTo(CharacterInfo& info, Fix64Vector3 target);
void WalkTo(CharacterInfo& info, Fix64Vector3 target, bool isSkillMove, bool isReverseMove);
void StopMove(CharacterInfo& info);
/// With `ignoreX` the pitch is 0. Facing one's own position does nothing.
void FaceTo(CharacterInfo& info, Fix64Vector3 targetPos, bool smooth, bool ignoreX);
void Face(CharacterInfo& info, Fix64Vector3 targetRoa, bool smooth);
/// Queues an animation, if the object has a show-action queue.
void PlayAnimation(CharacterInfo& info, EAnimName anim);

/// On the ground. `containBone` counts exactly that distance as in range.
inline bool DudgeInRange(const Fix64Vector3& p1, const Fix64Vector3& p2, Fix64 distance, bool containBone) {
    const Fix64 square = Fix64Vector3::GroundDistanceSquare(p1, p2);
    return containBone ? square <= Square(distance) : square < Square(distance);
}

/// True when `self` stands within `skillDis` (negative: any distance) of the point. Otherwise it starts or keeps a
/// walk to a free place in range. Where none is free, all these searches take the largest crowding sum.
bool GotoVacancyPosition(CharacterInfo& self, const CharacterInfo* target, Fix64Vector3 targetPos, Fix64 skillDis,
                         bool skillMove);
/// On ever smaller circles from radius `curDis`. `direct`: 0 any side, 1 behind, 2 in front. `again` tries the other
/// side if nothing is found.
Fix64Vector3 GetVacancyPosition(const CharacterInfo& self, const CharacterInfo& target, Fix64 skillDis, Fix64 curDis,
                                std::uint8_t direct, bool retry, bool again);
/// The same around a point, with the sides taken from the searcher's own facing.
Fix64Vector3 GetVacancyPosition(const CharacterInfo& self, Fix64Vector3 targetPos, Fix64 skillDis, Fix64 curDis,
                                std::uint8_t direct);
/// On a grid, nearest to the searcher first; `targetPos` when no place is in range.
Fix64Vector3 GetVacancyPosition(const CharacterInfo& self, Fix64Vector3 targetPos, Fix64 skillDis, bool boss);

} // namespace Vantor::MoveHelper
