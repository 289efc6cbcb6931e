#pragma once

#include "battle/hud/FightCenterView.h"
#include "battle/hud/FightFlowTextView.h"
#include "battle/hud/FightHudMediator.h"
#include "framework/mvc/NBFacade.h"

namespace Vantor {

/// Resets the kill feed at each fight's start and hands it the kills.
class FightCenterMediator final : public FightHudMediator<FightCenterView> {};

/// Empties the flow texts' buff counters at each fight's start and hands them the property updates.
class FightFlowTextMediator final : public FightHudMediator<FightFlowTextView> {};

/// The fight module: it binds the kill feed and the flow texts, the two fixed battle overlays, to their mediators.
class FightFacade final : public Nimbus::NBFacade {
public:
    void Startup() override;
};

/// Makes the fight views' parts known to the panels.
void RegisterFightHudComponents();

} // namespace Vantor
