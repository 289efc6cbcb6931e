#pragma once

#include "battle/view/NBFightCharacter.h"
#include "battle/view/render/EffectCache.h"

namespace Vantor {

/// Plays the deaths of the shown battle, and in imitate battles starts the next round once they are over.
class DieGameObjectMgr {
public:
    /// Ticks of a death.
    static constexpr std::uint32_t DieTicks = 50;
    /// Ticks without a death between an imitate round's end and the next round.
    static constexpr std::uint32_t ImitateTicks = 60;
    /// Hidden death effects kept for each of the two looks: a whole side may fall at once.
    static constexpr std::size_t CacheCount = 6;

    DieGameObjectMgr();

    static DieGameObjectMgr& Instance();

    void AddAction(CharacterInfo& fighter);
    void Tick();
    void SetState(bool play, bool all);
    void OnImitateEnd();
    void Reset();

    std::size_t ActionCount() const { return m_actions.size(); }
    const EffectCache& Caches() const { return m_caches; }

private:
    struct DieInfo {
        FightCharacterPtr m_character;
        std::uint32_t Count = 0;
        std::shared_ptr<Nimbus::NBU3dEffect> Effect;
    };

    /// A kept one of that look, or a new one.
    EffectPtr TakeEffect(std::uint32_t effectId);

    std::vector<DieInfo> m_actions;
    /// Ended deaths, for the next of the same look.
    EffectCache m_caches{CacheCount};
    bool m_imitate = false;
    std::uint32_t m_imitateCount = 0;
};

} // namespace Vantor
