#include "world/characters/NBNPC.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "framework/log/Log.h"
#include "helpers/SceneHelpers.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/CharacterTables.h"
#include "tables/records/ModelTables.h"

namespace Nimbus {

namespace {

const CfgModelFace* FaceOf(std::uint32_t key) {
    return DBConfigManager::Instance().cfgModelFaceMgr().GetConfig(static_cast<int>(key));
}

} // namespace

std::shared_ptr<NBNPC> NBNPC::New(const CharacterPtr& sc, const CfgNpcBase* cfgnpc) {
    auto npc = Bound<NBNPC>(sc);
    if (cfgnpc) {
        npc->SetUp(*cfgnpc);
    }
    return npc;
}

void NBNPC::SetUp(const CfgNpcBase& cfgnpc) {
    const CharacterPtr character = sc();
    SetID(cfgnpc.id);
    character->SetName(cfgnpc.name + "_" + std::to_string(cfgnpc.id));
    mName = cfgnpc.name;
    const std::uint32_t key = ToolsHelper::GetLowModelId(cfgnpc.modelId);
    if (const CfgModelFace* face = FaceOf(key)) {
        SetBodyModelInfo(NBSkinInfo::Create(face->bodyModelId, face->skinMatId));
        mHeadModelId = face->headModelId;
        mMountId = face->mountId;
        mBackModelId = face->backModelId;
    } else {
        SetBodyModelId(key);
    }
    // NPC cells are world units, unlike map positions.
    character->SetPosition(Vector3(static_cast<float>(cfgnpc.cellx), 0, static_cast<float>(cfgnpc.celly)));
    character->SetDirection(Vector3(0, cfgnpc.dir, 0));
    JoinScene(true);
    RequestAvatar(EBehaviourType::e_BehaviourType_Npc);
}

std::shared_ptr<NBNPC> NBNPC::Create(std::uint32_t id, std::uint32_t bodyModelId, const std::string& name) {
    const CharacterPtr sc = NewSceneCharacter(ESceneObjectType::Npc, id, name);
    auto npc = New(sc);
    npc->SetName(name);
    // Looked up under the low-detail stand-in, but reported under the id asked for.
    const CfgModelFace* face = FaceOf(ToolsHelper::GetLowModelId(bodyModelId));
    if (!face) {
        Log::Write(LogLevel::ERROR, "NPC模型外观配置CfgModelFace中找不到ID:{0}的配置", bodyModelId);
        DropUnplaced(sc);
        return npc;
    }
    // This path takes no skin material.
    npc->SetBodyModelId(face->bodyModelId);
    npc->mHeadModelId = face->headModelId;
    npc->mMountId = face->mountId;
    npc->mBackModelId = face->backModelId;
    if (!npc->JoinScene(false)) {
        DropUnplaced(sc);
        return npc;
    }
    npc->RequestAvatar(EBehaviourType::e_BehaviourType_Npc);
    return npc;
}

std::shared_ptr<NBEudemon> NBEudemon::Create(std::uint32_t id, std::uint32_t bodyModelId, const std::string& name) {
    const CharacterPtr sc = NewSceneCharacter(ESceneObjectType::Eudemon, id, name);
    auto eudemon = New(sc);
    eudemon->SetName(name);
    eudemon->SetBodyModelId(bodyModelId);
    if (!eudemon->JoinScene(false)) {
        DropUnplaced(sc);
        return eudemon;
    }
    eudemon->RequestAvatar(EBehaviourType::e_BehaviourType_Npc);
    return eudemon;
}

} // namespace Nimbus
