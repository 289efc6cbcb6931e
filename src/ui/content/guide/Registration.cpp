/*
 * Registers the guide's two component types in a single call.
 */
#include "ui/content/guide/Registration.h"

#include "ui/content/guide/GuideHighlightMask.h"
#include "ui/content/guide/MaskEffect.h"

namespace Nimbus {

void RegisterGuideComponents() {
    ComponentType::Register<GuideHighlightMask, MaskEffect>();
}

} // namespace Nimbus
