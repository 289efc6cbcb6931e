#pragma once

#include "battle/fixed/BattleSortedDictionary.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Nimbus {
class NBResourceBase;
class NBU3dEffect;
class SceneCharacter;
struct CfgSkillEffect;
} // namespace Nimbus

namespace Vantor {

class CharacterInfo;

/// Whether a presentation of `fighter` plays when the presentations are set to `play`: during an ultimate the caster's
/// own go on, unless the whole battle pauses (`all`). Each entry is decided on its own.
bool PlaysNow(bool play, bool all, const CharacterInfo* fighter);

/// Hidden effects kept for reuse, at most a given number per effect resource id, oldest first. Owned by one render
/// manager, which destroys them at its reset. Main thread only.
class EffectCache {
public:
    using EffectPtr = std::shared_ptr<Nimbus::NBU3dEffect>;

    explicit EffectCache(std::size_t limit) : m_limit(limit) {}

    /// A kept effect of that resource id whose object still exists, or a new one, which pauses as soon as it has
    /// loaded if an ultimate plays by then.
    EffectPtr Take(std::uint32_t resourceId);
    /// Plays at speed 1 again on `layer`, and waits detached and hidden; destroyed when enough are kept already.
    void Recycle(const EffectPtr& effect, int layer);
    std::size_t Count(std::uint32_t resourceId) const;
    /// Destroys every kept effect.
    void Clear();

private:
    std::size_t m_limit;
    BattleSortedDictionary<std::uint32_t, std::vector<EffectPtr>> m_caches;
};

/// Hangs the effect on the row's skeleton point of the fighter's body, turned the fighter's way, at the row's offset in
/// hundredths scaled by the fighter's model scale.
void PlaceOnFighter(Nimbus::NBU3dEffect& effect, const Nimbus::SceneCharacter& sc, const Nimbus::CfgSkillEffect& row,
                    float scale);

/// Lets go of this battle's hold on each resource, which other holders of the same assets keep, and empties the list.
void UnloadResources(std::vector<std::shared_ptr<Nimbus::NBResourceBase>>& resources);

} // namespace Vantor
