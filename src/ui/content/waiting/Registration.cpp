/*
 * Registers the WaitWin window with the component types when its function is called.
 */
#include "ui/content/waiting/Registration.h"

#include "platform/core/ComponentType.h"
#include "ui/content/waiting/WaitWin.h"

namespace Nimbus {

void RegisterWaitComponents() {
    ComponentType::Register<WaitWin>();
}

} // namespace Nimbus
