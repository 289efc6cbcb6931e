/*
 * Finds the formation row of the shown battle, takes its camera group from the tables and puts the
 * scene camera at the position, rotation and field of view of that group's first row. The
 * animation ids of the row go back to the caller.
 */
#include "battle/view/FightHelper.h"

#include "battle/flow/FightManage.h"
#include "battle/view/FightWorldSystem.h"
#include "battle/view/ViewHelpers.h"
#include "engine/camera/CameraHelper.h"
#include "engine/camera/NBSceneCamera.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Entity.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/FormationTables.h"
#include "world/scene/NBGameScene.h"

namespace Vantor {

using namespace Nimbus;

namespace {

/// The formation rows of mode 0, and of a battle whose hero camp has none.
constexpr std::uint32_t ModeZeroRow = 3;
constexpr std::uint32_t DefaultRow = 1;

// Mode 0 has a fixed row. Other modes look up the hero camp's row, and a missing or null entry
// falls back to the default row. The caller must still expect null.
const CfgBattlePosFormation* FormationRow() {
    FightManage& shown = FightManage::Instance();
    if (shown.FightModel().BattleMode == 0) {
        return DBConfigManager::Instance().cfgBattlePosFormationMgr().GetConfig(ModeZeroRow);
    }
    const auto& rows = shown.FormationManage().BattlePosFormation();
    const auto found = rows.find(shown.FormationManage().HeroCamp());
    if (found != rows.end() && found->second) {
        return found->second;
    }
    return DBConfigManager::Instance().cfgBattlePosFormationMgr().GetConfig(DefaultRow);
}

Vector3 ToVector(const ConfigVector3& vector) {
    return {vector.x, vector.y, vector.z};
}

} // namespace

std::uint32_t FightHelper::ResetCameraEntryPointImmed() {
    std::uint32_t ignored = 0;
    return ResetCameraEntryPointImmed2(ignored);
}

std::uint32_t FightHelper::ResetCameraEntryPointImmed2(std::uint32_t& animationId2) {
    // A battle without a camera group must not play the last battle's second animation.
    animationId2 = 0;
    const CfgBattlePosFormation* formation = FormationRow();
    // Without a formation the group id is 0, and the lookup below decides whether such a group
    // exists.
    const std::uint32_t groupId = formation ? formation->NormalCameraId : 0;
    const auto* group = DBConfigManager::Instance().cfgCameraEffectMgr().GetGroup(groupId);
    if (!group || group->empty()) {
        Log::Write(LogLevel::ERROR, "ResetCamera CfgCameraEffect not group:{0}", groupId);
        // The camera stays where it is, and both animation ids are 0.
        return 0;
    }
    const CfgCameraEffect& row = *group->front();
    NBSceneCamera* camera = SceneCamera();
    Entity* center = FightWorldSystem::Instance().Center();
    // The centre of the fight world comes first; the scene's own object is used only when there is
    // no centre.
    if (camera && center) {
        camera->SetToImmed(ToVector(row.position), ToVector(row.rotation), center->GetTransform(), row.fieldOfView);
    } else if (NBGameScene* scene = NBGameScene::Current(); camera && scene && scene->GetCJObj()) {
        camera->SetToImmed(ToVector(row.position), ToVector(row.rotation), *scene->GetCJObj(), row.fieldOfView);
        // The animation is started here only on this fallback path and while no fight world runs.
        // Otherwise the caller just receives its id.
        if (!FightWorldSystem::Instance().IsRun()) {
            CoroutineManager::StartCoroutine(CameraHelper::PlayCameraAni(row.animationId));
        }
    }
    // The ids are handed out even if no camera could be placed.
    animationId2 = row.animationId2;
    return row.animationId;
}

} // namespace Vantor
