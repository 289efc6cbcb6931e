#include "engine/avatar/NBAvatarManager.h"
#include "engine/camera/NBSceneCamera.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/WorldServices.h"

namespace Nimbus {

namespace {

/// What the refresh builds for an element that comes into range.
constexpr EBehaviourType ShownAvatarType = EBehaviourType::e_BehaviourType_Npc;

bool MeasuresFromCamera(int mainType) {
    return mainType == SceneMainType::MainScene || mainType == SceneMainType::WorldMazeScene ||
           mainType == SceneMainType::MazeScene;
}

void BuildAvatar(const ElementPtr& element) {
    if (auto character = std::dynamic_pointer_cast<SceneCharacter>(element)) {
        NBAvatarManager::UpdateAvatar(character, {}, ShownAvatarType);
    }
}

} // namespace

Vector3 NBGameScene::ReferencePoint(const BaseElement& element, Vector3 mainPosition) const {
    if (MeasuresFromCamera(mainType) && sceneCamera) {
        return sceneCamera->GetDragCenterByHeight(element.Position().y);
    }
    return mainPosition;
}

void NBGameScene::RefreshElementVisible() {
    // Signed, against the limit widened: the default limit never trims.
    std::int64_t shown = static_cast<std::int64_t>(mShowPlayers.size());
    const Vector3 mainPosition = mainChar ? mainChar->Position() : Vector3(0);
    std::vector<ElementPtr> walk;
    walk.reserve(mAllElements.size());
    for (const auto& entry : mAllElements) {
        walk.push_back(entry.second);
    }
    // Showing an avatar may add or remove elements, so the walk is over a copy.
    for (const ElementPtr& element : walk) {
        if (!element || element == mainChar) {
            continue;
        }
        const float distance = glm::distance(ReferencePoint(*element, mainPosition), element->Position());
        if (!(distance < showElementRadius) || !mAllCharacterShowState) {
            HideOutOfRange(element, shown);
            continue;
        }
        mUnElements.erase(element.get());
        if (SceneMovement::Get().IsFollower(element->ID())) {
            ShowFollower(element);
        } else if (element->Type() == ESceneObjectType::OtherPlayer) {
            ShowOtherPlayer(element, shown);
        } else {
            ShowOther(element);
        }
    }
}

void NBGameScene::HideOutOfRange(const ElementPtr& element, std::int64_t& shown) {
    if (mUnElements.TryAdd(element.get(), element)) {
        element->SetVisibleBody(false);
        element->SetVisibleHead(false);
    }
    mShowElements.erase(element.get());
    if (mShowPlayers.erase(element.get())) {
        --shown;
    }
}

void NBGameScene::ShowFollower(const ElementPtr& element) {
    if (mShowElements.TryAdd(element.get(), element)) {
        BuildAvatar(element);
    }
    if (const ElementPtr target = SceneMovement::Get().FollowTarget(element->ID())) {
        element->SetVisibleBody(target->VisibleBody());
        element->SetVisibleHead(target->VisibleHead());
        element->SetVisibleHeadScene(target->VisibleHeadScene());
    }
}

void NBGameScene::ShowOtherPlayer(const ElementPtr& element, std::int64_t& shown) {
    if (mShowElements.TryAdd(element.get(), element)) {
        element->SetVisibleHeadScene(true);
    }
    const auto limit = static_cast<std::int64_t>(mMaxCharacter);
    const bool counted = mShowPlayers.contains(element.get());
    if (shown < limit && !counted) {
        mShowPlayers.TryAdd(element.get(), element);
        element->SetVisibleBody(true);
        BuildAvatar(element);
        ++shown;
    } else if (shown == limit && !counted) {
        element->SetVisibleBody(false);
    } else if (shown > limit && counted) {
        element->SetVisibleBody(false);
        mShowPlayers.erase(element.get());
        --shown;
    }
}

void NBGameScene::ShowOther(const ElementPtr& element) {
    if (mShowElements.TryAdd(element.get(), element)) {
        BuildAvatar(element);
        element->SetVisibleHeadScene(true);
        element->SetVisibleBody(true);
    }
}

} // namespace Nimbus
