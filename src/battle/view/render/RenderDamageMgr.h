#pragma once

#include "battle/view/NBFightCharacter.h"
#include "battle/view/render/PresentationEffects.h"

#include <cstdint>

namespace Vantor {

/// One hit effect that plays on a fighter for a while.
class RenderDamageInfo {
public:
    RenderDamageInfo(FightCharacterPtr character, EffectPtr effect, std::uint32_t time, int layer)
        : m_character(std::move(character)), m_effect(std::move(effect)), m_time(time), m_layer(layer) {}

    const FightCharacterPtr& Character() const { return m_character; }
    const EffectPtr& Effect() const { return m_effect; }
    /// Milliseconds left.
    std::uint32_t Time() const { return m_time; }
    void SetTime(std::uint32_t time) { m_time = time; }
    /// The effect's layer before it was hung on the fighter, which an ultimate may lift.
    int Layer() const { return m_layer; }

private:
    FightCharacterPtr m_character;
    EffectPtr m_effect;
    std::uint32_t m_time;
    int m_layer;
};

/// Plays the hit effect of a damage on the fighter that was hit, for its row's time, and keeps the effects for
/// reuse. Damage numbers are the fight views'. Main thread only.
class RenderDamageMgr {
public:
    /// Hidden effects kept per effect resource id.
    static constexpr std::size_t CacheCount = 5;

    static RenderDamageMgr& Instance();

    void AddAction(CharacterInfo& fighter, std::uint32_t effectId);
    /// Ends the fighter's hit effects at once.
    void RemoveAction(CharacterInfo& fighter);
    void Tick();
    void SetState(bool play, bool all);
    void Reset();

    const std::vector<RenderDamageInfo>& Damages() const { return m_damages; }
    std::size_t CachedCount(std::uint32_t resourceId) const { return m_caches.Count(resourceId); }
    /// Resources held for this battle, one per effect shown.
    std::size_t ResourceCount() const { return m_resList.size(); }

private:
    void Recycle(std::size_t index);

    std::vector<RenderDamageInfo> m_damages;
    EffectCache m_caches{CacheCount};
    ResourceList m_resList;
};

} // namespace Vantor
