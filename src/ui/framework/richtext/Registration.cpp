/*
 * Hands the component classes of rich text to the component registry in a single call, to be made
 * before they are looked up by name.
 */
#include "ui/framework/richtext/Registration.h"

#include "ui/framework/richtext/InlineManager.h"
#include "ui/framework/richtext/InlineText.h"
#include "ui/framework/richtext/NBLinkLabel.h"
#include "ui/framework/richtext/SpriteGraphic.h"
#include "ui/framework/richtext/UnitRender.h"

namespace Nimbus {

void RegisterRichTextComponents() {
    ComponentType::Register<InlineText, InlineManager, SpriteGraphic, NBLinkLabel>();
}

} // namespace Nimbus
