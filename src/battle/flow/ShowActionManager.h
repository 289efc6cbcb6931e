#pragma once

#include "base/Trackable.h"
#include "battle/model/IShowActionManager.h"

#include <mutex>

namespace Vantor {

/// What the presentation has yet to show, by fighter and kind. Its battle manager owns it.
class ShowActionManager final : public IShowActionManager, public Trackable {
public:
    using ActionList = std::vector<ShowActionInfo>;
    /// Fighters, and the kinds of each, are in the order of their first action.
    using Actions = CharacterMap<BattleSortedDictionary<ShowActionType, ActionList>>;

    /// One of each is pending, and a removal cancels a pending addition.
    void AddSkillAction(CharacterInfo& target, std::uint32_t effect, ShowActionState state) override;
    void AddBulletAction(CharacterInfo& target, ShowActionState state) override;

    /// Only the latest of each is kept.
    void AddPosAction(CharacterInfo& target, ShowActionState state) override;
    void AddFaceAction(CharacterInfo& target, bool smooth, ShowActionState state) override;
    void AddAnimationAction(CharacterInfo& target, EAnimName anim, ShowActionState state) override;
    void AddDieAction(CharacterInfo& target, ShowActionState state) override;
    void AddHideBodyAction(CharacterInfo& target, std::span<const std::string> cds, ShowActionState state) override;

    /// All are kept.
    void AddBuffAction(CharacterInfo& target, BuffInfo& buff, ShowActionState state) override;
    void AddDamageAction(CharacterInfo& target, std::uint32_t effect, ShowActionState state) override;
    void AddBuffEndAction(CharacterInfo& target, std::uint32_t effect, ShowActionState state) override;
    void AddSummonObjectAction(CharacterInfo& target, std::uint32_t summonId, ShowActionState state) override;

    /// A pending sound is not repeated, and a removal silences the pending skill sounds.
    void AddAudioAction(CharacterInfo& target, std::uint32_t audio, float volume, BattleAudioType battleAudioType,
                        ShowActionState state) override;

    void SetEnable(bool enable) { m_enable = enable; }
    /// Takes no lock. The presentation empties each list that it has shown, between frames.
    Actions& GetActions() { return m_actions; }
    void Reset();

private:
    /// Thins the pending actions of the new one's kind, and says whether the new one joins them.
    using Rule = bool (*)(ActionList& pending, const ShowActionInfo& action);

    template <class Payload = std::monostate>
    void Add(CharacterInfo& target, ShowActionType type, Rule rule, ShowActionState state, Payload payload = {});

    bool m_enable = true;
    std::mutex m_lock;
    Actions m_actions;
};

} // namespace Vantor
