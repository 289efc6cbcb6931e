#pragma once

#include "battle/model/ArenaBounds.h"
#include "battle/model/BattleTypes.h"

#include <optional>

/// Moves battle objects, and keeps fighters inside the arena. Only x and z of a point count in the crossings.
namespace Vantor::WalkStep {

/// Advances a living object toward its walk target or else along its move function, and ends a finished movement.
void Step(CharacterInfo& info, Fix64 time);
/// A straight step of at most that length, and the heading along it; true when it arrives.
bool StepToward(const Fix64Vector3& from, const Fix64Vector3& to, Fix64 step, Fix64Vector3& addPos,
                Fix64Vector3& rotate);
/// The next step of a walk to a point, without taking it; true when it arrives.
bool WalkByFoundData(CharacterInfo& info, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate);
/// Cuts a fighter's step at the border; false when it would have ended outside.
bool ClampInBound(const CharacterInfo& info, bool isBossFight, Fix64Vector3& addPos);

/// Whether the segment crosses a border; `intersectPoint` is where it has to end. In a big-boss battle a segment that
/// misses the boss's disc is not cut, even if it leaves the rectangle.
bool GetCrossBoundPoint(const ArenaBounds& bounds, Fix64Vector3 point1, Fix64Vector3 point2, bool isBossFight,
                        Fix64Vector3& intersectPoint);
/// Where the line through `a1` and `a2` meets that through `b1` and `b2`; nothing for parallels.
std::optional<Fix64Vector3> GetCrossPoint(Fix64Vector3 a1, Fix64Vector3 a2, Fix64Vector3 b1, Fix64Vector3 b2);
/// Where a segment from inside the rectangle leaves it. One that ends exactly on the right edge gives the origin.
std::optional<Fix64Vector3> GetLineIntersectRect(Fix64Vector3 from, Fix64Vector3 to, Fix64Vector3 min,
                                                 Fix64Vector3 max);

struct ArcCrossings {
    std::optional<Fix64Vector3> entry;
    std::optional<Fix64Vector3> exit;
};

/// A crossing exactly at an end of the segment does not count.
ArcCrossings GetLineIntersectArc(Fix64Vector3 from, Fix64Vector3 to, Fix64Vector3 center, Fix64 radius);

} // namespace Vantor::WalkStep
