#include "ui/content/guide/Registration.h"

#include "ui/content/guide/GuideHighlightMask.h"

namespace Nimbus {

void RegisterGuideComponents() {
    ComponentType::Register<GuideHighlightMask>();
}

} // namespace Nimbus
