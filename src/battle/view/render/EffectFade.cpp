#include "battle/view/render/EffectFade.h"

#include "engine/effects/NBU3dEffect.h"
#include "platform/core/Borrowed.h"
#include "platform/core/Entity.h"
#include "platform/core/Spares.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

#include <algorithm>

namespace Vantor {

using namespace Nimbus;

namespace {

const PropertyId TintColor("_TintColor");
constexpr Color White{1, 1, 1, 1};

/// The room of the lists of fades that have been cleared, for the fades that start next: records are made and kept
/// apart from fades, so a record seldom has the room its next fade needs.
using RenderSpares = Spares<EffectFade::Renders, EffectFade>;
using TintSpares = Spares<std::vector<Color>, EffectFade>;
/// Room for the renderers of most effects, so that any spare list serves the next fade.
constexpr std::size_t FirstRoom = 4;

/// The material of a renderer that still exists, when it has a tint.
Material* TintedMaterial(const Ref<Renderer>& renderer) {
    Renderer* live = renderer.Get();
    Material* material = live ? live->SharedMaterial().get() : nullptr;
    return material && material->HasProperty(TintColor) ? material : nullptr;
}

} // namespace

void EffectFade::Start(const NBU3dEffect& effect) {
    Clear();
    const Entity* root = effect.GameObject();
    if (!root) {
        return;
    }
    Borrowed<Renderer*> renderers;
    root->GetComponentsInChildren(*renderers, Inactive::Include);
    m_renders = RenderSpares::Take();
    m_renderAlphas = TintSpares::Take();
    const std::size_t room = std::max(renderers->size(), FirstRoom);
    m_renders.reserve(room);
    m_renderAlphas.reserve(room);
    for (Renderer* renderer : *renderers) {
        m_renders.emplace_back(renderer);
        const std::shared_ptr<Material> material = renderer->SharedMaterial();
        if (material && material->HasProperty(TintColor)) {
            const std::shared_ptr<Material> copy = material->Clone();
            renderer->SetOwnMaterial(copy);
            m_renderAlphas.push_back(copy->GetColor(TintColor));
        } else {
            m_renderAlphas.push_back(White);
        }
    }
}

void EffectFade::Clear() {
    // Each list is left empty, keeping its room when the spares are full.
    RenderSpares::GiveBack(std::move(m_renders));
    TintSpares::GiveBack(std::move(m_renderAlphas));
    m_fadeTime = FadeTotalTime;
}

bool EffectFade::Step(int interval) {
    m_fadeTime -= interval;
    Apply(m_renders, m_renderAlphas, m_fadeTime);
    return m_fadeTime < 1;
}

void EffectFade::Restore() const {
    for (std::size_t i = 0; i < m_renders.size() && i < m_renderAlphas.size(); ++i) {
        if (Material* material = TintedMaterial(m_renders[i])) {
            material->SetColor(TintColor, m_renderAlphas[i]);
        }
    }
}

void EffectFade::Apply(const Renders& renders, const std::vector<Color>& alphas, int fadeTime) {
    // Scripts may set the two lists apart.
    for (std::size_t i = 0; i < renders.size() && i < alphas.size(); ++i) {
        if (Material* material = TintedMaterial(renders[i])) {
            Color tint = alphas[i];
            // The last tick overshoots; an alpha below 0 would not be an alpha.
            tint.a = std::max(0.0f, alphas[i].a * static_cast<float>(fadeTime) / FadeTotalTime);
            material->SetColor(TintColor, tint);
        }
    }
}

} // namespace Vantor
