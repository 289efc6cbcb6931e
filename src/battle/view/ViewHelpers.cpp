/*
 * Small lookups shared by the battle presentation. They read the fight world, the current scene
 * and the shown battle on each call and cache nothing, so results follow a change of scene or
 * battle.
 */
#include "battle/view/ViewHelpers.h"

#include "battle/flow/FightManage.h"
#include "battle/model/CharacterInfo.h"
#include "battle/view/FightWorldSystem.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "framework/log/Log.h"

namespace Vantor {

using namespace Nimbus;

NBFightCharacter* FindOrReport(std::uint32_t id) {
    NBFightCharacter* character = FightWorldSystem::Instance().GetFightCharacter(id);
    if (!character) {
        Log::Write(LogLevel::ERROR, "战斗精灵数据错误{0}", id);
    }
    // Logging does not replace the check: callers still get null for an unknown id.
    return character;
}

NBSceneCamera* SceneCamera() {
    NBScene* scene = GameWorld::Get().Scene();
    // Without a scene the result is null.
    return scene ? scene->sceneCamera.Get() : nullptr;
}

bool IsBossForEntrance(const CharacterInfo& fighter) {
    return fighter.IsAreaBoss() || fighter.EudType() == EudType::MultiWaveBoss;
}

std::uint32_t ShownMode() {
    return FightManage::Instance().FightModel().BattleMode;
}

} // namespace Vantor
