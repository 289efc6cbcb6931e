#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Nimbus::TreeMap {

/// A point where a room and a road meet, with the facing it had when it first became active. Its forward axis points
/// into the object it belongs to.
class NBJoinBehaviour : public Component {
public:
    static void Describe(Fields& fields);

    /// Moves this join's parent so that this join lies on `target`, facing as it does; the parent ends up on the far
    /// side of the join from the target's parent. `target` stays where it is.
    void AttachTo(NBJoinBehaviour& target);
    /// The target's position and facing in the board root's space, which is what its parent's pose is set in.
    static Vector3 GetParentPos(const NBJoinBehaviour& target);
    static Vector3 GetParentDir(const NBJoinBehaviour& target);
    /// The target's origin in world space, or in the source's space when there is one.
    static Vector3 LocalToLocal(const Transform& target, const Transform* source);

    /// Sets `OriginalRotation` for good, before the join first becomes active.
    void KeepRotation(Vector3 angles);

    Vector3 OriginalRotation{0};
    Vector3 JoinPPos{0};
    Vector3 JoinPDir{0};

protected:
    void OnCreated() override;

private:
    /// The board root, two levels up; null when the join hangs lower or higher.
    static const Transform* BoardRoot(const NBJoinBehaviour& join);

    bool m_kept = false;
};

/// A join that is one of a room's doors.
class NBDoorBehaviour final : public NBJoinBehaviour {};

} // namespace Nimbus::TreeMap
