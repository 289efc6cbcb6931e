#include "account/MartenPlatformFacade.h"

#include "account/windows/MWAccCenterUI.h"
#include "account/windows/MWAccountEnterUI.h"
#include "account/windows/MWBindUI.h"
#include "account/windows/MWChangeAccUI.h"
#include "account/windows/MWWelcomeUI.h"
#include "framework/log/front/LogSystem.h"
#include "platform/core/ComponentType.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

namespace {

template <class T>
std::shared_ptr<Mediator> Make() {
    return std::make_shared<T>();
}

struct MediatorRow {
    UIViewPtr UIManager::* view;
    std::shared_ptr<Mediator> (*make)();
};

/// In the order that the module maps them.
constexpr MediatorRow MediatorRows[] = {
    {&UIManager::eMWChangeACC, &Make<MWChangeAccMediator>},
    {&UIManager::eMWWelcomeUI, &Make<MWWelcomeMediator>},
    {&UIManager::eMWAccountEnter, &Make<MWAccountEnterMediator>},
    {&UIManager::eMWAccCenter, &Make<MWAccCenterMediator>},
    {&UIManager::eMWBind, &Make<MWBindMediator>},
};

} // namespace

void MartenPlatformFacade::Startup() {
    const UIManager& ui = UIManager::instance();
    for (const MediatorRow& row : MediatorRows) {
        const UIViewPtr& view = ui.*row.view;
        if (!view) {
            LogSystem::Warn("The account platform starts before the UI manager, so its windows have no mediators");
            return;
        }
        mediatorMap().AddMap(row.make(), view);
    }
}

void RegisterMartenPlatformWindows() {
    ComponentType::Register<MWChangeAccUI>();
    ComponentType::Register<MWWelcomeUI>();
    ComponentType::Register<MWAccountEnterUI>();
    ComponentType::Register<MWAccCenterUI>();
    ComponentType::Register<MWBindUI>();
}

} // namespace Nimbus
