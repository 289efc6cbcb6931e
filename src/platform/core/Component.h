#pragma once

#include "platform/core/ComponentType.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <array>
#include <vector>

namespace Nimbus {

class Entity;
class Transform;
struct FieldValue;

/// Behaviour attached to an entity; made only by `Entity::AddComponent` or by copying. The constructor runs before
/// the component has its entity, so real set-up belongs in `OnCreated`.
class Component : public Object {
public:
    /// A subclass with fields hides this, and calls its base's first.
    static void Describe(Fields&) {}

    /// These two throw once the component is destroyed.
    Entity& GetEntity() const;
    Transform& GetTransform() const;
    const ComponentType& Type() const { return *m_type; }

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled on an active entity: true from `OnEnabled` until just before `OnDisabled`.
    bool IsLive() const { return m_live; }

    FieldValue GetField(std::string_view name) const;
    void SetField(std::string_view name, const FieldValue& value);

    /// Runs the first step at once. The routine stops when the entity is deactivated or this is destroyed, but not
    /// when this is merely disabled. On an inactive entity it logs an error and gives an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    void DestroyNow() override;

protected:
    Component() = default;

    /// Once, as soon as the entity is active in the hierarchy.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first frame, late frame or fixed step.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    /// Only if `OnCreated` ran. Handles still test true here.
    virtual void OnDestroyed() {}

    /// The entity or one of its ancestors got another parent. For created components.
    virtual void OnParentChanged() {}
    /// A child came, went or changed its place. For created components.
    virtual void OnChildrenChanged() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class Entity;
    friend class World;

    enum Tick { FixedStepTick, FrameTick, LateFrameTick, TickCount };
    static constexpr int NoSlot = -1;
    static constexpr int Unwanted = -2;

    // Override these freely. They are private because each of them takes the component off its list for good, which
    // is how one without the callback comes to cost nothing.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    /// Runs whichever callbacks bring the component in line with its entity and its switch.
    void Reconcile();

    Entity* m_entity = nullptr;
    const ComponentType* m_type = nullptr;
    std::vector<RoutineHandle> m_routines;
    std::array<int, TickCount> m_slots{NoSlot, NoSlot, NoSlot};
    bool m_enabled = true;
    bool m_created = false;
    bool m_creating = false;
    bool m_started = false;
    bool m_live = false;
    bool m_dying = false;
};

} // namespace Nimbus
