#pragma once

#include "framework/signals/SignalSet.h"
#include "platform/physics/Collider.h"

namespace Nimbus {

/// The kind of a clickable object.
enum class EBehaviourType {
    e_BehaviourType_MainPlayer,
    e_BehaviourType_OtherPlayer,
    e_BehaviourType_Npc,
    e_BehaviourType_Monster,
    e_BehaviourType_Item,
    e_BehaviourType_TransPoint,
    e_BehaviourType_GatherObject,
    e_BehaviourType_Weapon,
    e_BehaviourType_OtherWeapon,
    e_BehaviourType_Terrain,
    e_BehaviourType_Other,
    e_BehaviourType_Build,
    e_BehaviourType_RiskEvent,
    e_BehaviourType_UI3D,
};

class IBehaviourListener {
public:
    virtual ~IBehaviourListener() = default;
    virtual void NBOnMouseDown(int button, Vector3 point) = 0;
    virtual void NBOnMouseUp(int button) = 0;
    virtual void NBOnMouseUpAsButton(int button, Vector3 point) = 0;
    virtual void NBOnMouseEnter() = 0;
    virtual void NBOnMouseExit() = 0;
    virtual void NBOnControllerColliderHit(const ControllerHit& hit) = 0;
    virtual void NBOnCancelSelect() = 0;
};

class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void NBOnTriggerEnter(Collider& other) = 0;
    virtual void NBOnTriggerStay(Collider& other) = 0;
    virtual void NBOnTriggerExit(Collider& other) = 0;
};

using BehaviourListenerPtr = std::shared_ptr<IBehaviourListener>;
using TriggerListenerPtr = std::shared_ptr<ITriggerListener>;

/// Makes its entity clickable: the input layer calls it, and it tells its listeners in the order added.
class NBBehaviour final : public Component, public CollisionListener {
public:
    static void Describe(Fields& fields);

    void AddListener(BehaviourListenerPtr listener);
    void RemoveListener(const BehaviourListenerPtr& listener);

    void WeOnMouseDown(int button, Vector3 point);
    void WeOnMouseUp(int button);
    void WeOnMouseUpAsButton(int button, Vector3 point);
    void WeOnMouseEnter();
    void WeOnMouseExit();
    void OnCancelSelect();

    EBehaviourType BehaType = EBehaviourType::e_BehaviourType_Other;

private:
    void OnControllerHit(const ControllerHit& hit) override;

    std::vector<BehaviourListenerPtr> m_ListenerTable;
};

/// Passes what happens in its entity's trigger volume to its listeners, in the order added.
class NBTriggerBehaviour final : public Component, public CollisionListener {
public:
    void AddListener(TriggerListenerPtr listener);
    void RemoveListener(const TriggerListenerPtr& listener);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<TriggerListenerPtr> m_ListenerTable;
};

/// What the two listeners share: a switch, and the target that they send with their signals.
class TargetedListener : public SignalSet {
public:
    explicit TargetedListener(Value target) : m_target(std::move(target)) {}
    /// For a target that owns the listener, and so is not kept alive by it.
    explicit TargetedListener(Shared& owner) : m_owner(owner) {}

    Value target() const { return m_owner ? Value(m_owner->weak_from_this().lock()) : m_target; }
    void EnableInteractive() { mIsEnable = true; }
    void DisableInteractive() { mIsEnable = false; }

    bool mIsEnable = true;

private:
    Value m_target;
    Ref<Shared> m_owner;
};

/// Turns pointer events into signals.
class BehaviourListener : public TargetedListener, public IBehaviourListener {
public:
    /// The button, the world point and the target.
    using PointerSignal = Signal<int, Vector3, Value>;

    using TargetedListener::TargetedListener;

    PointerSignal& mouseDownSignal();
    Signal<int>& mouseUpSignal();
    PointerSignal& mouseUpAsButtonSignal();

    void NBOnMouseDown(int button, Vector3 point) override;
    void NBOnMouseUp(int button) override;
    void NBOnMouseUpAsButton(int button, Vector3 point) override;
    void NBOnMouseEnter() override {}
    void NBOnMouseExit() override {}
    void NBOnControllerColliderHit(const ControllerHit&) override {}
    void NBOnCancelSelect() override {}

protected:
    /// Each runs after its signal.
    virtual void MousedownHandler(int /*button*/, Vector3 /*point*/) {}
    virtual void MouseUpAsButtonHandler(int /*button*/, Vector3 /*point*/) {}
};

/// Turns trigger events into signals.
class TriggerListener : public TargetedListener, public ITriggerListener {
public:
    /// The other collider and the target.
    using TriggerSignal = Signal<Collider*, Value>;

    using TargetedListener::TargetedListener;

    TriggerSignal& triggerEnterSignal();
    TriggerSignal& triggerStaySignal();
    TriggerSignal& triggerExitSignal();

    void NBOnTriggerEnter(Collider& other) override { Raise(triggerEnterSignal(), other); }
    void NBOnTriggerStay(Collider& other) override { Raise(triggerStaySignal(), other); }
    void NBOnTriggerExit(Collider& other) override { Raise(triggerExitSignal(), other); }

private:
    void Raise(TriggerSignal& signal, Collider& other) const;
};

} // namespace Nimbus
