/*
 * Lends out effects by resource id and takes them back, so that showing the same one again need
 * not create it. Take and Recycle work the same lists in `m_caches`: one draws from the front, the
 * other resets an effect and appends it at the back. Clear ends the cycle by destroying what still
 * waits. The free functions around the cache hold no state and serve the showing itself: the pause
 * rule, the placement and the unloading.
 */
#include "battle/view/render/PooledEffects.h"

#include "battle/flow/FightManage.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "engine/effects/NBU3dEffect.h"
#include "engine/scene/SceneCharacter.h"
#include "resources/loading/NBResourceBase.h"
#include "tables/records/SkillTables.h"

namespace Vantor {

using namespace Nimbus;

namespace {

/// Offsets in the effect table are in hundredths of a unit.
constexpr float OffsetUnit = 100;

CharacterInfo* UltimateCaster() {
    return FightManage::Instance().BigSkillManage().BigSkillCharacter();
}

void PauseDuringUltimate(const EffectCache::EffectPtr& effect) {
    if (UltimateCaster()) {
        RenderGameObjectMgr::SetEffectState(effect, false);
    }
}

} // namespace

// With `play` false and `all` true even the caster stops; the caster is looked at when both are
// false.
bool PlaysNow(bool play, bool all, const CharacterInfo* fighter) {
    if (play || all) {
        return play;
    }
    const CharacterInfo* caster = UltimateCaster();
    // Without the null check, a null fighter would match the absent caster and play on.
    return caster && caster == fighter;
}

EffectCache::EffectPtr EffectCache::Take(std::uint32_t resourceId) {
    if (std::vector<EffectPtr>* kept = m_caches.TryGetValue(resourceId)) {
        while (!kept->empty()) {
            // A copy, not a reference: the erase below ends the list's own hold on it.
            EffectPtr effect = kept->front();
            kept->erase(kept->begin());
            // A level load may have destroyed a kept one.
            if (effect->GameObject()) {
                return effect;
            }
        }
    }
    // Reached when the id has no list yet or its list ran empty. The callback covers an ultimate
    // that begins while the effect still loads.
    return NBU3dEffect::Create(resourceId, OnEffectLoaded(&PauseDuringUltimate));
}

void EffectCache::Recycle(const EffectPtr& effect, int layer) {
    if (!effect) {
        return;
    }
    std::vector<EffectPtr>& kept = m_caches.GetOrAdd(effect->ID());
    // With a limit of 2 and two kept, a third is destroyed here, before any of the resets below.
    if (kept.size() >= m_limit) {
        effect->Destroy();
        return;
    }
    // A paused effect or one lifted with an ultimate's caster must not come back so.
    RenderGameObjectMgr::SetEffectState(effect, true);
    effect->SetLayer(layer);
    effect->SetParent(nullptr);
    effect->SetVisible(false);
    kept.push_back(effect);
}

std::size_t EffectCache::Count(std::uint32_t resourceId) const {
    const std::vector<EffectPtr>* kept = m_caches.TryGetValue(resourceId);
    return kept ? kept->size() : 0;
}

void EffectCache::Clear() {
    for (const std::vector<EffectPtr>& kept : m_caches.GetTempList()) {
        // Destroyed while the lists still reach them; the Clear below merely drops the pointers.
        for (const EffectPtr& effect : kept) {
            effect->Destroy();
        }
    }
    m_caches.Clear();
}

void PlaceOnFighter(NBU3dEffect& effect, const SceneCharacter& sc, const CfgSkillEffect& row, float scale) {
    // The parent comes first, as the local position below is relative to it.
    effect.SetParent(sc.GetSkeleton(static_cast<ESkeleton>(row.Bind), NBAvatarPartType::None));
    effect.SetDirection(sc.Direction());
    // An offset of 150 at scale 1.2 gives 150 / 100 * 1.2 = 1.8 units.
    effect.SetLocalPosition(Vector3(static_cast<float>(row.OffsetPosX) / OffsetUnit * scale,
                                    static_cast<float>(row.OffsetPosY) / OffsetUnit * scale,
                                    static_cast<float>(row.OffsetPosZ) / OffsetUnit * scale));
}

void UnloadResources(std::vector<std::shared_ptr<NBResourceBase>>& resources) {
    // The exchange empties the caller's list before the first unload, so the loop runs over a list
    // that nobody else can change.
    for (const std::shared_ptr<NBResourceBase>& resource : std::exchange(resources, {})) {
        if (resource) {
            resource->Unload(false);
        }
    }
}

} // namespace Vantor
