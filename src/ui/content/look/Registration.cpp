/*
 * Registers both fade components and the bloom component as component types in one call.
 */
#include "ui/content/look/Registration.h"

#include "ui/content/look/FadeEffect.h"
#include "ui/content/look/PartBloom.h"

namespace Nimbus {

void RegisterFadeAndBloomComponents() {
    ComponentType::Register<FadeEffect, AlphaFadeEffect, PartBloom>();
}

} // namespace Nimbus
