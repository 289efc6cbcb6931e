/*
 * Forwards the scene's movement questions and commands to the follow manager and the walk manager,
 * and keeps no state of its own.
 */
#include "world/movement/WorldMovement.h"

#include "world/movement/MainCharWalkManager.h"
#include "world/movement/NBFollowMoveManager.h"

namespace Nimbus {

bool WorldMovement::IsFollower(std::uint32_t id) {
    // The first call also creates the follow manager and starts its timer.
    return NBFollowMoveManager::instance().IsFollow(id);
}

ElementPtr WorldMovement::FollowTarget(std::uint32_t id) {
    const FollowDataPtr data = NBFollowMoveManager::instance().GetFollowData(id);
    return data ? data->TargetElement() : nullptr;
}

void WorldMovement::ReviseMainCharMove(bool isBreak) {
    MainCharWalkManager::ReviseMove(isBreak);
}

void WorldMovement::ResumeMainCharWalk() {
    MainCharWalkManager::Goon();
}

} // namespace Nimbus
