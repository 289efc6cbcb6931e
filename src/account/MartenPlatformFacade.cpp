#include "account/MartenPlatformFacade.h"

#include "account/windows/MWLoginTypeUI.h"
#include "account/windows/MWLoginUI.h"
#include "account/windows/MWRegisterUI.h"
#include "framework/log/Log.h"
#include "platform/core/ComponentType.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

namespace {

struct WindowRow {
    UIViewPtr UIManager::* view;
    void (*map)(MediatorMap& mediators, const UIViewPtr& view);
};

template <class Mediator>
void MapTo(MediatorMap& mediators, const UIViewPtr& view) {
    mediators.Map<Mediator>(view);
}

/// In the order the windows' mediators are mapped.
constexpr WindowRow WindowRows[] = {
    {&UIManager::eMWLoginType, &MapTo<MWLoginTypeMediator>},
    {&UIManager::eMWLogin, &MapTo<MWLoginMediator>},
    {&UIManager::eMWRegister, &MapTo<MWRegisterMediator>},
};

} // namespace

void MartenPlatformFacade::Startup() {
    const UIManager& ui = UIManager::instance();
    for (const WindowRow& row : WindowRows) {
        const UIViewPtr& view = ui.*row.view;
        if (!view) {
            Log::Write(LogLevel::WARN,
                       "The account platform starts before the UI manager, so a window has no mediator");
            continue;
        }
        row.map(mediatorMap(), view);
    }
}

void RegisterAccountWindows() {
    ComponentType::Register<MWLoginTypeUI>();
    ComponentType::Register<MWLoginUI>();
    ComponentType::Register<MWRegisterUI>();
}

} // namespace Nimbus
