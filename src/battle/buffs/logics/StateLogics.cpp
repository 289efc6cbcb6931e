/*
 * Registers the buff logics that put a fighter into some state: plain flags, markers, target
 * locks, immunities and a hand-over at death. AddStateLogics binds each one to its type id, either
 * as a class of its own or as a pair of start and stop functions. The parameters come from the
 * buff and its row, and the effects land on the owner or the sender, so the logic objects hold no
 * data of a running buff. An immunity's start and stop therefore have to read the same parameter.
 */
#include "battle/buffs/logics/Amounts.h"
#include "battle/model/IBuffSystem.h"
#include "battle/model/SceneContextInfo.h"
#include "battle/model/UserInfo.h"

namespace Vantor {

namespace {

/// Keeps a state flag up. A control also counts as control time of the group's sender.
class StateFlagLogic final : public AbstractBuffLogic {
public:
    explicit StateFlagLogic(CharacterState_Type flag) : m_flag(flag) {}

    void StartLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64 time) const override {
        // A silence that takes its value from an attribute scales its parent's total time. This
        // happens before the base start, which thus sees the new length: a total of 4 and a value
        // of 1.5 give 6.
        if (m_flag == CST_Silent && Amounts::UsesAttr(buffInfo)) {
            buffInfo.Parent()->SetTotalTime(buffInfo.Parent()->TotalTime() * buffInfo.GetValByAttrType());
        }
        AbstractBuffLogic::StartLogic(charInfo, buffInfo, time);
        charInfo.SetStateFlag(OT_AddBit, m_flag);
        // The flag does not tell who taunts, so the sender is stored beside it.
        if (m_flag == CST_Taunt) {
            charInfo.BuffStateInfo().SetTauntTarget(buffInfo.Sender());
        }
    }

    // Only the whole part of the delta counts: 2.75 adds 2, and 0.5 adds nothing.
    void TickLogic(CharacterInfo&, BuffInfo& buffInfo, Fix64 delta) const override {
        if (BuffStateInfo::IsControlBuff(buffInfo.Data().Group)) {
            buffInfo.Parent()->Sender()->CombatStatisticInfo().AddControlTime(delta.ToUInt());
        }
    }

    // The base stop runs before the bit goes, so it still finds the fighter flagged.
    void StopLogic(CharacterInfo& charInfo, BuffInfo& buffInfo) const override {
        AbstractBuffLogic::StopLogic(charInfo, buffInfo);
        charInfo.SetStateFlag(OT_RemoveBit, m_flag);
    }

private:
    // The one thing in which the registered flag types differ. The methods are const, so whatever
    // changes while a buff runs has to live in the CharacterInfo or BuffInfo passed in.
    CharacterState_Type m_flag;
};

/// For buffs that other rules read from their group's lists. One that bans skills counts as control.
class MarkerLogic final : public AbstractBuffLogic {
public:
    void TickLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64 delta) const override {
        // Here the credit goes to the buff's own sender, not the parent's, and the bearer's time
        // under control is counted too.
        if (buffInfo.Data().ControlParam1 == 1) {
            buffInfo.Sender()->CombatStatisticInfo().AddControlTime(delta.ToUInt());
            charInfo.CombatStatisticInfo().AddBeControlTime(delta.ToUInt());
        }
    }
};

// The lock is kept on the sender, who gets the flag, the target and the row's Param as the skill
// position. The buff's owner is merely the target.
void Lock(CharacterInfo& owner, BuffInfo& buff) {
    CharacterInfo& sender = *buff.Sender();
    sender.SetStateFlag(OT_AddBit, CST_LockTarget);
    sender.BuffStateInfo().SetLockTarget(&owner);
    sender.BuffStateInfo().SetLockTargetSkillPos(buff.Data().Param);
}

// Undoes the flag on the sender, where Lock set it; the owner is not needed.
void Unlock(CharacterInfo&, BuffInfo& buff) {
    buff.Sender()->SetStateFlag(OT_RemoveBit, CST_LockTarget);
}

// The flag and the Param3 entry are in place before the old buffs go, so code that runs during the
// removal already finds the owner immune. The group and sort versions clear first and register
// afterwards.
void AddCampImmunity(CharacterInfo& owner, BuffInfo& buff) {
    owner.SetStateFlag(OT_AddBit, CST_Immune);
    owner.AddImmuneBadBuff(buff.Param3());
    owner.BuffSystem()->RemoveBadCampBuffs(owner, buff.Param3());
}

// Takes back the entry and the flag in reverse order. Buffs that the start removed are not
// restored here.
void RemoveCampImmunity(CharacterInfo& owner, BuffInfo& buff) {
    owner.RemoveImmuneBadBuff(buff.Param3());
    owner.SetStateFlag(OT_RemoveBit, CST_Immune);
}

// Whatever the function's name says, Param serves as a buff group here, both for the clearing and
// for the immunity.
void AddLogicImmunity(CharacterInfo& owner, BuffInfo& buff) {
    owner.BuffSystem()->RemoveSameGroupBuffs(owner, buff.Data().Param);
    owner.AddImmuneBuffGroup(buff.Data().Param);
}

void RemoveLogicImmunity(CharacterInfo& owner, BuffInfo& buff) {
    owner.RemoveImmuneBuffGroup(buff.Data().Param);
}

void AddSortImmunity(CharacterInfo& owner, BuffInfo& buff) {
    owner.BuffSystem()->RemoveSameSortBuffs(owner, buff.Data().Param);
    owner.AddImmuneBuffSort(buff.Data().Param);
}

