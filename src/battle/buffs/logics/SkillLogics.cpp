/*
 * Changes an owner's skills when a buff starts: which one a slot uses, its settings, its display
 * values, its cooldown or its repetitions. Only the replacement has a stop step that puts
 * something back; the other changes remain after the buff ends. The steps read the same row fields
 * in different ways, so Param may be a slot, a skill id, a time or a limit. Lookups may find no
 * skill, in which case the step does nothing.
 */
#include "battle/buffs/logics/Amounts.h"
#include "battle/skills/SkillInfo.h"

namespace Vantor {

namespace {

// Gives null for a slot without a skill, so every caller tests the result.
SkillInfo* InSlot(const CharacterInfo& owner, int slot) {
    return owner.SkillStateInfo().GetSkillByPos(slot);
}

/// The row's `Param` is a slot up to 99, and a skill id above that.
SkillInfo* Named(const CharacterInfo& owner, const BuffInfo& buff) {
    constexpr int LastSlot = 99;
    const int number = buff.Data().Param;
    return number > LastSlot ? owner.SkillStateInfo().GetSkill(number) : InSlot(owner, number);
}

// Nothing is changed unless both skills exist, so the slot is not left without an active skill.
// The handle stored on the slot's own skill tells Restore which buff holds the slot.
void Replace(CharacterInfo& owner, BuffInfo& buff) {
    SkillInfo* own = InSlot(owner, buff.Data().Param2);
    SkillInfo* replacement = Named(owner, buff);
    if (!own || !replacement) {
        return;
    }
    own->SetActive(false);
    replacement->SetActive(true);
    replacement->SetTimes(0);
    replacement->SetParentSkill(own);
    own->SetReplaceBuff(BuffHandle(buff));
    own->SetReplaceSkill(replacement);
}

void Restore(CharacterInfo& owner, BuffInfo& buff) {
    SkillInfo* own = InSlot(owner, buff.Data().Param2);
    SkillInfo* replacement = Named(owner, buff);
    if (!own || !replacement) {
        return;
    }
    // If buff A and then buff B replace the same skill, A's stop switches off its own replacement
    // and leaves the rest alone. B's handle is on the slot's skill by then, so B's stop
    // reactivates it.
    replacement->SetActive(false);
    // A later buff may have taken the slot over.
    if (own->ReplaceBuff().buff.get() == &buff) {
        own->SetActive(true);
        own->SetReplaceBuff({});
        own->SetReplaceSkill(nullptr);
    }
}

// With no stop step, the skill is still inactive when the buff has ended.
void DeActivate(CharacterInfo& owner, BuffInfo& buff) {
    if (SkillInfo* skill = Named(owner, buff)) {
        skill->SetActive(false);
    }
}

void ChangeBaseParam(CharacterInfo& owner, BuffInfo& buff) {
    // SuperpositionType picks the setting, counted from 1; any other number changes nothing.
    enum Setting { Jobs = 1, ChoosesAnew, TargetCount };
    const CfgSkillBuff& row = buff.Data();
    SkillInfo* skill = InSlot(owner, row.Param);
    if (skill && row.SuperpositionType == Jobs) {
        skill->SetJob(row.Param3);
    } else if (skill && row.SuperpositionType == ChoosesAnew) {
        // Only the low 8 bits survive the cast: 258 would be stored as 2.
        skill->SetMarkParam2(static_cast<std::uint8_t>(row.Param2));
    } else if (skill && row.SuperpositionType == TargetCount) {
        skill->SetMarkNum(static_cast<std::uint32_t>(row.Param2));
    }
}

/// It wraps at 32 bits.
template <class Whole>
void AddToText(std::string* text, std::uint32_t change) {
    // Absent text, or text that is not a number of this type, is left as it is.
    if (const std::optional<Whole> number = text ? ParseNumber<Whole>(*text) : std::nullopt) {
        *text = std::to_string(static_cast<Whole>(static_cast<std::uint32_t>(*number) + change));
    }
}

void ChangeDisplayParam(CharacterInfo& owner, BuffInfo& buff) {
    enum Operation { Raise = 1, Lower, Set };
    enum Form { SignedText = 1, UnsignedText, FixedPoint };
    const CfgSkillBuff& row = buff.Data();
    SkillInfo* skill = InSlot(owner, row.Param);
    // Operations outside Raise to Set are refused here, so below the Set branch only Raise and
    // Lower remain.
    if (!skill || row.ChangeType < Raise || row.ChangeType > Set) {
        return;
    }
    const std::uint8_t form = row.SuperpositionType;
    const std::string& name = row.Param3;
    if (row.ChangeType == Set) {
        if (form == SignedText || form == UnsignedText) {
            // Set creates the entry if the name is new, while Raise and Lower below change only
            // entries that already exist.
            skill->DisplayData()->GetOrAdd(name) = row.SuperpositionParam;
        } else if (form == FixedPoint) {
            skill->FixCon()->GetOrAdd(name) = buff.Param2();
        }
        return;
    }
    const auto amount = static_cast<std::uint32_t>(row.Param2);
    // Lowering adds the 32-bit complement. Lowering "5" by 7 gives "-2" as signed text and
    // "4294967294" as unsigned text.
    const std::uint32_t change = row.ChangeType == Raise ? amount : 0 - amount;
    if (form == SignedText) {
        AddToText<std::int32_t>(skill->DisplayData()->TryGetValue(name), change);
    } else if (form == UnsignedText) {
        AddToText<std::uint32_t>(skill->DisplayData()->TryGetValue(name), change);
    } else if (Fix64* value = form == FixedPoint ? skill->FixCon()->TryGetValue(name) : nullptr) {
        *value = row.ChangeType == Raise ? *value + buff.Param2() : *value - buff.Param2();
    }
}

void AdvanceCooling(CharacterInfo& owner, BuffInfo& buff) {
    for (const std::shared_ptr<SkillInfo>& skill : owner.SkillStateInfo().GetAllSkill()) {
        // Only a skill that is cooling down has its count moved forward, and the search ends at
        // the first match. A count of 3 with a Param of 2 becomes 5.
        if (std::cmp_equal(skill->SkillPos(), buff.Data().Param2) && skill->SkillState() == SkillState::Cool) {
            skill->SetCountTime(skill->CountTime() + buff.Param());
            return;
        }
    }
}

/// The stop undoes nothing.
template <bool IsAdd>
void SetCoolTime(CharacterInfo& owner, BuffInfo& buff) {
    constexpr Fix64 MostAdded{500};
    for (const std::shared_ptr<SkillInfo>& skill : owner.SkillStateInfo().GetAllSkill()) {
        if (IsAdd) {
            // Both the change and the cap come from the configured cooldown, so several such buffs
            // add up evenly and cannot push the cap itself higher.
            const Fix64 configured = skill->OldCoolCD();
            const Fix64 cap =
                configured + ValueChangeCalculator::GetFixChangeValue(ChangeType::AddShare, configured, MostAdded);
            // With a cap of 15 and a present cooldown of 14, a change of 3 gives 15 and not 17.
            skill->SetCoolCD(std::min(skill->CoolCD() + Amounts::ByType(buff, configured), cap));
        }
        // A reduction larger than what is left ends at zero. On the stop this is the only line
        // that acts.
        skill->SetCoolCD(std::max(skill->CoolCD(), Fix64::Zero));
    }
}

/// One more repetition for the skill in use, if it is of the kind that repeats.
void GrantRepetition(CharacterInfo& owner, BuffInfo& buff) {
    SkillInfo* skill = BuffRules::CurrentSkill(owner);
    // IsAddedTimes is set when a repetition is granted, so while it stays set further buffs add
    // nothing.
    if (!skill || skill->DisplayType() != SkillType::Teleport || skill->IsRefuseAddTimes() || skill->IsAddedTimes()) {
        return;
    }
    // A limit of -1 means no limit. With a limit of 2, a skill with 0 or 1 added repetitions gets
    // another and one with 2 does not; 0 grants none.
    if (const int limit = buff.Data().Param; limit == -1 || skill->AddTimes() < limit) {
        skill->SetIsAddedTimes(true);
        skill->SetAddTimes(skill->AddTimes() + 1);
    }
}

} // namespace

void BuffLogicManager::AddSkillLogics() {
    using enum BuffLogicType;
    Add<SteppedBuffLogic>(BuffLogic_ReplaceSkill, &Replace, &Restore);
    Add<SteppedBuffLogic>(BuffLogic_DeActiveSkill, &DeActivate);
    Add<SteppedBuffLogic>(BuffLogic_ChangeSkillBaseParam, &ChangeBaseParam);
    Add<SteppedBuffLogic>(BuffLogic_ChangeSkillDisplayParam, &ChangeDisplayParam);
    Add<SteppedBuffLogic>(BuffLogic_ChangeCoolTime, &AdvanceCooling);
    Add<SteppedBuffLogic>(BuffLogic_ChangeBaseCoolTime, &SetCoolTime<true>, &SetCoolTime<false>);
    Add<SteppedBuffLogic>(BuffLogic_AddSkillTriggerTimes, &GrantRepetition);
}

} // namespace Vantor
