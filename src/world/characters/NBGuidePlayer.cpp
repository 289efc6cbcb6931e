#include "world/characters/NBGuidePlayer.h"
#include "engine/scene/WorldPorts.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/ModelTables.h"

namespace Nimbus {

std::shared_ptr<NBGuidePlayer> NBGuidePlayer::New(const CharacterPtr& sc, std::uint32_t id) {
    auto guide = Bound<NBGuidePlayer>(sc);
    guide->SetID(id);
    sc->SetName(std::to_string(id));
    guide->JoinScene(false);
    return guide;
}

std::shared_ptr<NBGuidePlayer> NBGuidePlayer::Create(std::uint32_t modelId, std::uint32_t id,
                                                     NBEngine::Manager resMgr) {
    const CharacterPtr sc = NewSceneCharacter(ESceneObjectType::Guide, id, std::nullopt, std::move(resMgr));
    auto guide = New(sc, id);
    if (const CfgModelFace* face = DBConfigManager::Instance().cfgModelFaceMgr().GetConfig(static_cast<int>(modelId))) {
        guide->SetBodyModelId(face->bodyModelId);
        guide->SetSkinMatId(face->skinMatId);
        guide->mHeadModelId = face->headModelId;
        guide->mMountId = face->mountId;
        guide->mBackModelId = face->backModelId;
        guide->mLHandModelId = face->lHandModelId;
        guide->mRHandModelId = face->rHandModelId;
    } else {
        guide->SetBodyModelId(modelId);
    }
    if (!GameWorld::Get().Scene()) {
        // `New` has reported it.
        DropUnplaced(sc);
        return guide;
    }
    // `New` has put it into the scene, which keeps each character once.
    guide->RequestAvatar(EBehaviourType::e_BehaviourType_Npc);
    return guide;
}

} // namespace Nimbus
