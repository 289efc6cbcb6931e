/*
 * Passes the engine's enable and disable callbacks to a hook and then to a signal, and shows or
 * hides a subtree by swapping layers.
 */
#include "ui/framework/windows/NBComponent.h"

#include "engine/objects/NBEngine.h"
#include "platform/widgets/Canvas.h"

namespace Nimbus {

void NBComponent::SetData(Value value) {
    _data = std::move(value);
    DataChangeSignal().Dispatch();
}

void NBComponent::SetLayer(bool state) {
    if (!m_childsCollected) {
        m_childsCollected = true;
        for (Entity* entity : GetEntity().Subtree(Inactive::Include)) {
            m_childs.emplace_back(entity);
        }
    }
    // Just the objects found in the layer being left are moved, so one on a third layer stays
    // there, and repeating a call moves nothing.
    const int from = state ? Canvas::HiddenLayer : ELayer::Layer_UI;
    const int to = state ? ELayer::Layer_UI : Canvas::HiddenLayer;
    for (const Ref<Entity>& entity : m_childs) {
        if (entity && entity->Layer() == from) {
            entity->SetLayer(to);
        }
    }
    if (Canvas* canvas = OwnCanvas()) {
        canvas->SetEnabled(state);
    }
}

void NBComponent::OnEnabled() {
    onEnable();
    activeSignal().Dispatch();
}

void NBComponent::OnDisabled() {
    onDisable();
    deActiveSignal().Dispatch();
}

Canvas* NBComponent::OwnCanvas() {
    // An empty handle is looked up again, so a canvas added later is still found.
    if (!m_canvasLooked || !m_canvas) {
        m_canvasLooked = true;
        m_canvas = GetEntity().GetComponent<Canvas>();
    }
    return m_canvas.Get();
}

} // namespace Nimbus
