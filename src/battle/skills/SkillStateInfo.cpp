/*
 * Keeps a fighter's skills in one list with a slot for each, and a borrowed pointer to the
 * ultimate that is valid only as long as the list holds that skill.
 */
#include "battle/skills/SkillStateInfo.h"

#include "battle/skills/SkillInfo.h"
#include "battle/skills/SkillInfoManage.h"
#include "framework/log/front/LogSystem.h"

#include <algorithm>

namespace Vantor {

void SkillStateInfo::AddSkill(std::shared_ptr<SkillInfo> skill) {
    if (!skill) {
        return;
    }
    if (GetSkillByPos(skill->SkillPos())) {
        LogSystem::Error("策划bug：同一个英雄不能有相同槽位的技能{0}", skill->SkillId());
        return;
    }
    SkillInfo& added = *m_skillList.emplace_back(std::move(skill));
    // Display data comes from the table set at this moment; a table set later does not reach
    // skills already added. If several skills are `Active`, the last one added becomes the
    // ultimate.
    added.InitDisplayData(m_dymaicData);
    if (added.IsTriggeredAs(SkillTriggerType::Active)) {
        m_bigSkillInfo = &added;
    }
}

SkillInfo* SkillStateInfo::GetSkill(std::uint32_t skillId) const {
    const auto found = std::ranges::find(m_skillList, skillId, &SkillInfo::SkillId);
    return found == m_skillList.end() ? nullptr : found->get();
}

SkillInfo* SkillStateInfo::GetSkillByPos(std::uint32_t skillPos) const {
    const auto found = std::ranges::find(m_skillList, skillPos, &SkillInfo::SkillPos);
    return found == m_skillList.end() ? nullptr : found->get();
}

void SkillStateInfo::Reset(SkillInfoManage* pool) {
    if (pool) {
        for (std::shared_ptr<SkillInfo>& skill : m_skillList) {
            pool->RecycleSkillInfo(std::move(skill));
        }
    }
    // Needed with and without a pool: it drops the entries handed over above, or else this list's
    // share in the records.
    m_skillList.clear();
    m_haveStartSkill = false;
    m_dymaicData = nullptr;
    m_bigSkillInfo = nullptr;
}

} // namespace Vantor
