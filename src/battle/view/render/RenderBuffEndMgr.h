#pragma once

#include "battle/view/NBFightCharacter.h"
#include "battle/view/render/PresentationEffects.h"

namespace Vantor {

/// Shows the short effect of a buff's end for the time its row gives, by the battle clock. A process-wide singleton,
/// emptied by `Reset` between battles. Main thread only.
class RenderBuffEndMgr final : public Nimbus::Trackable {
public:
    struct RenderBuffEndInfo : Nimbus::Shared {
        FightCharacterPtr m_character;
        EffectPtr m_effect;
        /// Milliseconds left.
        std::uint32_t m_time = 0;
    };
    using EndPtr = std::shared_ptr<RenderBuffEndInfo>;

    static RenderBuffEndMgr& Instance();

    RenderBuffEndMgr() = default;
    RenderBuffEndMgr(const RenderBuffEndMgr&) = delete;

    void AddAction(CharacterInfo& fighter, std::uint32_t effectId);
    void Tick();
    /// An ultimate's caster keeps playing its own.
    void SetState(bool play);
    void Reset();
    void OnEffectDone(const EffectPtr& effect);

    const std::vector<EndPtr>& BuffEndInfos() const { return m_buffEndInfos; }
    const ResourceList& ResList() const { return m_resList; }

private:
    std::vector<EndPtr> m_buffEndInfos;
    ResourceList m_resList;
};

} // namespace Vantor
