/*
 * Runs the animated show and hide of single rooms and roads for the manager. The public methods
 * look up the reveal component at the time of the call and hand it to a coroutine as a Ref, so no
 * raw room or road pointer is used after a wait.
 */
#include "platform/core/Entity.h"
#include "world/explore/NBLinkBehavior.h"
#include "world/explore/NBNodeBehavior.h"
#include "world/explore/RoomAppearCtrl.h"
#include "world/explore/TreeMapNavMeshManager.h"

namespace Nimbus::TreeMap {

namespace {

Routine RoomByAnim(Ref<RoomAppearCtrl> reveal, bool show) {
    if (!reveal) {
        co_return;
    }
    // The routine is kept in a local for as long as it is awaited.
    const Routine animation = show ? reveal->ShowRoomByAnim() : reveal->HideRoomByAnim();
    co_await animation;
}

Routine LinkByAnim(Ref<LinkAppearCtrl> reveal, bool show, bool forbid) {
    if (!reveal) {
        co_return;
    }
    const Routine animation = show ? reveal->ShowLinkByAnim() : reveal->HideLinkByAnim();
    co_await animation;
    // Checked again because the road's object may have been destroyed during the animation. The
    // forbid state is set only after it has ended.
    if (reveal) {
        reveal->SetForbid(forbid);
    }
}

RoomAppearCtrl* RevealOf(const NBNodeBehavior* room) {
    return room ? room->GetEntity().GetComponent<RoomAppearCtrl>() : nullptr;
}

LinkAppearCtrl* RevealOf(const NBLinkBehavior* link) {
    return link ? link->GetEntity().GetComponent<LinkAppearCtrl>() : nullptr;
}

} // namespace

Routine TreeMapNavMeshManager::ShowRoomByAnim(NBNodeBehavior* room) {
    return RoomByAnim(RevealOf(room), true);
}

Routine TreeMapNavMeshManager::HideRoomByAnim(NBNodeBehavior* room) {
    return RoomByAnim(RevealOf(room), false);
}

Routine TreeMapNavMeshManager::ShowLinkByAnim(NBLinkBehavior* link, bool forbid) {
    return LinkByAnim(RevealOf(link), true, forbid);
}

Routine TreeMapNavMeshManager::HideLinkByAnim(NBLinkBehavior* link, bool forbid) {
    return LinkByAnim(RevealOf(link), false, forbid);
}

} // namespace Nimbus::TreeMap
