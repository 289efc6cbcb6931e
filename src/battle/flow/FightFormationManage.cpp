/*
 * Finds the formation rows of both camps and turns their slots into fixed-point positions, which
 * are kept by camp. SetFormation goes from the enemy's wave to a formation group, and from the
 * group to one row for each camp. A missing wave or group is logged and replaced by the fallback
 * formation, while a missing row makes the call fail.
 */
#include "battle/flow/FightFormationManage.h"

#include "battle/model/FightModes.h"
#include "framework/log/front/LogSystem.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/FormationTables.h"

namespace Vantor {

namespace {

constexpr std::uint32_t ImitateGroup = 2;
constexpr std::uint32_t FallbackFormation = 1;

} // namespace

FightFormationManage::Positions FightFormationManage::BattlePosOf(std::int32_t camp) const {
    const Positions* positions = FindIn(m_battlePos, camp);
    return positions ? *positions : Positions();
}

bool FightFormationManage::SetFormation(std::uint32_t battleTimes, std::uint32_t waveIndex) {
    const CfgBattleFormationGroup* group = FindGroup(battleTimes, waveIndex);
    // The hero's camp comes first. If its row is missing, the enemy's camp is not laid out at all
    // and keeps what it had before.
    return LayOut(m_heroCamp, group ? group->heroGroupFormationId : FallbackFormation) &&
           LayOut(m_enemyCamp, group ? group->enemyGroupFormationId : FallbackFormation);
}

const CfgBattleFormationGroup* FightFormationManage::FindGroup(std::uint32_t battleTimes,
                                                               std::uint32_t waveIndex) const {
    // An imitate battle has a fixed group, so the model is not asked for a wave and none needs to
    // exist.
    std::uint32_t groupId = ImitateGroup;
    if (m_model.BattleMode != FightModes::Imitate) {
        const FightFormationData* wave = m_model.GetFormation(battleTimes, m_enemyCamp, waveIndex);
        if (!wave) {
            LogSystem::Error("the enemy of battle {0} has no formation for wave {1}", battleTimes, waveIndex);
            return nullptr;
        }
        groupId = wave->Formation;
    }
    const CfgBattleFormationGroup* group = DBConfigManager::Instance().cfgBattleFormationGroupMgr().GetConfig(groupId);
    if (!group) {
        LogSystem::Error("cfgBattleFormationGroupMgr not id:{0}", groupId);
    }
    return group;
}

bool FightFormationManage::LayOut(std::int32_t camp, std::uint32_t formationId) {
    const CfgBattlePosFormation* row = DBConfigManager::Instance().cfgBattlePosFormationMgr().GetConfig(formationId);
    if (!row) {
        LogSystem::Error("CfgBattlePosFormation can not find id:{0}", formationId);
        return false;
    }
    m_battlePosFormation[camp] = row;
    Positions& positions = m_battlePos[camp];
    // A second layout of the same camp, as for a later battle, would otherwise append its slots
    // behind the old ones.
    positions.clear();
    for (const ConfigVector3& position : row->position) {
        positions.push_back(Fix64Vector3::FromFloats(position.x, position.y, position.z));
    }
    return true;
}

void FightFormationManage::Reset() {
    m_battlePosFormation.clear();
    m_battlePos.clear();
}

} // namespace Vantor
