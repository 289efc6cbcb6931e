#include "battle/view/render/PresentationEffects.h"

#include "battle/flow/FightManage.h"
#include "battle/view/NBFightCharacter.h"
#include "engine/effects/NBU3dEffect.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "resources/loading/NBResourceBase.h"
#include "tables/records/SkillTables.h"

#include <algorithm>

namespace Vantor {

using namespace Nimbus;

namespace {

const PropertyId TintColor("_TintColor");

/// Offsets in the effect rows are in hundredths of a unit.
constexpr float OffsetUnit = 100;

} // namespace

int RenderInterval() {
    return static_cast<int>(FightManage::Instance().SyncTimeUtils().RenderInterval());
}

bool PlaysDuring(bool play, bool all, const CharacterInfo* fighter) {
    const CharacterInfo* caster = FightManage::Instance().BigSkillManage().BigSkillCharacter();
    return play || (!all && caster && caster == fighter);
}

void EffectFade::Start(const NBU3dEffect& effect) {
    m_fadeTime = FadeTotalTime;
    const Entity* root = effect.GameObject();
    if (!root) {
        return;
    }
    for (Renderer* renderer : root->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        const std::shared_ptr<Material> material = renderer->SharedMaterial();
        Color tint = Colors::White;
        if (material && material->HasProperty(TintColor)) {
            const std::shared_ptr<Material> copy = material->Clone();
            renderer->SetOwnMaterial(copy);
            tint = copy->GetColor(TintColor);
        }
        m_renders.emplace_back(renderer);
        m_renderAlphas.push_back(tint);
    }
}

bool EffectFade::Step(int interval) {
    m_fadeTime -= interval;
    // The last tick overshoots; an alpha below 0 would not be an alpha.
    const float left = static_cast<float>(std::max(m_fadeTime, 0)) / static_cast<float>(FadeTotalTime);
    for (std::size_t i = 0; i < m_renders.size(); ++i) {
        Renderer* renderer = m_renders[i].Get();
        const std::shared_ptr<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
        if (material && material->HasProperty(TintColor)) {
            Color tint = m_renderAlphas[i];
            tint.a = m_renderAlphas[i].a * left;
            material->SetColor(TintColor, tint);
        }
    }
    return m_fadeTime < 1;
}

void PlaceOnFighter(NBU3dEffect& effect, const NBFightCharacter& character, const CfgSkillEffect& row) {
    const CharacterPtr sc = character.sc();
    if (!sc) {
        return;
    }
    const CharacterInfo* fighter = character.Info();
    const float scale = fighter ? fighter->Scale().ToFloat() : 1.0f;
    effect.SetParent(sc->GetSkeleton(static_cast<ESkeleton>(row.Bind)));
    effect.SetDirection(sc->Direction());
    effect.SetLocalPosition(Vector3(static_cast<float>(row.OffsetPosX) / OffsetUnit * scale,
                                    static_cast<float>(row.OffsetPosY) / OffsetUnit * scale,
                                    static_cast<float>(row.OffsetPosZ) / OffsetUnit * scale));
}

EffectPtr EffectCache::Take(std::uint32_t effectId) {
    std::vector<EffectPtr>* list = m_caches.TryGetValue(effectId);
    if (!list || list->empty()) {
        return nullptr;
    }
    EffectPtr effect = list->front();
    list->erase(list->begin());
    return effect;
}

bool EffectCache::IsFull(std::uint32_t effectId) {
    return m_caches.GetOrAdd(effectId).size() >= m_capacity;
}

void EffectCache::Append(const EffectPtr& effect) {
    m_caches.GetOrAdd(effect->ID()).push_back(effect);
}

std::vector<EffectPtr> EffectCache::All() const {
    std::vector<EffectPtr> effects;
    for (const std::vector<EffectPtr>& list : m_caches.GetTempList()) {
        effects.insert(effects.end(), list.begin(), list.end());
    }
    return effects;
}

std::size_t EffectCache::Count() const {
    std::size_t count = 0;
    for (const std::vector<EffectPtr>& list : m_caches.GetTempList()) {
        count += list.size();
    }
    return count;
}

void AddResource(ResourceList& resources, const NBU3dEffect& effect) {
    resources.push_back(effect.DynResource());
}

void UnloadResources(ResourceList& resources) {
    for (const std::shared_ptr<NBResourceBase>& resource : std::exchange(resources, {})) {
        if (resource) {
            resource->Unload(false);
        }
    }
}

void DestroyEach(const std::vector<EffectPtr>& effects) {
    std::vector<const NBU3dEffect*> destroyed;
    for (const EffectPtr& effect : effects) {
        if (effect && std::ranges::find(destroyed, effect.get()) == destroyed.end()) {
            destroyed.push_back(effect.get());
            effect->Destroy(true);
        }
    }
}

} // namespace Vantor
