/*
 * Connects the account windows to the UI framework in two separate steps. Startup walks a fixed
 * table that pairs a view held by the UI manager with the function that maps it to its mediator,
 * while RegisterAccountWindows registers the window component types. The views are read once, when
 * Startup runs, so the UI manager has to hold them by then; a view set later is not picked up
 * here.
 */
#include "account/MartenPlatformFacade.h"

#include "account/windows/MWAccCenterUI.h"
#include "account/windows/MWAccountEnterUI.h"
#include "account/windows/MWBindUI.h"
#include "account/windows/MWChangeAccUI.h"
#include "account/windows/MWLoginTypeUI.h"
#include "account/windows/MWLoginUI.h"
#include "account/windows/MWRegisterUI.h"
#include "account/windows/MWWelcomeUI.h"
#include "framework/log/Log.h"
#include "platform/core/ComponentType.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

namespace {

struct WindowRow {
    // A pointer to member, so the table can name a view at compile time, before a UI manager
    // exists; Startup applies it to the instance.
    UIViewPtr UIManager::* view;
    void (*map)(MediatorMap& mediators, const UIViewPtr& view);
};

// Gives every mediator type a plain function of one signature, which lets a single array hold them
// all.
template <class Mediator>
void MapTo(MediatorMap& mediators, const UIViewPtr& view) {
    mediators.Map<Mediator>(view);
}

/// In the order the windows' mediators are mapped.
constexpr WindowRow WindowRows[] = {
    {&UIManager::eMWLoginType, &MapTo<MWLoginTypeMediator>},
    {&UIManager::eMWChangeACC, &MapTo<MWChangeAccMediator>},
    {&UIManager::eMWWelcomeUI, &MapTo<MWWelcomeMediator>},
    {&UIManager::eMWAccountEnter, &MapTo<MWAccountEnterMediator>},
    {&UIManager::eMWLogin, &MapTo<MWLoginMediator>},
    {&UIManager::eMWRegister, &MapTo<MWRegisterMediator>},
    {&UIManager::eMWAccCenter, &MapTo<MWAccCenterMediator>},
    {&UIManager::eMWBind, &MapTo<MWBindMediator>},
};

} // namespace

void MartenPlatformFacade::Startup() {
    const UIManager& ui = UIManager::instance();
    for (const WindowRow& row : WindowRows) {
        const UIViewPtr& view = ui.*row.view;
        if (!view) {
            Log::Write(LogLevel::WARN,
                       "The account platform starts before the UI manager, so a window has no mediator");
            // Only this window goes without a mediator; the remaining rows are still tried.
            continue;
        }
        row.map(mediatorMap(), view);
    }
}

void RegisterAccountWindows() {
    ComponentType::Register<MWLoginTypeUI>();
    ComponentType::Register<MWLoginUI>();
    ComponentType::Register<MWRegisterUI>();
    ComponentType::Register<MWChangeAccUI>();
    ComponentType::Register<MWWelcomeUI>();
    ComponentType::Register<MWAccountEnterUI>();
    ComponentType::Register<MWAccCenterUI>();
    ComponentType::Register<MWBindUI>();
}

} // namespace Nimbus
