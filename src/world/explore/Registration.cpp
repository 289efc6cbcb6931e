#include "world/explore/Registration.h"

#include "platform/core/ComponentType.h"
#include "world/explore/NBTreeMapBehavior.h"

namespace Nimbus {

void RegisterExploreComponents() {
    using namespace TreeMap;
    ComponentType::Register<NBJoinBehaviour, NBDoorBehaviour, NBNodeBehavior, NBLinkBehavior, NBTreeMapBehavior>();
}

} // namespace Nimbus
