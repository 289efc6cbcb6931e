/*
 * Enters drawables and overlays into the render system's lists and takes them out again.
 */
#include "platform/render/Drawable.h"

#include "platform/render/RenderSystem.h"

namespace Nimbus {

void Drawable::OnEnabled() {
    RenderSystem::Get().drawables.Add(*this);
}

void Drawable::OnDisabled() {
    RenderSystem::Get().drawables.Remove(*this);
}

Overlay::Overlay(const Component& host) : m_host(host) {
    RenderSystem::Get().overlays.push_back(this);
}

Overlay::~Overlay() {
    // An overlay may outlive the system, and then has no list to leave.
    if (auto* system = Engine::Find<RenderSystem>()) {
        std::erase(system->overlays, this);
    }
}

} // namespace Nimbus
