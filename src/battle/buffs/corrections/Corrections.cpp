/*
 * Runs a fighter's corrections when something happens to it in battle. TriggerCorrect sorts out
 * events nobody listens to, RunCorrections tests each correction, books the fire and rolls, and
 * RunActions passes its actions to their functions. All of them work on the same `value`, which
 * the raiser reads afterwards. The two skill tests are shared by the conditions and the actions.
 */
#include "battle/buffs/corrections/Corrections.h"

#include "battle/buffs/BuffRules.h"
#include "battle/buffs/BuffSystem.h"
#include "battle/fixed/SyncTimeUtils.h"
#include "battle/skills/SkillInfo.h"
#include "tables/records/CorrectionTables.h"
#include "tables/records/SkillTables.h"

namespace Vantor {

namespace {

std::uint32_t Now(const CharacterInfo& fighter) {
    return fighter.SyncTimeUtils() ? fighter.SyncTimeUtils()->CurTime() : 0;
}

} // namespace

bool MayBreakIn(const CharacterInfo& caster, const SkillInfo& skill) {
    if (caster.MovementStateInfo().InImpact() || caster.IsControlState()) {
        return false;
    }
    const SkillInfo* current = BuffRules::CurrentSkill(caster);
    // A skill of equal `Sort` may break in too.
    return !current || !current->IsRunning() || skill.Data().Sort >= current->Data().Sort;
}

bool IsAvailable(const CharacterInfo& fighter, const SkillInfo& skill) {
    return skill.SkillState() == SkillState::StandBy && !fighter.IsBanSkill(skill) && !skill.IsUsedUp();
}

// Asks neither the condition nor the roll, so true means only that a correction might fire.
bool BuffSystem::HaveTriggerCorrect(CharacterInfo& sender, CorrectEvent triggerType) {
    const CorrectStateInfo& state = sender.CorrectStateInfo();
    return !IsRefusing() && state.MayListenTo(triggerType) &&
           std::ranges::any_of(state.CorrectList(), [&](const auto& correct) {
               return correct->IsReady(Now(sender)) && correct->FindTrigger(triggerType);
           });
}

void BuffSystem::TriggerCorrect(CharacterInfo& sender, CorrectEvent triggerType, CorrectValue& value,
                                CorrectData data) {
    // Most events meet no listener, and this test alone keeps them cheap.
    if (sender.CorrectStateInfo().MayListenTo(triggerType)) {
        RunCorrections(sender, triggerType, value, data);
    }
}

void BuffSystem::RunCorrections(CharacterInfo& sender, CorrectEvent triggerType, CorrectValue& value,
                                CorrectData data) {
    const CorrectStateInfo& state = sender.CorrectStateInfo();
    const Nesting nesting(*this);
    const CorrectTrigger condition = GetCorrectTrigger(triggerType);
    // Goes by index and reads the size anew each time, because actions can raise further events
    // and the list may change meanwhile. A refusal that begins midway stops the rest.
    for (std::size_t i = 0; i < state.CorrectList().size() && !IsRefusing(); ++i) {
        CorrectInfo& correct = *state.CorrectList()[i];
        SkillCreTriggerData* trigger = correct.FindTrigger(triggerType);
        // These tests stand before the condition, since a condition may move a counter that a
        // correction at rest must not touch.
        if (!trigger || !correct.Parent().Active() || !correct.IsReady(Now(sender))) {
            continue;
        }
        ConditionCheck check{sender, *trigger, data};
        if (condition && !condition(check)) {
            continue;
        }
        // The fire counts, and the cool-down starts, even if the roll then fails.
        correct.SetTriggerTimes(correct.TriggerTimes() + 1);
        correct.SetTriggerTime(Now(sender));
        if (!BuffRules::Rolls(sender, correct.Data().TriggerPer)) {
            continue;
        }
        // One roll covers all the runs: two batches both happen or neither does.
        for (std::uint32_t run = 0; run < check.triggerCount; ++run) {
            RunActions(sender, correct, value, data);
        }
    }
}

void BuffSystem::RunActions(CharacterInfo& sender, CorrectInfo& correct, CorrectValue& value, CorrectData data) {
    for (SkillCorrectData& action : correct.CorrectDatas()) {
        // A row with an unknown type is logged, and the remaining actions still run.
        if (const CorrectLogic logic = GetCorrectLogic(action.Data().ResultType)) {
            logic({sender, action, value, data});
        } else {
            LogSystem::Error("修正类型不存在ResultType{0}", action.Data().ResultType);
        }
    }
}

} // namespace Vantor
