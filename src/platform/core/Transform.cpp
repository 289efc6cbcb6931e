/*
 * Stores a pose relative to the parent and works out the world pose on demand. Local setters call
 * `Invalidate`, which marks the transform and its descendants stale; `LocalToWorld` recomputes a
 * stale pose after bringing the ancestors up to date. World setters convert their value through
 * the parent and end in the local setters.
 */
#include "platform/core/Transform.h"

#include "platform/core/Entity.h"
#include "platform/core/Fields.h"

#include <glm/ext/quaternion_geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Nimbus {

namespace {

Vector3 Reciprocal(Vector3 scale) {
    // A factor near 0 gives 0, not infinity, so a collapsed axis stays finite in every conversion
    // to local space.
    const auto one = [](float factor) { return glm::abs(factor) > 1e-20f ? 1 / factor : 0; };
    return {one(scale.x), one(scale.y), one(scale.z)};
}

} // namespace

void Transform::Describe(Fields& fields) {
    fields.Add("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
    fields.Add("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation);
    fields.Add("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vector3 position) {
    if (position != m_localPosition) {
        m_localPosition = position;
        Invalidate();
    }
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation != m_localRotation) {
        m_localRotation = glm::normalize(rotation);
        Invalidate();
    }
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale != m_localScale) {
        m_localScale = scale;
        Invalidate();
    }
}

void Transform::ResetLocal() {
    SetLocalPosition(Vector3(0));
    SetLocalRotation(Quaternion());
    SetLocalScale(Vector3(1));
}

Quaternion Transform::Rotation() const {
    // Called for its side effect: `m_rotation` is current only after it.
    LocalToWorld();
    return m_rotation;
}

Vector3 Transform::WorldScale() const {
    const Matrix4& matrix = LocalToWorld();
    // Projecting each column onto its turned axis keeps the sign that a length would lose: without
    // a parent, an x scale of -2 reads as -2.
    return {glm::dot(Vector3(matrix[0]), Right()), glm::dot(Vector3(matrix[1]), Up()),
            glm::dot(Vector3(matrix[2]), Forward())};
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? Parent()->PointToLocal(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // The world rotation is the parent's times the local one, so the parent's is undone on the
    // left.
    SetLocalRotation(Parent() ? Inverse(Parent()->Rotation()) * rotation : rotation);
}

void Transform::SetWorldScale(Vector3 scale) {
    // At local scale 1, `WorldScale` shows what the ancestors contribute. If that is 2 and 6 is
    // wanted, the local scale becomes 3; if it is 0, the local scale becomes 0.
    SetLocalScale(Vector3(1));
    SetLocalScale(scale * Reciprocal(WorldScale()));
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    const Vector3 direction = Normalized(target - Position());
    if (direction != Vector3(0)) {
        SetRotation(Facing(direction, up));
    }
}

const Matrix4& Transform::LocalToWorld() const {
    if (m_stale) {
        m_localToWorld = ComposeMatrix(m_localPosition, m_localRotation, m_localScale);
        m_rotation = m_localRotation;
        if (const Transform* parent = Parent()) {
            m_localToWorld = parent->LocalToWorld() * m_localToWorld;
            // The parent's field can be read directly, as the call above has just refreshed it.
            m_rotation = parent->m_rotation * m_rotation;
        }
        m_stale = false;
        // Counts recomputations, not changes: several moves between two readings add 1.
        ++m_revision;
    }
    return m_localToWorld;
}

Matrix4 Transform::WorldToLocal() const {
    // Undone level by level, since the product has no inverse when a scale is 0.
    const Matrix4 unscale = ComposeMatrix(Vector3(0), Quaternion(), Reciprocal(m_localScale));
    const Quaternion unturn = Inverse(m_localRotation);
    // Undoing a move that followed a turn means turning the offset back as well, hence `unturn *
    // -m_localPosition`.
    const Matrix4 fromParent = unscale * ComposeMatrix(unturn * -m_localPosition, unturn, Vector3(1));
    return Parent() ? fromParent * Parent()->WorldToLocal() : fromParent;
}

Vector3 Transform::PointToLocal(Vector3 point) const {
    // The recursion converts through the outermost ancestor first. For an unturned root at (1, 0,
    // 0) with scale 2, the point (5, 0, 0) becomes (2, 0, 0).
    const Vector3 inParent = Parent() ? Parent()->PointToLocal(point) : point;
    return Inverse(m_localRotation) * (inParent - m_localPosition) * Reciprocal(m_localScale);
}

std::uint32_t Transform::Revision() const {
    LocalToWorld();
    return m_revision;
}

Transform* Transform::Parent() const {
    const Entity* parent = GetEntity().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    // A stale transform has only stale descendants, so the walk stops there, and repeated moves
    // without a reading in between cost one walk.
    if (!std::exchange(m_stale, true)) {
        for (const Entity* child : GetEntity().Children()) {
            child->GetTransform().Invalidate();
        }
    }
}

} // namespace Nimbus
