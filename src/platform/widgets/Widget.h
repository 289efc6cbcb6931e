#pragma once

#include "base/Delegate.h"
#include "platform/widgets/LayoutRect.h"

#include <algorithm>
#include <utility>

namespace Nimbus {

/// A component with a rectangle, whose coming and going matters to its canvas and to the layout. A subclass that
/// overrides `OnEnabled` or `OnDisabled` calls these too.
class Widget : public Component {
public:
    LayoutRect& GetRect() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    mutable Ref<LayoutRect> m_rect;
};

/// Fades what lies below it, and can take it out of the pointer's reach.
class WidgetGroup final : public Widget {
public:
    static void Describe(Fields& fields);

    float alpha = 1;
    /// If not, the pointer passes through.
    bool takesHits = true;
    /// If not, the controls still stop the pointer, but do nothing.
    bool interactable = true;
};

/// Cuts the drawing and the hits of what lies below it to its rectangle.
class RectClip final : public Widget {};

/// Who hears of an event. One may add or remove listeners while it is being called.
template <class... Args>
class Listeners {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener) { m_listeners.push_back(std::move(listener)); }
    void Remove(const Listener& listener) { std::erase(m_listeners, listener); }
    void Clear() { m_listeners.clear(); }

    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(m_listeners)) {
            listener(args...);
        }
    }

private:
    std::vector<Listener> m_listeners;
};

/// Registers the components and the decoders of fonts and atlases.
void RegisterWidgetComponents();

} // namespace Nimbus
