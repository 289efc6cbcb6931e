#pragma once

#include "battle/flow/FightPorts.h"
#include "engine/audio/AudioManager.h"

namespace Nimbus {

/// The battle set-up reaches the shown battle's world: it is marked set up, with a new preload group and its map.
class FightWorldStage : public Vantor::FightStage {
public:
    void OnBattleComing(std::uint32_t fightMapId) override;
    void OnBattleCalledOff() override;
    std::uint32_t FightMapId() override;
};

/// Switching sound off silences the battle's sounds.
class FightWorldSounds final : public BattleSounds {
public:
    void Reset() override;
};

} // namespace Nimbus
