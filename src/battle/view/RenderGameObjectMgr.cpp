/*
 * Takes the show actions queued by the battle and routes each to the manager that presents it.
 * Deal drains the queue and Handle picks the route by action type, dropping what a dead target,
 * the ShowEffect switch or the effects quality rules out. Tick, SetState and Reset then pass on to
 * the same managers, which keep their own running entries. Movement is ticked apart from the rest,
 * because it goes on during a big skill.
 */
#include "battle/view/RenderGameObjectMgr.h"

#include "battle/buffs/BuffGroupInfo.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/flow/FightManage.h"
#include "battle/view/DieGameObjectMgr.h"
#include "battle/view/FightWorldSystem.h"
#include "battle/view/HideGameObjectBodyMgr.h"
#include "battle/view/MoveGameObjectMgr.h"
#include "battle/view/ViewHelpers.h"
#include "battle/view/render/RenderManagers.h"
#include "config/GameConfig.h"
#include "framework/log/Log.h"
#include "lua/LuaScriptManager.h"
#include "tables/records/BuffTables.h"

namespace Vantor {

using namespace Nimbus;

namespace {

// The comparison is strict: quality 2 is not detailed, 3 is.
bool IsDetailed() {
    return GameConfig::instance().SpecialEffectsQuality() > DetailedEffects;
}

bool IsAdd(const ShowActionInfo& action) {
    return action.State == ShowActionState::Add;
}

// The type asked for must be the one the action was queued with. On a mismatch std::get throws,
// which Handle catches and logs for that one action.
template <class T>
const T& PayloadOf(const ShowActionInfo& action) {
    return std::get<T>(action.CustomDatas);
}

} // namespace

RenderGameObjectMgr& RenderGameObjectMgr::Instance() {
    static RenderGameObjectMgr instance;
    return instance;
}

void RenderGameObjectMgr::Deal() {
    FightManage& shown = FightManage::Instance();
    // A listener that resets the battle waits until these actions, whose targets it would free, have been shown.
    const FightManage::Busy busy(shown);
    ShowActionManager::Actions& actions = shown.ShowActionManager().GetActions();
    // Goes through the targets in order and, within a target, through its kinds, so everything
    // pending for the first target is shown before anything for the second. Both counts are read
    // again on each pass, so entries added at the end during handling are still reached.
    for (std::size_t target = 0; target < actions.Count(); ++target) {
        for (std::size_t kind = 0; kind < actions.ValueAt(target).Count(); ++kind) {
            // Taken out first, so that an action that fails is not shown again at every boundary.
            const ShowActionManager::ActionList list = std::exchange(actions.ValueAt(target).ValueAt(kind), {});
            for (const ShowActionInfo& action : list) {
                Handle(action);
            }
        }
    }
}

// Exceptions derived from std::exception stop here, so one failing action does not keep the rest
// of the list from being shown.
void RenderGameObjectMgr::Handle(const ShowActionInfo& action) {
    // Also needed by the catch block below, which reads the target's id for the log.
    if (!action.Target) {
        return;
    }
    try {
        switch (action.showActionType) {
        case ShowActionType::Pos:
            PosAction(action);
            break;
        case ShowActionType::Face:
            if (!action.Target->IsDead()) {
                RenderFaceToMgr::Instance().AddAction(*action.Target, PayloadOf<bool>(action));
            }
            break;
        case ShowActionType::Skill:
            if (ShowEffect && !action.Target->IsDead()) {
                SkillAction(action);
            }
            break;
        case ShowActionType::Animation:
            if (!action.Target->IsDead()) {
                AnimationAction(action);
            }
            break;
        // Unlike Face, Skill and Animation, this case has no check for a dead target, since death
        // is what it presents.
        case ShowActionType::Die:
            DieGameObjectMgr::Instance().AddAction(*action.Target);
            break;
        case ShowActionType::Bullet:
            if (ShowEffect) {
                BulletAction(action);
            }
            break;
        case ShowActionType::Buff:
            // Dead targets are let through here; BuffAction decides by the buff's group.
            if (ShowEffect) {
                BuffAction(action);
            }
            break;
        case ShowActionType::Damage:
            // Three conditions must hold: effects are switched on, the quality is above 2, and the
            // action is an Add. Other states are dropped here.
            if (ShowEffect && IsDetailed() && IsAdd(action)) {
                RenderDamageMgr::Instance().AddAction(*action.Target, PayloadOf<std::uint32_t>(action));
            }
            break;
        case ShowActionType::Audio:
            AudioAction(action);
            break;
        // Does not depend on ShowEffect, so these are passed on even with the other effects
        // switched off.
        case ShowActionType::BuffEnd:
            if (IsAdd(action)) {
                RenderBuffEndMgr::Instance().AddAction(*action.Target, PayloadOf<std::uint32_t>(action));
            }
            break;
        case ShowActionType::HideBody:
            if (IsAdd(action)) {
                HideGameObjectBodyMgr::Instance().AddAction(*action.Target,
                                                            PayloadOf<std::vector<std::string>>(action));
            }
            break;
        case ShowActionType::SummonObject:
            if (IsAdd(action)) {
                SummonAction(action);
            }
            break;
        case ShowActionType::None:
            break;
        }
    } catch (const std::exception& error) {
        Log::Write(LogLevel::ERROR, "show action {0} of {1} failed: {2}", static_cast<int>(action.showActionType),
                   action.Target->GetId(), error.what());
    }
}

void RenderGameObjectMgr::PosAction(const ShowActionInfo& action) {
    NBFightCharacter* character = FindOrReport(action.Target->GetId());
    const CharacterPtr sc = character ? character->sc() : nullptr;
    if (sc && sc->TransForm()) {
        // Sets the model position directly, with none of the walk offset that MoveGameObjectMgr
        // adds between logic frames.
        sc->TransForm()->SetPosition(ToFloat(action.Target->Position()));
    }
}

void RenderGameObjectMgr::SkillAction(const ShowActionInfo& action) {
    // Only an Add reads the payload. A removal names just the target, so it need not carry a skill
    // id.
    if (IsAdd(action)) {
        RenderSkillMgr::Instance().AddAction(*action.Target, PayloadOf<std::uint32_t>(action));
    } else {
        RenderSkillMgr::Instance().RemoveAction(*action.Target);
    }
}

void RenderGameObjectMgr::AnimationAction(const ShowActionInfo& action) {
    NBFightCharacter* character = FindOrReport(action.Target->GetId());
    const CharacterPtr sc = character ? character->sc() : nullptr;
    if (!sc) {
        return;
    }
    const UserInfo* fighter = action.Target->AsUser();
    // A target that is not a user has no attack speed here and gets speed 0.
    const float speed = fighter ? fighter->AtkSpeed().ToFloat() : 0;
    EAnimName anim = PayloadOf<EAnimName>(action);
    bool push = false;
    // Fight and Run are played directly by the last call. Anything else is started at once here,
    // and Fight is then passed to the last call with push set, as the animation to follow.
    if (anim != EAnimName::Fight && anim != EAnimName::Run) {
        sc->PlayAnimation(anim, speed, false, 0, true);
        anim = EAnimName::Fight;
        push = true;
    }
    // Replaces only the animation of the last call. A stunned fighter told to Run gets Faint
    // instead, while one told to play another animation still starts it and has Faint pushed
    // behind it.
    if (action.Target->IsHaveStateFlag(CST_Vertigo)) {
        anim = EAnimName::Faint;
    }
    sc->PlayAnimation(anim, speed, push, 0, false);
}

void RenderGameObjectMgr::BulletAction(const ShowActionInfo& action) {
    BulletInfo* bullet = action.Target->AsBullet();
    if (!bullet) {
        return;
    }
    if (IsAdd(action)) {
        RenderBulletMgr::Instance().AddAction(*bullet);
    } else {
        RenderBulletMgr::Instance().RemoveAction(*bullet);
    }
}

void RenderGameObjectMgr::BuffAction(const ShowActionInfo& action) {
    const BuffHandle& buff = PayloadOf<BuffHandle>(action);
    if (!buff) {
        return;
    }
    const BuffGroupInfo* group = buff->Parent();
    // With a dead target, a buff whose group has DieRelieve 1 is skipped for adding and removing
    // alike. A buff without a group is still handled.
    if (action.Target->IsDead() && group && group->Data().DieRelieve == 1) {
        return;
    }
    if (IsAdd(action)) {
        RenderBuffMgr::Instance().AddAction(*action.Target, *buff);
    } else {
        RenderBuffMgr::Instance().RemoveAction(*action.Target, *buff);
    }
}

void RenderGameObjectMgr::AudioAction(const ShowActionInfo& action) {
    const ShowActionAudioInfo& audio = PayloadOf<ShowActionAudioInfo>(action);
    // Below detailed quality both the start and the removal of hurt sounds are dropped, so no
    // removal arrives for a sound that was skipped.
    if (audio.BattleAudioType == BattleAudioType::Hurt && !IsDetailed()) {
        return;
    }
    if (IsAdd(action)) {
        RenderAudioMgr::Instance().AddAction(*action.Target, audio);
    } else {
        RenderAudioMgr::Instance().RemoveAction(*action.Target, audio);
    }
}

void RenderGameObjectMgr::SummonAction(const ShowActionInfo& action) {
    // The payload is the id of the summoned fighter; the action's target is not used.
    const std::uint32_t id = PayloadOf<std::uint32_t>(action);
    const FightCharacterPtr character = FightWorldSystem::Instance().GetSharedFightCharacter(id);
    // A missing fighter is passed over without a log entry, unlike in PosAction and
    // AnimationAction.
    if (!character) {
        return;
    }
    // Runs before the script call, so the view is added for a character that has already been
    // through its appearance.
    character->AppearReady();
    LuaScriptManager::instance().GuardedCall("FightStartCommand.AddSummonCharacterInfoView", character);
}

void RenderGameObjectMgr::Tick(Fix64 time) {
    MoveGameObjectMgr::Instance().Tick(time);
    // While a big skill has a caster, the managers below get no tick, so countdowns such as the
    // hidden time of a body stand still and resume afterwards. Movement has already run above,
    // where it limits itself to the caster.
    if (FightManage::Instance().BigSkillManage().BigSkillCharacter()) {
        return;
    }
    RenderAudioMgr::Instance().Tick();
    RenderDamageMgr::Instance().Tick();
    RenderBulletMgr::Instance().Tick(time);
    DieGameObjectMgr::Instance().Tick();
    RenderFaceToMgr::Instance().Tick();
    RenderBuffEndMgr::Instance().Tick();
    RenderSkillMgr::Instance().Tick();
    RenderBuffMgr::Instance().Tick();
    HideGameObjectBodyMgr::Instance().Tick();
}

void RenderGameObjectMgr::SetState(bool play, bool bullets, bool all) {
    // The bullets flag decides whether bullets are touched at all. The all flag is not passed to
    // them; they get a fixed false.
    if (bullets) {
        RenderBulletMgr::Instance().SetState(play, false);
    }
    RenderBuffMgr::Instance().SetState(play, all);
    RenderDamageMgr::Instance().SetState(play, all);
    RenderAudioMgr::Instance().SetState(play, all);
    DieGameObjectMgr::Instance().SetState(play, all);
    // Its effects paused on load must come back too.
    RenderBuffEndMgr::Instance().SetState(play);
}

// Clears what the managers are presenting, but not the actions still waiting in the queue, which
// Deal takes out.
void RenderGameObjectMgr::Reset() {
    RenderBulletMgr::Instance().Reset();
    RenderBuffMgr::Instance().Reset();
    RenderSkillMgr::Instance().Reset();
    RenderDamageMgr::Instance().Reset();
    DieGameObjectMgr::Instance().Reset();
    RenderAudioMgr::Instance().Reset();
    RenderFaceToMgr::Instance().Reset();
    RenderBuffEndMgr::Instance().Reset();
    // Shows again the bodies that still have a pending entry.
    HideGameObjectBodyMgr::Instance().Reset();
}

} // namespace Vantor
