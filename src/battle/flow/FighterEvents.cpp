/*
 * Takes requests to change HP or power, adjusts them by buffs and corrections, writes the result
 * and tells the fighters who react to it. RegistSingleObjectListener hooks up both stages:
 * delegates take and write the request, and property signals announce what was written. A loss
 * runs through OnDamage before it is written, and a fighter left dead goes to Die. Die leads back
 * into the same path, because it expires the dead fighter's summons by taking their HP.
 */
#include "battle/flow/FightManage.h"

#include "battle/buffs/BuffStateInfo.h"
#include "battle/buffs/CorrectStateInfo.h"
#include "battle/model/BulletInfo.h"
#include "battle/model/IBuffSystem.h"
#include "battle/model/ISkillController.h"
#include "battle/model/MoveHelper.h"
#include "battle/model/ValueChangeCalculator.h"
#include "battle/skills/SkillInfo.h"
#include "tables/records/BuffTables.h"
#include "tables/records/CorrectionTables.h"

#include <algorithm>

namespace Vantor {

namespace {

/// Value types, which tell the HUD how to show a change.
constexpr std::uint8_t NoFlowText = 100;
constexpr std::uint8_t HitFromAbove = 10;
// Bit 0 is clear in both 10 and 100, so it can mark either: a critical hit from above is 11, one
// without flow text 101.
constexpr std::uint8_t CriticalBit = 1;
constexpr std::uint8_t KillReward = 2;

constexpr Fix64 KillRewardPower{200};

std::uint8_t ValueTypeOf(const CharacterInfo& owner, const CharacterInfo* sender, bool bCrit, bool showFlowText) {
    std::uint8_t type = NoFlowText;
    if (showFlowText) {
        type = sender && owner.Position().Z < sender->Position().Z ? HitFromAbove : 0;
    }
    return bCrit ? type | CriticalBit : type;
}

// Each buff works on what the ones before have left, so their order counts: -100 times 1.5, then
// plus 20, is -130; the other way round it is -120.
Fix64 ChangeByBuffs(CharacterInfo& carrier, BuffKind kind, Fix64 value) {
    carrier.BuffStateInfo().ForEachBuff(kind, [&](const BuffInfo& buff) {
        if (buff.Data().HpAttrType != 0) {
            value = value * buff.GetValByAttrType();
        } else {
            value = value + ValueChangeCalculator::GetFixChangeValue(buff.Data().ChangeType, value, buff.ChangeValue());
        }
    });
    return value;
}

/// Uses up one rescue of the first free-death buff that has one left.
bool UseRescue(CharacterInfo& owner) {
    bool isRescued = false;
    // The walk goes on after a rescue, so the flag keeps further buffs from losing a use. With
    // Param 2, the first rescue raises Times to 1, and the second raises it to 2 and removes the
    // buff.
    owner.BuffStateInfo().ForEachBuff(BuffKind::FreeDead, [&](BuffInfo& buff) {
        if (isRescued || buff.Times() >= buff.Param()) {
            return;
        }
        isRescued = true;
        buff.SetTimes(buff.Times() + Fix64::One);
        if (buff.Times() >= buff.Param()) {
            owner.BuffSystem()->RemoveBuff(owner, *buff.Parent(), buff);
        }
    });
    return isRescued;
}

bool IsAimingAt(const CharacterInfo& owner, const CharacterInfo* target) {
    const SkillInfo* skill = owner.SkillController()->GetCurSkill();
    return skill && std::ranges::count(skill->GetTargets(), target) > 0;
}

/// Tells corrections of one fighter's change of HP. Each sees the change as the ones before have left it.
class HpAnnouncement {
public:
    HpAnnouncement(CharacterInfo& changed, Fix64 change) : m_changed(&changed), m_change(change) {}

    // For a change of -30, RaiseLoss hands the value over, while RaiseGain raises its event
    // without one. A change of zero goes without a value in both.
    void RaiseGain(CharacterInfo& listener, CorrectEvent event) { Raise(listener, event, Change() > Fix64::Zero); }
    void RaiseLoss(CharacterInfo& listener, CorrectEvent event) { Raise(listener, event, Change() < Fix64::Zero); }

private:
    Fix64 Change() const { return std::get<Fix64>(m_change); }

