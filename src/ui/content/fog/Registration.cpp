/*
 * Registers the fog item's component type, the only one here.
 */
#include "ui/content/fog/Registration.h"

#include "ui/content/fog/UIFogMaskItem.h"

namespace Nimbus {

void RegisterFogComponents() {
    ComponentType::Register<UIFogMaskItem>();
}

} // namespace Nimbus
