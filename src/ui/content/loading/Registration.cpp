/*
 * Adds both loading window types to those that `ComponentType` knows.
 */
#include "ui/content/loading/Registration.h"

#include "platform/core/ComponentType.h"
#include "ui/content/loading/LoadingUI.h"

namespace Nimbus {

void RegisterLoadingComponents() {
    ComponentType::Register<LoadingBase, LoadingUI>();
}

} // namespace Nimbus
