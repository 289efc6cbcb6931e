/*
 * Registers the nine component types of the exploration board in one call; a new board component
 * has to join this list before templates and scripts can know it.
 */
#include "world/explore/Registration.h"

#include "platform/core/ComponentType.h"
#include "world/explore/ExplorationMapTest.h"
#include "world/explore/LinkAppearCtrl.h"
#include "world/explore/NBTreeMapBehavior.h"
#include "world/explore/NavMeshSourceTag.h"
#include "world/explore/RoomAppearCtrl.h"

namespace Nimbus {

void RegisterExploreComponents() {
    using namespace TreeMap;
    ComponentType::Register<NBJoinBehaviour, NBDoorBehaviour, NBNodeBehavior, NBLinkBehavior, NBTreeMapBehavior,
                            NavMeshSourceTag, RoomAppearCtrl, LinkAppearCtrl, ExplorationMapTest>();
}

} // namespace Nimbus
