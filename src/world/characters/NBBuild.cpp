#include "world/characters/NBBuild.h"
#include "resources/loading/NBResourceBase.h"
#include "tables/records/BuildingTables.h"

namespace Nimbus {

std::shared_ptr<NBBuild> NBBuild::New(const CharacterPtr& sc, const CfgBuildBaseInfo& cfgBuildBaseInfo) {
    auto build = Bound<NBBuild>(sc);
    build->SetID(cfgBuildBaseInfo.building_type);
    const ConfigVector3& pos = cfgBuildBaseInfo.pos;
    sc->SetPosition(Vector3(pos.x, pos.y, pos.z));
    build->SetBodyModelId(cfgBuildBaseInfo.model);
    sc->SetName(cfgBuildBaseInfo.building_name);
    build->JoinScene(true);
    build->RequestAvatar(EBehaviourType::e_BehaviourType_Build, true);
    return build;
}

void NBBuild::UnloadAssets() const {
    const CharacterPtr character = sc();
    if (!character || !character->TAvatar()) {
        return;
    }
    for (const AvatarPartPtr& part : character->TAvatar()->AvatarParts) {
        if (const auto& resource = part->DynResource()) {
            resource->UnloadAssets();
        }
    }
}

std::shared_ptr<NBMazeEvent> NBMazeEvent::New(const CharacterPtr& sc, std::uint32_t id) {
    auto event = Bound<NBMazeEvent>(sc);
    event->SetID(id);
    sc->SetName(std::to_string(id));
    event->JoinScene(false);
    event->RequestAvatar(EBehaviourType::e_BehaviourType_Npc, true);
    return event;
}

} // namespace Nimbus
