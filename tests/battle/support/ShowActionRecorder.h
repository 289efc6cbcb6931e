/*
 * Records show actions for tests instead of showing them. Each Add call appends one entry with its
 * target, kind, payload and state, and tests read the list directly or draw one kind out of it
 * with Take. The payload's type depends on the kind, so a reader has to ask for the type that the
 * matching Add call stored. Targets are held as plain pointers, so entries must not be followed
 * once their fighters are gone.
 */
#pragma once

#include "battle/model/IShowActionManager.h"

namespace Vantor {

/// Keeps every show action, in the order queued and without the real queue's merging.
class ShowActionRecorder final : public IShowActionManager {
public:
    std::vector<ShowActionInfo> actions;

    /// Gives the actions of one kind, and forgets them.
    std::vector<ShowActionInfo> Take(ShowActionType type) {
        // Splits the list in two and keeps the order within both. From Skill, Die, Skill, taking
        // Skill returns two entries and leaves the Die.
        std::vector<ShowActionInfo> taken;
        std::vector<ShowActionInfo> kept;
        for (ShowActionInfo& action : actions) {
            (action.showActionType == type ? taken : kept).push_back(std::move(action));
        }
        actions = std::move(kept);
        return taken;
    }

    std::vector<EAnimName> TakeAnimations() {
        std::vector<EAnimName> names;
        for (const ShowActionInfo& action : Take(ShowActionType::Animation)) {
            // Throws if the entry holds another type, which AddAnimationAction rules out by
            // storing an EAnimName. The target and state are dropped.
            names.push_back(std::get<EAnimName>(action.CustomDatas));
        }
        return names;
    }

    void AddSkillAction(CharacterInfo& target, std::uint32_t effect, ShowActionState state) override {
        actions.push_back({&target, ShowActionType::Skill, effect, state});
    }
    void AddBulletAction(CharacterInfo& target, ShowActionState state) override {
        // Kinds without details of their own carry a default payload, so only target, kind and
        // state tell them apart.
        actions.push_back({&target, ShowActionType::Bullet, {}, state});
    }
    void AddPosAction(CharacterInfo& target, ShowActionState state) override {
        actions.push_back({&target, ShowActionType::Pos, {}, state});
    }
    void AddFaceAction(CharacterInfo& target, bool smooth, ShowActionState state) override {
        actions.push_back({&target, ShowActionType::Face, smooth, state});
    }
    void AddAnimationAction(CharacterInfo& target, EAnimName anim, ShowActionState state) override {
        actions.push_back({&target, ShowActionType::Animation, anim, state});
    }
    void AddDieAction(CharacterInfo& target, ShowActionState state) override {
        actions.push_back({&target, ShowActionType::Die, {}, state});
    }
    void AddHideBodyAction(CharacterInfo& target, std::span<const std::string> cds, ShowActionState state) override {
        // The strings are copied, because the span only borrows them from the caller.
        actions.push_back({&target, ShowActionType::HideBody, std::vector(cds.begin(), cds.end()), state});
    }
    void AddBuffAction(CharacterInfo& target, BuffInfo& buff, ShowActionState state) override {
        actions.push_back({&target, ShowActionType::Buff, BuffHandle(buff), state});
    }
    void AddDamageAction(CharacterInfo& target, std::uint32_t effect, ShowActionState state) override {
        actions.push_back({&target, ShowActionType::Damage, effect, state});
    }
    void AddBuffEndAction(CharacterInfo& target, std::uint32_t effect, ShowActionState state) override {
        actions.push_back({&target, ShowActionType::BuffEnd, effect, state});
    }
    void AddSummonObjectAction(CharacterInfo& target, std::uint32_t summonId, ShowActionState state) override {
        actions.push_back({&target, ShowActionType::SummonObject, summonId, state});
    }
    void AddAudioAction(CharacterInfo& target, std::uint32_t audio, float volume, BattleAudioType type,
                        ShowActionState state) override {
        // The three audio values travel as one struct, the same type that the sound manager takes
        // in its requests.
        actions.push_back({&target, ShowActionType::Audio, ShowActionAudioInfo{audio, volume, type}, state});
    }
};

} // namespace Vantor
