#pragma once

#include "base/OrderedMap.h"
#include "engine/objects/Listeners.h"
#include "engine/objects/NBU3dObject.h"

namespace Nimbus {

class NBResourceBase;

/// Material resource ids by the path of a node in the content.
using MaterialOverrides = OrderedMap<std::string, std::uint32_t>;

/// Base of objects whose content is a loaded resource. It loads nothing itself. Each subclass has a factory, which
/// calls `Initialize` and then `RefreshDynObject` once a `shared_ptr` holds the object.
class NBU3dDynObject : public NBU3dObject {
public:
    using NBU3dObject::NBU3dObject;

    std::uint32_t ID() const { return m_nId; }
    /// The click component of the content.
    NBBehaviour* Behaviour() const { return m_behaviour.Get(); }

    /// These four need `m_collider`.
    bool TriggerEnable() const { return m_collider && m_collider->Enabled(); }
    void SetTriggerEnable(bool enabled);
    bool IsTrigger() const { return m_collider && m_collider->isTrigger; }
    void SetIsTrigger(bool isTrigger);

    /// It hears the present content and every later one.
    void AddBehaviourListener(EBehaviourType type, BehaviourListenerPtr listen);
    /// These two need `m_triggerBehaviour`.
    void AddTriggerListener(TriggerListenerPtr listen);
    void RemoveTriggerListener(const TriggerListenerPtr& listen);

    virtual void RefreshDynObject(std::uint32_t /*id*/, MaterialOverrides /*mats*/ = {}) {}
    /// The resource of the content; null until one is asked for.
    const std::shared_ptr<NBResourceBase>& DynResource() const { return m_dynObject; }

    Ref<NBTriggerBehaviour> m_triggerBehaviour;
    Ref<Collider> m_collider;

protected:
    virtual void Initialize(const std::string& /*name*/) {}
    /// Makes new content clickable.
    void ReAddBehaviour(Entity& realModel);

    /// The id that the owner asked for, and the one shown.
    std::uint32_t m_nId = 0;
    std::uint32_t m_showID = 0;
    std::shared_ptr<NBResourceBase> m_dynObject;

private:
    Ref<NBBehaviour> m_behaviour;
    std::vector<BehaviourListenerPtr> m_listens;
    EBehaviourType m_behaType = EBehaviourType::e_BehaviourType_MainPlayer;
};

} // namespace Nimbus
