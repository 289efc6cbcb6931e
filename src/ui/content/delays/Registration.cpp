/*
 * Registers four component types in one call, which has to come before templates or scripts name
 * them.
 */
#include "ui/content/delays/Registration.h"

#include "platform/core/ComponentType.h"
#include "ui/content/delays/Delay.h"
#include "ui/content/delays/ItemCursor.h"
#include "ui/content/delays/NBDownTime.h"

namespace Nimbus {

void RegisterDelayComponents() {
    ComponentType::Register<Delay, NBDownTime, ItemSeal, ItemSplit>();
}

} // namespace Nimbus
