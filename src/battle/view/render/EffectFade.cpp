#include "battle/view/render/EffectFade.h"

#include "engine/effects/NBU3dEffect.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

#include <algorithm>

namespace Vantor::EffectFade {

using namespace Nimbus;

namespace {

const PropertyId TintColor("_TintColor");
constexpr Color White{1, 1, 1, 1};

/// The material of a renderer that still exists, when it has a tint.
Material* TintedMaterial(const Ref<Renderer>& renderer) {
    Renderer* live = renderer.Get();
    Material* material = live ? live->SharedMaterial().get() : nullptr;
    return material && material->HasProperty(TintColor) ? material : nullptr;
}

} // namespace

void Start(const NBU3dEffect& effect, Renders& renders, std::vector<Color>& alphas) {
    const Entity* root = effect.GameObject();
    if (!root) {
        return;
    }
    for (Renderer* renderer : root->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renders.emplace_back(renderer);
        const std::shared_ptr<Material> material = renderer->SharedMaterial();
        if (material && material->HasProperty(TintColor)) {
            const std::shared_ptr<Material> copy = material->Clone();
            renderer->SetOwnMaterial(copy);
            alphas.push_back(copy->GetColor(TintColor));
        } else {
            alphas.push_back(White);
        }
    }
}

void Apply(const Renders& renders, const std::vector<Color>& alphas, int fadeTime) {
    for (std::size_t i = 0; i < renders.size(); ++i) {
        if (Material* material = TintedMaterial(renders[i])) {
            Color tint = alphas[i];
            tint.a = std::max(0.0f, alphas[i].a * static_cast<float>(fadeTime) / FadeTotalTime);
            material->SetColor(TintColor, tint);
        }
    }
}

void Restore(const Renders& renders, const std::vector<Color>& alphas) {
    for (std::size_t i = 0; i < renders.size(); ++i) {
        if (Material* material = TintedMaterial(renders[i])) {
            material->SetColor(TintColor, alphas[i]);
        }
    }
}

} // namespace Vantor::EffectFade
