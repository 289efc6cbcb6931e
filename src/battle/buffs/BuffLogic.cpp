/*
 * Applies what a buff does to the fighter that carries it, and takes it back when the buff ends.
 * The common start shows the buff, may stop the animation and applies the control named in the
 * buff's row; the common stop reverses these. Stepped and periodic kinds run that common part
 * first and then their own function. The amounts and sign lists that a start applies are stored in
 * the buff, so the stop removes exactly those. The manager fills its table of logics once, and
 * callers look up a buff's logic there.
 */
#include "battle/buffs/BuffLogic.h"

#include "battle/buffs/BuffRules.h"
#include "battle/model/IShowActionManager.h"
#include "battle/model/UserInfo.h"
#include "tables/records/BuffTables.h"

namespace Vantor {

namespace {

/// The `ControlParam1` of a buff.
enum Control : std::uint8_t {
    // The values run from 1 to 8 and are compared directly with the table column, so their order
    // must not change. A `ControlParam1` of 0 matches no case and means no control.
    BanSkills = 1,
    BanAction,
    ImmuneSigns,
    PassSignImmunity,
    IgnoreDefence,
    IgnorePhysicalLessen,
    IgnoreMagicLessen,
    ImmuneHitStates,
};

// Does nothing for a fighter that is no user, or for a buff whose row leaves `StopAnim` at another
// value than 1. Start and stop both go through here, so the two test the same conditions.
void SetStopState(CharacterInfo& fighter, const BuffInfo& buff, bool stopped) {
    if (buff.Data().StopAnim == 1 && fighter.AsUser()) {
        fighter.AsUser()->SetStopState(stopped);
    }
}

} // namespace

void AbstractBuffLogic::StartLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64) const {
    // A fighter may have no show manager. Then only the display is skipped; the control below
    // still applies.
    if (IShowActionManager* show = charInfo.ShowActionManager()) {
        show->AddBuffAction(charInfo, buffInfo, ShowActionState::Add);
    }
    SetStopState(charInfo, buffInfo, true);
    DealAddControl(charInfo, buffInfo);
}

void AbstractBuffLogic::StopLogic(CharacterInfo& charInfo, BuffInfo& buffInfo) const {
    IShowActionManager* show = charInfo.ShowActionManager();
    if (show) {
        show->AddBuffAction(charInfo, buffInfo, ShowActionState::Remove);
    }
    SetStopState(charInfo, buffInfo, false);
    // Only a main buff shows an end effect, so the side buffs of a group end without one.
    if (show && buffInfo.Data().Main == 1 && buffInfo.Data().EndEffect != 0) {
        show->AddBuffEndAction(charInfo, buffInfo.Data().EndEffect, ShowActionState::Add);
    }
    DealRemoveControl(charInfo, buffInfo);
}

// Applies the one control that the row names. `DealRemoveControl` must have a matching case for
// each one here, or the change would outlast the buff.
void AbstractBuffLogic::DealAddControl(CharacterInfo& charInfo, BuffInfo& buffInfo) {
    const CfgSkillBuff& row = buffInfo.Data();
    // Parsed only in the cases that need a list, because `ControlParam2` is handed on as raw text
    // for banned skills.
    const auto signs = [&] { return BuffRules::ParseList(row.ControlParam2, "ControlParam2", row.ID); };
    const Fix64 amount(row.ControlParam3);
    switch (row.ControlParam1) {
    case BanSkills:
        charInfo.AddBanSkills(row.ControlParam2);
        // The ban has to be in place before this test, which asks whether the skill now running
        // has just become forbidden. A skill that the ban doesn't cover runs on.
        if (const SkillInfo* skill = BuffRules::CurrentSkill(charInfo); skill && charInfo.IsBanSkill(*skill)) {
            BuffRules::InterruptSkill(charInfo);
        }
        break;
    case BanAction:
        DealBanAction(charInfo, buffInfo, true);
        break;
    case ImmuneSigns:
        // The parsed list is kept in the buff, and the fighter gets it from there, so the removal
        // passes the same signs without parsing again.
        buffInfo.SetImmuneBuffSigns(signs());
        charInfo.AddImmuneSignBuff(buffInfo.ImmuneBuffSigns());
        break;
    case PassSignImmunity:
        buffInfo.SetIgnoreImmuneBuffSigns(signs());
        charInfo.AddIgnoreImmuneSignBuff(buffInfo.IgnoreImmuneBuffSigns());
        break;
    case IgnoreDefence:
        buffInfo.SetIgnoreDef(amount);
        // Amounts of several buffs add up. With buffs of 100 and 50 the fighter has 150, and when
        // the first one stops, its stored 100 is subtracted and 50 remains.
        charInfo.SetIgnoreDef(charInfo.IgnoreDef() + amount);
        break;
    case IgnorePhysicalLessen:
        buffInfo.SetIgnorePhysicalHurtLessenOdds(amount);
        charInfo.SetIgnorePhysicalHurtLessenOdds(charInfo.IgnorePhysicalHurtLessenOdds() + amount);
        break;
    case IgnoreMagicLessen:
        buffInfo.SetIgnoreMagicHurtLessenOdds(amount);
        charInfo.SetIgnoreMagicHurtLessenOdds(charInfo.IgnoreMagicHurtLessenOdds() + amount);
        break;
    case ImmuneHitStates:
        buffInfo.SetImmuneHitStateSigns(signs());
        charInfo.AddImmuneSignHitstate(buffInfo.ImmuneHitStateSigns());
        break;
    }
}

