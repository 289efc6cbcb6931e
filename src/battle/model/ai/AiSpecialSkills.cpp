/*
 * Keeps the ready mark of a fighter's ultimate up to date and casts the skills that its buffs
 * grant. The ultimate's path checks limits and state, aims, and writes the outcome as a mark; it
 * starts no cast itself. The buffs' path walks the live buff lists and hands a skill with a point
 * in range to the skill controller. Both rest on the same target and range helpers, but the
 * ultimate fills a list in the fighter's AI state, a buff skill the list of its buff.
 */
#include "base/Numbers.h"
#include "battle/buffs/BuffStateInfo.h"
#include "battle/model/ISkillController.h"
#include "battle/model/ai/AiTick.h"
#include "battle/skills/SkillInfo.h"
#include "framework/log/front/LogSystem.h"
#include "tables/records/BuffTables.h"
#include "tables/records/SkillTables.h"

namespace Vantor {

namespace {

/// How many of the weakest opponents the priority search looks at.
constexpr std::uint32_t PriorityCandidates = 5;

// A missing or unreadable entry leaves `kind` empty, which equals neither value, so silence does
// not hold such a skill back.
bool IsMagic(const SkillInfo& skill) {
    const std::string* text = skill.DisplayData()->TryGetValue(std::string_view("DamageEnemyType"));
    const auto kind = text ? ParseNumber<std::uint8_t>(*text) : std::nullopt;
    return kind == DamageKind::Magic || kind == DamageKind::AimedMagic;
}

// Counts in thousandths and strictly: a life ratio of 0.5 gives 500, which passes for a
// PriorityParam of 501 but not for 500.
bool IsWeakEnough(const CharacterInfo& fighter, const SkillInfo& skill) {
    return (fighter.ActualProperty().HpRatio() * Fix64::Thousand).ToUInt() < skill.Data().PriorityParam;
}

bool AimsAtPoint(const SkillInfo& skill) {
    return static_cast<FightMarkType>(skill.Data().MarkType) != FightMarkType::Target;
}

} // namespace

void AiTick::DudgeBigSkill() {
    SkillInfo* ultimate = m_user.SkillStateInfo().BigSkillInfo();
    if (!ultimate) {
        return;
    }
    // A replacement is judged in place of the ultimate: its uses, state and range count from here
    // on.
    SkillInfo& skill = ultimate->ReplaceSkill() ? *ultimate->ReplaceSkill() : *ultimate;
    std::optional<Fix64Vector3> point;
    if (!skill.IsUsedUp()) {
        // The set-up's limit and a ban leave the mark as it is.
        const std::int32_t limit = m_user.BigSkillTimes();
        // A limit of -1 stops here every time, 0 sets no limit, and 2 stops once `Times()` has
        // reached 2.
        if (limit == -1 || (limit > 0 && skill.Times() >= static_cast<std::uint32_t>(limit))) {
            return;
        }
        if (CanUseBigSkill(skill)) {
            // Asked last, so a banned ultimate that also lacks power does not return here but has
            // its mark cleared below.
            if (m_user.IsBanSkill(skill)) {
                return;
            }
            point = AimBigSkill(skill);
        }
    }
    // Without a point this clears the mark. If there is no replacement, both pointers name one
    // record, which is set twice to the same values.
    for (SkillInfo* marked : {&skill, ultimate}) {
        marked->SetActiveSkillState(point.has_value(), point ? &m_state.BigSkillTargets() : nullptr,
                                    point.value_or(Fix64Vector3::Zero));
    }
}

bool AiTick::CanUseBigSkill(const SkillInfo& skill) const {
    return m_user.ActualProperty().Power() == CharacterProperty::FullPower &&
           skill.SkillState() == SkillState::StandBy && !IsDisabled(m_user) && !IsCharmed(m_user) &&
           !m_user.IsHaveStateFlag(CST_Forget | CST_Taunt) && !(m_user.IsHaveStateFlag(CST_Silent) && IsMagic(skill));
}

std::optional<Fix64Vector3> AiTick::AimBigSkill(const SkillInfo& skill) {
    TargetList& targets = m_state.BigSkillTargets();
    targets.clear();
    if (AimsAtPoint(skill)) {
        const std::optional<Fix64Vector3> point = ChoosePoint(skill);
        return point && IsInRange(skill, *point, skill.TriggerDistance()) ? point : std::nullopt;
    }

    // A lock goes before the skill's own rule, but a null or dead lock target falls back to that
    // rule.
    CharacterInfo* target = IsLocked(skill) ? m_user.BuffStateInfo().LockTarget() : nullptr;
    if (target && !target->IsDead()) {
        targets.push_back({target, Fix64::Zero});
    } else {
        target = ChooseTarget(skill, targets);
    }
    if (!target) {
        return std::nullopt;
    }
    const Fix64Vector3 point = target->Position();
    const Fix64 reach =
        target->IsBigBoss() ? std::max(skill.TriggerDistance(), ArenaBounds::BossReach) : skill.TriggerDistance();
    if ((!IsInRange(skill, point, reach) || !IsWeakEnough(*target, skill)) &&
        m_user.HaveTriggerCorrect(CorrectEvent::MeetBigSkill)) {
        if (CharacterInfo* preferred = GetPrioritySatisfiedTarget(skill)) {
            m_user.TriggerCorrect(CorrectEvent::MeetBigSkill, {preferred});
        }
    }
    return IsInRange(skill, target->Position(), reach) ? std::optional(point) : std::nullopt;
}

// Picks the healthiest of the weakest: if 100, 200 and 300 Hp are found and the first two qualify,
// the fighter with 200 wins. On equal Hp the earlier entry stays. Null if nobody qualifies, and
// then no correction is triggered.
CharacterInfo* AiTick::GetPrioritySatisfiedTarget(const SkillInfo& skill) {
    TargetList& weakest = m_state.BigTriggerTargets();
    m_context.Characters().GetMinLifeCharactersByCamp({.campId = m_skillCamp}, PriorityCandidates, m_user, weakest);
    const bool anyQualifies = skill.Data().Priority == 0 || m_user.IsHaveStateFlag(CST_IgnoreBigSkillHpPer);
    CharacterInfo* best = nullptr;
    for (const CharacterInfoAndDis& entry : weakest) {
        CharacterInfo& fighter = *entry.CharacterInfo;
        if ((anyQualifies || IsWeakEnough(fighter, skill)) &&
            (!best || fighter.ActualProperty().Hp() > best->ActualProperty().Hp())) {
            best = &fighter;
        }
    }
    return best;
}

void AiTick::DudgeBuffSkill() {
    // Newest first. A cast may add and remove buffs, so every index is checked against the live list.
    const std::vector<BuffGroupList>& types = m_user.BuffStateInfo().GetAllBuffs().GetTempList();
    for (std::size_t type = types.size(); type-- > 0;) {
        for (std::size_t i = types[type].size(); i-- > 0;) {
            if (i >= types[type].size() || types[type][i]->PassiveSkillBuffs().empty()) {
                continue;
            }
            // This copy keeps the group alive during the casts; `buffs` refers into it and would
            // dangle if a cast removed the group.
            const std::shared_ptr<BuffGroupInfo> group = types[type][i];
            const BuffList& buffs = group->PassiveSkillBuffs();
            for (std::size_t j = buffs.size(); j-- > 0;) {
                // The temporary pointer holds the buff until the call returns. If the cast at
                // index 2 shrinks the list to one entry, index 1 is skipped and index 0 still gets
                // its turn.
                if (j < buffs.size() && !TryBuffSkill(*std::shared_ptr(buffs[j]))) {
                    return;
                }
            }
        }
    }
}

bool AiTick::TryBuffSkill(BuffInfo& buff) {
    SkillInfo* skill = m_user.SkillStateInfo().GetSkill(static_cast<std::uint32_t>(buff.Data().Param));
    if (!skill) {
        LogSystem::Error("英雄缺少被动技能{0}", buff.Data().Param);
        return true;
    }
    if (skill->SkillState() != SkillState::StandBy) {
        return true;
    }
    // The order of the checks matters: a skill that is not on standby is passed over even when
    // banned, while a banned one ends the pass even when used up.
    if (m_user.IsBanSkill(*skill)) {
        return false;
    }
    if (skill->IsUsedUp()) {
        return true;
    }
    std::optional<Fix64Vector3> point;
    if (AimsAtPoint(*skill)) {
        point = MarkPoint(*skill);
    } else if (const CharacterInfo* target = ChooseTarget(*skill, buff.Searchs1())) {
        point = target->Position();
    }
    if (point && IsInRange(*skill, *point, skill->TriggerDistance())) {
        m_controller.StartBuffSkill(*skill, buff.Searchs1(), *point, m_skillCamp);
    }
    return true;
}

} // namespace Vantor
