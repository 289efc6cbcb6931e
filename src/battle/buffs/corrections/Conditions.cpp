/*
 * Decides whether a correction fires on an event it listens to. Each check gets the fighter, the
 * trigger's row and the event's data, and reads the items it needs by position and kind. Some
 * checks keep a count, a sum or a countdown in the trigger's `Param1` or `FixParam1`, so asking
 * them twice differs from asking once. PerBatchRemoved also sets how often the actions run. The
 * list at the end ties events to checks, and GetCorrectTrigger looks them up by event number.
 */
#include "battle/buffs/corrections/Corrections.h"

#include "battle/buffs/BuffRules.h"
#include "battle/buffs/BuffStateInfo.h"
#include "battle/fixed/SyncTimeUtils.h"
#include "battle/model/MoveHelper.h"
#include "battle/model/UserInfo.h"
#include "battle/skills/SkillInfo.h"
#include "tables/records/BuffTables.h"
#include "tables/records/CorrectionTables.h"

namespace Vantor {

namespace {

using BuffRules::CurrentSkill;
using BuffRules::HpPerMille;
using Check = ConditionCheck;

// A wildcard only where a check goes through Matches, ListsOrAny or StartsWithAny, or tests for it
// by name. Checks that compare with == take -1 literally.
constexpr int Any = -1;

enum class Side { Friend, Enemy };

int Param(const Check& check) {
    return check.triggerData.Data().TriggerParam;
}

Fix64 FixParam(const Check& check) {
    return check.triggerData.Param();
}

const std::vector<std::int32_t>& List(const Check& check) {
    return check.triggerData.Param2();
}

/// Slots, ids, counts, camps and attribute kinds alike.
std::optional<std::int64_t> Whole(const Check& check, std::size_t index) {
    // Widening to 64 bits keeps an unsigned 4294967295 apart from the -1 that rows use as a
    // wildcard.
    if (const auto* number = ItemOf<std::uint32_t>(check.data, index)) {
        return *number;
    }
    if (const auto* number = ItemOf<std::int32_t>(check.data, index)) {
        return *number;
    }
    const auto* byte = ItemOf<std::uint8_t>(check.data, index);
    return byte ? std::optional<std::int64_t>(*byte) : std::nullopt;
}

CharacterInfo* Other(const Check& check) {
    CharacterInfo* const* other = ItemOf<CharacterInfo*>(check.data, 0);
    return other ? *other : nullptr;
}

// Null also if the fighter stands on the wrong side. The camps must be equal for `Friend` and
// differ for `Enemy`, so the fighter itself would pass as a friend.
CharacterInfo* Other(const Check& check, Side side) {
    CharacterInfo* other = Other(check);
    return other && (other->CampId() == check.charInfo.CampId()) == (side == Side::Friend) ? other : nullptr;
}

// A missing number fails even against the wildcard, so an event that passes too little never
// matches.
bool Matches(int wanted, std::optional<std::int64_t> number) {
    return number && (wanted == Any || wanted == *number);
}

bool Lists(const Check& check, std::optional<std::int64_t> number) {
    return number && std::ranges::count(List(check), *number) > 0;
}

// The wildcard may stand anywhere in the list, but the number must still have been passed.
bool ListsOrAny(const Check& check, std::optional<std::int64_t> number) {
    return number && (Lists(check, Any) || Lists(check, number));
}

// Looks at the first place only and needs nothing from the event, unlike ListsOrAny.
bool StartsWithAny(const Check& check) {
    return !List(check).empty() && List(check)[0] == Any;
}

// Without a current skill this fails for every slot, the wildcard included.
bool UsesSlot(const CharacterInfo* fighter, int slot) {
    const SkillInfo* skill = fighter ? CurrentSkill(*fighter) : nullptr;
    return skill && Matches(slot, skill->SkillPos());
}

// One of the listed groups is enough. An empty list asks for nothing, and a 0 or -1 among the ids
// passes at once, so {0, 501} needs no buff.
bool CarriesBuff(Check& check) {
    const std::vector<std::int32_t>& ids = check.triggerData.ConBuffGroups();
    return ids.empty() || std::ranges::any_of(ids, [&](std::int32_t id) {
               return id == 0 || id == Any || check.charInfo.BuffStateInfo().HaveBuff(id);
           });
}

// Counts its own calls in `Param1`: with n = 3 the first two fail, the third passes and sets the
// count back to 0. An n of 1 or less passes each time. Callers put it last in their conditions, or
// events that fail the other tests would be counted too.
bool EveryNth(Check& check, int n) {
    const std::uint32_t count = check.triggerData.Param1() + 1;
    const bool due = std::cmp_greater_equal(count, n);
    check.triggerData.SetParam1(due ? 0 : count);
    return due;
}

// Uses nothing from the event: the fighter's skill in the row's slot must stand by and be able to
// break in. A slot of -1 passes without a look at any skill. The flag only settles whether a
// missing slot is logged; the check fails either way.
template <bool ReportsMissing>
bool SlotIsReady(Check& check) {
    if (Param(check) == Any) {
        return true;
    }
    const CharacterInfo& fighter = check.charInfo;
    const SkillInfo* skill = fighter.SkillStateInfo().GetSkillByPos(Param(check));
    if (!skill && ReportsMissing) {
        LogSystem::Error("英雄id: {0} 缺少技能槽位: {1}  修正触发: {2}", fighter.GetId(), Param(check),
                         check.triggerData.Data().Group);
    }
    return skill && IsAvailable(fighter, *skill) && MayBreakIn(fighter, *skill);
}

// Only uses of the wanted slot are counted: slot 2 with the list {3} passes on every third use of
// slot 2.
bool UseSkill(Check& check) {
    return UsesSlot(&check.charInfo, Param(check)) && !List(check).empty() && EveryNth(check, List(check)[0]);
}

// An empty list fails the check before the HP bound is read.
bool UseSkillAndHpLower(Check& check) {
    return UsesSlot(&check.charInfo, Param(check)) && !List(check).empty() &&
           HpPerMille(check.charInfo) <= check.triggerData.FixParam2();
}

// The slot comes from the other fighter's current skill, not from the event's data, so the event
// has to be raised while that skill is still current.
template <Side Caster>
bool OtherUseSkill(Check& check) {
    return UsesSlot(Other(check, Caster), Param(check));
}

// `Index` is the place of the compared number in the event's data, which differs from event to
// event.
template <std::size_t Index>
bool ItemMatches(Check& check) {
    return Matches(Param(check), Whole(check, Index));
}

bool HitCount(Check& check) {
    const std::optional<std::int64_t> hits = Whole(check, 2);
    if (!hits || Whole(check, 1) != Param(check) || List(check).empty()) {
        return false;
    }
    const std::int64_t bound = List(check)[0];
    // The sign turns the comparison round: 5 asks for at least five hits, -5 for at most five.
    return bound < 0 ? *hits <= -bound : *hits >= bound;
}

// The list holds job ids of the correction's own fighter; a 0 or -1 in it accepts any job.
bool CalSkillDamage(Check& check) {
    return CarriesBuff(check) && ItemMatches<1>(check) &&
           (Lists(check, 0) || ListsOrAny(check, check.charInfo.JobId()));
}

bool CalSkillDamage2(Check& check) {
    if (!CarriesBuff(check) || !ItemMatches<1>(check) || List(check).empty()) {
        return false;
    }
    // The sign gives the direction: 700 wants the target at 700 thousandths of its HP or more,
    // -300 at 300 or less. A bound of 0 passes even without a target, while any other bound fails
    // without one.
    const Fix64 bound = check.triggerData.FixParam2();
    const CharacterInfo* target = Other(check);
    if (bound == Fix64::Zero || !target) {
        return bound == Fix64::Zero;
    }
    return bound > Fix64::Zero ? HpPerMille(*target) >= bound : HpPerMille(*target) <= -bound;
}

/// The list is a slot, the least count, and a group id or a sign.
bool BuffCount(Check& check) {
    enum Counted { OwnGroups = 1, OthersGroups, OwnSigns, OthersSigns };
    const std::vector<std::int32_t>& list = List(check);
    // The size is tested first because places 0 to 2 are read below. With `Param` 1, the list {-1,
    // 2, 501} asks for two buffs of group 501 on the fighter itself, whatever the slot.
    if (list.size() < 3 || !Matches(list[0], Whole(check, 1))) {
        return false;
    }
    const int counted = Param(check);
    CharacterInfo* subject = counted == OthersGroups || counted == OthersSigns ? Other(check) : &check.charInfo;
    std::uint32_t count = 0;
    if (subject && (counted == OwnGroups || counted == OthersGroups)) {
        count = subject->BuffStateInfo().GetBuffCount(list[2]);
    } else if (subject && (counted == OwnSigns || counted == OthersSigns)) {
        count = subject->BuffStateInfo().GetSignBuffCount(list[2]);
    }
    // A missing subject or an unknown `Param` leaves the count at 0, which still passes if the
    // least count is 0 or below.
    return std::cmp_greater_equal(count, list[1]);
}

bool CritDamage(Check& check) {
    // The list is tested first, so only crits that it accepts move the count forward.
    return ListsOrAny(check, Whole(check, 1)) && EveryNth(check, Param(check));
}

// The sign of the damage does not matter: -150 at 3000 maximum HP gives 50. Empty if the first
// item is no Fix64.
std::optional<Fix64> DamagePerMille(const Check& check) {
    const Fix64* damage = ItemOf<Fix64>(check.data, 0);
    return damage ? std::optional(Fix64::Abs(*damage) / check.charInfo.ActualProperty().HpMax() * Fix64::Thousand)
                  : std::nullopt;
}

bool GetDamageUpper(Check& check) {
    const std::optional<Fix64> size = DamagePerMille(check);
    // Only this bound also asks for a buff. Damage exactly on the bound passes both here and in
    // GetDamageLower.
    return size && CarriesBuff(check) && *size >= FixParam(check);
}

bool GetDamageLower(Check& check) {
    const std::optional<Fix64> size = DamagePerMille(check);
    return size && *size <= FixParam(check);
}

// Looks at neither the damage nor the row: one living member of the fighter's camp in the front
// row is enough.
bool GetDamageOnPreLive(Check& check) {
    return std::ranges::any_of(BuffRules::CampOf(check.charInfo, check.charInfo.CampId()),
                               [](const UserInfo* ally) { return !ally->IsDead() && BuffRules::IsInFrontRow(*ally); });
}

bool NoDamage(Check& check) {
    const Fix64* passed = ItemOf<Fix64>(check.data, 0);
    if (!passed) {
        return false;
    }
    // The sum is kept in the trigger between events. With a bound of 5000 and 2000 passed each
    // time it reaches 6000 on the third event, passes and starts again at 0; the 1000 beyond the
    // bound is dropped.
    const Fix64 unhurt = check.triggerData.FixParam1() + *passed;
    const bool due = unhurt >= FixParam(check);
    check.triggerData.SetFixParam1(due ? Fix64::Zero : unhurt);
    return due;
}

bool TotalHurt(Check& check) {
    const Fix64 hpMax = check.charInfo.BaseProperty().HpMax();
    if (hpMax == Fix64::Zero) {
        return false;
    }
    const Fix64 taken = check.charInfo.CombatStatisticInfo().HurtFix / hpMax * Fix64::Thousand;
    // `FixParam1` holds the total at the last fire. With a bound of 200, a total of 250 passes and
    // is stored, and the next pass needs 450. A jump from 250 to 700 passes once, not twice.
    const bool due = taken - check.triggerData.FixParam1() >= FixParam(check);
    if (due) {
        check.triggerData.SetFixParam1(taken);
    }
    return due;
}

bool HPLower(Check& check) {
    return HpPerMille(check.charInfo) <= FixParam(check);
}

bool HPUpper(Check& check) {
    return HpPerMille(check.charInfo) >= FixParam(check);
}

template <Side Changed>
bool OtherHPUpper(Check& check) {
    const CharacterInfo* other = Other(check, Changed);
    return other && HpPerMille(*other) >= FixParam(check);
}

bool FriendHPLower(Check& check) {
    const CharacterInfo* ally = Other(check, Side::Friend);
    // The list holds the ally's positions, with -1 for any.
    return ally && HpPerMille(*ally) <= FixParam(check) && ListsOrAny(check, ally->ActualProperty().Pos());
}

bool EnemyHPLower(Check& check) {
    const CharacterInfo* enemy = Other(check, Side::Enemy);
    // The slot is that of the fighter itself, not of the enemy. StartsWithAny has to be asked
    // first, since UsesSlot would demand a current skill even for -1.
    return enemy && HpPerMille(*enemy) <= FixParam(check) && !List(check).empty() &&
           (StartsWithAny(check) || UsesSlot(&check.charInfo, List(check)[0]));
}

bool PowerUpper(Check& check) {
    return check.charInfo.ActualProperty().Power() >= FixParam(check);
}

bool PowerLower(Check& check) {
    return check.charInfo.ActualProperty().Power() <= FixParam(check);
}

// Takes the fighter that the event names, whatever its camp, and also wants it within `FixParam2`
// of this one.
bool FriendPowerUpper(Check& check) {
    const CharacterInfo* ally = Other(check);
    return ally && !List(check).empty() && ally->ActualProperty().Power() >= FixParam(check) &&
           MoveHelper::DudgeInRange(check.charInfo.Position(), ally->Position(), check.triggerData.FixParam2(), true);
}

bool AtkUpper(Check& check) {
    const Fix64 base = check.charInfo.BaseProperty().Atk();
    // Compares the current attack with the base in thousandths: 300 on a base of 200 gives 1500. A
    // base of 0 fails, which also keeps the division from running.
    return base != Fix64::Zero && check.charInfo.ActualProperty().Atk() / base * Fix64::Thousand >= FixParam(check);
}

bool AttrOut(Check& check) {
    return Whole(check, 1) == Param(check);
}

bool GetBadBuff(Check& check) {
    // A leading -1 passes even if the event brought no items, whereas GetSignBuff then still needs
    // at least one sign.
    bool found = StartsWithAny(check);
    for (std::size_t i = 0; i < check.data.size(); ++i) {
        found = found || Lists(check, Whole(check, i));
    }
    return found;
}

bool GetSignBuff(Check& check) {
    const auto* signs = ItemOf<std::span<const std::int32_t>>(check.data, 0);
    return signs &&
           std::ranges::any_of(*signs, [&](std::int32_t sign) { return StartsWithAny(check) || Lists(check, sign); });
}

bool ShieldOver(Check& check) {
    const Fix64* left = ItemOf<Fix64>(check.data, 0);
    BuffInfo* const* shield = ItemOf<BuffInfo*>(check.data, 1);
    if (!left || !shield) {
        return false;
    }
    const std::int64_t wanted = Param(check);
    // A `Param` of 0 or more wants something left of the shield, -1 takes any end, and -501 wants
    // the buff with ID 501. Widening to 64 bits lets every negative `Param` be negated without
    // overflow.
    return wanted >= 0 ? *left > Fix64::Zero : wanted == Any || (*shield)->Data().ID == -wanted;
}

/// The actions run once for each whole batch of what was removed.
bool PerBatchRemoved(Check& check) {
    const std::optional<std::int64_t> removed = Whole(check, 1);
    // The last test keeps the division below from dividing by zero.
    if (!removed || Whole(check, 0) != Param(check) || List(check).empty() || List(check)[0] <= 0) {
        return false;
    }
    // Seven removed in batches of 3 make two runs, and the odd one is dropped. Fewer than 3 make
    // none, and the check fails.
    check.triggerCount = static_cast<std::uint32_t>(std::max<std::int64_t>(*removed / List(check)[0], 0));
    return check.triggerCount >= 1;
}

/// From a battle time on: at every examination, or once per period.
bool Appear(Check& check) {
    const SyncTimeUtils* clock = check.charInfo.SyncTimeUtils();
    // Until the battle time is reached the countdown stands still.
    if (!clock || std::cmp_less(clock->CurTime(), Param(check)) || List(check).empty()) {
        return false;
    }
    if (StartsWithAny(check)) {
        return true;
    }
    const std::int64_t interval = clock->LogicInterval();
    const std::int64_t countdown = check.triggerData.Param1();
    const bool due = countdown <= interval;
    // A pass restarts the countdown from the list's number; each examination then takes off one
    // logic interval, so it keeps time only if the event comes once per logic step. It is held at
    // 0 because the field is unsigned.
    check.triggerData.SetParam1(
        static_cast<std::uint32_t>(std::max<std::int64_t>((due ? List(check)[0] : countdown) - interval, 0)));
    return due;
}

/// An enchanted fighter takes the other camp for its own.
std::ptrdiff_t CountAround(Check& check, std::uint8_t campType) {
    const CharacterInfo& fighter = check.charInfo;
    const bool enchanted = fighter.IsHaveStateFlag(CST_Low_Enchantment | CST_High_Enchantment);
    const std::int32_t camp = enchanted ? SceneContextInfo::GetContraryCamp(fighter.CampId()) : fighter.CampId();
    CharacterList& found = check.triggerData.Searchs2();
    // The radius is taken without its sign, which NoEnemy uses to choose its question.
    fighter.BelongContextInfo()->Characters().GetCharactersInCircle(
        &fighter, fighter.Position(), Fix64::Abs(FixParam(check)), camp, campType, Fix64::Zero, found, nullptr, false);
    return std::ssize(found);
}

bool NoEnemy(Check& check) {
    // A positive `Param` passes if no enemy is within the radius, a negative one if there is at
    // least one, and 0 never passes.
    return Param(check) != 0 && (CountAround(check, CampCode::Opponents) == 0) == (Param(check) > 0);
}

bool RangeEnemyCount(Check& check) {
    return !List(check).empty() && CountAround(check, CampCode::Opponents) >= List(check)[0];
}

bool RangeFriendCount(Check& check) {
    // One is taken off for the fighter itself: with the list {2}, three must be found.
    return !List(check).empty() && CountAround(check, CampCode::Own) - 1 >= List(check)[0];
}

bool SummonDead(Check& check) {
    return Lists(check, Whole(check, 0));
}

bool SummonCreate(Check& check) {
    // Two items must have been passed, though only the first is compared.
    return check.data.size() >= 2 && Whole(check, 0) == Param(check);
}

using Event = CorrectEvent;

// An event that is not entered here has no condition, so its corrections pass on the event alone.
// If an event stood here twice, the later entry would win.
constexpr std::pair<Event, CorrectTrigger> Conditions[] = {
    {Event::PreSkillDamage, SlotIsReady<true>},
    {Event::MeetBigSkill, SlotIsReady<false>},
    {Event::UseSkill, UseSkill},
    {Event::UseSkillAndHpLower, UseSkillAndHpLower},
    {Event::FriendUseSkill, OtherUseSkill<Side::Friend>},
    {Event::EnemyUseSkill, OtherUseSkill<Side::Enemy>},
    {Event::SkillInterrupted, ItemMatches<1>},
    {Event::SkillFinished, ItemMatches<1>},
    {Event::SkillCostHp, ItemMatches<0>},
    {Event::HitCount, HitCount},
    {Event::CalSkillDamage, CalSkillDamage},
    {Event::CalSkillDamage2, CalSkillDamage2},
    {Event::CalSkillDamage3, BuffCount},
    {Event::CalSkillDamage4, BuffCount},
    {Event::CritDamage, CritDamage},
    {Event::CritDecided, CritDamage},
    {Event::GetDamageUpper, GetDamageUpper},
    {Event::GetDamageLower, GetDamageLower},
    {Event::GetDamageOnPreLive, GetDamageOnPreLive},
    {Event::NoDamage, NoDamage},
    {Event::TotalHurt, TotalHurt},
    {Event::Kill, CarriesBuff},
    {Event::HPLower, HPLower},
    {Event::HPUpper, HPUpper},
    {Event::FriendHPUpper, OtherHPUpper<Side::Friend>},
    {Event::EnemyHPUpper, OtherHPUpper<Side::Enemy>},
    {Event::FriendHPLower, FriendHPLower},
    {Event::EnemyHPLower, EnemyHPLower},
    {Event::PowerUpper, PowerUpper},
    {Event::PowerLower, PowerLower},
    {Event::FriendPowerUpper, FriendPowerUpper},
    {Event::AtkUpper, AtkUpper},
    {Event::AttrOut, AttrOut},
    {Event::GetBadBuff, GetBadBuff},
    {Event::GetSignBuff, GetSignBuff},
    {Event::BuffGroupRemoved, ItemMatches<0>},
    {Event::ShieldOver, ShieldOver},
    {Event::ClearSignBuff, PerBatchRemoved},
    {Event::ClearBuffGroupLevel, PerBatchRemoved},
    {Event::Appear, Appear},
    {Event::NoEnemy, NoEnemy},
    {Event::RangeEnemyCount, RangeEnemyCount},
    {Event::RangeFriendCount, RangeFriendCount},
    {Event::SummonDead, SummonDead},
    {Event::SummonCreate, SummonCreate},
};

} // namespace

CorrectTrigger GetCorrectTrigger(CorrectEvent event) {
    // Built at compile time, so an id in the list that does not fit the 256 places stops the
    // build. Places without an entry stay null.
    static constexpr auto ByEvent = [] {
        std::array<CorrectTrigger, 256> table{};
        for (const auto& [id, condition] : Conditions) {
            table[static_cast<std::size_t>(id)] = condition;
        }
        return table;
    }();
    return ByEvent[static_cast<std::size_t>(event)];
}

} // namespace Vantor
