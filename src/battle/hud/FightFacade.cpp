/*
 * Starts the fight module by binding the two overlay windows to their mediators, and separately
 * registers the component types that the fight panels are built from.
 */
#include "battle/hud/FightFacade.h"

#include "battle/hud/FightEudHpPower.h"
#include "battle/hud/FightEudIcon.h"
#include "battle/hud/FightEudInfoView.h"
#include "battle/hud/FightTopCenterBloodSlider.h"
#include "framework/log/front/LogSystem.h"
#include "platform/core/ComponentType.h"
#include "ui/framework/windows/UIManager.h"

namespace Vantor {

using namespace Nimbus;

// Binds only the windows that UIManager already holds at this call; one that is still null is
// skipped without a log line and gets no mediator here.
void FightFacade::Startup() {
    LogSystem::Info("==========>>>初始化战斗模块");
    UIManager& windows = UIManager::instance();
    if (windows.fightCenterView) {
        mediatorMap().Map<FightCenterMediator>(std::static_pointer_cast<NBView>(windows.fightCenterView));
    }
    if (windows.fightFlowTextView) {
        mediatorMap().Map<FightFlowTextMediator>(std::static_pointer_cast<NBView>(windows.fightFlowTextView));
    }
}

void RegisterFightHudComponents() {
    ComponentType::Register<FightCenterView>();
    ComponentType::Register<FightFlowTextView>();
    ComponentType::Register<FightEudHpPower>();
    ComponentType::Register<FightEudIcon>();
    ComponentType::Register<FightEudInfoView>();
    ComponentType::Register<FightTopCenterBloodSlider>();
}

} // namespace Vantor
