#pragma once

#include "battle/flow/FightManage.h"
#include "sandbox/battles/BattleCatalog.h"
#include "sandbox/battles/BattleReplay.h"

namespace Vantor {

using Series = std::vector<Sandbox::BattleSetup>;

/// Loads the sample tables and skill scripts, as the boot does.
void LoadSampleData();
void LoadSampleScripts();
const Sandbox::BattleCatalog& SampleCatalog();

/// Six against six, with the mode, heroes, cards and player's camp drawn from the seed. Every tenth has three battles,
/// and the boss mode has one defender.
Series SeededSeries(std::uint32_t seed);

using Sandbox::SetUpSeries;

/// Taps the ready ultimates of the attackers, every so many frames.
void TapUltimates(FightManage& fight);

} // namespace Vantor
