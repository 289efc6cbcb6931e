/*
 * Collects actions for the presentation and thins them out as they arrive. The typed methods wrap
 * their arguments in a payload and call the Add template with the rule for their kind. The rule
 * trims the pending list of that fighter and kind and decides whether the new action joins it. Add
 * and Reset change the map under the same lock.
 */
#include "battle/flow/ShowActionManager.h"

namespace Vantor {

namespace {

using ActionList = ShowActionManager::ActionList;

// An addition still pending has not been shown, so a removal wipes it out and does not join
// either. Otherwise the new action replaces the old one, which keeps the list at one entry and
// makes front() enough. Payloads are not compared.
bool AddAndRemoveCancel(ActionList& pending, const ShowActionInfo& action) {
    const bool cancels =
        !pending.empty() && pending.front().State == ShowActionState::Add && action.State == ShowActionState::Remove;
    pending.clear();
    return !cancels;
}

bool LatestOnly(ActionList& pending, const ShowActionInfo& /*action*/) {
    pending.clear();
    return true;
}

bool AllKept(ActionList& /*pending*/, const ShowActionInfo& /*action*/) {
    return true;
}

// A removal drops pending removals and skill sounds but spares the rest: with skill sound 5 and
// another sound 6 pending, 6 stays and the removal follows it.
bool NoRepeatedSound(ActionList& pending, const ShowActionInfo& action) {
    const auto& sound = std::get<ShowActionAudioInfo>(action.CustomDatas);
    const bool starts = action.State == ShowActionState::Add;
    // Runs backwards, so erasing an entry does not shift those still to be visited.
    for (std::size_t i = pending.size(); i-- > 0;) {
        const auto& other = std::get<ShowActionAudioInfo>(pending[i].CustomDatas);
        if (starts && other.AudioID == sound.AudioID) {
            return false;
        }
        const bool otherStops = pending[i].State == ShowActionState::Remove;
        const bool isDropped = starts ? otherStops && sound.BattleAudioType == BattleAudioType::Skill
                                      : otherStops || other.BattleAudioType == BattleAudioType::Skill;
        if (isDropped) {
            pending.erase(pending.begin() + i);
        }
    }
    return true;
}

} // namespace

// The action is built before the lock is taken, and moved into the list only after the rule has
// read it. While disabled, new actions are dropped, but pending ones stay.
template <class Payload>
void ShowActionManager::Add(CharacterInfo& target, ShowActionType type, Rule rule, ShowActionState state,
                            Payload payload) {
    if (!m_enable) {
        return;
    }
    ShowActionInfo action{&target, type, std::move(payload), state};
    const std::lock_guard lock(m_lock);
    ActionList& pending = m_actions.GetOrAdd(&target).GetOrAdd(type);
    if (rule(pending, action)) {
        pending.push_back(std::move(action));
    }
}

void ShowActionManager::AddSkillAction(CharacterInfo& target, std::uint32_t effect, ShowActionState state) {
    Add(target, ShowActionType::Skill, AddAndRemoveCancel, state, effect);
}

void ShowActionManager::AddBulletAction(CharacterInfo& target, ShowActionState state) {
    Add(target, ShowActionType::Bullet, AddAndRemoveCancel, state);
}

void ShowActionManager::AddPosAction(CharacterInfo& target, ShowActionState state) {
    Add(target, ShowActionType::Pos, LatestOnly, state);
}

void ShowActionManager::AddFaceAction(CharacterInfo& target, bool smooth, ShowActionState state) {
    Add(target, ShowActionType::Face, LatestOnly, state, smooth);
}

void ShowActionManager::AddAnimationAction(CharacterInfo& target, EAnimName anim, ShowActionState state) {
    Add(target, ShowActionType::Animation, LatestOnly, state, anim);
}

void ShowActionManager::AddDieAction(CharacterInfo& target, ShowActionState state) {
    Add(target, ShowActionType::Die, LatestOnly, state);
}

void ShowActionManager::AddHideBodyAction(CharacterInfo& target, std::span<const std::string> cds,
                                          ShowActionState state) {
    // A span owns nothing, so the strings are copied to last until the action is shown.
    Add(target, ShowActionType::HideBody, LatestOnly, state, std::vector(cds.begin(), cds.end()));
}

void ShowActionManager::AddBuffAction(CharacterInfo& target, BuffInfo& buff, ShowActionState state) {
    Add(target, ShowActionType::Buff, AllKept, state, BuffHandle(buff));
}

void ShowActionManager::AddDamageAction(CharacterInfo& target, std::uint32_t effect, ShowActionState state) {
    Add(target, ShowActionType::Damage, AllKept, state, effect);
}

void ShowActionManager::AddBuffEndAction(CharacterInfo& target, std::uint32_t effect, ShowActionState state) {
    Add(target, ShowActionType::BuffEnd, AllKept, state, effect);
}

void ShowActionManager::AddSummonObjectAction(CharacterInfo& target, std::uint32_t summonId, ShowActionState state) {
    Add(target, ShowActionType::SummonObject, AllKept, state, summonId);
}

void ShowActionManager::AddAudioAction(CharacterInfo& target, std::uint32_t audio, float volume,
                                       BattleAudioType battleAudioType, ShowActionState state) {
    Add(target, ShowActionType::Audio, NoRepeatedSound, state, ShowActionAudioInfo{audio, volume, battleAudioType});
}

void ShowActionManager::Reset() {
    const std::lock_guard lock(m_lock);
    m_actions.Clear();
}

} // namespace Vantor
