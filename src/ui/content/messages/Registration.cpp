/*
 * Registers the flow message window and the message box as component types in one call.
 */
#include "ui/content/messages/Registration.h"

#include "platform/core/ComponentType.h"
#include "ui/content/messages/MessageManager.h"
#include "ui/content/messages/MessageView.h"

namespace Nimbus {

void RegisterMessageComponents() {
    ComponentType::Register<MessageFlow, MessageView>();
}

} // namespace Nimbus
