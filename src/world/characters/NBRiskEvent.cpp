#include "world/characters/NBRiskEvent.h"
#include "world/explore/tables/ExplorationTables.h"

namespace Nimbus {

std::shared_ptr<NBRiskEvent> NBRiskEvent::New(const CharacterPtr& sc, const CfgExplorationEvent& cfgEvent) {
    auto event = Bound<NBRiskEvent>(sc);
    event->SetID(cfgEvent.id);
    event->SetName(cfgEvent.npc_name);
    sc->SetVisibleBody(false);
    sc->SetDirection(Vector3(0, cfgEvent.npc_dir, 0));
    // It keeps the height it was given: the scripts place it.
    event->JoinScene(false);
    event->RequestAvatar(EBehaviourType::e_BehaviourType_RiskEvent, true);
    return event;
}

} // namespace Nimbus
