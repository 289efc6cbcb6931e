#pragma once

#include "battle/view/NBFightCharacter.h"

namespace Nimbus {
class NBU3dEffect;
}

namespace Vantor {

/// Plays the deaths of the shown battle, and in imitate battles starts the next round once they are over.
class DieGameObjectMgr {
public:
    /// Ticks of a death.
    static constexpr std::uint32_t DieTicks = 50;
    /// Ticks without a death between an imitate round's end and the next round.
    static constexpr std::uint32_t ImitateTicks = 60;

    static DieGameObjectMgr& Instance();

    void AddAction(CharacterInfo& fighter);
    void Tick();
    void SetState(bool play, bool all);
    void OnImitateEnd();
    void Reset();

    std::size_t ActionCount() const { return m_actions.size(); }

private:
    struct DieInfo {
        FightCharacterPtr m_character;
        std::uint32_t Count = 0;
        std::shared_ptr<Nimbus::NBU3dEffect> Effect;
    };

    std::vector<DieInfo> m_actions;
    bool m_imitate = false;
    std::uint32_t m_imitateCount = 0;
};

} // namespace Vantor
