/*
 * Adds `TouchEffect` to the types that `ComponentType` knows.
 */
#include "ui/content/input/Registration.h"

#include "ui/content/input/TouchEffect.h"

namespace Nimbus {

void RegisterInputComponents() {
    ComponentType::Register<TouchEffect>();
}

} // namespace Nimbus
