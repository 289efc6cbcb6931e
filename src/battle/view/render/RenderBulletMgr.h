#pragma once

#include "battle/fixed/Fix64.h"
#include "battle/view/NBFightCharacter.h"
#include "battle/view/render/PresentationEffects.h"
#include "battle/view/render/RecordPool.h"

#include <optional>

namespace Nimbus {
class EffectScaleAdapter;
}

namespace Vantor {

class BulletInfo;

/// Shows the shown battle's bullets as effects, placed between logic frames where each bullet's own flight will take
/// it, with links stretched between their ends. Fixed-point bullets of one look share one effect. A process-wide
/// singleton, emptied by `Reset` between battles. Main thread only.
class RenderBulletMgr final : public Nimbus::Trackable {
public:
    static constexpr int FadeTotalTime = EffectFade::FadeTotalTime;
    /// Hidden effects kept for each resource id.
    static constexpr std::size_t CacheCount = 5;

    /// What several bullets may share.
    struct RenderBulletInfo : Nimbus::Shared {
        EffectPtr m_effect;
        /// The parts of a link that stretch, once found.
        std::optional<std::vector<Nimbus::Ref<Nimbus::EffectScaleAdapter>>> m_scaleAdapters;
        /// A link's ends.
        FightCharacterPtr m_self;
        FightCharacterPtr m_target;
        /// The bullets that show it.
        std::uint32_t m_times = 1;
        bool m_fade = false;
        EffectFade m_fading;
        /// False while paused by `SetState`.
        bool m_state = true;
    };
    using VisualPtr = std::shared_ptr<RenderBulletInfo>;

    static RenderBulletMgr& Instance();

    RenderBulletMgr();
    RenderBulletMgr(const RenderBulletMgr&) = delete;

    void AddAction(BulletInfo& bullet);
    void RemoveAction(BulletInfo& bullet);
    /// `time` is the milliseconds since the model's last logic frame.
    void Tick(Fix64 time);
    /// `all` is not used.
    void SetState(bool play, bool all);
    void Reset();
    /// The bullets shown; those that share an effect count each.
    int ActionCount() const { return static_cast<int>(m_actions.Count()); }
    void OnEffectDone(const EffectPtr& effect);

    /// In the order shown; null for a bullet that is not.
    const HeldMap<BulletInfo, VisualPtr>& Actions() const { return m_actions; }
    VisualPtr Visual(const BulletInfo& bullet) const;
    const std::vector<VisualPtr>& Fades() const { return m_fades; }
    const EffectCache& Caches() const { return m_caches; }
    const ResourceList& ResList() const { return m_resList; }

private:
    /// A shown fixed-point bullet whose effect is the same, or null.
    VisualPtr DudgeSameEffect(const BulletInfo& bullet) const;
    EffectPtr TakeEffect(const BulletInfo& bullet);
    void FindLinkEnds(const BulletInfo& bullet, RenderBulletInfo& visual) const;
    /// Where the bullet's flight takes it within `time`; true when it arrives.
    bool Move(BulletInfo& bullet, RenderBulletInfo& visual, Fix64 time) const;
    void SetScale(BulletInfo& bullet, RenderBulletInfo& visual, Fix64 time);
    void Recycle(RenderBulletInfo& visual);
    void TickFades();

    HeldMap<BulletInfo, VisualPtr> m_actions;
    std::vector<std::shared_ptr<BulletInfo>> m_removeList;
    std::vector<VisualPtr> m_fades;
    EffectCache m_caches{CacheCount};
    ResourceList m_resList;
    RecordPool<RenderBulletInfo> m_records;
};

} // namespace Vantor
