#pragma once

#include "battle/fixed/BattleSortedDictionary.h"
#include "battle/view/NBFightCharacter.h"
#include "battle/view/render/SameObject.h"

#include <cstdint>

namespace Nimbus {
class NBU3dEffect;
}

namespace Vantor {

/// The look of an ultimate's caster: lifted onto the layer that is drawn over the darkened arena, enlarged, and with
/// its aura. The look comes off once the ultimate is over, and at the end of the battle. One for the whole run; main
/// thread only.
class RenderBigSkillMgr final : public Nimbus::Trackable {
public:
    using EffectPtr = std::shared_ptr<Nimbus::NBU3dEffect>;

    /// One fighter that was given the look in this battle.
    class RenderSkillInfo final : public Nimbus::Shared {
    public:
        RenderSkillInfo(FightCharacterPtr character, EffectPtr effect)
            : m_character(std::move(character)), m_effect(std::move(effect)) {}

        const FightCharacterPtr& Character() const { return m_character; }
        /// The aura.
        const EffectPtr& Effect() const { return m_effect; }
        bool Init() const { return m_init; }
        void SetInit(bool value) { m_init = value; }

    private:
        FightCharacterPtr m_character;
        EffectPtr m_effect;
        bool m_init = false;
    };

    using InfoPtr = std::shared_ptr<RenderSkillInfo>;

    static constexpr std::uint32_t AuraEffect = 120145;
    static constexpr float Enlargement = 1.2f;

    static RenderBigSkillMgr& Instance();

    /// Gives the caster the look, after taking off one that it still has.
    void AddAction(CharacterInfo& caster);
    /// Takes the fighter's look off and forgets it.
    void RemoveAction(CharacterInfo& fighter);
    /// Takes the look off every fighter but the current caster.
    void ResetLayer();
    /// Every aura plays at its fighter's attack speed, or stands still.
    void SetState(bool play);
    /// Takes every look off, destroys the auras and forgets them.
    void Reset();
    /// The aura's content has loaded.
    void OnEffectDone(const EffectPtr& aura);

    /// The fighter's entry, or null.
    InfoPtr GetAction(const CharacterInfo& fighter) const;
    std::size_t ActionCount() const { return m_actions.Count(); }

private:
    void FirstSetUp(CharacterInfo& fighter, RenderSkillInfo& entry);
    static void TakeOff(const RenderSkillInfo& entry);

    HeldMap<CharacterInfo, InfoPtr> m_actions;
};

} // namespace Vantor
