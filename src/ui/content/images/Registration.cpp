/*
 * Registers the picture components in one call, and with them AtlasStartManager, which shows no
 * picture itself but answers atlas requests.
 */
#include "ui/content/images/Registration.h"

#include "ui/content/images/AtlasStartManager.h"
#include "ui/content/images/ImageAssets.h"
#include "ui/content/images/NBAdaptImage.h"
#include "ui/content/images/NBImageMaterial.h"
#include "ui/content/images/NBLanImage.h"
#include "ui/content/images/TextureAssets.h"

namespace Nimbus {

void RegisterImageComponents() {
    ComponentType::Register<ImageAssets, TextureImageAssets, TextureToSprite, TextureAssets, NBImageMaterial,
                            NBLanImage, NBAdaptImage, AtlasStartManager>();
}

} // namespace Nimbus
