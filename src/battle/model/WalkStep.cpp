/*
 * Moves an object by one time step: a step is first computed as an offset and a heading, then cut
 * at the arena's border, then added to the position. A walk to a target and a walk by a move
 * function differ only in how they compute the step. When either reports its end, the object
 * stops, or a piercing bullet is sent on under another move function. The crossing functions at
 * the end are plain geometry on x and z, which the cutting builds on.
 */
#include "battle/model/WalkStep.h"

#include "battle/model/BulletInfo.h"
#include "battle/model/MoveHelper.h"
#include "battle/model/SceneContextInfo.h"
#include "battle/model/UserInfo.h"

namespace Vantor::WalkStep {

namespace {

constexpr Fix64 Zero = Fix64::Zero;
constexpr Fix64 One = Fix64::One;

/// The arena of a fighter that belongs to no battle is the one that a battle starts with.
const ArenaBounds& BoundsOf(const CharacterInfo& info) {
    static constexpr ArenaBounds Initial;
    const SceneContextInfo* context = info.BelongContextInfo();
    return context ? context->Bounds() : Initial;
}

// The cut changes `addPos` in place, so it has to come before the position is set, and the caller
// sees the shortened step afterwards.
void TakeStep(CharacterInfo& info, Fix64Vector3& addPos, const Fix64Vector3& rotate) {
    const SceneContextInfo* context = info.BelongContextInfo();
    ClampInBound(info, context && context->IsNormalBossFight(), addPos);
    info.MovementStateInfo().SetPosition(info.Position() + addPos);
    info.MovementStateInfo().SetRotate(rotate);
}

/// Stops the object, unless it is a bullet that flies on for a hundred times `onward()`.
void Finish(CharacterInfo& info, auto&& onward) {
    BulletInfo* bullet = info.AsBullet();
    if (!bullet || bullet->TraceThrough() != 1) {
        MoveHelper::StopMove(info);
        return;
    }
    bullet->SetTargetPos(info.Position() + onward() * Fix64::Hundred);
    // `Step` looks at the target flag first, so the flag has to go down or the new move function
    // would not get its turn.
    info.MovementStateInfo().SetHaveTarget(false);
    info.MovementStateInfo().WalkFun = BulletInfo::TraceThroughMoveFun;
}

void WalkByFound(CharacterInfo& info, Fix64 time) {
    Fix64Vector3 addPos;
    Fix64Vector3 rotate;
    const bool arrived = WalkByFoundData(info, time, addPos, rotate);
    TakeStep(info, addPos, rotate);
    if (arrived) {
        // The last step gives the direction and also the length: a bullet whose final step was 0.3
        // long gets a target 30 units ahead. Bullets are not cut at the border, so this is the
        // full step.
        Finish(info, [&] { return addPos; });
    }
}

void WalkByFun(CharacterInfo& info, Fix64 time) {
    Fix64Vector3 addPos;
    Fix64Vector3 rotate;
    const bool finished = info.MovementStateInfo().WalkFun(info, time, addPos, rotate, true);
    TakeStep(info, addPos, rotate);
    if (finished) {
        Finish(info, [&] {
            // A move function need not end with a usable step, so the heading serves instead. Yaw
            // 0 gives +z and yaw 90 gives +x, with length one, hence a target 100 units ahead.
            const Fix64 yaw = Fix64::ToRadians(info.MovementStateInfo().Rotate().Y);
            return Fix64Vector3(Fix64::FastSin(yaw), Zero, Fix64::FastCos(yaw));
        });
    }
}

bool IsWithin(const Fix64Vector3& point, const Fix64Vector3& min, const Fix64Vector3& max) {
    return point.X >= min.X && point.X <= max.X && point.Z >= min.Z && point.Z <= max.Z;
}

/// Where a segment that meets the boss's disc ends: a little short of it, or at the edge if that comes first.
Fix64Vector3 StopAtBoss(const Fix64Vector3& from, const Fix64Vector3& to, const ArcCrossings& arc,
                        const std::optional<Fix64Vector3>& edge) {
    // The caller makes sure that at least one crossing exists. A missing entry counts as
    // infinitely far, so an edge crossing, if there is one, then wins.
    const Fix64 toEntry = arc.entry ? Fix64Vector3::DistanceSquare(from, *arc.entry) : Fix64::MaxValue;
    if (edge && toEntry > Fix64Vector3::DistanceSquare(from, *edge)) {
        return *edge;
    }
    // Without an entry the segment starts at the rim or inside the disc, and only the exit is left
    // to measure from.
    const bool atExit = !arc.entry || (arc.exit && toEntry > Fix64Vector3::DistanceSquare(from, *arc.exit));
    return (atExit ? *arc.exit : *arc.entry) - (to - from).Normalized() * (One / Fix64::Ten);
}

} // namespace

void Step(CharacterInfo& info, Fix64 time) {
    if (info.IsDead()) {
        return;
    }
    // The target takes precedence; a move function that is also set waits until the target is
    // gone.
    if (info.MovementStateInfo().HaveTarget()) {
        WalkByFound(info, time);
    } else if (info.MovementStateInfo().WalkFun) {
        WalkByFun(info, time);
    }
}

bool StepToward(const Fix64Vector3& from, const Fix64Vector3& to, Fix64 step, Fix64Vector3& addPos,
                Fix64Vector3& rotate) {
    const Fix64Vector3 way = to - from;
    const Fix64 distance = Fix64::Sqrt(way.LengthSquare());
    // A length that rounds to zero must not be divided by. The step is then zero and any step
    // length that is not negative counts as arrival.
    const Fix64Vector3 direction = distance == Zero ? way : way * (One / distance);
    // The minimum keeps the object from overshooting: with 0.15 left and a step of 0.2 it moves
    // 0.15 and arrives.
    addPos = direction * std::min(step, distance);
    rotate = Fix64Vector3::Yaw(Fix64::AngleY(direction));
    return step >= distance;
}

bool WalkByFoundData(CharacterInfo& info, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate) {
    const MovementStateInfo& movement = info.MovementStateInfo();
    Fix64 speed = movement.SkillMoveSpeed();
    // A skill movement has its own speed, which neither the property nor the fighter's factor
    // changes. Objects that are no fighters walk with a factor of one.
    if (!movement.IsSkillMove()) {
        const UserInfo* user = info.AsUser();
        speed = info.ActualProperty().MoveSpeed() * (user ? user->MoveSpeed() : One);
    }
    return StepToward(movement.Position().OnGround(), movement.Target().OnGround(), speed * time, addPos, rotate);
}

bool ClampInBound(const CharacterInfo& info, bool isBossFight, Fix64Vector3& addPos) {
    const ArenaBounds& bounds = BoundsOf(info);
    const Fix64Vector3 end = info.Position() + addPos;
    // Bullets may leave the arena and are passed through unchanged.
    if (info.ObjType() == SpatialObjType::kBullet || bounds.Contains(end, isBossFight)) {
        return true;
    }
    Fix64Vector3 cross;
    // The result can be ignored, because `cross` is the unchanged end point if nothing cuts the
    // segment. Only x and z are taken over, so a vertical part of the step survives.
    GetCrossBoundPoint(bounds, info.Position(), end, isBossFight, cross);
    addPos.X = cross.X - info.Position().X;
    addPos.Z = cross.Z - info.Position().Z;
    return false;
}

bool GetCrossBoundPoint(const ArenaBounds& bounds, Fix64Vector3 point1, Fix64Vector3 point2, bool isBossFight,
                        Fix64Vector3& intersectPoint) {
    const Fix64Vector3 min(-bounds.HalfBoundWidth, Zero, -bounds.HalfBoundHeight);
    const Fix64Vector3 max(bounds.HalfBoundWidth, Zero, bounds.MaxZ(isBossFight));
    std::optional<Fix64Vector3> cross = GetLineIntersectRect(point1, point2, min, max);
    // Set before anything is tested, so that each way out leaves a usable end point.
    intersectPoint = point2;
    if (isBossFight) {
        const ArcCrossings arc =
            GetLineIntersectArc(point1, point2, ArenaBounds::BossCenter, ArenaBounds::BossInterval);
        if (!arc.entry && !arc.exit) {
            return cross.has_value();
        }
        cross = StopAtBoss(point1, point2, arc, cross);
    }
    if (cross) {
        intersectPoint = {cross->X, point2.Y, cross->Z};
    }
    return cross.has_value();
}

// Writes both lines as a.Z * x - a.X * z = c and solves the pair by determinants. The line from
// (0, 0) to (4, 2) and the vertical at x = 2 through (2, 0) and (2, 1) give c1 = 0, c2 = 2 and a
// determinant of 4, hence the point (2, 1). The points only fix the lines, so the crossing may lie
// beyond them.
std::optional<Fix64Vector3> GetCrossPoint(Fix64Vector3 a1, Fix64Vector3 a2, Fix64Vector3 b1, Fix64Vector3 b2) {
    const Fix64Vector3 a = a2 - a1;
    const Fix64Vector3 b = b2 - b1;
    const Fix64 c1 = a.Z * a1.X + (a1.X - a2.X) * a1.Z;
    const Fix64 c2 = b.Z * b1.X + (b1.X - b2.X) * b1.Z;
    const Fix64 determinant = a.X * b.Z - b.X * a.Z;
    if (determinant == Zero) {
        return std::nullopt;
    }
    return Fix64Vector3((c2 * a.X - c1 * b.X) / determinant, Zero, (c2 * a.Z - c1 * b.Z) / determinant);
}

std::optional<Fix64Vector3> GetLineIntersectRect(Fix64Vector3 from, Fix64Vector3 to, Fix64Vector3 min,
                                                 Fix64Vector3 max) {
    if (!IsWithin(from, min, max) || (to.X > min.X && to.X < max.X && to.Z > min.Z && to.Z < max.Z)) {
        return std::nullopt;
    }
    std::optional<Fix64Vector3> cross;
    if (to.X <= min.X || to.X > max.X) {
        const Fix64 edge = to.X <= min.X ? min.X : max.X;
        cross = GetCrossPoint(from, to, {edge, Zero, Zero}, {edge, Zero, One});
        // Past a corner the line can meet the x edge outside the rectangle, and then the z edge is
        // the one it leaves by. In a rectangle from -10 to 10 by -5 to 5, a segment from the
        // middle to (20, 20) meets x = 10 at z = 10, which is rejected, and z = 5 at x = 5, which
        // is the answer.
        if (cross && IsWithin(*cross, min, max)) {
            return cross;
        }
    }
    if (to.Z <= min.Z || to.Z >= max.Z) {
        const Fix64 edge = to.Z <= min.Z ? min.Z : max.Z;
        cross = GetCrossPoint(from, to, {Zero, Zero, edge}, {One, Zero, edge});
    }
    return cross.value_or(Fix64Vector3::Zero);
}

ArcCrossings GetLineIntersectArc(Fix64Vector3 from, Fix64Vector3 to, Fix64Vector3 center, Fix64 radius) {
    const Fix64Vector3 way = (to - from).OnGround();
    const Fix64 length = Fix64::Sqrt(way.LengthSquare());
    // Points a few raw units apart have no length either.
    if (length == Zero) {
        return {};
    }
    const Fix64Vector3 unit(way.X / length, Zero, way.Z / length);
    const Fix64Vector3 toCenter = (center - from).OnGround();
    // How far along the segment the point nearest to the centre lies. The crossings are half a
    // chord before and after it. From (0, 0) to (10, 0) with the centre (5, 3) and radius 5,
    // `along` is 5, the half chord's square is 25 - 34 + 25 = 16, and the crossings are at
    // distances 1 and 9.
    const Fix64 along = toCenter.X * unit.X + toCenter.Z * unit.Z;
    const Fix64 halfChordSquare = Square(radius) - toCenter.LengthSquare() + Square(along);
    // The whole line passes the circle by, and there is no root to take.
    if (halfChordSquare < Zero) {
        return {};
    }
    const auto at = [&](Fix64 distance) {
        // A segment that starts inside the circle has its entry behind it, so only the exit is
        // given; one that ends inside has only the entry.
        return distance > Zero && distance < length ? std::optional(from.OnGround() + unit * distance) : std::nullopt;
    };
    const Fix64 halfChord = Fix64::Sqrt(halfChordSquare);
    return {at(along - halfChord), at(along + halfChord)};
}

} // namespace Vantor::WalkStep
