/*
 * Condenses the state of a running fight into one number for each kind of state. FrameState::Of
 * visits the fighters, the waiting summons, the NPCs and the bullets, and the Add functions feed
 * their values into the hash of the matching field. All objects of a frame share these running
 * numbers, so the order of the visits and of the values is part of the result. A value left out
 * here can differ between two runs without being noticed directly.
 */
#include "tests/battle/flow/support/BattleTrace.h"

#include "battle/buffs/BuffStateInfo.h"
#include "battle/buffs/CorrectStateInfo.h"
#include "battle/model/BulletInfo.h"
#include "battle/model/ISkillController.h"
#include "battle/skills/SkillInfo.h"
#include "tables/records/BuffTables.h"

#include <bit>

namespace Vantor {

namespace {

/// Adds values to one hash. Objects count by their ids, never by their addresses.
class Hash {
public:
    // Holds a reference to the caller's number, so a Hash can be passed by value and its copies
    // still continue the same hash.
    explicit Hash(std::uint64_t& value) : m_value(value) {}

    // The comma fold mixes from left to right, so swapping two arguments changes the result.
    void Add(const auto&... values) { (Mix(values), ...); }

private:
    // Restricted to integers and enums so that a pointer of a type without its own overload does
    // not compile, instead of being taken for a bool.
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    void Mix(T value) {
        constexpr std::uint64_t odd = 0x9E3779B97F4A7C15;
        // The added 1 makes a zero count: on a fresh hash of 0, a zero gives rotl(1, 23) * odd and
        // not 0 again. The rotation brings high bits down, because a product carries changes
        // upwards only, and the odd factor loses no information modulo 2^64.
        m_value = std::rotl(m_value + 1 + static_cast<std::uint64_t>(value), 23) * odd;
    }
    // The raw bits are taken, so even the smallest fixed-point deviation shows.
    void Mix(Fix64 value) { Mix(value.RawValue()); }
    void Mix(const Fix64Vector3& value) { Add(value.X, value.Y, value.Z); }
    // Widened to 64 bits with a sign, so the -1 for null cannot equal a 32-bit unsigned id.
    void Mix(const CharacterInfo* object) { Mix(object ? std::int64_t{object->GetId()} : -1); }
    void Mix(const SkillInfo* skill) { Mix(skill ? skill->SkillId() : 0); }
    void Mix(const CharacterInfoAndDis& target) { Add(target.CharacterInfo, target.Dis); }

    template <class T>
    void Mix(const std::vector<T>& values) {
        // The size goes first to keep neighbouring lists apart: {1}, {2, 3} mixes 1, 1, 2, 2, 3,
        // while {1, 2}, {3} mixes 2, 1, 2, 1, 3.
        Mix(values.size());
        for (const T& value : values) {
            Mix(value);
        }
    }

