/*
 * Registers the three fog component classes with the component type registry in one call.
 */
#include "world/fog/Registration.h"

#include "world/fog/FOWBehaviour.h"
#include "world/fog/FOWRender.h"
#include "world/fog/FOWSystem.h"

namespace Nimbus {

void RegisterWorldFogComponents() {
    ComponentType::Register<FOWSystem, FOWRender, FOWBehaviour>();
}

} // namespace Nimbus
