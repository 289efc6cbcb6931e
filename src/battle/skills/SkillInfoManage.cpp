/*
 * Prepares skill records from their table rows, reusing pooled ones before making new ones, and
 * takes them back when nothing else shares them.
 */
#include "battle/skills/SkillInfoManage.h"

#include "battle/skills/SkillInfo.h"
#include "framework/log/front/LogSystem.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SkillTables.h"

namespace Vantor {

std::shared_ptr<SkillInfo> SkillInfoManage::NewSkillInfo(std::uint32_t skillId, std::uint32_t skillPos) {
    const CfgSkillBase* row = DBConfigManager::Instance().cfgSkillBaseMgr().GetConfig(skillId);
    if (!row) {
        LogSystem::Error("策划bug，技能数据错误{0}", skillId);
        return nullptr;
    }
    std::shared_ptr<SkillInfo> skill;
    if (m_skills.empty()) {
        skill = std::make_shared<SkillInfo>();
    } else {
        skill = std::move(m_skills.back());
        m_skills.pop_back();
    }
    skill->Init(skillId, skillPos, row);
    return skill;
}

void SkillInfoManage::RecycleSkillInfo(std::shared_ptr<SkillInfo> skill) {
    // `LeaveBattle` runs before the count is tested, so a record that is not kept still lets go of
    // its battle. This parameter accounts for one holder.
    if (!skill || !skill->LeaveBattle() || skill.use_count() > 1) {
        return;
    }
    // With a full pool the record is simply freed.
    if (m_skills.size() < m_poolSize) {
        m_skills.push_back(std::move(skill));
    }
}

} // namespace Vantor
