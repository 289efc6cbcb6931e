/*
 * Keeps a record for each pointer between calls of `Update`, beside the one selection that all
 * pointers share.
 */
#pragma once

#include "platform/widgets/Events.h"

#include <map>

namespace Nimbus {

/// Turns the mouse and the touches into events.
class PointerRouter {
public:
    void Update();
    bool IsOverWidget(int pointerId) const;
    Entity* Selected() const { return m_selected.Get(); }
    void Select(Entity* entity);

    // Screen pixels from the press; shorter moves leave a click possible.
    float dragThreshold = 10;

private:
    struct Pointer {
        PointerEvent event;
        /// The entity under it and all above that.
        std::vector<Ref<Entity>> entered;
        Ref<Entity> pressed;
        Ref<Entity> clickable;
        Ref<Entity> dragged;
    };

    void UpdateMouse();
    static void Move(Pointer& pointer, Vector2 position, Vector2 delta);
    static void Enter(Pointer& pointer, Entity* entity);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer) const;
    static void Release(Pointer& pointer);

    std::map<int, Pointer> m_pointers;
    Ref<Entity> m_selected;
    // Kept here and not in `Pointer`, because a touch's record is erased when it ends and a double
    // tap spans two touches.
    Ref<Entity> m_lastPressed;
    double m_lastPressTime = 0;
    int m_clickCount = 0;
};

} // namespace Nimbus
