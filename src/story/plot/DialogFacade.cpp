/*
 * Maps DialogMediator to the dialogue window at startup. Without a window in UIManager no mapping
 * is made, so the window has to be set before Startup runs.
 */
#include "story/plot/DialogFacade.h"

#include "framework/log/front/LogSystem.h"
#include "platform/core/ComponentType.h"
#include "story/plot/DialogMediator.h"
#include "story/plot/DialogView.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

void DialogFacade::Startup() {
    LogSystem::Info("==========>>>初始化对话模块");
    if (const UIViewPtr& view = UIManager::instance().dialogView) {
        mediatorMap().Map<DialogMediator>(std::static_pointer_cast<NBView>(view));
    }
}

void RegisterDialogComponents() {
    ComponentType::Register<DialogView>();
}

} // namespace Nimbus
