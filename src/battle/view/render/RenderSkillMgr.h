#pragma once

#include "battle/fixed/BattleSortedDictionary.h"
#include "battle/view/NBFightCharacter.h"
#include "battle/view/render/EffectCache.h"
#include "battle/view/render/EffectFade.h"
#include "battle/view/render/RecordPool.h"
#include "battle/view/render/SameObject.h"

#include <cstdint>

namespace Nimbus {
struct CfgSkillEffect;
class NBResourceBase;
class NBU3dEffect;
} // namespace Nimbus

namespace Vantor {

class UserInfo;

/// The effect of the skill that each fighter of the shown battle is casting, and its weapon effect, on the fighter's
/// skeleton: at the fighter's attack speed, on the ultimate's layer while it casts one, faded out at its end and kept
/// for reuse. It owns every effect and resource handle it made until `Reset`. One for the whole run; main thread only.
class RenderSkillMgr final : public Nimbus::Trackable {
public:
    using EffectPtr = std::shared_ptr<Nimbus::NBU3dEffect>;

    /// One fighter's shown skill effect.
    class RenderSkillInfo final : public Nimbus::Shared {
    public:
        /// Filled by the manager, which reuses ended ones.
        RenderSkillInfo() = default;
        RenderSkillInfo(FightCharacterPtr character, EffectPtr effect, EffectPtr weaponEffect, bool fade)
            : m_character(std::move(character)),
              m_effect(std::move(effect)),
              m_weaponEffect(std::move(weaponEffect)),
              m_fade(fade) {}

        const FightCharacterPtr& Character() const { return m_character; }
        const EffectPtr& Effect() const { return m_effect; }
        /// Null when the skill has none.
        const EffectPtr& WeaponEffect() const { return m_weaponEffect; }
        bool Init() const { return m_init; }
        void SetInit(bool value) { m_init = value; }
        /// It fades out when it is removed.
        bool Fade() const { return m_fade; }
        /// Milliseconds of fading left.
        int FadeTime() const { return m_fading.m_fadeTime; }
        void SetFadeTime(int value) { m_fading.m_fadeTime = value; }
        /// Collected when the fade starts; empty before.
        const EffectFade::Renders& Renders() const { return m_fading.m_renders; }
        void SetRenders(EffectFade::Renders value) { m_fading.m_renders = std::move(value); }
        /// The tint of each renderer as it was, in the same order.
        const std::vector<Nimbus::Color>& RenderAlphas() const { return m_fading.m_renderAlphas; }
        void SetRenderAlphas(std::vector<Nimbus::Color> value) { m_fading.m_renderAlphas = std::move(value); }
        /// The effect's layer at its first set-up; -1 before.
        int OldEffectLayer() const { return m_oldEffectLayer; }
        void SetOldEffectLayer(int value) { m_oldEffectLayer = value; }

    private:
        friend RenderSkillMgr;
        friend RecordPool<RenderSkillInfo>;

        FightCharacterPtr m_character;
        EffectPtr m_effect;
        EffectPtr m_weaponEffect;
        bool m_init = false;
        bool m_fade = false;
        EffectFade m_fading;
        int m_oldEffectLayer = -1;
    };

    using InfoPtr = std::shared_ptr<RenderSkillInfo>;

    static constexpr int FadeTotalTime = EffectFade::FadeTotalTime;
    /// Hidden effects kept per effect resource.
    static constexpr std::size_t CacheCount = 3;

    RenderSkillMgr();

    static RenderSkillMgr& Instance();

    /// Shows the skill effect of that row on the fighter, ending the one it showed before.
    void AddAction(CharacterInfo& fighter, std::uint32_t effectId);
    void RemoveAction(CharacterInfo& fighter);
    /// Advances the fades by the battle clock.
    void Tick();
    /// Destroys every effect, forgets every entry and lets the resources go.
    void Reset();
    /// Every effect plays at its fighter's attack speed, or stands still.
    void SetState(bool play);
    void ReSetSpeed(UserInfo& fighter);
    /// With `state` false, the fighter's effects go back to the layer they had at their set-up.
    void SetLayer(UserInfo& fighter, bool state);

    /// The fighter's shown effect, or null.
    InfoPtr GetAction(const CharacterInfo& fighter) const;
    std::size_t ActionCount() const { return m_actions.Count(); }
    /// The entries that are fading, oldest first.
    const std::vector<InfoPtr>& Fades() const { return m_fades; }
    /// Hidden effects kept for that effect resource.
    std::size_t CachedCount(std::uint32_t resourceId) const { return m_caches.Count(resourceId); }
    std::size_t ResourceCount() const { return m_resList.size(); }

private:
    struct Placed {
        EffectPtr effect;
        bool fade = false;
    };

    /// Takes an effect for the row and hangs it on the fighter.
    Placed SetEffect(NBFightCharacter& character, const Nimbus::CfgSkillEffect& row);
    void OnEffectDone(CharacterInfo& fighter, RenderSkillInfo& entry);
    /// The set-up's speed reaches content that loads after it.
    void OnEffectLoaded(const EffectPtr& effect);
    void FinishFade(InfoPtr entry);

    HeldMap<CharacterInfo, InfoPtr> m_actions;
    std::vector<InfoPtr> m_fades;
    EffectCache m_caches{CacheCount};
    RecordPool<RenderSkillInfo> m_records;
    std::vector<std::shared_ptr<Nimbus::NBResourceBase>> m_resList;
};

} // namespace Vantor
