/*
 * Registers NBUIVideoPlayer with the component types when its function is called.
 */
#include "ui/content/video/Registration.h"

#include "ui/content/video/NBUIVideoPlayer.h"

namespace Nimbus {

void RegisterVideoWidgetComponents() {
    ComponentType::Register<NBUIVideoPlayer>();
}

} // namespace Nimbus
