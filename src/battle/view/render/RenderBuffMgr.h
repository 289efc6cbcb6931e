#pragma once

#include "battle/buffs/BuffHandle.h"
#include "battle/view/NBFightCharacter.h"
#include "battle/view/render/PresentationEffects.h"
#include "battle/view/render/RecordPool.h"
#include "battle/view/render/RenderBuffEndMgr.h"

namespace Nimbus {
class Shader;
}

namespace Vantor {

/// Shows the buffs of the shown battle's fighters: one effect for all the buffs of a fighter that show the same, and a
/// see-through look while a transparent buff is on. A process-wide singleton, emptied by `Reset` between battles.
/// Main thread only.
class RenderBuffMgr final : public Nimbus::Trackable {
public:
    static constexpr int FadeTotalTime = EffectFade::FadeTotalTime;

    /// One shown buff.
    struct RenderBuffInfo : Nimbus::Shared {
        FightCharacterPtr m_character;
        BuffHandle m_buff;
        /// The resource id of its effect, 0 for none.
        std::uint32_t m_effectId = 0;
    };

    /// One effect, which several buffs may show.
    struct RenderBuffEffectInfo : Nimbus::Shared {
        std::uint32_t m_times = 1;
        std::uint32_t m_effectId = 0;
        EffectPtr m_effect;
        bool m_fade = false;
        EffectFade m_fading;
    };

    struct RenderBuffAlphaRender : Nimbus::Shared {
        Nimbus::Ref<Nimbus::Renderer> m_render;
        /// What its material had before the look.
        std::shared_ptr<Nimbus::Shader> m_shader;
    };

    /// A fighter's see-through look.
    struct RenderBuffAlpha : Nimbus::Shared {
        /// Its transparent buffs.
        std::uint32_t m_count = 0;
        std::vector<std::shared_ptr<RenderBuffAlphaRender>> m_shaders;
    };

    using BuffPtr = std::shared_ptr<RenderBuffInfo>;
    using EffectInfoPtr = std::shared_ptr<RenderBuffEffectInfo>;
    using AlphaPtr = std::shared_ptr<RenderBuffAlpha>;

    static RenderBuffMgr& Instance();

    RenderBuffMgr();
    RenderBuffMgr(const RenderBuffMgr&) = delete;

    void AddAction(CharacterInfo& fighter, BuffInfo& buff);
    void RemoveAction(CharacterInfo& fighter, BuffInfo& buff);
    /// Ends all of a dead fighter's at once.
    void RemoveAction(CharacterInfo& fighter);
    bool IsAlpha(const CharacterInfo& fighter) const;
    void Tick();
    void SetState(bool play, bool all);
    void Reset();
    void OnEffectDone(const EffectPtr& effect);

    /// In the order added.
    const HeldMap<CharacterInfo, std::vector<BuffPtr>>& Buffs() const { return m_buffs; }
    const HeldMap<CharacterInfo, std::vector<EffectInfoPtr>>& BuffEffects() const { return m_buffEffects; }
    const HeldMap<CharacterInfo, AlphaPtr>& Alphas() const { return m_alphas; }
    const std::vector<EffectInfoPtr>& Fades() const { return m_fades; }
    const ResourceList& ResList() const { return m_resList; }

private:
    void SetAlpha(CharacterInfo& fighter, RenderBuffAlpha& look, const Nimbus::CharacterPtr& sc);
    void ResetAlpha(const CharacterInfo& fighter, bool force);
    void ShowEffects(const CharacterInfo& fighter, bool visible);
    void EndEffect(const EffectInfoPtr& entry);

    HeldMap<CharacterInfo, AlphaPtr> m_alphas;
    HeldMap<CharacterInfo, std::vector<BuffPtr>> m_buffs;
    HeldMap<CharacterInfo, std::vector<EffectInfoPtr>> m_buffEffects;
    std::vector<EffectInfoPtr> m_removes;
    std::vector<EffectInfoPtr> m_fades;
    ResourceList m_resList;
    RecordPool<RenderBuffInfo> m_buffRecords;
    RecordPool<RenderBuffEffectInfo> m_effectRecords;
};

} // namespace Vantor
