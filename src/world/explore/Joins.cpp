/*
 * Snaps one board object onto another by a pair of joins, moving the parent of the attaching join
 * and leaving the target's parent alone. The pose is worked out in the space of the board root,
 * taken to be the parent of the join's parent. Both joins are first put back to their original
 * facing, so the result does not depend on earlier attachments.
 */
#include "world/explore/Joins.h"

#include "framework/log/front/LogSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"

namespace Nimbus::TreeMap {

namespace {

constexpr Vector3 HalfTurn{0, 180, 0};

std::string NameOf(const Entity* entity) {
    return entity ? entity->Name() : std::string();
}

} // namespace

void NBJoinBehaviour::Describe(Fields& fields) {
    fields.Add("OriginalRotation", &NBJoinBehaviour::OriginalRotation);
}

void NBJoinBehaviour::OnCreated() {
    // Kept angles win in either order: an earlier KeepRotation blocks this read, and a later one
    // overwrites it.
    if (!m_kept) {
        OriginalRotation = GetTransform().LocalEulerAngles();
    }
}

void NBJoinBehaviour::KeepRotation(Vector3 angles) {
    OriginalRotation = angles;
    m_kept = true;
}

const Transform* NBJoinBehaviour::BoardRoot(const NBJoinBehaviour& join) {
    const Entity* parent = join.GetEntity().Parent();
    const Entity* root = parent ? parent->Parent() : nullptr;
    return root ? &root->GetTransform() : nullptr;
}

Vector3 NBJoinBehaviour::GetParentPos(const NBJoinBehaviour& target) {
    const Transform* root = BoardRoot(target);
    const Vector3 world = target.GetTransform().Position();
    return root ? root->PointToLocal(world) : world;
}

Vector3 NBJoinBehaviour::GetParentDir(const NBJoinBehaviour& target) {
    const Transform* root = BoardRoot(target);
    const Quaternion world = target.GetTransform().Rotation();
    // Takes the root's turn out of the world facing: with the root at yaw 90 and the join at yaw
    // 120, the result is yaw 30.
    return ToEuler(root ? Inverse(root->Rotation()) * world : world);
}

Vector3 NBJoinBehaviour::LocalToLocal(const Transform& target, const Transform* source) {
    const Vector3 world = target.Position();
    return source ? source->PointToLocal(world) : world;
}

void NBJoinBehaviour::AttachTo(NBJoinBehaviour& target) {
    Entity* moved = GetEntity().Parent();
    LogSystem::Debug("{0}_{1}<<======{2}_{3}", NameOf(target.GetEntity().Parent()), target.GetEntity().Name(),
                     NameOf(moved), GetEntity().Name());
    if (!moved) {
        LogSystem::Error("join {0} has no object to move", GetEntity().Path());
        return;
    }
    Transform& self = GetTransform();
    // Built from the original facing and not the current one, so attaching twice does not add a
    // second half turn.
    self.SetLocalEulerAngles(OriginalRotation + HalfTurn);
    target.GetTransform().SetLocalEulerAngles(target.OriginalRotation);
    JoinPPos = GetParentPos(target);
    JoinPDir = GetParentDir(target);
    Transform& object = moved->GetTransform();
    // The rotation must be set before the offset below is measured, because it swings the join
    // around the object. With the target at yaw 180 and this join at 0 + 180, the object gets yaw
    // 0.
    object.SetLocalRotation(FromEuler(JoinPDir - self.LocalEulerAngles()));
    // In the space of the moved object's parent, like the position it is given.
    const Entity* space = moved->Parent();
    const Vector3 offset = LocalToLocal(self, space ? &space->GetTransform() : nullptr) - object.LocalPosition();
    const float reach = glm::length(self.LocalPosition());
    // Only the direction comes from the offset; the length is the join's local distance. A join
    // 3.5 ahead of its object and a target at z 10 put the object at z 6.5.
    object.SetLocalPosition(JoinPPos - Normalized(offset) * reach);
}

} // namespace Nimbus::TreeMap
