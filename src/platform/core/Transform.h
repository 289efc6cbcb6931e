#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <cstdint>

namespace Nimbus {

/// An entity's pose. Every entity has exactly one, as its first component; the tree itself belongs to `Entity`.
class Transform final : public Component {
public:
    static void Describe(Fields& fields);

    Vector3 LocalPosition() const { return m_localPosition; }
    Quaternion LocalRotation() const { return m_localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(m_localRotation); }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(FromEuler(angles)); }
    void SetLocalScale(Vector3 scale);
    /// To the parent's origin, unrotated and unscaled.
    void ResetLocal();

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a rotated child is under an unevenly scaled parent.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(FromEuler(angles)); }
    void SetWorldScale(Vector3 scale);

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    /// A target at the transform's own position changes nothing.
    void LookAt(Vector3 target, Vector3 up = Axis::Up);

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 PointToWorld(Vector3 point) const { return Vector3(LocalToWorld() * Vector4(point, 1)); }
    /// An axis of scale 0 gives 0.
    Vector3 PointToLocal(Vector3 point) const;
    /// Directions are only turned, not scaled.
    Vector3 DirectionToWorld(Vector3 direction) const { return Rotation() * direction; }
    Vector3 DirectionToLocal(Vector3 direction) const { return Inverse(Rotation()) * direction; }

    /// Differs from an earlier reading if the world pose may have changed since.
    std::uint32_t Revision() const;

private:
    friend class Entity;

    Transform* Parent() const;
    void Invalidate();

    Vector3 m_localPosition{0};
    Quaternion m_localRotation;
    Vector3 m_localScale{1};

    mutable Matrix4 m_localToWorld;
    mutable Quaternion m_rotation;
    mutable std::uint32_t m_revision = 0;
    /// If set, it is set in all descendants too.
    mutable bool m_stale = true;
};

} // namespace Nimbus
