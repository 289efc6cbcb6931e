/*
 * Turns changes to an entity and to a component's own switch into callbacks, and ties the
 * component's routines to the same state. Enabling, activation and destruction all pass through
 * `Reconcile`, which compares what should hold now with the flags for what was already announced.
 * Destruction goes through it with `m_dying` set, so a live component hears `OnDisabled` before
 * `OnDestroyed`.
 */
#include "platform/core/Component.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/World.h"

namespace Nimbus {

Entity& Component::GetEntity() const {
    if (!m_entity || IsDestroyed()) {
        ThrowMissingObject();
    }
    return *m_entity;
}

Transform& Component::GetTransform() const {
    return GetEntity().GetTransform();
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_entity) {
        Reconcile();
    }
}

FieldValue Component::GetField(std::string_view name) const {
    return Type().GetFields().Get(*this, name);
}

void Component::SetField(std::string_view name, const FieldValue& value) {
    Type().GetFields().Set(*this, name, value);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_dying || !GetEntity().IsActive()) {
        EngineLog::Error("A routine cannot start on the {0} of \"{1}\", which is not active", Type().Name(),
                         m_entity->Name());
        return {};
    }
    // Ended routines are swept out only when the next push would reallocate. With 4 handles in
    // room for 4, of which 3 have ended, 1 stays and the new one fits.
    if (m_routines.size() == m_routines.capacity()) {
        std::erase_if(m_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    }
    // Recorded before the first step, which may already stop everything on this host.
    RoutineRunner& runner = World::Current().Routines();
    const RoutineHandle handle = runner.Adopt(std::move(routine));
    m_routines.push_back(handle);
    runner.Begin(handle);
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : std::exchange(m_routines, {})) {
        handle.Stop();
    }
}

void Component::DestroyNow() {
    if (m_dying) {
        return;
    }
    // `Entity::DestroyNow` sets the entity's flag before it comes to the transform, so that call
    // passes.
    if (!m_entity->m_dying && this == &m_entity->GetTransform()) {
        throw std::logic_error("a transform goes only with its entity");
    }
    m_dying = true;
    Reconcile();
    if (m_created) {
        Guarded([this] { OnDestroyed(); });
    }
    StopAllRoutines();
    std::erase(m_entity->m_components, this);
    Expire();
    World::Current().Bury(*this);
}

void Component::OnFixedStep() {
    World::Current().Delist(*this, FixedStepTick, Unwanted);
}

void Component::OnFrame() {
    World::Current().Delist(*this, FrameTick, Unwanted);
}

void Component::OnLateFrame() {
    World::Current().Delist(*this, LateFrameTick, Unwanted);
}

void Component::Reconcile() {
    // Any callback may re-enter, so each step asks afresh how things stand.
    if (!m_created && !m_dying && m_entity->IsActive()) {
        m_created = true;
        // If `OnCreated` calls `SetEnabled`, the nested call finds this flag set and cannot send
        // `OnEnabled` early; the outer call catches up below.
        m_creating = true;
        Guarded([this] { OnCreated(); });
        m_creating = false;
    }
    const bool live = m_enabled && !m_dying && !m_creating && m_entity->IsActive();
    if (live != m_live) {
        // Stored before the callback: if `OnEnabled` switches the component off, the nested call
        // sees true against false and sends `OnDisabled` once.
        m_live = live;
        World::Current().Schedule(*this);
        Guarded([&] { live ? OnEnabled() : OnDisabled(); });
    }
    if (!m_entity->IsActive()) {
        StopAllRoutines();
    }
}

} // namespace Nimbus
