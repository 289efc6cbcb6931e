/*
 * Looks up replacement models in the scene model table, and answers for the scene that follows.
 */
#include "helpers/SceneHelpers.h"

#include "framework/log/Log.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SceneTables.h"

namespace Nimbus {

std::uint32_t ToolsHelper::GetLowModelId(std::uint32_t modelId) {
    const CfgSceneModel* row = DBConfigManager::Instance().cfgSceneModelMgr().GetConfig(modelId);
    // A missing row and a zero lowmodelid both fall back to modelId, so callers can use the result
    // without a check.
    return row && row->lowmodelid != 0 ? row->lowmodelid : modelId;
}

int SceneResource::GetNextSceneId() const {
    if (m_cfgScene && m_SceneResId == 0) {
        Log::Write(LogLevel::ERROR, "地图配置错误,下张地图id和当前地图id一样 m_SceneResId:{0}", m_SceneResId);
    }
    return 0;
}

} // namespace Nimbus
