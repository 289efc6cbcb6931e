/*
 * Opens and closes the wait window, sends short messages and shows the failure box for the rest of
 * the login. The views come from the UI manager at each call and are opened or closed through the
 * window manager, so no window state is kept here. Texts are looked up by their string id.
 */
#include "login/LoginPopups.h"

#include "framework/log/front/LogSystem.h"
#include "helpers/StringTable.h"
#include "lua/LuaScriptManager.h"
#include "ui/content/messages/MessageManager.h"
#include "ui/content/messages/MessageView.h"
#include "ui/content/waiting/WaitWin.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus::LoginPopups {

namespace {

// The pointer is borrowed from the UI manager and is null while there is no wait view; callers
// must test it and not keep it.
UIView* WaitView() {
    return UIManager::instance().waitWin.get();
}

} // namespace

void OpenWaitWindow(std::uint32_t closeDelay) {
    if (UIView* view = WaitView()) {
        NBWindowManager::instance().Open(*view, Value(std::make_shared<WaitWinData>("", closeDelay, true)));
    }
}

void CloseWaitWindow() {
    UIView* view = WaitView();
    // Closes only a view whose window is loaded, so the failure paths can call this without
    // knowing whether a wait window was opened.
    if (view && view->LoadedWindow()) {
        NBWindowManager::instance().Close(*view);
    }
}

void FlowMessage(const std::string& text) {
    MessageManager::instance().FlowMessage(text);
}

void ScriptFlowMessage(const std::string& text) {
    LuaScriptManager::instance().GuardedCall("MessageViewManager.FlowMessage", text);
}

std::string Text(std::uint32_t stringId) {
    return StringHelper::GetCfgStringContent(stringId);
}

void ShowFailureBox(std::uint32_t titleId, std::uint32_t textId, Action onConfirm) {
    const UIViewPtr& box = UIManager::instance().messageView;
    if (!box) {
        LogSystem::Error("No message box for \"{0}\": {1}", Text(titleId), Text(textId));
        return;
    }
    // The empty Action comes before onConfirm in the argument list. Both have the same type, so
    // exchanging them would compile and leave the confirm without its action.
    auto message =
        std::make_shared<MessageViewData>(Text(titleId), Text(textId), false, true, Action(), std::move(onConfirm));
    NBWindowManager::instance().Open(*box, Value(std::move(message)));
}

} // namespace Nimbus::LoginPopups
