/*
 * Wraps a scene character as the main player and requests its avatar before returning it.
 */
#include "world/characters/NBPlayer.h"

namespace Nimbus {

std::shared_ptr<NBMainPlayer> NBMainPlayer::New(const CharacterPtr& sc) {
    auto player = Bound<NBMainPlayer>(sc);
    player->RequestAvatar(EBehaviourType::e_BehaviourType_RiskEvent, true);
    return player;
}

} // namespace Nimbus
