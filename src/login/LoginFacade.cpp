/*
 * Connects the login module at startup and carries out two of its actions. Startup initialises the
 * service and the model, maps three signals to their commands and then, if the UI manager has its
 * views, maps two mediators. Once a role is chosen, the command closes the login views and hands
 * the application's layers to the popup manager. LoginHelper starts an entry from code, through
 * the signals of the open login window.
 */
#include "login/LoginFacade.h"

#include "framework/log/front/LogSystem.h"
#include "login/EnterGameCommand.h"
#include "login/LoginData.h"
#include "login/LoginService.h"
#include "login/LoginSignal.h"
#include "login/LoginWindow.h"
#include "login/ServerListWindow.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

void LoginFacade::Startup() {
    LoginService::instance().Init();
    LoginModel::instance().Init();
    const LoginSignal signals;
    commandMap().Map<SelectRole_SuccessCommand>(signals.selectRoleSuccess());
    commandMap().Map<GetServerListCommand>(signals.getServerList());
    commandMap().Map<EnterGameCommand>(signals.enterGamge());
    const UIManager& ui = UIManager::instance();
    // The commands are mapped before this test, so the signals still reach them when the views are
    // missing. Either view missing skips both mediators.
    if (!ui.loginUI || !ui.serverListUI) {
        LogSystem::Warn("The login module starts before the UI manager, so its windows have no mediators");
        return;
    }
    mediatorMap().Map<LoginMediator>(ui.loginUI);
    mediatorMap().Map<ServerListMediator>(ui.serverListUI);
}

void SelectRole_SuccessCommand::GetHandle(ValueSpan /*arguments*/) {
    LogSystem::Info("enter game command");
    UIManager& ui = UIManager::instance();
    // Each view is tested by itself, so a missing one does not keep the others open.
    for (const UIViewPtr& view : {ui.loginUI, ui.accountManagerUI, ui.serverListUI}) {
        if (view) {
            NBWindowManager::instance().Close(*view);
        }
    }
    if (NBApplication* app = NBUIGlobals::app) {
        PopupManager::instance().Register(app->baselayer.Get(), app->popuplayer.Get());
    }
}

void LoginHelper::Login() {
    const LoginData& data = *LoginModel::instance().loginData;
    // A value that is neither in the account nor in storage becomes an empty text, so the signal
    // is still sent, with four texts.
    const auto shown = [](const std::optional<std::string>& text) { return text.value_or(""); };
    const std::shared_ptr<LoginUISignals> signals = LoginUISignals::Current();
    if (!signals) {
        LogSystem::Error("LoginHelper.Login: no login window is open");
        return;
    }
    // The order is server name, shown server name, account, entry word. All four are plain
    // strings, so a swap would compile without a warning.
    signals->IntoGame().Dispatch(shown(data.GetShowServerName()), shown(data.GetShowServerShowName()),
                                 shown(data.GetShowAccountName()), shown(data.GetShowMissionWord()));
}

} // namespace Nimbus
