/*
 * Carries out what a correction does once it has fired: a row's `ResultType` picks one function,
 * which reads its numbers from the row and changes buffs, skills, HP, power or the crit count. The
 * functions work only through the `ActionRun` they get. ReduceDamByPow and FixValueChange answer
 * the raiser of the event by rewriting `run.value`, while AddBuffDirect hands that value on. The
 * order of actions within a correction therefore matters, as a later one sees what an earlier one
 * left there. Whom an action reaches is settled by ForEachReceiver or OtherFighter, or is the
 * fighter itself.
 */
#include "battle/buffs/corrections/Corrections.h"

#include "battle/buffs/BuffRules.h"
#include "battle/buffs/BuffStateInfo.h"
#include "battle/buffs/ShortList.h"
#include "battle/model/IBuffSystem.h"
#include "battle/model/UserInfo.h"
#include "battle/model/ValueChangeCalculator.h"
#include "battle/skills/SkillInfo.h"
#include "tables/records/CorrectionTables.h"
#include "tables/records/SkillTables.h"

namespace Vantor {

namespace {

/// The `TargetType` of an action. Only adding a buff knows them all.
enum Receivers : std::uint8_t {
    // The position is the number that stands in the table, so a new kind belongs at the end.
    // RemoveBuffGroupDirect also relies on the first four standing together.
    Self,
    Other,
    Allies,
    Enemies,
    SelfFromOther,
    RandomEnemy,
    FrontEnemies,
    FrontAllies,
    WeakestAllies,
    WoundedEnemies,
    Locked,
    StrongestAllies,
    AlliesOfTribe,
    EnemiesOfTribe,
    AllOfTribe,
    RandomAllies,
    EnemiesInRange,
};

const CfgSkillCorrect& Row(const ActionRun& run) {
    return run.correctInfo.Data();
}

// `own` is seen from the fighter whose correction fired, so the same row works for either camp.
const UserList& Camp(const ActionRun& run, bool own) {
    const std::int32_t camp = run.charInfo.CampId();
    return BuffRules::CampOf(run.charInfo, own ? camp : SceneContextInfo::GetContraryCamp(camp));
}

/// What the event passed, if it is a `T`. Passing nothing is in order; another kind is the row's fault.
template <class T>
const T* Expect(const ActionRun& run, const CorrectValue& passed) {
    // A mismatch is only logged. The caller gets null for it just as for an empty value, so each
    // action has to test the result.
    const T* found = std::get_if<T>(&passed);
    if (!found && !std::holds_alternative<std::monostate>(passed)) {
        LogSystem::Error("correction action {0} does not fit what its event passes", Row(run).Group);
    }
    return found;
}

// The other fighter is the first item of the event's data. Null means no data, an empty item, an
// item of another kind or a null pointer.
CharacterInfo* OtherFighter(const ActionRun& run) {
    CharacterInfo* const* other = run.data.empty() ? nullptr : Expect<CharacterInfo*>(run, run.data[0]);
    return other ? *other : nullptr;
}

// Builds a list of its own, which serveAtRandom can shrink while the camp stays as it is. A null
// `except` leaves nobody out.
CharacterList Living(const UserList& camp, const CharacterInfo* except) {
    CharacterList living;
    std::ranges::copy_if(camp, std::back_inserter(living),
                         [&](const UserInfo* user) { return !user->IsDead() && user != except; });
    return living;
}

/// A copy, since a nested fire of the same correction refills the action's lists.
ShortList<CharacterInfo*> Query(const ActionRun& run) {
    const CharacterInfo& fighter = run.charInfo;
    const CharacterManager& characters = fighter.BelongContextInfo()->Characters();
    const std::int64_t number = Row(run).ResultParam;
    ShortList<CharacterInfo*> found;
    if (Row(run).TargetType == EnemiesInRange) {
        characters.GetCharactersInCircle(&fighter, fighter.Position(), run.correctInfo.ResultParam(), fighter.CampId(),
                                         CampCode::Opponents, Fix64::Zero, run.correctInfo.Searchs2(), nullptr, false);
        for (CharacterInfo* enemy : run.correctInfo.Searchs2()) {
            found.Add(enemy);
        }
        return found;
    }
    TargetList& ranked = run.correctInfo.Searchs1();
    CampFilter filter{.campId = fighter.CampId(), .campType = CampCode::Own};
    if (Row(run).TargetType == WeakestAllies) {
        // At least one fighter is asked for, even if the row says 0 or less.
        characters.GetMinLifePerCharactersByCamp(filter, std::max<std::int64_t>(number, 1), fighter, ranked);
    } else {
        // The sign tells whether the fighter itself may be ranked: 2 asks for two of the whole
        // camp, -2 for two of the others.
        filter.campType = number > 0 ? CampCode::Own : CampCode::OwnButSelf;
        characters.GetMaxAtkCharactersByCamp(filter, std::abs(number), fighter, ranked);
    }
    for (const CharacterInfoAndDis& entry : ranked) {
        found.Add(entry.CharacterInfo);
    }
    return found;
}

/// Each fighter is tested when its turn comes, since serving one may change the next.
bool Qualifies(const ActionRun& run, const CharacterInfo& candidate) {
    switch (Row(run).TargetType) {
    case FrontEnemies:
    case FrontAllies:
        return BuffRules::IsInFrontRow(candidate);
    case WoundedEnemies:
        // The bound is inclusive: with 300, a fighter at 300 is served and one at 301 is not.
        return BuffRules::HpPerMille(candidate) <= run.correctInfo.ResultParam();
    case AlliesOfTribe:
    case EnemiesOfTribe:
    case AllOfTribe:
        return std::cmp_equal(candidate.TribeId(), Row(run).ResultParam);
    default:
        return true;
    }
}

// Calls `serve` once for each fighter that the row's `TargetType` reaches, which may be none. In
// this function itself only the random draws leave out the dead; the whole-camp cases pass on
// whoever is listed. A number outside the enum matches no case and serves nobody.
void ForEachReceiver(const ActionRun& run, auto&& serve) {
    CharacterInfo& fighter = run.charInfo;
    const auto serveAll = [&](const auto& candidates) {
        for (CharacterInfo* candidate : candidates) {
            // The null test covers an event without another fighter and a fighter without a locked
            // target.
            if (candidate && Qualifies(run, *candidate)) {
                serve(*candidate);
            }
        }
    };
    // Draws without putting back: a count of 3 with two candidates serves both and stops, and a
    // count of 0 or less serves nobody.
    const auto serveAtRandom = [&](CharacterList candidates, int count) {
        for (; count > 0 && !candidates.empty(); --count) {
            const auto picked =
                candidates.begin() + static_cast<std::ptrdiff_t>(fighter.RandomHelper()->NextIndex(candidates.size()));
            serve(**picked);
            candidates.erase(picked);
        }
    };
    switch (Row(run).TargetType) {
    // Both serve the fighter itself. They differ only in the sender that AddBuffDirect names.
    case Self:
    case SelfFromOther:
        return serve(fighter);
    case Other:
        // Wrapped in an array of one so that a null fighter goes through the same test as the
        // members of a camp.
        return serveAll(std::array{OtherFighter(run)});
    case Locked:
        return serveAll(std::array{fighter.BuffStateInfo().LockTarget()});
    case Allies:
    case FrontAllies:
    case AlliesOfTribe:
        return serveAll(Camp(run, true));
    case Enemies:
    case FrontEnemies:
    case WoundedEnemies:
    case EnemiesOfTribe:
        return serveAll(Camp(run, false));
    case AllOfTribe:
        // The attackers come first, whichever camp the fighter is in.
        serveAll(BuffRules::CampOf(fighter, FightCamp::Atk));
        return serveAll(BuffRules::CampOf(fighter, FightCamp::Def));
    case RandomEnemy:
        return serveAtRandom(Living(Camp(run, false), nullptr), 1);
    case RandomAllies:
        return serveAtRandom(Living(Camp(run, true), &fighter), Row(run).ResultParam);
    case WeakestAllies:
    case StrongestAllies:
    case EnemiesInRange:
        return serveAll(Query(run));
    }
}

void AddBuffDirect(const ActionRun& run) {
    CharacterInfo& fighter = run.charInfo;
    std::uint32_t groupId = Row(run).ResultData;
    // Decides how `ResultData` is read: as a buff group id if this is 0, otherwise as a skill slot
    // whose connected buff group is added. An empty slot ends the action.
    if (Row(run).ConditionParam[0] != 0) {
        const SkillInfo* skill = fighter.SkillStateInfo().GetSkillByPos(Row(run).ResultData);
        if (!skill) {
            return;
        }
        groupId = skill->Data().ConnectLevelBuff;
    }
    CharacterInfo* sender = Row(run).TargetType == SelfFromOther ? OtherFighter(run) : &fighter;
    ForEachReceiver(run, [&](CharacterInfo& receiver) {
        // `run.value` goes along as it stands now, with any change an earlier action made to it.
        fighter.BuffSystem()->AddBuffDirect(sender, &receiver, groupId, Fix64::Zero, run.value, 0, 0,
                                            run.correctInfo.WinNum());
    });
}

// The skill can be null while the caster is set, so callers test the skill. A `ResultParam` of 0
// looks up the fighter's own skill by id, -1 searches its camp by id, and any other number takes
// `ResultData` as the fighter's own slot.
std::pair<CharacterInfo*, SkillInfo*> FindCasterAndSkill(const ActionRun& run) {
    enum Search { AnyAllyById = -1, ById };
    const CfgSkillCorrect& row = Row(run);
    const SkillStateInfo& own = run.charInfo.SkillStateInfo();
    if (row.ResultParam != AnyAllyById) {
        return {&run.charInfo,
                row.ResultParam == ById ? own.GetSkill(row.ResultData) : own.GetSkillByPos(row.ResultData)};
    }
    // The first ally that has the skill is taken, ready or not; later ones are not tried.
    for (UserInfo* ally : Camp(run, true)) {
        if (SkillInfo* skill = ally->SkillStateInfo().GetSkill(row.ResultData)) {
            return {ally, skill};
        }
    }
    return {};
}

void UseSkill(const ActionRun& run) {
    const auto [caster, skill] = FindCasterAndSkill(run);
    // The ban that counts is that of the fighter whose correction fired, whoever casts.
    if (!skill || !IsAvailable(run.charInfo, *skill)) {
        return;
    }
    // Such a skill is handed to the controller to wait its turn, so it needs neither a target nor
    // the right to break in.
    if (skill->IsTriggeredAs(SkillTriggerType::WaitPassive)) {
        if (ISkillController* controller = caster->SkillController()) {
            controller->InsertWaitPassiveSkill(*skill);
        }
        return;
    }
    const CharacterInfo* locked = caster->BuffStateInfo().LockTarget();
    // This kind needs a living locked target at the moment it is triggered.
    if (skill->IsTriggeredAs(SkillTriggerType::BreakPassive) && (!locked || locked->IsDead())) {
        return;
    }
    if (MayBreakIn(*caster, *skill)) {
        BuffRules::InterruptSkill(*caster);
        caster->SetPassiveSkill(skill);
    }
}

/// All the damage is cancelled, however little power there was to pay with.
void ReduceDamByPow(const ActionRun& run) {
    const CharacterProperty& actual = run.charInfo.ActualProperty();
    // Without power the damage passes unchanged, and `run.value` is not even looked at.
    const Fix64* passed = run.data.empty() || actual.Power() <= Fix64::Zero ? nullptr : Expect<Fix64>(run, run.value);
    if (!passed) {
        return;
    }
    const Fix64 damage = Fix64::Abs(*passed);
    // The lowest of three limits is paid. Damage 200 at 1000 maximum HP with `ResultData` 500
    // gives 200 / 1000 * 500 = 100; a fighter with 60 power pays 60.
    const Fix64 cost = std::min({damage / actual.HpMax() * run.correctInfo.ResultData(), damage, actual.Power()});
    BuffRules::ChangePower(run.charInfo, -cost);
    run.value = Fix64::Zero;
}

void Kill(const ActionRun& run) {
    BuffRules::ChangeHp(run.charInfo, &run.charInfo, -Fix64::MaxValue);
}

void ReplyHP(const ActionRun& run) {
    // `ResultData` is in thousandths of the maximum HP: 50 at 2000 HP gives 100 back.
    const Fix64 change = run.charInfo.ActualProperty().HpMax() * (run.correctInfo.ResultData() / Fix64::Thousand);
    BuffRules::ChangeHp(run.charInfo, &run.charInfo, change);
}

void RemoveBuffGroupDirect(const ActionRun& run) {
    // Rows with any later target type do nothing here, though ForEachReceiver could serve them.
    if (Row(run).TargetType <= Enemies) {
        ForEachReceiver(run, [&](CharacterInfo& target) {
            run.charInfo.BuffSystem()->RemoveBuffGroupById(target, Row(run).ResultData, 0);
        });
    }
}

void FixValueChange(const ActionRun& run) {
    if (const Fix64* base = Expect<Fix64>(run, run.value)) {
        const auto type = static_cast<std::uint8_t>(Row(run).ResultParam);
        const Fix64 change = ValueChangeCalculator::GetFixChangeValue(type, *base, run.correctInfo.ResultData());
        // Type 0 replaces the value, the others add to it: with 100 passed and a change of 20,
        // type 0 leaves 20 and another type 120. `base` points into `run.value`, so the sum has to
        // be complete before it is stored.
        run.value = type == 0 ? change : *base + change;
    }
}

void ClearBuff(const ActionRun& run) {
    enum Clears { BySign, ById };
    const CfgSkillCorrect& row = Row(run);
    // Any target type but `Self` means the other fighter of the event.
    CharacterInfo* target = row.TargetType == Self ? &run.charInfo : OtherFighter(run);
    if (target && row.ConditionParam[0] == ById) {
        run.charInfo.BuffSystem()->RemoveBuffGroupById(*target, row.ResultData, row.ResultParam);
    } else if (target && row.ConditionParam[0] == BySign) {
        run.charInfo.BuffSystem()->RemoveSameSignBuffs(*target, row.ResultData, row.ResultParam);
    }
}

// Adding as unsigned avoids signed overflow, which would be undefined: 2147483647 plus 1 becomes
// -2147483648.
void CritNumAdd(const ActionRun& run) {
    // It wraps, as the server's count does.
    run.charInfo.SetCritNum(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(run.charInfo.CritNum()) + Row(run).ResultData));
}

} // namespace

CorrectLogic GetCorrectLogic(std::uint32_t resultType) {
    // An action must be entered here to be reachable. Number 2 has no entry and yields null, which
    // RunActions logs.
    constexpr std::pair<std::uint32_t, CorrectLogic> Logics[] = {
        {1, UseSkill},       {3, AddBuffDirect}, {4, ReduceDamByPow},
        {5, Kill},           {6, ReplyHP},       {7, RemoveBuffGroupDirect},
        {8, FixValueChange}, {9, ClearBuff},     {10, CritNumAdd}};
    for (const auto& [id, logic] : Logics) {
        if (id == resultType) {
            return logic;
        }
    }
    return nullptr;
}

} // namespace Vantor
