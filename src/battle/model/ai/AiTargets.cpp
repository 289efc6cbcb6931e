/*
 * Finds whom or where a skill aims at and whether that is near enough. Skills aimed at characters
 * go through a table of rules, indexed by the skill's data, that fills a target list whose first
 * entry is the main target. Skills aimed at a point ask the scene for a fixed mark or search for
 * the spot by a radius. The helpers keep no state of their own; camps are seen from `m_skillCamp`,
 * so a charmed fighter aims as the other side would.
 */
#include "battle/buffs/BuffStateInfo.h"
#include "battle/model/MoveHelper.h"
#include "battle/model/ai/AiTick.h"
#include "battle/skills/SkillInfo.h"
#include "framework/log/front/LogSystem.h"
#include "tables/records/SkillTables.h"

namespace Vantor {

namespace {

/// The camp code of a skill that aims at its own user.
constexpr std::uint8_t SelfOnly = 2;

/// Each step runs only if those before it found nobody.
struct TargetRule {
    // Looks first for characters in the same position slot as the user.
    bool sameSlotFirst;
    CharacterManager::TrimmingQuery query;
    bool elseNearest;
};

/// By a skill's `MarkParam2`.
constexpr TargetRule TargetRules[] = {
    {false, &CharacterManager::GetRandomCharactersByCamp, false},
    {false, &CharacterManager::GetNearCharactersByCamp, false},
    {false, &CharacterManager::GetFarCharactersByCamp, false},
    {false, &CharacterManager::GetPreCharactersByCamp, true},
    {false, &CharacterManager::GetAfterCharactersByCamp, true},
    {false, &CharacterManager::GetMinLifeCharactersByCamp, false},
    {false, &CharacterManager::GetMinAtkCharactersByCamp, false},
    {false, &CharacterManager::GetMinDefCharactersByCamp, false},
    {false, &CharacterManager::GetMaxLifeCharactersByCamp, false},
    {false, &CharacterManager::GetMaxAtkCharactersByCamp, false},
    {false, &CharacterManager::GetMaxDefCharactersByCamp, false},
    {false, &CharacterManager::GetMaxPowerCharactersByCamp, false},
    {true, &CharacterManager::GetNearCharactersByCamp, false},
    {false, &CharacterManager::GetPreCharactersByCamp, false},
    {false, &CharacterManager::GetMinLifePerCharactersByCamp, false},
    {false, &CharacterManager::GetMaxLifePerCharactersByCamp, false},
    {true, &CharacterManager::GetPreCharactersByCamp, true},
};

} // namespace

CharacterInfo* AiTick::ChooseTarget(const SkillInfo& skill, TargetList& targets) const {
    targets.clear();
    // A camp code or rule number out of range leaves the list empty and gives null without a log.
    // The table has 17 rows, so a `MarkParam2` of 17 already finds nobody.
    if (skill.Data().MarkParam1 == SelfOnly) {
        targets.push_back({&m_user, Fix64::Zero});
    } else if (skill.Data().MarkParam1 <= CampCode::AllButSelf && skill.MarkParam2() < std::size(TargetRules)) {
        ChooseTargetByCamp(skill, targets);
    }
    return targets.empty() ? nullptr : targets.front().CharacterInfo;
}

void AiTick::ChooseTargetByCamp(const SkillInfo& skill, TargetList& targets) const {
    const CharacterManager& characters = m_context.Characters();
    const CampFilter filter{skill.Jobs(), skill.Data().MarkSex, m_skillCamp, skill.Data().MarkParam1};
    // The row number is script data, so the order of the table must stay. For example, 3 asks
    // `GetPreCharactersByCamp` and, if that finds nobody, `GetNearCharactersByCamp`.
    const TargetRule& rule = TargetRules[skill.MarkParam2()];
    if (rule.sameSlotFirst) {
        const auto slot = static_cast<PosType>(m_user.ActualProperty().Pos());
        characters.GetCharactersByCamp(filter, &m_user, slot, false, DisType::Target, targets);
    }
    if (targets.empty()) {
        (characters.*rule.query)(filter, skill.MarkNum(), m_user, targets);
    }
    if (targets.empty() && rule.elseNearest) {
        characters.GetNearCharactersByCamp(filter, skill.MarkNum(), m_user, targets);
    }
}

std::optional<Fix64Vector3> AiTick::ChoosePoint(const SkillInfo& skill) const {
    const auto markType = static_cast<FightMarkType>(skill.Data().MarkType);
    if (markType != FightMarkType::MaxEnemy && markType != FightMarkType::MaxEnemyOverlap) {
        return MarkPoint(skill);
    }
    // The two area types need a radius to search with; the other types have their point looked up
    // by `MarkPoint`.
    const Fix64* radius = skill.FixCon()->TryGetValue(std::string_view("TriggerParam1"));
    if (!radius) {
        LogSystem::Error("Skill {0} aims at an area but has no TriggerParam1", skill.SkillId());
        return std::nullopt;
    }
    return m_context.Characters().GetMaxEnemyPos(m_user, m_skillCamp, *radius,
                                                 markType == FightMarkType::MaxEnemyOverlap);
}

std::optional<Fix64Vector3> AiTick::MarkPoint(const SkillInfo& skill) const {
    const auto point = m_context.GetMarkPos(m_skillCamp, static_cast<FightMarkType>(skill.Data().MarkType));
    if (!point) {
        LogSystem::Error("Skill {0} has no point for its MarkType {1}", skill.SkillId(), skill.Data().MarkType);
    }
    return point;
}

bool AiTick::IsLocked(const SkillInfo& skill) const {
    if (!m_user.IsHaveStateFlag(CST_LockTarget)) {
        return false;
    }
    // A lock slot of -1 binds every skill; a slot of 2 binds only the skill whose `SkillPos` is 2.
    const std::int64_t slot = m_user.BuffStateInfo().LockTargetSkillPos();
    return slot == -1 || slot == skill.SkillPos();
}

bool AiTick::IsInRange(const SkillInfo& skill, const Fix64Vector3& point, Fix64 reach) const {
    // A table distance below 1 means no range limit, whatever `reach` says. The test is on the
    // table value, so a reach raised for a boss does not bring a limit back.
    return skill.Data().TriggerDistance < 1 || MoveHelper::DudgeInRange(m_user.Position(), point, reach, true);
}

} // namespace Vantor
