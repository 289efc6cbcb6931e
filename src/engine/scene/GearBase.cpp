/*
 * Connects a gear placed in content to its entity's trigger behaviour: `Init` routes enter, stay
 * and exit through one listener to the gear's own handlers.
 */
#include "engine/scene/GearBase.h"

#include "platform/core/Entity.h"
#include "platform/core/Fields.h"

namespace Nimbus {

void GearBase::Describe(Fields& fields) {
    fields.Add("defaultID", &GearBase::defaultID);
}

void GearBase::Init() {
    ID = static_cast<std::uint32_t>(defaultID);
    triggleEnable = true;
    gearType = "GearBase";
    // A repeated call resets the values above but stops here, so the handlers are not added twice.
    if (mBehaviour) {
        return;
    }
    mBehaviour = GetEntity().GetOrAddComponent<NBTriggerBehaviour>();
    // `listenerObj` creates the listener on first use, so this must precede the direct uses of
    // `m_listener` below.
    mBehaviour->AddListener(listenerObj());
    m_listener->triggerEnterSignal().AddListener({this, &GearBase::NBOnTriggerEnter});
    m_listener->triggerStaySignal().AddListener({this, &GearBase::NBOnTriggerStay});
    m_listener->triggerExitSignal().AddListener({this, &GearBase::NBOnTriggerExit});
}

const std::shared_ptr<TriggerListener>& GearBase::listenerObj() {
    if (!m_listener) {
        m_listener = std::make_shared<TriggerListener>(Value::From(this));
    }
    return m_listener;
}

void RegisterSceneComponents() {
    ComponentType::Register<GearBase, ObjectHead>();
}

} // namespace Nimbus
