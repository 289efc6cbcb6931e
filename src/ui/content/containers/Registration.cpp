/*
 * Registers both container types in one call; a further container would be added to this list.
 */
#include "ui/content/containers/Registration.h"

#include "ui/content/containers/NBUIAvatarContainer.h"
#include "ui/content/containers/NBUIEffectContainer.h"

namespace Nimbus {

void RegisterContainerComponents() {
    ComponentType::Register<NBUIAvatarContainer, NBUIEffectContainer>();
}

} // namespace Nimbus
