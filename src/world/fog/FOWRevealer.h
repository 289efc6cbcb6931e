#pragma once

#include "base/Vector.h"
#include "platform/core/Object.h"
#include "world/pools/ClassObjPool.h"

#include <vector>

namespace Nimbus {

class Transform;

/// A point that clears the fog within a radius. Main thread only.
class IFOWRevealer {
public:
    virtual ~IFOWRevealer() = default;

    virtual bool IsValid() const = 0;
    virtual Vector3 GetPosition() const = 0;
    /// In world units.
    virtual float GetRadius() const = 0;
    virtual void Update(int deltaMS) = 0;
    /// Back to its pool.
    virtual void Release() = 0;
};

/// A pooled revealer at a fixed point.
class FOWRevealer : public PooledClassObject, public IFOWRevealer {
public:
    static std::shared_ptr<FOWRevealer> Get() { return ClassObjPool<FOWRevealer>::Get(); }

    bool IsValid() const override { return m_isValid; }
    Vector3 GetPosition() const override { return m_position; }
    float GetRadius() const override { return m_radius; }
    void Update(int /*deltaMS*/) override {}
    void Release() override { PooledClassObject::Release(); }

    void OnInit() override;
    void OnRelease() override { m_isValid = false; }

    bool m_isValid = false;
    Vector3 m_position{0};
    float m_radius = 0;
};

/// Follows a character's transform, and ends when that is destroyed.
class FOWCharactorRevealer final : public FOWRevealer {
public:
    static constexpr float Radius = 16;

    static std::shared_ptr<FOWCharactorRevealer> Get() { return ClassObjPool<FOWCharactorRevealer>::Get(); }
    /// Whether a live revealer follows this transform.
    static bool Contains(const Transform* transform);

    void InitInfo(Transform& transform);
    void Update(int deltaMS) override;
    bool CheckIsValid();

    void OnInit() override;
    void OnRelease() override;

    Ref<Transform> m_charaID;

private:
    static std::vector<Ref<Transform>>& m_allChara();
};

/// Clears the fog for a while.
class FOWTempRevealer final : public FOWRevealer {
public:
    static std::shared_ptr<FOWTempRevealer> Get() { return ClassObjPool<FOWTempRevealer>::Get(); }

    void InitInfo(Vector3 position, float radius, int leftMS);
    void Update(int deltaMS) override;
    /// Ends it: it leaves at the next upkeep.
    void Dispose() override;

    void OnInit() override;

    int m_leftMS = 0;
};

} // namespace Nimbus
