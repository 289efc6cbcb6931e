/*
 * Registers the login window, the server list, the account window and the SDK list panel with Lua,
 * so that scripts can reach their widgets, data and handlers. BindLoginWindows is the entry point
 * and runs four helpers, each of which covers one part of the screen flow. Windows and their
 * mediators are separate Lua classes joined by the mediator's m_View field. The quoted names are
 * what scripts look up, so changing one breaks the scripts that use it even though the C++ still
 * compiles. Nothing is stored here: the binder that is passed through receives it all.
 */
#include "bindings/login/LoginBindings.h"

#include "login/AccountManagerWindow.h"
#include "login/LoginData.h"
#include "login/LoginEffect.h"
#include "login/LoginWindow.h"
#include "login/SdkListPanel.h"
#include "login/ServerListWindow.h"
#include "lua/Binder.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRect.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBImage.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/NBToggle.h"

namespace Nimbus {

namespace {

// Covers the window, its effect component and the mediator together. A script that holds the
// mediator gets to the window through m_View, and from there to the widgets and the signal set.
void BindLoginWindow(Lua::Binder& lua) {
    // Field binds the data member itself, so a script's assignment lands directly in the window
    // object and runs no refresh code. loginUISignal is bound through a getter without a setter:
    // scripts can use the signal set but cannot put another in its place. No constructor is
    // registered for the window, unlike for its mediator below.
    lua.Class<LoginUI, BaseWindow>("LoginUI")
        .Field("m_serverBtn", &LoginUI::m_serverBtn)
        .Field("m_serverNameLbl", &LoginUI::m_serverNameLbl)
        .Field("m_accountBtn", &LoginUI::m_accountBtn)
        .Field("m_intoBtn", &LoginUI::m_intoBtn)
        .Field("m_rule", &LoginUI::m_rule)
        .Field("m_ruleBtn", &LoginUI::m_ruleBtn)
        .Field("m_verLbl", &LoginUI::m_verLbl)
        .Field("m_toggleBtn", &LoginUI::m_toggleBtn)
        .Field("m_serverShowName", &LoginUI::m_serverShowName)
        .Field("m_serverName", &LoginUI::m_serverName)
        .Field("m_accountName", &LoginUI::m_accountName)
        .Field("m_missionWord", &LoginUI::m_missionWord)
        .Field("m_loadEffect", &LoginUI::m_loadEffect)
        .Property("loginUISignal", &LoginUI::loginUISignal)
        .Method("OnActive", &LoginUI::OnActive)
        .Method("OnDeActive", &LoginUI::OnDeActive)
        .Method("UpdateBaseInfo", &LoginUI::UpdateBaseInfo)
        .Method("OnClickRuleToggle", &LoginUI::OnClickRuleToggle)
        .Method("AgreementChange", &LoginUI::AgreementChange)
        .Method("ChooseServer", &LoginUI::ChooseServer)
        .Method("AddEffect", &LoginUI::AddEffect)
        .Method("DelEffect", &LoginUI::DelEffect);
    // The second template argument names the base class, here Component, whose own script members
    // (Entity, Enabled, GetComponent and so on) are registered in BindObjects. That is why the
    // list holds just what LoginEffect adds.
    lua.Class<LoginEffect, Component>("LoginEffect")
        .Field("image", &LoginEffect::image)
        .Field("effect", &LoginEffect::effect)
        .Field("sendBugBtn", &LoginEffect::sendBugBtn)
        .Field("sendBugTex", &LoginEffect::sendBugTex)
        .Field("chatGMBtn", &LoginEffect::chatGMBtn)
        .Field("chatRedMsg", &LoginEffect::chatRedMsg)
        .Field("chatCountRed", &LoginEffect::chatCountRed)
        .Field("chatMsgNum", &LoginEffect::chatMsgNum)
        .Field("curLanguage", &LoginEffect::curLanguage)
        .Method("ResetImage", &LoginEffect::ResetImage)
        .Method("OnUnreadChat", &LoginEffect::OnUnreadChat);
    // The constructor takes no arguments, so a script that creates a mediator does not hand it a
    // window at that point. m_View is a field of its own and should be checked before it is used
    // on a fresh instance.
    lua.Class<LoginMediator, Mediator>("LoginMediator")
        .Constructor<>()
        .Field("m_View", &LoginMediator::m_View)
        .Field("m_isFirstOpen", &LoginMediator::m_isFirstOpen)
        .Method("OnLoginSdk", &LoginMediator::OnLoginSdk)
        .Method("OnChangeAccount", &LoginMediator::OnChangeAccount)
        .Method("IntoGame", &LoginMediator::IntoGame)
        .Method("ChooseServer", &LoginMediator::ChooseServer)
        .Method("UserInfoChange", &LoginMediator::UserInfoChange);
}

// Registers the toggle type, the toggles, the server rows and then the window that shows them. The
// rows form a small hierarchy with ServerItem at its root, while ServerToggleItem stands apart and
// has no base.
void BindServerList(Lua::Binder& lua) {
    // The script names are separate strings that match the enumerators letter for letter. Renaming
    // an enumerator in C++ therefore leaves the script name as it was, and both spellings have to
    // be kept in step by hand.
    lua.Enum<ServerToggleType>("ServerToggleType", {{"Mine", ServerToggleType::Mine},
                                                    {"Recommand", ServerToggleType::Recommand},
                                                    {"Common", ServerToggleType::Common}});
    // IsOn is the one property here with a setter, so a script can switch a toggle by assignment.
    // Index, Type, Start and End have getters alone and cannot be assigned from Lua.
    lua.Class<ServerToggleItem>("ServerToggleItem")
        .Property("Index", &ServerToggleItem::Index)
        .Property("Type", &ServerToggleItem::Type)
        .Property("Start", &ServerToggleItem::Start)
        .Property("End", &ServerToggleItem::End)
        .Property("IsOn", &ServerToggleItem::IsOn, &ServerToggleItem::SetIsOn)
        .Method("SetDeep", &ServerToggleItem::SetDeep)
        .Method("Destroy", &ServerToggleItem::Destroy);
    // Holds what both kinds of row share. Assigning Active goes through SetActive instead of
    // writing a member, so whatever that method does also happens for scripts.
    lua.Class<ServerItem>("ServerItem")
        .Property("Active", &ServerItem::Active, &ServerItem::SetActive)
        .Method("GetServerInfo", &ServerItem::GetServerInfo);
    // m_itemInfo is bound on each derived row and not on ServerItem, because each row class is
    // bound with its own member of that name. Code that must work for either row can rely on
    // GetServerInfo from the base.
    lua.Class<NormalServerItem, ServerItem>("NormalServerItem").Field("m_itemInfo", &NormalServerItem::m_itemInfo);
    lua.Class<MineServerItem, ServerItem>("MineServerItem").Field("m_itemInfo", &MineServerItem::m_itemInfo);
    // GetStateName is registered with Static, so scripts call it on the class without a window.
    // The other functions need an instance. m_curToggleIdx is a plain field: assigning it changes
    // the number and calls no method of the window.
    lua.Class<ServerListUI, BaseWindow>("ServerListUI")
        .Field("m_bgImage", &ServerListUI::m_bgImage)
        .Field("m_lastServerLbl", &ServerListUI::m_lastServerLbl)
        .Field("m_lastServerStatusLbl", &ServerListUI::m_lastServerStatusLbl)
        .Field("m_curToggleIdx", &ServerListUI::m_curToggleIdx)
        .Field("m_renderDeep", &ServerListUI::m_renderDeep)
        .Field("m_serverToggleList", &ServerListUI::m_serverToggleList)
        .Static("GetStateName", &ServerListUI::GetStateName)
        .Method("UpdateBaseInfo", &ServerListUI::UpdateBaseInfo)
        .Method("OnServerItemClick", &ServerListUI::OnServerItemClick)
        .Method("OnClickLastServerBtn", &ServerListUI::OnClickLastServerBtn);
    // Scripts get construction and the view from this mediator; its other C++ methods have no
    // binding of their own here.
    lua.Class<ServerListMediator, Mediator>("ServerListMediator")
        .Constructor<>()
        .Field("m_View", &ServerListMediator::m_View);
}

// The signal set, the window and the mediator are registered as three classes. The window hands
// out its signals through uisignals.
void BindAccountWindow(Lua::Binder& lua) {
    // Scripts may create a set of their own, since a constructor is bound, but changeMission has
    // no setter and stays the signal that the set was built with.
    lua.Class<AccountManagerUISignal, SignalSet>("AccountManagerUISignal")
        .Constructor<>()
        .Property("changeMission", &AccountManagerUISignal::changeMission);
    // The text inputs and buttons are exposed as widget members, so scripts read what was typed
    // through the widgets themselves. m_accountName and m_missionWord are separate members beside
    // them, and binding does nothing to keep the two in step.
    lua.Class<AccountManagerUI, BaseWindow>("AccountManagerUI")
        .Field("m_title", &AccountManagerUI::m_title)
        .Field("m_serverBtn", &AccountManagerUI::m_serverBtn)
        .Field("m_serverNameLbl", &AccountManagerUI::m_serverNameLbl)
        .Field("m_closeBtn", &AccountManagerUI::m_closeBtn)
        .Field("m_enterBtn", &AccountManagerUI::m_enterBtn)
        .Field("m_accountInput", &AccountManagerUI::m_accountInput)
        .Field("m_missionInput", &AccountManagerUI::m_missionInput)
        .Field("m_registerBtn", &AccountManagerUI::m_registerBtn)
        .Field("m_missionWordBtn", &AccountManagerUI::m_missionWordBtn)
        .Field("m_chAccountInput", &AccountManagerUI::m_chAccountInput)
        .Field("m_chMissionInput", &AccountManagerUI::m_chMissionInput)
        .Field("m_chNewMissionInput", &AccountManagerUI::m_chNewMissionInput)
        .Field("m_changeMissionCloseBtn", &AccountManagerUI::m_changeMissionCloseBtn)
        .Field("m_changeMissionSureBtn", &AccountManagerUI::m_changeMissionSureBtn)
        .Field("sdkPanel", &AccountManagerUI::sdkPanel)
        .Field("sdkListUI", &AccountManagerUI::sdkListUI)
        .Field("m_serverShowName", &AccountManagerUI::m_serverShowName)
        .Field("m_serverName", &AccountManagerUI::m_serverName)
        .Field("m_accountName", &AccountManagerUI::m_accountName)
        .Field("m_missionWord", &AccountManagerUI::m_missionWord)
        .Property("uisignals", &AccountManagerUI::uisignals)
        .Method("UpdateBaseInfo", &AccountManagerUI::UpdateBaseInfo)
        .Method("RefreshAccountUI", &AccountManagerUI::RefreshAccountUI)
        .Method("ChooseServer", &AccountManagerUI::ChooseServer)
        .Method("ClosePage", &AccountManagerUI::ClosePage)
        .Method("EnterGame", &AccountManagerUI::EnterGame)
        .Method("RegisterAccount", &AccountManagerUI::RegisterAccount)
        .Method("SetlocalServer", &AccountManagerUI::SetlocalServer);
    // ChangeMission is bound as a static function: it receives no mediator, so whatever it needs
    // must come from its arguments or from shared state.
    lua.Class<AccountManagerMediator, Mediator>("AccountManagerMediator")
        .Constructor<>()
        .Field("m_View", &AccountManagerMediator::m_View)
        .Static("ChangeMission", &AccountManagerMediator::ChangeMission);
}

// Registers the signal set before the panel that exposes it as _SDKListUISignals.
void BindServerChooser(Lua::Binder& lua) {
    // Both signals are reached through getters, so a script can work with them but cannot replace
    // them.
    lua.Class<SDKListUISignals, SignalSet>("SDKListUISignals")
        .Constructor<>()
        .Property("SetlocalServer", &SDKListUISignals::SetlocalServer)
        .Property("RevertInputs", &SDKListUISignals::RevertInputs);
    // _SDKListUISignals is bound read-only, which keeps scripts from swapping the set. The
    // remaining members are writable. Assigning bPanelShow stores a flag and nothing more, whereas
    // SetPanelShow runs the panel's own code, so the two are not interchangeable.
    lua.Class<SDKListUI, NBComponent>("SDKListUI")
        .Field("ctrlButton", &SDKListUI::ctrlButton)
        .Field("root", &SDKListUI::root)
        .Field("inPos", &SDKListUI::inPos)
        .Field("outPos", &SDKListUI::outPos)
        .Field("serverGrid", &SDKListUI::serverGrid)
        .Field("serverItem", &SDKListUI::serverItem)
        .Field("curSelectText", &SDKListUI::curSelectText)
        .Field("m_MWButton", &SDKListUI::m_MWButton)
        .Field("bPanelShow", &SDKListUI::bPanelShow)
        .Field("moveTweener", &SDKListUI::moveTweener)
        .Field("sdkList", &SDKListUI::sdkList)
        .ReadOnly("_SDKListUISignals", &SDKListUI::_SDKListUISignals)
        .Method("CtrlBtnClick", &SDKListUI::CtrlBtnClick)
        .Method("SetPanelShow", &SDKListUI::SetPanelShow)
        .Method("OnMWButtonClick", &SDKListUI::OnMWButtonClick)
        .Method("CreateSDKListView", &SDKListUI::CreateSDKListView)
        .Method("SetSDKListItem", &SDKListUI::SetSDKListItem)
        .Method("ToggleChangeParam", &SDKListUI::ToggleChangeParam);
}

} // namespace

// The four helpers have internal linkage, so this is the single way in from other code. The base
// classes they name, such as BaseWindow, Mediator and SignalSet, are not registered by any of
// them.
void BindLoginWindows(Lua::Binder& lua) {
    BindLoginWindow(lua);
    BindServerList(lua);
    BindAccountWindow(lua);
    BindServerChooser(lua);
}

} // namespace Nimbus
