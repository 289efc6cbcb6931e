#pragma once

#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"

#include <algorithm>

namespace Nimbus {

struct Hit {
    Ref<Entity> entity;
    /// Through which it was seen.
    Ref<Camera> camera;
};

/// One pointer, as its events show it. Positions are screen pixels.
struct PointerEvent {
    static constexpr int MouseId = -1;

    /// A touch's id.
    int pointerId = MouseId;
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
    Vector2 scroll;
    Hit hit;

    Vector2 pressPosition;
    Hit pressHit;
    /// Of presses in quick succession on one entity.
    int clickCount = 0;
    bool dragging = false;
};

/// A component takes an event by deriving from its handler. Each event goes to the nearest entity, from the one
/// that was hit upward, on which a live component does; enter and exit go to all of them.
#define NIMBUS_HANDLER(Name, ...)                                                                                      \
    class Name##Handler {                                                                                              \
    public:                                                                                                            \
        virtual void On##Name(__VA_ARGS__) = 0;                                                                        \
                                                                                                                       \
    protected:                                                                                                         \
        virtual ~Name##Handler() = default;                                                                            \
    }
NIMBUS_HANDLER(PointerEnter, const PointerEvent& event);
NIMBUS_HANDLER(PointerExit, const PointerEvent& event);
NIMBUS_HANDLER(PointerDown, const PointerEvent& event);
/// For whoever took the press: at the release, or when another begins to drag.
NIMBUS_HANDLER(PointerUp, const PointerEvent& event);
NIMBUS_HANDLER(PointerClick, const PointerEvent& event);
/// The beginning and the end go to the entity that takes the drag itself.
NIMBUS_HANDLER(BeginDrag, const PointerEvent& event);
NIMBUS_HANDLER(Drag, const PointerEvent& event);
NIMBUS_HANDLER(EndDrag, const PointerEvent& event);
NIMBUS_HANDLER(Scroll, const PointerEvent& event);
NIMBUS_HANDLER(Select, bool selected);
#undef NIMBUS_HANDLER

namespace Events {

/// Front to back.
std::vector<Hit> FindHits(Vector2 screenPoint);
bool IsOverWidget(int pointerId = PointerEvent::MouseId);
/// What has the keyboard; a press moves it.
Entity* Selected();
void Select(Entity* entity);
/// How many pixels a press must move to become a drag.
float DragThreshold();
void SetDragThreshold(float pixels);

/// The nearest entity from `entity` upward that takes the event, or null.
template <class Handler>
Entity* FindHandler(Entity* entity) {
    const auto handles = [](const Component* component) {
        return component->IsLive() && dynamic_cast<const Handler*>(component);
    };
    while (entity && std::ranges::none_of(entity->Components(), handles)) {
        entity = entity->Parent();
    }
    return entity;
}

/// To the live handlers of that very entity, which may be null. Made-up events go this way too.
template <class Handler, class Parameter, class Argument>
void Send(Entity* entity, void (Handler::*method)(Parameter), const Argument& argument) {
    for (Component* component : entity ? entity->Components() : std::vector<Component*>()) {
        Handler* handler = component->IsLive() ? dynamic_cast<Handler*>(component) : nullptr;
        if (handler) {
            Guarded([&] { (handler->*method)(argument); });
        }
    }
}

} // namespace Events

} // namespace Nimbus
