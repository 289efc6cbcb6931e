#include "battle/skills/SkillInfoManage.h"

#include "battle/skills/SkillInfo.h"
#include "framework/log/front/LogSystem.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SkillTables.h"

namespace Vantor {

SkillInfoManage& SkillInfoManage::Instance() {
    // Never destroyed: a battle that ends with the process still hands its records back.
    static auto* const s_instance = new SkillInfoManage();
    return *s_instance;
}

std::shared_ptr<SkillInfo> SkillInfoManage::NewSkillInfo(std::uint32_t skillId, std::uint32_t skillPos) {
    const CfgSkillBase* row = DBConfigManager::Instance().cfgSkillBaseMgr().GetConfig(skillId);
    if (!row) {
        LogSystem::Error("策划bug，技能数据错误{0}", skillId);
        return nullptr;
    }
    std::shared_ptr<SkillInfo> skill;
    {
        const std::scoped_lock lock(m_Lock);
        if (!m_skills.empty()) {
            skill = std::move(m_skills.front());
            m_skills.pop_front();
        }
    }
    if (!skill) {
        skill = std::make_shared<SkillInfo>();
    }
    skill->Init(skillId, skillPos, row);
    return skill;
}

void SkillInfoManage::RecycleSkillInfo(std::shared_ptr<SkillInfo> skill) {
    // The next user may be a battle on another thread, so the record leaves this one's here.
    if (!skill || !skill->LeaveBattle() || skill.use_count() > 1) {
        return;
    }
    const std::scoped_lock lock(m_Lock);
    if (m_skills.size() < m_poolSize) {
        m_skills.push_back(std::move(skill));
    }
}

} // namespace Vantor
