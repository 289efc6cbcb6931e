/*
 * Forwards the battle set-up's calls to the `FightWorldSystem` singleton and the sound reset to
 * `RenderAudioMgr`, and keeps no state itself.
 */
#include "app/battle/FightWorldWiring.h"

#include "battle/view/FightWorldSystem.h"
#include "battle/view/render/RenderManagers.h"
#include "resources/loading/ResourceGroup.h"

namespace Nimbus {

using Vantor::FightWorldSystem;

void FightWorldStage::OnBattleComing(std::uint32_t fightMapId) {
    FightWorldSystem& world = FightWorldSystem::Instance();
    world.SetIsRun(true);
    world.SetResGroup(std::make_shared<ResourceGroup>());
    world.SetFightMapId(fightMapId);
}

void FightWorldStage::OnBattleCalledOff() {
    // Takes back only the run mark; the group and map from `OnBattleComing` are not set again
    // here.
    FightWorldSystem::Instance().SetIsRun(false);
}

std::uint32_t FightWorldStage::FightMapId() {
    return FightWorldSystem::Instance().FightMapId();
}

void FightWorldSounds::Reset() {
    Vantor::RenderAudioMgr::Instance().Reset();
}

} // namespace Nimbus
