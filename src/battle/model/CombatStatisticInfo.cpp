/*
 * Turns battle events into a fighter's statistics. An event is reported once, on the fighter that
 * caused it, and the call updates the other side's counters where needed. Figures per cast need
 * `StartSkill` first, since later calls only look up an existing record. Those records and the
 * timed marks are kept in auto-play mode, while tower results go to an object shared through the
 * battle's context.
 */
#include "battle/model/CombatStatisticInfo.h"

#include "base/Numbers.h"
#include "battle/fixed/SyncTimeUtils.h"
#include "battle/model/FightModes.h"
#include "battle/model/SceneContextInfo.h"
#include "battle/model/UserInfo.h"
#include "battle/skills/SkillInfo.h"

#include <algorithm>

namespace Vantor {

namespace {

// Indexed by `CombatStatisticType`, so the order must match that enum.
constexpr std::string_view SignalNames[] = {"Kill", "Damage", "Cure", "Hurt", "Blood"};
/// Casts are numbered from 1.
constexpr std::uint32_t AnyCast = 0;
constexpr std::uint32_t EarlyKillTime = 15'000;
constexpr std::uint32_t MidKillTime = 30'000;

bool IsTowerAttacker(const CharacterInfo& fighter) {
    return fighter.FightMode() == FightModes::Tower && fighter.CampId() == FightCamp::Atk;
}

} // namespace

// Repeated hits add damage but list the target once: 100 on fighter 7, 50 on 9 and 30 on 7 give
// 180 and the ids 7, 9.
void SkillStatisticData::AddDamage(const CharacterInfo& target, std::uint32_t damage) {
    Damage += damage;
    if (std::ranges::find(HitTargets, target.GetId()) == HitTargets.end()) {
        HitTargets.push_back(target.GetId());
    }
}

void MysticStaticData::CheckBigSkillTimes(const CharacterInfo& charater, std::uint32_t skillid) {
    if (IsTowerAttacker(charater) && skillid != 0) {
        ++m_bigSkillUsedTimes;
    }
}

// Reads the stored HP, so it must run after the change. The comparison is strict: with a maximum
// of 1000, 500 sets no mark and 499 does. A drop to 200 sets both marks at once.
void CombatStatisticInfo::OnHpChange() {
    if (!IsDetailed()) {
        return;
    }
    const CharacterProperty& property = m_owner.ActualProperty();
    if (HpBelow50 == 0 && property.Hp() < property.HpMax() / Fix64::Two) {
        HpBelow50 = Now();
    }
    if (HpBelow25 == 0 && property.Hp() < property.HpMax() / Fix64(4)) {
        HpBelow25 = Now();
    }
}

void CombatStatisticInfo::OnPowerChange(Fix64 changeValue) {
    // The sign picks the counter, and `Abs` keeps a loss from reaching the unsigned conversion as
    // a negative number.
    if (IsDetailed()) {
        (changeValue > Fix64::Zero ? AddPower : ReducePower) += Fix64::Abs(changeValue).ToUInt();
    }
}

// The count and `Murderer` are updated before the signal, so listeners already see this kill.
void CombatStatisticInfo::AddKill(CharacterInfo& target) {
    ++KillCount;
    target.CombatStatisticInfo().Murderer = &m_owner;
    DispatchProperty(GetCombatStatisticDes(CombatStatisticType::Kill), target.GetId(), KillCount);
    if (IsTowerAttacker(m_owner)) {
        MysticStaticData& tower = m_owner.BelongContextInfo()->GetMysticStaticData();
        // The entry is overwritten, not added to, hence the full count.
        tower.AddAtkKilledTotal(m_owner.GetId(), KillCount);
        tower.AddKilledDefUsedTime(target.GetId(), tower.CurTimes());
    }
    if (!IsDetailed()) {
        return;
    }
    const UserList& camp = m_owner.BelongContextInfo()->Characters().UserMgr().CampUsers(target.CampId());
    const auto diedBefore = [&](const UserInfo* other) { return other != &target && other->IsDead(); };
    // Leaving the target out gives the same index whether or not it is already marked dead: two
    // dead comrades make it 3.
    target.CombatStatisticInfo().DeadIndex = 1 + static_cast<std::uint32_t>(std::ranges::count_if(camp, diedBefore));
    if (Now() <= EarlyKillTime) {
        ++KillCount15;
    }
    if (Now() < MidKillTime) {
        ++KillCount30;
    }
}

// Converting the exact sum keeps fractions: three hits of 1.4 give 4.2 and show as 4, where adding
// converted hits would give 3. The target's side is included, so a separate `AddHurt` would count
// the hit twice.
void CombatStatisticInfo::AddDamage(CharacterInfo& target, Fix64 value) {
    DamageFix += value;
    Damage = DamageFix.ToUInt();
    target.CombatStatisticInfo().AddHurt(value);
}

void CombatStatisticInfo::AddHurt(Fix64 value) {
    HurtFix += value;
    Hurt = HurtFix.ToUInt();
    CompositeHurt += value.ToUInt();
    // Comes last so that anything it triggers finds the new totals.
    m_owner.TriggerCorrect(CorrectEvent::TotalHurt);
}

// A heal of 500 on a fighter missing 200 adds 500 to `Cure` but 200 to the other counters.
void CombatStatisticInfo::AddCure(CharacterInfo& target, std::uint32_t val, std::uint32_t validVal) {
    Cure += val;
    ValidCure += validVal;
    CompositeCure += validVal;
    target.CombatStatisticInfo().AddBeCure(validVal);
}

// Absorbed damage reaches the target's `CompositeHurt` but not its `Hurt`.
void CombatStatisticInfo::AddShield(CharacterInfo& target, std::uint32_t val) {
    CompositeCure += val;
    ValidShield += val;
    target.CombatStatisticInfo().CompositeHurt += val;
}

void CombatStatisticInfo::AddBloodSuck(Fix64 val) {
    ValidBlood += val.ToUInt();
    CompositeCure += val.ToUInt();
}

// Skills without the display entry get no record, so later calls for them find no cast. `Times() +
// 1` numbers the first cast 1, and text that is no number gives damage type 0.
void CombatStatisticInfo::StartSkill(const SkillInfo* skillInfo) {
    if (!skillInfo || !IsDetailed()) {
        return;
    }
    if (const std::string* damageType = skillInfo->DisplayData()->TryGetValue(std::string_view("DamageEnemyType"))) {
        SkillStatisticDatas.push_back({.SkillId = skillInfo->SkillId(),
                                       .Times = skillInfo->Times() + 1,
                                       .DamageType = ParseNumber<std::uint32_t>(*damageType).value_or(0),
                                       .Time = Now()});
    }
}

void CombatStatisticInfo::AddSkillDamage(const CharacterInfo& target, std::uint32_t skillPos, std::uint32_t skillTimes,
                                         Fix64 damage, bool isDot) {
    if (damage == Fix64::Zero || target.GetId() == m_owner.GetId()) {
        return;
    }
    if (isDot) {
        AddDotDamage(damage.ToUInt());
    }
    // 0 must be caught here, because `FindCast` would take it as any cast and credit the oldest
    // one.
    if (SkillStatisticData* cast = skillTimes == AnyCast ? nullptr : FindCast(skillPos, skillTimes)) {
        cast->AddDamage(target, damage.ToUInt());
    }
}

void CombatStatisticInfo::AddSkillBlood(std::uint32_t skillPos, std::uint32_t skillTimes, Fix64 bloodVal) {
    if (skillTimes == AnyCast || !IsDetailed()) {
        return;
    }
    // Updates the fighter's totals too, so the caller needs no `AddBloodSuck` of its own.
    AddBloodSuck(bloodVal);
    if (SkillStatisticData* cast = FindCast(skillPos, skillTimes)) {
        cast->Blood += bloodVal.ToUInt();
    }
}

void CombatStatisticInfo::AddSkillCure(CharacterInfo& target, std::uint32_t val, std::uint32_t validVal,
                                       std::uint32_t skillPos) {
    AddCure(target, val, validVal);
    if (SkillStatisticData* cast = FindCast(skillPos, AnyCast)) {
        cast->Cure += val;
    }
}

// Counts only the sender's gain and the target's loss: +20 and -30 add 20 and 30, while opposite
// signs add 0.
void CombatStatisticInfo::AddSkillPower(std::uint32_t skillPos, Fix64 senderPowerChange, Fix64 targetPowerChange) {
    if (SkillStatisticData* cast = FindCast(skillPos, AnyCast)) {
        cast->AddPower += std::max(senderPowerChange, Fix64::Zero).ToUInt();
        cast->ReducePower += std::max(-targetPowerChange, Fix64::Zero).ToUInt();
    }
}

void CombatStatisticInfo::AddSkillShield(std::uint32_t skillPos, Fix64 shieldVal) {
    if (SkillStatisticData* cast = shieldVal > Fix64::Zero ? FindCast(skillPos, AnyCast) : nullptr) {
        cast->Shield += shieldVal.ToUInt();
        Shield += shieldVal.ToUInt();
    }
}

std::string_view CombatStatisticInfo::GetCombatStatisticDes(CombatStatisticType type) {
    return type < CombatStatisticType::Over ? SignalNames[static_cast<std::size_t>(type)] : "";
}

CombatStatisticInfo::StatisticSignal& CombatStatisticInfo::GetPropertySignal(std::string_view property) {
    return getSignal<std::uint32_t, std::uint32_t>(property);
}

void CombatStatisticInfo::DispatchProperty(std::string_view property, std::uint32_t value, std::uint32_t extraVal) {
    GetPropertySignal(property).Dispatch(value, extraVal);
}

// Covers the names in `SignalNames` only.
void CombatStatisticInfo::RemoveAllListeners() {
    if (!HasSignals()) {
        return;
    }
    for (const std::string_view name : SignalNames) {
        if (BaseSignal* signal = FindSignal(name)) {
            signal->RemoveAllListener();
        }
    }
}

void CombatStatisticInfo::Reset() {
    // Assigns just the counter base, leaving owner and signals alone; a counter added to that
    // struct is reset without a change here.
    static_cast<CombatCounters&>(*this) = {};
    RemoveAllListeners();
}

bool CombatStatisticInfo::IsDetailed() const {
    return m_owner.FightMode() == FightModes::AutoPlay;
}

// Frame 100 at an interval of 50 gives 5000 ms; without a clock the time is 0.
std::uint32_t CombatStatisticInfo::Now() const {
    const SyncTimeUtils* clock = m_owner.SyncTimeUtils();
    return clock ? clock->Frame() * clock->LogicInterval() : 0;
}

// Records are appended in cast order, so the first match is the oldest. The pointer is for
// immediate use: `StartSkill` may reallocate the vector and `Reset` empties it.
SkillStatisticData* CombatStatisticInfo::FindCast(std::uint32_t skillPos, std::uint32_t skillTimes) {
    const SkillInfo* skill = IsDetailed() ? m_owner.SkillStateInfo().GetSkillByPos(skillPos) : nullptr;
    if (!skill) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(SkillStatisticDatas, [&](const SkillStatisticData& cast) {
        return cast.SkillId == skill->SkillId() && (skillTimes == AnyCast || cast.Times == skillTimes);
    });
    return found == SkillStatisticDatas.end() ? nullptr : &*found;
}

} // namespace Vantor