    void Raise(CharacterInfo& listener, CorrectEvent event, bool withValue) {
        // Every fighter hears of every change, and few have a correction for it.
        if (!listener.MayBeHeard(event)) {
            return;
        }
        if (withValue) {
            listener.BuffSystem()->TriggerCorrect(listener, event, m_change, {m_changed});
        } else {
            listener.TriggerCorrect(event, {m_changed});
        }
    }

    CharacterInfo* m_changed;
    CorrectValue m_change;
};

} // namespace

// OnHpChange and OnPowerChange have two overloads each, so the aliases pick one by its signature:
// the one with an operation type writes, the one with an old and a new value hears of the write.
void FightCharacterManage::RegistSingleObjectListener(CharacterInfo& userInfo) {
    using Self = FightCharacterManage;
    using SetHp = void (Self::*)(CharacterInfo&, CharacterInfo*, Operate_Type, Fix64, bool, bool, bool, bool);
    using SetPower = void (*)(CharacterInfo&, Operate_Type, Fix64, std::uint8_t);
    using HpChanged = void (Self::*)(Fix64, Fix64, std::uint8_t, CharacterInfo*);
    using PowerChanged = void (*)(Fix64, Fix64, std::uint8_t, CharacterInfo*);

    userInfo.SetHpChangeDel({this, SetHp{&Self::OnHpChange}});
    userInfo.SetPowerChangeDel(SetPower{&Self::OnPowerChange});
    CharacterProperty& actual = userInfo.ActualProperty();
    actual.GetPropertySignal(CharacterPropertySignalType::Blood).AddListener({this, HpChanged{&Self::OnHpChange}});
    actual.GetPropertySignal(CharacterPropertySignalType::Power).AddListener(PowerChanged{&Self::OnPowerChange});
    actual.GetAttOutPropertySignal().AddListener(&Self::OnAttrOut);
}

// A gain skips OnDamage, and a loss that comes back from it as zero ends here. Old HP and bars are
// noted only after OnDamage, because corrections raised there may already have changed them.
void FightCharacterManage::OnHpChange(CharacterInfo& owner, CharacterInfo* sender, Operate_Type opType, Fix64 tVal,
                                      bool bCrit, bool showFlowText, bool skillDamage, bool bearChangeDamageBuff) {
    UserInfo* fighter = owner.AsUser();
    if (!fighter || owner.IsDead()) {
        return;
    }
    // Nothing protects a summon whose time has run out.
    if (fighter->SummonID() == 0 || fighter->SurviveTime() > 0) {
        if (owner.IsHaveStateFlag(CST_Banishment)) {
            return;
        }
        if (tVal < Fix64::Zero) {
            tVal = OnDamage(owner, sender, tVal, skillDamage, bearChangeDamageBuff);
            if (tVal == Fix64::Zero) {
                return;
            }
            ClearNoDamageTrigger(owner, sender);
        }
    }
    if (owner.IsDead()) {
        return;
    }

    const Fix64 oldHp = owner.ActualProperty().Hp();
    const std::uint32_t oldBars = owner.InviBloodNum();
    owner.ActualProperty().SetHp(opType, tVal, ValueTypeOf(owner, sender, bCrit, showFlowText), sender);
    if (sender && bCrit) {
        ++sender->CombatStatisticInfo().CritNum;
    }
    if (sender && sender != &owner && opType == OT_Relative && tVal < Fix64::Zero) {
        // Credits the requested loss, not the HP that was there to lose: -500 against 120 HP
        // counts as 500.
        sender->CombatStatisticInfo().AddDamage(owner, -tVal);
    }
    const Fix64 change = owner.ActualProperty().Hp() - oldHp;
    // IsDead can hold before the Dead flag is set. Die sets the flag, so a fighter already marked
    // does not go through it again.
    if (owner.IsDead() && !owner.Dead()) {
        Die(*fighter, sender);
    }
    // A lost bar counts as damage even if Hp ends higher than before.
    if (change <= Fix64::Zero || owner.InviBloodNum() < oldBars) {
        owner.BuffSystem()->ClearBuffsOnDamage(owner, change);
    }
}

// SetDead comes first because later steps raise corrections and expire summons, which can lead
// back into OnHpChange; the flag keeps that from entering Die again. A summon is left out of the
// camp's count and earns its killer nothing; its summoner is told instead.
void FightCharacterManage::Die(UserInfo& owner, CharacterInfo* sender) {
    const bool isSummon = owner.SummonID() != 0;
    owner.SetDead(true);
    MoveHelper::StopMove(owner);
    if (!isSummon) {
        m_fightManage.Users().RemoveUserNum(owner.CampId());
    }
    owner.SkillController()->InterruptSkill();
    m_fightManage.ShowActionManager().AddDieAction(owner, ShowActionState::Add);
    owner.BuffSystem()->ClearBuffsOnDead(owner);
    ClearBullets(owner);

    if (isSummon) {
        if (auto* entry = m_fightManage.FightModel().GetSummonEntry(owner.SummonID(), owner.SummonIndex())) {
            --entry->CurNum;
        }
        if (owner.SummonParent()) {
            owner.SummonParent()->TriggerCorrect(CorrectEvent::SummonDead, {owner.SummonID()});
        }
    } else if (sender) {
        sender->SetPower(OT_Relative, KillRewardPower, KillReward);
        sender->CombatStatisticInfo().AddKill(owner);
        sender->TriggerCorrect(CorrectEvent::Kill);
    }
    // Expire can run Die and its corrections, so the list is walked by index and its size read on
    // each pass, which still works if it grows.
    for (std::size_t i = 0; i < owner.Summons().size(); ++i) {
        if (!owner.Summons()[i]->IsDead()) {
            Expire(*owner.Summons()[i]);
        }
    }
}

// The summon is its own sender, so nobody is credited with the damage. While it has time left, the
// loss still passes OnDamage and can be reduced there.
void FightCharacterManage::Expire(UserInfo& summon) {
    summon.SetHp(&summon, OT_Relative, -summon.ActualProperty().Hp(), false, false, false, true);
}

// Corrections come first, then the sender's buffs, then the target's, and the lethal check last,
// on the final amount. Skill damage from a sender with CST_ForceSkillEffect gets past both
// invincibility and rescues.
Fix64 FightCharacterManage::OnDamage(CharacterInfo& owner, CharacterInfo* sender, Fix64 tVal, bool skillDamage,
                                     bool bearChangeDamageBuff) {
    const auto isForced = [&] { return skillDamage && sender && sender->IsHaveStateFlag(CST_ForceSkillEffect); };
    if (owner.IsHaveStateFlag(CST_Banishment)) {
        return tVal;
    }
    if (owner.IsHaveStateFlag(CST_Invincible) && !isForced()) {
        return Fix64::Zero;
    }

    IBuffSystem& buffs = *owner.BuffSystem();
    CorrectValue value = tVal;
    if (owner.ActualProperty().Pos() > LastFrontSlot) {
        buffs.TriggerCorrect(owner, CorrectEvent::GetDamageOnPreLive, value, {tVal});
    }
    // The upper event gets the original loss as its parameter, the lower one the loss as corrected
    // so far.
    buffs.TriggerCorrect(owner, CorrectEvent::GetDamageUpper, value, {tVal});
    buffs.TriggerCorrect(owner, CorrectEvent::GetDamageLower, value, {std::get<Fix64>(value)});
    Fix64 damage = std::get<Fix64>(value);
    if (bearChangeDamageBuff) {
        damage = OnTargetDamageChange(owner, sender ? OnSenderDamageChange(*sender, damage) : damage);
    }

    if (damage < Fix64::Zero && Fix64::Abs(damage) >= owner.ActualProperty().Hp()) {
        // A correction for this event may grant CST_Invincible, so the flag is asked again
        // afterwards. UseRescue stands last in the test because it uses a rescue up, which forced
        // damage or invincibility would waste.
        owner.TriggerCorrect(CorrectEvent::LethalDamage, {damage});
        if (!isForced() && (owner.IsHaveStateFlag(CST_Invincible) || UseRescue(owner))) {
            // Leaves 1 HP: with 120 left, the loss becomes -119. With 1 left it is zero, and
            // OnHpChange drops the change.
            return -(owner.ActualProperty().Hp() - Fix64::One);
        }
    }
    return damage;
}

Fix64 FightCharacterManage::OnSenderDamageChange(CharacterInfo& sender, Fix64 tVal) {
    return ChangeByBuffs(sender, BuffKind::ChangeSenderDamage, tVal);
}

Fix64 FightCharacterManage::OnTargetDamageChange(CharacterInfo& target, Fix64 tVal) {
    return ChangeByBuffs(target, BuffKind::ChangeTargetDamage, tVal);
}

void FightCharacterManage::OnPowerChange(CharacterInfo& owner, Operate_Type opType, Fix64 tVal, std::uint8_t valType) {
    if (owner.IsDead() || owner.IsHaveStateFlag(CST_Banishment)) {
        return;
    }
    Fix64 corrections;
    // Each buff works from the requested value and not from the sum so far, unlike in
    // ChangeByBuffs: 50 with corrections of 10 and -5 gives 55.
    owner.BuffStateInfo().ForEachBuff(BuffKind::PowerCorrect,
                                      [&](const BuffInfo& buff) { corrections += buff.GetFixChangeValue(tVal); });
    owner.ActualProperty().SetPower(opType, tVal + corrections, valType);
}

void FightCharacterManage::ClearBullets(CharacterInfo& owner) {
    BulletManager& manager = m_fightManage.ContextInfo().Characters().BulletMgr();
    // This list is the function's own, so removing bullets from the manager cannot disturb the
    // loop.
    const std::vector<BulletInfo*> bullets = manager.SenderBuffs(owner);
    for (std::size_t i = bullets.size(); i-- > 0;) {
        manager.RemoveBullet(bullets[i]->GetId());
        bullets[i]->Stop();
    }
}

// A hit sets FixParam1 of the NoDamage triggers back to zero, but only in corrections that are
// ready. If FixParam2 is above zero, the sender must also be a target of the owner's current
// skill.
void FightCharacterManage::ClearNoDamageTrigger(CharacterInfo& owner, const CharacterInfo* sender) {
    const std::uint32_t now = m_fightManage.SyncTimeUtils().CurTime();
    for (const auto& correction : owner.CorrectStateInfo().CorrectList()) {
        if (!correction->IsReady(now)) {
            continue;
        }
        for (SkillCreTriggerData& trigger : correction->TriggerDatas()) {
            if (trigger.Data().TriggerType == static_cast<std::uint32_t>(CorrectEvent::NoDamage) &&
                (trigger.FixParam2() <= Fix64::Zero || IsAimingAt(owner, sender))) {
                trigger.SetFixParam1(Fix64::Zero);
            }
        }
    }
}

// One announcement serves all listeners, and the owner comes last, so its corrections see the
// change as the others have left it. Nothing here writes that value back to Hp. The npcs get both
// the friend and the enemy events, whatever the fighter's camp.
void FightCharacterManage::OnHpChange(Fix64 oldVal, Fix64 val, std::uint8_t /*valType*/, CharacterInfo* owner) {
    HpAnnouncement announcement(*owner, val - oldVal);
    m_fightManage.Users().ForEachUser([&](UserInfo& fighter) {
        if (&fighter != owner) {
            const bool isFriend = fighter.CampId() == owner->CampId();
            announcement.RaiseGain(fighter, isFriend ? CorrectEvent::FriendHPUpper : CorrectEvent::EnemyHPUpper);
            announcement.RaiseLoss(fighter, isFriend ? CorrectEvent::FriendHPLower : CorrectEvent::EnemyHPLower);
        }
    });
    for (UserInfo* npc : {m_atkNpc, m_defNpc}) {
        if (npc) {
            announcement.RaiseGain(*npc, CorrectEvent::FriendHPUpper);
            announcement.RaiseGain(*npc, CorrectEvent::EnemyHPUpper);
            announcement.RaiseLoss(*npc, CorrectEvent::FriendHPLower);
            announcement.RaiseLoss(*npc, CorrectEvent::EnemyHPLower);
        }
    }
    announcement.RaiseGain(*owner, CorrectEvent::HPUpper);
    announcement.RaiseLoss(*owner, CorrectEvent::HPLower);
}

// Both events are raised whichever way the power went, and neither the old nor the new value is
// passed on.
void FightCharacterManage::OnPowerChange(Fix64 /*oldVal*/, Fix64 /*val*/, std::uint8_t /*valType*/,
                                         CharacterInfo* owner) {
    if (!owner->IsHaveStateFlag(CST_Banishment)) {
        owner->TriggerCorrect(CorrectEvent::PowerUpper, {owner});
        owner->TriggerCorrect(CorrectEvent::PowerLower, {owner});
    }
}

// Asks the corrections of the sender, not those of the owner. They work on a local value that ends
// with this call.
void FightCharacterManage::OnAttrOut(Fix64 val, std::uint8_t propertyType, CharacterInfo* owner,
                                     CharacterInfo* sender) {
    if (sender && sender->BuffSystem()) {
        CorrectValue value = val;
        sender->BuffSystem()->TriggerCorrect(*sender, CorrectEvent::AttrOut, value, {owner, propertyType});
    }
}

} // namespace Vantor
