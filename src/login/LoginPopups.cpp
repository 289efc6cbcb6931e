#include "login/LoginPopups.h"

#include "helpers/StringTable.h"
#include "lua/LuaScriptManager.h"
#include "ui/content/messages/MessageManager.h"
#include "ui/content/waiting/WaitWin.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus::LoginPopups {

namespace {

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

} // namespace Nimbus::LoginPopups
