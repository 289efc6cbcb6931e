#include "world/characters/NBBaseCharacter.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "framework/log/Log.h"

namespace Nimbus {

std::uint32_t NBBaseCharacter::ID() const {
    const CharacterPtr character = sc();
    return character ? character->ID() : 0;
}

void NBBaseCharacter::SetID(std::uint32_t id) {
    if (const CharacterPtr character = sc()) {
        character->SetID(id);
    }
}

std::string NBBaseCharacter::name() const {
    if (const CharacterPtr character = sc()) {
        return character->Name();
    }
    return mName.value_or("");
}

void NBBaseCharacter::SetName(const std::string& name) {
    if (const CharacterPtr character = sc()) {
        character->SetName(name);
    }
    mName = name;
}

const SkinInfoPtr& NBBaseCharacter::bodyModelInfo() {
    if (!mBodyModelInfo) {
        mBodyModelInfo = std::make_shared<NBSkinInfo>();
    }
    return mBodyModelInfo;
}

NBGameObjectSignal& NBBaseCharacter::signals() {
    if (!mSignals) {
        mSignals = std::make_shared<CharacterSignal>();
    }
    return *mSignals;
}

AvatarModelIds NBBaseCharacter::AvatarModels() {
    return {bodyModelInfo(), mMountId, mHeadModelId, mBackModelId, mLHandModelId, mRHandModelId};
}

void NBBaseCharacter::SwapToBoxColliders(const std::shared_ptr<NBAvatar>& avatar) {
    if (!avatar) {
        return;
    }
    for (const AvatarPartPtr& part : avatar->AvatarParts) {
        part->SetIBehaviourListener(false);
        part->SetBehaviousBoxCtrl(true);
    }
}

void NBBaseCharacter::SetCharaterCtrl2BoxCtrl() const {
    if (const CharacterPtr character = sc()) {
        SwapToBoxColliders(character->TAvatar());
    }
}

bool NBBaseCharacter::JoinScene(bool snap) const {
    const CharacterPtr character = sc();
    if (!character) {
        return false;
    }
    NBScene* scene = GameWorld::Get().Scene();
    if (!scene) {
        Log::Write(LogLevel::ERROR, "character {0} ({1}) has no scene to join", character->ID(), character->Name());
        return false;
    }
    if (snap) {
        scene->FixTerrainHeight(*character);
    }
    scene->AddCharacter(character);
    return true;
}

CharacterPtr NBBaseCharacter::NewSceneCharacter(int type, std::uint32_t id, std::optional<std::string> name,
                                                NBEngine::Manager resMgr) {
    if (!resMgr) {
        resMgr = NBEngine::resMgr();
    }
    auto sc = std::make_shared<SceneCharacter>(type, GameWorld::Get().Scene(), std::move(resMgr), std::move(name),
                                               ELayer::Layer_GameObject);
    sc->SetID(id);
    return sc;
}

void NBBaseCharacter::RequestAvatar(EBehaviourType type, bool boxed) const {
    NBAvatarManager::Loaded loaded;
    if (boxed) {
        loaded = [](const std::shared_ptr<NBAvatar>& avatar) { SwapToBoxColliders(avatar); };
    }
    NBAvatarManager::UpdateAvatar(sc(), loaded, type);
}

} // namespace Nimbus
