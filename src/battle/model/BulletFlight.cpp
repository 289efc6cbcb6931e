/*
 * Moves a bullet or beam by one step, each kind of flight having its own move function that
 * BulletInfo's set-up installs as WalkFun. A move function does not move the bullet itself: it
 * hands back the shift in addPos and the new rotation, and returns true when the flight is over.
 * With tick set it may advance the bullet's own state, such as the launch delay or the stored
 * target point. Without it the call is a preview, which must leave the state of the ticks alone.
 */
#include "battle/model/BulletInfo.h"
#include "battle/model/WalkStep.h"

namespace Vantor {

namespace {

/// Only a bullet's own set-up installs these move functions.
BulletInfo& BulletOf(CharacterInfo& object) {
    return static_cast<BulletInfo&>(object);
}

/// Keeps the rotation if there is no direction.
void Aim(const Fix64Vector3& direction, Fix64Vector3& rotate) {
    if (direction != Fix64Vector3::Zero) {
        rotate = Fix64Vector3::Yaw(Fix64::AngleY(direction));
    }
}

} // namespace

bool BulletInfo::TraceBulletMoveFun(CharacterInfo& object, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate,
                                    bool tick) {
    BulletInfo& bullet = BulletOf(object);
    // CalDelay has to run first, because it shortens `time` to what is left after the delay. While
    // it returns false, addPos and rotate stay as the caller passed them.
    return bullet.CalDelay(tick, time) && bullet.FlyToward(bullet.m_targetPos, time, addPos, rotate);
}

bool BulletInfo::TracePointMoveFun(CharacterInfo& object, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate,
                                   bool tick) {
    BulletInfo& bullet = BulletOf(object);
    // For this flight m_targetOffset holds a point in the arena, not an offset from a target;
    // FixedPointBullet stores it so.
    return bullet.CalDelay(tick, time) && bullet.FlyToward(bullet.m_targetOffset, time, addPos, rotate);
}

bool BulletInfo::TraceTargetMoveFun(CharacterInfo& object, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate,
                                    bool tick) {
    BulletInfo& bullet = BulletOf(object);
    // The point is taken anew at each step, so the bullet follows a moving target. m_target must
    // not be null here; TraceBullet installs this function only with a target.
    return bullet.CalDelay(tick, time) &&
           bullet.FlyToward(bullet.m_target->PointAt(bullet.m_targetOffset), time, addPos, rotate);
}

bool BulletInfo::TraceThroughMoveFun(CharacterInfo& object, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate,
                                     bool tick) {
    // The kind is checked here instead of assumed, and an object that is no bullet ends its move
    // at once.
    BulletInfo* bullet = object.AsBullet();
    if (!bullet) {
        return true;
    }
    if (tick) {
        // Cleared by a tick only, so a preview does not use up the flag.
        bullet->m_traceThrough = 0;
    }
    return bullet->FlyToward(bullet->m_targetPos, time, addPos, rotate);
}

bool BulletInfo::TraceBulletParaMoveFun(CharacterInfo& object, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate,
                                        bool) {
    const BulletInfo& bullet = BulletOf(object);
    const Fix64Vector3 way = bullet.m_targetPos.OnGround() - bullet.Position().OnGround();
    const Fix64 left = Fix64Vector3::Distance(bullet.Position().OnGround(), bullet.m_targetPos.OnGround());
    // Without ground left to cover there is no direction to normalise, so the flight ends where it
    // is.
    if (left == Fix64::Zero) {
        addPos = Fix64Vector3::Zero;
        rotate = bullet.MovementStateInfo().Rotate();
        return true;
    }
    const Fix64 length = std::min(bullet.ActualProperty().MoveSpeed() * time, left);
    const Fix64Vector3 direction = way.Normalized();
    // x runs from -m_paraDis at the start to +m_paraDis at the target. With a half distance of 5,
    // 7 left and a step of 1, it is 10 - 7 + 1 - 5 = -1.
    const Fix64 x = bullet.m_paraDis * Fix64::Two - left + length - bullet.m_paraDis;
    const Fix64 fromApex = x - bullet.m_paraCenter;
    addPos = direction * length;
    // The curve gives a height above the ground, so the present height is taken off to get a
    // shift.
    addPos.Y = bullet.m_paraA * fromApex * fromApex + bullet.m_paraHeight - bullet.Position().Y;
    // The slope is measured from the middle of the flight, not from its apex.
    const Fix64 pitch = Fix64::Atan(Fix64::Two * bullet.m_paraA * x) / Fix64::Pi * Fix64::HalfRound;
    // m_paraA is negative, so pitch is positive before the middle and negative after it, and the X
    // rotation has the opposite sign.
    rotate = {-pitch, Fix64::AngleY(direction), Fix64::Zero};
    return length == left;
}

bool BulletInfo::TraceParent(CharacterInfo& object, Fix64, Fix64Vector3& addPos, Fix64Vector3& rotate, bool tick) {
    // Despite the name it is m_target that is followed. The false below means that this move does
    // not end by itself.
    addPos = BulletOf(object).FollowTarget(tick) - object.Position();
    rotate = object.MovementStateInfo().Rotate();
    return false;
}

bool BulletInfo::LinkMoveFun(CharacterInfo& object, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate, bool tick) {
    BulletInfo& bullet = BulletOf(object);
    addPos = Fix64Vector3::Zero;
    rotate = bullet.MovementStateInfo().Rotate();
    if (!bullet.m_target) {
        return true;
    }
    Fix64Vector3 previewed = bullet.m_targetPos;
    // A tick shortens the stored beam, a preview only the copy. Retract stands first so that the
    // end is pulled in before the target's death is looked at.
    return bullet.Retract(time, tick ? bullet.m_targetPos : previewed) || bullet.IsDead();
}

Fix64Vector3 BulletInfo::LinkMoveFun(Fix64 time) const {
    // Works on a copy, so asking for the beam's end in advance changes nothing.
    Fix64Vector3 end = m_targetPos;
    Retract(time, end);
    return end;
}

bool BulletInfo::LinkOnceMoveFun(CharacterInfo& object, Fix64, Fix64Vector3& addPos, Fix64Vector3& rotate, bool tick) {
    BulletInfo& bullet = BulletOf(object);
    addPos = Fix64Vector3::Zero;
    rotate = bullet.MovementStateInfo().Rotate();
    if (!bullet.m_target) {
        return true;
    }
    // The near end stays put and only turns to the target; the beam lasts until the target dies.
    Aim(bullet.FollowTarget(tick) - bullet.Position(), rotate);
    return bullet.m_target->IsDead();
}

bool BulletInfo::SortLinkMoveFun(CharacterInfo& object, Fix64, Fix64Vector3& addPos, Fix64Vector3& rotate, bool tick) {
    BulletInfo& bullet = BulletOf(object);
    const CharacterInfo& start = bullet.ChainStart();
    // The near end moves along with the fighter that the chain starts from, so the shift is worked
    // out even when there is no target.
    addPos = start.PointAt(bullet.m_offset) - bullet.Position();
    rotate = bullet.MovementStateInfo().Rotate();
    if (!bullet.m_target) {
        return true;
    }
    Aim(bullet.FollowTarget(tick) - start.Position(), rotate);
    return false;
}

/// False while the launch delay runs. In the step in which it ends, `time` becomes the rest of that step.
bool BulletInfo::CalDelay(bool tick, Fix64& time) {
    // Ticks and previews count down separately, or previews would use up the delay of the ticks.
    Fix64& delay = tick ? m_tickDelay : m_showDelay;
    if (delay <= Fix64::Zero) {
        return true;
    }
    delay -= time;
    if (delay > Fix64::Zero) {
        return false;
    }
    // With 30 left and a step of 50 the delay becomes -20, and the bullet flies for the remaining
    // 20.
    time = -delay;
    return true;
}

bool BulletInfo::FlyToward(const Fix64Vector3& destination, Fix64 time, Fix64Vector3& addPos,
                           Fix64Vector3& rotate) const {
    return WalkStep::StepToward(Position(), destination, ActualProperty().MoveSpeed() * time, addPos, rotate);
}

Fix64Vector3 BulletInfo::FollowTarget(bool tick) {
    const Fix64Vector3 point = m_target->PointAt(m_targetOffset);
    if (tick) {
        m_targetPos = point;
    }
    return point;
}

/// Pulls a beam's far end in; true when it has come as near as it gets.
bool BulletInfo::Retract(Fix64 time, Fix64Vector3& end) const {
    constexpr Fix64 Speed = Fix64::Ten / Fix64::Thousand;
    constexpr Fix64 Gap = Fix64(5) / Fix64::Two;
    const Fix64 step = Speed * time;
    const Fix64 left = Fix64Vector3::Distance(Position(), end) - Gap;
    // At a distance of 10.5, 8 are left before the gap of 2.5, and a time of 100 pulls the end in
    // by about 1. Closer than the gap `left` is negative, and the lower bound of 0 keeps the end
    // from being pushed outwards.
    end = end - (end - Position()).Normalized() * std::max(std::min(step, left), Fix64::Zero);
    return step >= left;
}

} // namespace Vantor