// Reads the amounts and signs back from the buff, not from the row. It must run after
// `DealAddControl` has stored them.
void AbstractBuffLogic::DealRemoveControl(CharacterInfo& charInfo, BuffInfo& buffInfo) {
    switch (buffInfo.Data().ControlParam1) {
    case BanSkills:
        charInfo.RemoveBanSkills(buffInfo.Data().ControlParam2);
        break;
    case BanAction:
        DealBanAction(charInfo, buffInfo, false);
        break;
    case ImmuneSigns:
        charInfo.RemoveImmuneSignBuff(buffInfo.ImmuneBuffSigns());
        break;
    case PassSignImmunity:
        charInfo.RemoveIgnoreImmuneSignBuff(buffInfo.IgnoreImmuneBuffSigns());
        break;
    case IgnoreDefence:
        charInfo.SetIgnoreDef(charInfo.IgnoreDef() - buffInfo.IgnoreDef());
        break;
    case IgnorePhysicalLessen:
        charInfo.SetIgnorePhysicalHurtLessenOdds(charInfo.IgnorePhysicalHurtLessenOdds() -
                                                 buffInfo.IgnorePhysicalHurtLessenOdds());
        break;
    case IgnoreMagicLessen:
        charInfo.SetIgnoreMagicHurtLessenOdds(charInfo.IgnoreMagicHurtLessenOdds() -
                                              buffInfo.IgnoreMagicHurtLessenOdds());
        break;
    case ImmuneHitStates:
        charInfo.RemoveImmuneSignHitstate(buffInfo.ImmuneHitStateSigns());
        break;
    }
}

// Here `ControlParam3` is an action number, not an amount as in the cases that ignore defence or
// lessening.
void AbstractBuffLogic::DealBanAction(CharacterInfo& charInfo, const BuffInfo& buffInfo, bool add) {
    // An action of 4 sets `CST_BanHitPower`. The numbers 2 and 6 are not in the table, so a row
    // with one of them changes no flag.
    constexpr std::pair<int, CharacterState_Type> Bans[] = {{1, CST_BanMove},     {3, CST_BanAtkPower},
                                                            {4, CST_BanHitPower}, {5, CST_BanOutSkillPower},
                                                            {7, CST_BanTreat},    {8, CST_BanBloodSuck}};
    for (const auto& [action, flag] : Bans) {
        if (action == buffInfo.Data().ControlParam3) {
            charInfo.SetStateFlag(add ? OT_AddBit : OT_RemoveBit, flag);
        }
    }
}

void SteppedBuffLogic::StartLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64 time) const {
    AbstractBuffLogic::StartLogic(charInfo, buffInfo, time);
    if (m_start) {
        m_start(charInfo, buffInfo);
    }
}

// `InterruptLogic` calls the virtual `StopLogic`, so an interrupted buff gets its stop step as
// well.
void SteppedBuffLogic::StopLogic(CharacterInfo& charInfo, BuffInfo& buffInfo) const {
    AbstractBuffLogic::StopLogic(charInfo, buffInfo);
    if (m_stop) {
        m_stop(charInfo, buffInfo);
    }
}

void PeriodicBuffLogic::StartLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64 time) const {
    // This already runs the step once, so the first pulse falls on the start and the ticks add
    // only the later ones.
    SteppedBuffLogic::StartLogic(charInfo, buffInfo, time);
    buffInfo.SpreadPulses(time);
}

void PeriodicBuffLogic::TickLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64 delta) const {
    // With a total time or a pulse count of exactly one, the pulse at the start is the only one.
    if (buffInfo.Parent()->TotalTime() == Fix64::One || buffInfo.TotalTimes() == Fix64::One) {
        return;
    }
    buffInfo.SetCountTime(buffInfo.CountTime() + delta);
    // A long frame can hold several pulses, and the rest carries over. With an interval of 1 and a
    // count time of 2.5, the step runs twice and 0.5 is left for the next tick.
    for (int pulses = 0; buffInfo.CountTime() >= buffInfo.Interval(); ++pulses) {
        // An interval of zero would never use up the count time, so the loop gives up after
        // `MaxRounds` pulses and drops the time that is left.
        if (pulses == BuffRules::MaxRounds) {
            LogSystem::Error("buff {0} pulses without end in one frame", buffInfo.Data().ID);
            buffInfo.SetCountTime(Fix64::Zero);
            return;
        }
        // There is no null test here, so a periodic logic must be made with a start step.
        m_start(charInfo, buffInfo);
        buffInfo.SetCountTime(buffInfo.CountTime() - buffInfo.Interval());
    }
}

// Each call fills the slots of its family. An id that no family fills stays null, and one filled
// twice keeps the later logic.
BuffLogicManager::BuffLogicManager() {
    AddAttributeLogics();
    AddCombatAttributeLogics();
    AddVitalLogics();
    AddDamageLogics();
    AddStateLogics();
    AddSkillLogics();
    AddBuffChangingLogics();
}

const BuffLogicManager& BuffLogicManager::Instance() {
    // A local static is built on the first call, and the language makes other threads wait until
    // it is complete.
    static const BuffLogicManager s_instance;
    return s_instance;
}

// Logs a missing logic but still returns null, so callers must test the result.
const IBuffLogic* BuffLogicManager::LogicOf(const BuffInfo& buff) {
    const IBuffLogic* logic = buff.FoundLogic();
    if (!logic) {
        LogSystem::Error("buff类型缺失{0}", buff.Data().Group);
    }
    return logic;
}

// The pointers don't own the buffs. The copy only protects a loop from changes to the group's
// list.
ShortList<BuffInfo*> CopyBuffs(const BuffGroupInfo& group) {
    ShortList<BuffInfo*> buffs;
    for (const std::shared_ptr<BuffInfo>& buff : group.BuffDatas()) {
        buffs.Add(buff.get());
    }
    return buffs;
}

} // namespace Vantor
