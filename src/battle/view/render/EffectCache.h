#pragma once

#include "battle/fixed/BattleSortedDictionary.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Nimbus {
class NBU3dEffect;
}

namespace Vantor {

using EffectPtr = std::shared_ptr<Nimbus::NBU3dEffect>;

/// Hidden effects kept for reuse by one render manager, a few per effect resource id, oldest first. The manager owns
/// them until it takes one back or destroys them. Main thread only.
class EffectCache {
public:
    explicit EffectCache(std::size_t limit) : m_limit(limit) { m_caches.Reserve(FirstResources); }

    /// The oldest kept effect of that resource whose object still exists, or null. Gone ones are dropped on the way.
    EffectPtr Take(std::uint32_t resourceId);
    /// Keeps it hidden and detached at speed 1, back on `layer` when that is not negative, or destroys it when the
    /// resource already has `limit` kept. An effect whose object is gone is not kept. True when it was kept.
    bool Recycle(const EffectPtr& effect, int layer);
    /// Kept effects of that resource.
    std::size_t Count(std::uint32_t resourceId) const;
    /// Kept effects of every resource.
    std::size_t Count() const;
    /// Every kept effect, for its owner to destroy; the cache is empty afterwards.
    std::vector<EffectPtr> TakeAll();

private:
    /// Room for the effect resources that a battle shows, so that the first recycle of each seldom allocates.
    static constexpr std::size_t FirstResources = 32;

    std::size_t m_limit;
    BattleSortedDictionary<std::uint32_t, std::vector<EffectPtr>> m_caches;
};

} // namespace Vantor
