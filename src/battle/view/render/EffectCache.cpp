#include "battle/view/render/EffectCache.h"

#include "battle/view/RenderGameObjectMgr.h"
#include "engine/effects/NBU3dEffect.h"

namespace Vantor {

EffectCache::EffectPtr EffectCache::Take(std::uint32_t resourceId) {
    std::vector<EffectPtr>* kept = m_caches.TryGetValue(resourceId);
    while (kept && !kept->empty()) {
        EffectPtr effect = kept->front();
        kept->erase(kept->begin());
        if (effect->GameObject()) {
            return effect;
        }
    }
    return nullptr;
}

void EffectCache::Recycle(const EffectPtr& effect, int layer) {
    std::vector<EffectPtr>& kept = m_caches.GetOrAdd(effect->ID());
    if (!effect->GameObject()) {
        return;
    }
    if (kept.size() >= m_limit) {
        effect->Destroy();
        return;
    }
    // Whoever takes it next records its layer and sets its speed afresh.
    RenderGameObjectMgr::SetEffectState(effect, 1.0f);
    if (layer >= 0) {
        effect->SetLayer(layer);
    }
    effect->SetParent(nullptr);
    effect->SetVisible(false);
    kept.push_back(effect);
}

std::size_t EffectCache::Count(std::uint32_t resourceId) const {
    const std::vector<EffectPtr>* kept = m_caches.TryGetValue(resourceId);
    return kept ? kept->size() : 0;
}

std::vector<EffectCache::EffectPtr> EffectCache::TakeAll() {
    std::vector<EffectPtr> all;
    for (const std::vector<EffectPtr>& kept : m_caches.GetTempList()) {
        all.insert(all.end(), kept.begin(), kept.end());
    }
    m_caches.Clear();
    return all;
}

} // namespace Vantor
