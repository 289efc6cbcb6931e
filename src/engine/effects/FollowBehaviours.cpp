/*
 * Copies position, rotation or scale from a target after each frame. The base class decides
 * whether following is due and then calls Breathe, where each follower does its own copying.
 * Position and rotation pick a rule from a table when `limitFollow` changes; a rule for one axis
 * holds the other axes at the values the object had when the rule was picked.
 */
#include "engine/effects/FollowBehaviours.h"

#include "framework/util/TimeHelpers.h"
#include "platform/core/Fields.h"

#include <array>

namespace Nimbus {

namespace {

/// Follows the axis `Axis`, or all three when it is negative; the other axes keep `current`.
template <int Axis>
Vector3 FollowAxis(Vector3 target, Vector3& current) {
    if constexpr (Axis < 0) {
        return target;
    } else {
        // With axis 1, a target of (1, 2, 3) and a current (7, 8, 9) give (7, 2, 9). The result is
        // also kept in `current` for the next frame.
        current[Axis] = target[Axis];
        return current;
    }
}

// Indexed by the `Follow` enum, so the entries must stay in its order: all, x, y, z. The rotation
// table has just all and y.
constexpr std::array<NBFollowPosition::Rule, 4> PositionRules{FollowAxis<-1>, FollowAxis<0>, FollowAxis<1>,
                                                              FollowAxis<2>};
constexpr std::array<NBFollowRotation::Rule, 2> RotationRules{FollowAxis<-1>, FollowAxis<1>};

/// The rule for `limit`, or null for a value outside the table.
template <class Rule, std::size_t Count, class Follow>
Rule RuleFor(const std::array<Rule, Count>& rules, Follow limit) {
    // A negative value turns into a huge index here, so the one comparison covers both ends.
    const auto index = static_cast<std::size_t>(limit);
    return index < Count ? rules[index] : nullptr;
}

} // namespace

void NBFollow::Describe(Fields& fields) {
    fields.Add("target", &NBFollow::target);
    fields.Add("mSuspend", &NBFollow::mSuspend);
    fields.Add("mInterval", &NBFollow::mInterval);
}

void NBFollow::OnStarted() {
    lastTime = TimeUtils::GetClientTimeMs();
}

void NBFollow::OnLateFrame() {
    if (mSuspend) {
        return;
    }
    if (mInterval != 0 && static_cast<float>(TimeUtils::GetClientTimeMs() - lastTime) < mInterval) {
        return;
    }
    Breathe();
}

void NBFollowPosition::Describe(Fields& fields) {
    NBFollow::Describe(fields);
    fields.Add("isLocal", &NBFollowPosition::isLocal);
    fields.Add("limitFollow", &NBFollowPosition::limitFollow);
}

void NBFollowPosition::Breathe() {
    if (!target) {
        return;
    }
    Transform& own = GetTransform();
    // `curFollow` begins equal to the default limit, so the null test is what makes the first pass
    // pick a rule. The held axes are read only here; a move made elsewhere along them is undone at
    // the next frame.
    if (!followAction || limitFollow != curFollow) {
        curPos = isLocal ? own.LocalPosition() : own.Position();
        followAction = RuleFor(PositionRules, limitFollow);
        curFollow = limitFollow;
    }
    if (!followAction) {
        return;
    }
    // Local values are copied as they stand, each relative to its own parent.
    if (isLocal) {
        own.SetLocalPosition(followAction(target->LocalPosition(), curPos));
    } else {
        own.SetPosition(followAction(target->Position(), curPos));
    }
}

void NBFollowRotation::Describe(Fields& fields) {
    NBFollow::Describe(fields);
    fields.Add("isAngle", &NBFollowRotation::isAngle);
    fields.Add("limitFollow", &NBFollowRotation::limitFollow);
}

void NBFollowRotation::Breathe() {
    if (!target) {
        return;
    }
    Transform& own = GetTransform();
    // Without `isAngle` the whole world rotation is taken and `limitFollow` has no say; with it,
    // local Euler angles are used.
    if (!isAngle) {
        own.SetRotation(target->Rotation());
        return;
    }
    if (!followAction || limitFollow != curFollow) {
        curEuler = own.LocalEulerAngles();
        followAction = RuleFor(RotationRules, limitFollow);
        curFollow = limitFollow;
    }
    if (followAction) {
        own.SetLocalEulerAngles(followAction(target->LocalEulerAngles(), curEuler));
    }
}

void NBFollwScale::Breathe() {
    if (target && GetTransform().LocalScale() != target->LocalScale()) {
        GetTransform().SetLocalScale(target->LocalScale());
    }
}

} // namespace Nimbus
