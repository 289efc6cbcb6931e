#pragma once

#include "engine/objects/Listeners.h"

namespace Nimbus {

/// A trigger volume of a level that does something. It sets itself up when it starts.
class GearBase : public Component {
public:
    static void Describe(Fields& fields);

    /// A subclass calls this one first.
    virtual void Init();
    virtual void NBOnTriggerEnter(Collider* /*other*/, Value /*target*/) {}
    virtual void NBOnTriggerStay(Collider* /*other*/, Value /*target*/) {}
    virtual void NBOnTriggerExit(Collider* /*other*/, Value /*target*/) {}

    /// Made on first use, so that a scene can listen to a gear that has not started yet.
    const std::shared_ptr<TriggerListener>& listenerObj();

    int defaultID = 0;
    std::uint32_t ID = 0;
    std::string gearType;
    bool triggleEnable = false;

protected:
    void OnStarted() override { Init(); }

    Ref<NBTriggerBehaviour> mBehaviour;

private:
    std::shared_ptr<TriggerListener> m_listener;
};

/// Marks the place of a head display.
class ObjectHead final : public Component {
public:
    void Destory() {}
    void SetVisible(bool) {}
};

void RegisterSceneComponents();

} // namespace Nimbus
