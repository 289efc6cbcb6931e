/*
 * Loads a hit reaction from its table row, first clearing the position, direction and end time so
 * that nothing of an earlier reaction stays in them.
 */
#include "battle/model/ImpactInfo.h"

#include "framework/log/front/LogSystem.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SkillTables.h"

namespace Vantor {

void ImpactInfo::Init(std::uint32_t impactId, CharacterInfo* sender) {
    m_targetPos = m_dir = Fix64Vector3::Zero;
    m_endTime = 0;
    m_impactId = impactId;
    m_sender = sender;
    m_data = DBConfigManager::Instance().cfgSkillHitStatusMgr().GetConfig(impactId);
    if (!m_data) {
        LogSystem::Error("技能数据错误{0}", impactId);
        return;
    }
    m_param = Fix64(m_data->HitParam1);
    m_param2 = Fix64(m_data->HitParam2);
}

} // namespace Vantor