void RemoveSortImmunity(CharacterInfo& owner, BuffInfo& buff) {
    owner.RemoveImmuneBuffSort(buff.Data().Param);
}

/// A buff that ends on a dead fighter passes a group on.
void DudgeDie(CharacterInfo& owner, BuffInfo& buff) {
    // These are matched against the row's Param, so their order is part of the configuration: 0,
    // 1, 2 and 3 from left to right.
    enum Heir { Sender, Killer, SenderIfKiller, EnemiesIfSenderIsKiller };
    const CfgSkillBuff& row = buff.Data();
    // This runs at the stop, which may also come while the owner lives. In that case, or when the
    // row names no group, nothing is passed on.
    if (!owner.IsDead() || row.BuffID == 0) {
        return;
    }
    const auto apply = [&](CharacterInfo* from, CharacterInfo* to) {
        owner.BuffSystem()->AddBuffGroup(from, to, row.BuffID, Fix64::Zero, {}, 0, 0);
    };
    CharacterInfo* sender = buff.Sender();
    // This can be null, so each branch that depends on the killer tests it first, directly or
    // through senderKilled.
    CharacterInfo* killer = owner.CombatStatisticInfo().Murderer;
    const bool senderKilled = killer && killer->GetId() == sender->GetId();
    // Here the dead owner is the giver; in the other cases it is the sender.
    if (row.Param == Sender) {
        apply(&owner, sender);
    } else if (row.Param == Killer && killer) {
        apply(sender, killer);
    } else if (row.Param == SenderIfKiller && senderKilled) {
        apply(sender, sender);
    } else if (row.Param == EnemiesIfSenderIsKiller && senderKilled) {
        // The camp is the one opposed to the sender's, and its dead are skipped. If Param is 3 and
        // sender and killer both have id 7, each living member of that camp gets the group; if the
        // killer is someone else, nobody does.
        for (UserInfo* enemy : BuffRules::CampOf(owner, SceneContextInfo::GetContraryCamp(sender->CampId()))) {
            if (!enemy->IsDead()) {
                apply(sender, enemy);
            }
        }
    }
}

} // namespace

void BuffLogicManager::AddStateLogics() {
    using enum BuffLogicType;
    // One class serves all these types, so another plain flag needs just a row here.
    constexpr std::pair<BuffLogicType, CharacterState_Type> Flags[] = {
        {BuffLogic_Low_Enchantment, CST_Low_Enchantment},
        {BuffLogic_High_Enchantment, CST_High_Enchantment},
        {BuffLogic_Vertigo, CST_Vertigo},
        {BuffLogic_Shackles, CST_Shackles},
        {BuffLogic_Frozen, CST_Frozen},
        {BuffLogic_Sleep, CST_Sleep},
        {BuffLogic_Banishment, CST_Banishment},
        {BuffLogic_Silent, CST_Silent},
        {BuffLogic_Taunt, CST_Taunt},
        {BuffLogic_Forget, CST_Forget},
        {BuffLogic_Invincible, CST_Invincible},
        {BuffLogic_ImmuneMagic, CST_ImmuneMaigc},
        {BuffLogic_ForceSkillEffect, CST_ForceSkillEffect},
        {BuffLogic_Hide, CST_Hide},
        {BuffLogic_ImmuneControl, CST_ImmuneControl},
        {BuffLogic_IgnoreBigSkillHpPer, CST_IgnoreBigSkillHpPer},
        {BuffLogic_BanAtkPower, CST_BanAtkPower},
        {BuffLogic_BanHitPower, CST_BanHitPower},
    };
    for (const auto& [id, flag] : Flags) {
        Add<StateFlagLogic>(id, flag);
    }
    // MarkerLogic overrides nothing but the tick, so start and stop are those of the base class.
    for (const BuffLogicType id : {BuffLogic_AtkCorrect,
                                   BuffLogic_TargetDefCorrect,
                                   BuffLogic_TargetAtkCorrect,
                                   BuffLogic_DotPowerCorrect,
                                   BuffLogic_ChangeSenderDamage,
                                   BuffLogic_DotDamageCorrect,
                                   BuffLogic_ShieldCorrect,
                                   BuffLogic_ChangeTargetDamage,
                                   BuffLogic_PowerCorrect,
                                   BuffLogic_HurtReturnPower,
                                   BuffLogic_AtkShieldDamageCorrect,
                                   BuffLogic_Bump,
                                   BuffLogic_FreeDead,
                                   BuffLogic_InterruptOnDamageBuff,
                                   BuffLogic_PassiveSkill,
                                   BuffLogic_ChangeAfterBuffTime,
                                   BuffLogic_Amplification,
                                   BuffLogic_AntiInjury,
                                   BuffLogic_BloodTreatment,
                                   BuffLogic_SkillDamageBloodSuck,
                                   BuffLogic_Null}) {
        Add<MarkerLogic>(id);
    }
    // The first function is the start and the second the stop; both get the owner and the buff.
    Add<SteppedBuffLogic>(BuffLogic_LockTarget, &Lock, &Unlock);
    Add<SteppedBuffLogic>(BuffLogic_Immune, &AddCampImmunity, &RemoveCampImmunity);
    Add<SteppedBuffLogic>(BuffLogic_Immune_Group, &AddLogicImmunity, &RemoveLogicImmunity);
    Add<SteppedBuffLogic>(BuffLogic_Immune_Sort, &AddSortImmunity, &RemoveSortImmunity);
    // There is no start step, because whether the owner died is known only when the buff ends.
    Add<SteppedBuffLogic>(BuffLogic_DudgeDie, nullptr, &DudgeDie);
}

} // namespace Vantor
