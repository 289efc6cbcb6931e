#pragma once

#include "platform/widgets/Events.h"
#include "platform/widgets/Widget.h"

namespace Nimbus {

/// The pointer events that an event trigger can hand to its entries.
enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Select, UpdateSelected };

/// Calls the actions of its entries when its entity takes one of their events.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public SelectHandler {
public:
    using Callback = Delegate<void(const PointerEvent& eventData)>;

    struct Entry {
        EventTriggerType eventID;
        Callback callback;
    };

    void OnPointerEnter(const PointerEvent& event) override { Run(EventTriggerType::PointerEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Run(EventTriggerType::PointerExit, event); }
    void OnPointerDown(const PointerEvent& event) override { Run(EventTriggerType::PointerDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Run(EventTriggerType::PointerUp, event); }
    void OnPointerClick(const PointerEvent& event) override { Run(EventTriggerType::PointerClick, event); }
    void OnSelect(bool selected) override;

    std::vector<Entry> triggers;

protected:
    void OnFrame() override;

private:
    void Run(EventTriggerType type, const PointerEvent& event) const;
};

/// Plain callbacks for the pointer events of one entity, in place of the trigger's entries.
class NBEventTriggerListener : public EventTrigger {
public:
    using VoidDelegate = Nimbus::Action;

    /// The listener on that transform's entity, added when it has none.
    static NBEventTriggerListener& Get(const Transform& transform);
    static void AddTriggersListener(Entity& obj, EventTriggerType eventType, EventTrigger::Callback action);

    void OnPointerEnter(const PointerEvent&) override { Call(onEnter); }
    void OnPointerExit(const PointerEvent&) override { Call(onExit); }
    void OnPointerDown(const PointerEvent&) override { Call(onDown); }
    void OnPointerUp(const PointerEvent&) override { Call(onUp); }
    void OnPointerClick(const PointerEvent&) override { Call(onClick); }
    void OnSelect(bool selected) override;

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

protected:
    void OnFrame() override;

private:
    static void Call(const VoidDelegate& callback);
};

/// Hands the drags of its entity on as screen points, with or without its transform.
class NBDrag : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    using PointCallback = Delegate<void(Vector2 point)>;
    using PointTransformCallback = Delegate<void(Vector2 point, Transform* transform)>;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    PointCallback onBeginDrag;
    PointCallback onDrag;
    PointCallback onEndDrag;
    PointTransformCallback onBeginDragWithTrans;
    PointTransformCallback onDragWithTrans;
    PointTransformCallback onEndDragWithTrans;

private:
    void Report(const PointCallback& plain, const PointTransformCallback& withTransform, Vector2 point);
};

namespace NBEventSystemExt {

/// All hits under the pointer, less those on entities that let the pointer pass.
void RaycastAllCheckThrough(const PointerEvent& eventData, std::vector<Hit>& raycastResults);

} // namespace NBEventSystemExt
} // namespace Nimbus
