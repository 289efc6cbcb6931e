/*
 * Decides on each refresh which scene elements are visible. RefreshElementVisible walks the
 * elements in order, hides those out of range and passes the others to one of three routines: for
 * followers, other players or the rest. Flags on each entry remember what was done, so that
 * avatars are not rebuilt on every pass. Other players compete for a limited number of places,
 * tracked both in m_countedPlayers and in the running `shown` count.
 */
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
    // Elements that are not characters have no avatar to build and are passed over.
    if (auto character = std::dynamic_pointer_cast<SceneCharacter>(element)) {
        NBAvatarManager::UpdateAvatar(character, {}, ShownAvatarType);
    }
}

} // namespace

Vector3 NBGameScene::ReferencePoint(const BaseElement& element, Vector3 mainPosition) const {
    // In these scene types the range is measured from a camera point taken for the element's own
    // height; elsewhere, or without a camera, from the main character.
    if (MeasuresFromCamera(mainType) && sceneCamera) {
        return sceneCamera->GetDragCenterByHeight(element.Position().y);
    }
    return mainPosition;
}

void NBGameScene::Count(Entry& entry, bool counted) {
    // The total moves only when the flag flips, so counting an entry twice cannot skew it.
    if (entry.counted != counted) {
        entry.counted = counted;
        counted ? ++m_countedPlayers : --m_countedPlayers;
    }
}

void NBGameScene::RefreshElementVisible() {
    // Signed, against the limit widened: the default limit never trims.
    std::int64_t shown = static_cast<std::int64_t>(m_countedPlayers);
    const Vector3 mainPosition = mainChar ? mainChar->Position() : Vector3(0);
    // Building an avatar may add or remove elements, so the walk is over a copy that notes what has gone.
    const std::vector<EntryPtr> walk = m_walkOrder;
    for (const EntryPtr& entry : walk) {
        const ElementPtr& element = entry->element;
        if (entry->gone || element == mainChar) {
            continue;
        }
        const float distance = glm::distance(ReferencePoint(*element, mainPosition), element->Position());
        // Negated so that a NaN distance counts as out of range. An element exactly at the radius
        // is out of range too.
        if (!(distance < showElementRadius) || !mAllCharacterShowState) {
            HideOutOfRange(*entry, shown);
            continue;
        }
        entry->hidden = false;
        // Asked before the type, so that another player who follows someone mirrors its leader and
        // does not compete for a place here.
        if (SceneMovement::Get().IsFollower(element->ID())) {
            ShowFollower(*entry);
        } else if (element->Type() == ESceneObjectType::OtherPlayer) {
            ShowOtherPlayer(*entry, shown);
        } else {
            ShowOther(*entry);
        }
    }
}

void NBGameScene::HideOutOfRange(Entry& entry, std::int64_t& shown) {
    if (!entry.hidden) {
        entry.hidden = true;
        entry.element->SetVisibleBody(false);
        entry.element->SetVisibleHead(false);
    }
    // Makes the next pass in range run the first-time steps again, such as building the avatar.
    entry.shown = false;
    if (entry.counted) {
        Count(entry, false);
        --shown;
    }
}

void NBGameScene::ShowFollower(Entry& entry) {
    const ElementPtr element = entry.element;
    if (!std::exchange(entry.shown, true)) {
        BuildAvatar(element);
    }
    // Copied on every pass, so the follower keeps up with changes in its leader's visibility.
    if (const ElementPtr target = SceneMovement::Get().FollowTarget(element->ID())) {
        element->SetVisibleBody(target->VisibleBody());
        element->SetVisibleHead(target->VisibleHead());
        element->SetVisibleHeadScene(target->VisibleHeadScene());
    }
}

void NBGameScene::ShowOtherPlayer(Entry& entry, std::int64_t& shown) {
    const ElementPtr element = entry.element;
    if (!std::exchange(entry.shown, true)) {
        element->SetVisibleHeadScene(true);
    }
    const auto limit = static_cast<std::int64_t>(mMaxCharacter);
    // With a limit of 2 and three new players, the first two in walk order take the places and get
    // a body; the third finds `shown` at 2 and has its body hidden. If the limit then falls to 1,
    // the first counted player met gives up its place, and the count of 1 lets the other stay.
    if (shown < limit && !entry.counted) {
        Count(entry, true);
        element->SetVisibleBody(true);
        BuildAvatar(element);
        ++shown;
    } else if (shown == limit && !entry.counted) {
        element->SetVisibleBody(false);
    } else if (shown > limit && entry.counted) {
        element->SetVisibleBody(false);
        Count(entry, false);
        --shown;
    }
}

void NBGameScene::ShowOther(Entry& entry) {
    if (std::exchange(entry.shown, true)) {
        return;
    }
    const ElementPtr element = entry.element;
    BuildAvatar(element);
    element->SetVisibleHeadScene(true);
    element->SetVisibleBody(true);
}

} // namespace Nimbus