    std::uint64_t& m_value;
};

// Serves fighters and bullets alike; the object's id goes in first and ties the values to their
// owner.
void AddMovement(Hash hash, const CharacterInfo& object) {
    const MovementStateInfo& state = object.MovementStateInfo();
    hash.Add(&object, state.Position(), state.Rotate(), state.Target(), state.HaveTarget(), state.IsMoving(),
             state.IsSkillMove(), state.SkillMoveSpeed(), state.IsReverseMove(), state.LockTargetTimes(),
             state.InImpact(), state.InImpactShow(), state.SortLinkTarget());
}

void AddAttributes(Hash hash, const UserInfo& fighter) {
    const CharacterProperty& actual = fighter.ActualProperty();
    // Starts at 1, so the property kind 0 is not part of the hash.
    for (std::size_t kind = 1; kind < PropertyKindCount; ++kind) {
        hash.Add(actual.Get(static_cast<CharacterPropertyType>(kind)));
    }
    hash.Add(actual.PShield(), actual.MShield(), actual.Invincible(), actual.Pos(), fighter.AtkSpeed(),
             fighter.MoveSpeed(), fighter.CountTime(), fighter.IgnoreDef(), fighter.BloodSuckNum());
}

void AddSkills(Hash hash, const UserInfo& fighter) {
    hash.Add(fighter.SkillController()->GetCurSkill(), fighter.PassiveSkill());
    for (const auto& skill : fighter.SkillStateInfo().GetAllSkill()) {
        // The pointer counts as the skill's id. The targets go in as a list with its length, so a
        // lost target shows as well.
        hash.Add(skill.get(), skill->SkillState(), skill->CountTime(), skill->CoolCD(), skill->Times(), skill->Active(),
                 skill->ActiveSkillState(), skill->AddTimes(), skill->AnimationIndex(), skill->GetTargets(),
                 skill->TargetPos(), skill->ReplaceSkill());
    }
}

void AddBuffs(Hash hash, UserInfo& fighter) {
    // A fighter without buffs adds nothing here; the owner's id in each group tells whose it is.
    for (const BuffGroupList& groups : fighter.BuffStateInfo().GetAllBuffs().GetTempList()) {
        for (const auto& group : groups) {
            hash.Add(group->Owner(), group->Sender(), group->Data().ID, group->Star(), group->CountTime(),
                     group->TotalTime(), group->Level());
            for (const auto& buff : group->BuffDatas()) {
                hash.Add(buff->Times(), buff->CountTime(), buff->ChangeValue(), buff->Param(),
                         buff->ActualChangeValue());
            }
        }
    }
}

void AddCorrections(Hash hash, UserInfo& fighter) {
    for (const auto& correction : fighter.CorrectStateInfo().CorrectList()) {
        // The fighter's id is repeated for each correction, so one that moves to another fighter
        // changes the hash.
        hash.Add(&fighter, correction->TriggerTimes(), correction->TriggerTime());
        for (const SkillCreTriggerData& trigger : correction->TriggerDatas()) {
            hash.Add(trigger.Param1(), trigger.FixParam1());
        }
    }
}

// Of the statistics for single skills only their number counts, not their contents.
void AddStatistics(Hash hash, const CombatCounters& own) {
    hash.Add(own.CritNum, own.DogeCount, own.AliveTime, own.KillCount, own.Murderer, own.DamageFix, own.DotDamage,
             own.HurtFix, own.CompositeHurt, own.Cure, own.CompositeCure, own.BeCure, own.ControlTime,
             own.BeControlTime, own.AddPower, own.ReducePower, own.Shield, own.SkillStatisticDatas.size());
}

void AddFighter(FrameState& state, UserInfo& fighter) {
    // Continues the number of the given field, so each fighter builds on those visited before it.
    const auto hash = [&](FrameState::Field field) { return Hash(state.hashes[field]); };
    const UserAiStateInfo& ai = fighter.AiStateInfo();
    AddMovement(hash(FrameState::Movement), fighter);
    AddAttributes(hash(FrameState::Attributes), fighter);
    hash(FrameState::Flags)
        .Add(fighter.StateFlag(), fighter.Dead(), fighter.InviBloodNum(), fighter.CritNum(), fighter.BigSkillTimes(),
             fighter.StopStateNum());
    AddSkills(hash(FrameState::Skills), fighter);
    AddBuffs(hash(FrameState::Buffs), fighter);
    AddCorrections(hash(FrameState::Corrections), fighter);
    hash(FrameState::Ai).Add(ai.CurState(), ai.Time(), ai.Target(), ai.TargetPos(), ai.FarPos(), ai.BigSkillTargets());
    AddStatistics(hash(FrameState::Statistics), fighter.CombatStatisticInfo());
    // Other fighters have the summon id 0 and leave the hash of the summons untouched.
    if (fighter.SummonID() != 0) {
        hash(FrameState::Summons).Add(fighter.SummonParent(), fighter.SurviveTime(), fighter.DelayTime());
    }
}

} // namespace

FrameState FrameState::Of(FightManage& fight) {
    FrameState state;
    const auto hash = [&](Field field) { return Hash(state.hashes[field]); };
    // The generator's state reveals one draw too many at once, even before it affects a fighter.
    hash(Random).Add(fight.RandomHelper().State());
    hash(Clock).Add(fight.SyncTimeUtils().Frame(), fight.SyncTimeUtils().CurTime(), fight.FightModel().RemainTime,
                    fight.CalResult());
    // The same fighters in another order give other hashes, so a changed order in the camps counts
    // as a difference.
    fight.Users().ForEachUser([&](UserInfo& fighter) { AddFighter(state, fighter); });
    for (UserInfo* waiting : fight.Users().Delays()) {
        AddFighter(state, *waiting);
    }
    for (UserInfo* npc : {fight.AtkNpc(), fight.DefNpc()}) {
        // Either NPC may be absent and is then skipped.
        if (npc) {
            AddFighter(state, *npc);
        }
    }
    for (const BulletInfo* bullet : fight.ContextInfo().Characters().BulletMgr().Bullets().GetTempList()) {
        AddMovement(hash(Bullets), *bullet);
    }
    hash(Ultimates).Add(fight.BigSkillManage().BigSkillCharacter(),
                        fight.BigSkillManage().BigSkillCharacterCache().GetList());
    return state;
}

} // namespace Vantor
