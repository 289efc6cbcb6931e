#include "battle/view/render/EffectCache.h"

#include "battle/view/RenderGameObjectMgr.h"
#include "engine/effects/NBU3dEffect.h"

namespace Vantor {

EffectPtr EffectCache::Take(std::uint32_t resourceId) {
    std::vector<EffectPtr>* kept = m_caches.TryGetValue(resourceId);
    while (kept && !kept->empty()) {
        EffectPtr effect = kept->front();
        kept->erase(kept->begin());
        // A level load may have destroyed a kept one.
        if (effect->GameObject()) {
            return effect;
        }
    }
    return nullptr;
}

bool EffectCache::Recycle(const EffectPtr& effect, int layer) {
    if (!effect) {
        return false;
    }
    std::vector<EffectPtr>& kept = m_caches.GetOrAdd(effect->ID());
    if (!effect->GameObject()) {
        return false;
    }
    // A resource's list is made once a battle, with room for all that it may keep.
    kept.reserve(m_limit);
    if (kept.size() >= m_limit) {
        effect->Destroy();
        return false;
    }
    // A paused effect, or one lifted with an ultimate's caster, must not come back so.
    RenderGameObjectMgr::SetEffectState(effect, 1.0f);
    if (layer >= 0) {
        effect->SetLayer(layer);
    }
    effect->SetParent(nullptr);
    effect->SetVisible(false);
    kept.push_back(effect);
    return true;
}

std::size_t EffectCache::Count(std::uint32_t resourceId) const {
    const std::vector<EffectPtr>* kept = m_caches.TryGetValue(resourceId);
    return kept ? kept->size() : 0;
}

std::size_t EffectCache::Count() const {
    std::size_t count = 0;
    for (const std::vector<EffectPtr>& kept : m_caches.GetTempList()) {
        count += kept.size();
    }
    return count;
}

std::vector<EffectPtr> EffectCache::TakeAll() {
    std::vector<EffectPtr> all;
    for (const std::vector<EffectPtr>& kept : m_caches.GetTempList()) {
        all.insert(all.end(), kept.begin(), kept.end());
    }
    m_caches.Clear();
    return all;
}

} // namespace Vantor
