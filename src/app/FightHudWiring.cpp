/*
 * Registers the fight views' components when constructed, and keeps no state.
 */
#include "app/FightHudWiring.h"

#include "battle/hud/FightFacade.h"

namespace Nimbus {

FightHudWiring::FightHudWiring() {
    Vantor::RegisterFightHudComponents();
}

} // namespace Nimbus
