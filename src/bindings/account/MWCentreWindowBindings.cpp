#include "account/MartenPlatformFacade.h"
#include "account/windows/MWAccCenterUI.h"
#include "account/windows/MWAccountEnterUI.h"
#include "account/windows/MWBindUI.h"
#include "account/windows/MWChangeAccUI.h"
#include "account/windows/MWWelcomeUI.h"
#include "bindings/account/AccountBindings.h"
#include "lua/Binder.h"
#include "platform/core/Entity.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBImage.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/lists/NBScrollRect.h"

namespace Nimbus {

namespace {

void BindEntryAndBind(Lua::Binder& lua) {
    lua.Class<MWAccountEnterSignals, SignalSet>("MWAccountEnterSignals")
        .Constructor<>()
        .Property("onPhoneNextClick", &MWAccountEnterSignals::onPhoneNextClick)
        .Property("onMailNextClick", &MWAccountEnterSignals::onMailNextClick)
        .Property("onCloseClick", &MWAccountEnterSignals::onCloseClick)
        .Property("onReturnClick", &MWAccountEnterSignals::onReturnClick);
    lua.Class<MWAccountEnterUI, BaseWindow>("MWAccountEnterUI")
        .Field("m_phoneNextBtn", &MWAccountEnterUI::m_phoneNextBtn)
        .Field("m_eMailNextBtn", &MWAccountEnterUI::m_eMailNextBtn)
        .Field("m_closeBtn", &MWAccountEnterUI::m_closeBtn)
        .Field("m_returnBtn", &MWAccountEnterUI::m_returnBtn)
        .Field("m_phoneInput", &MWAccountEnterUI::m_phoneInput)
        .Field("m_eMailInput", &MWAccountEnterUI::m_eMailInput)
        .Field("phone", &MWAccountEnterUI::phone)
        .Field("mail", &MWAccountEnterUI::mail)
        .Field("m_Grid", &MWAccountEnterUI::m_Grid)
        .Field("m_eMailItem", &MWAccountEnterUI::m_eMailItem)
        .ReadOnly("m_autoMailType", &MWAccountEnterUI::m_autoMailType)
        .ReadOnly("accountEnterSignals", &MWAccountEnterUI::accountEnterSignals);
    lua.Class<MWAccountEnterMediator, Mediator>("MWAccountEnterMediator")
        .Constructor<>()
        .Field("m_View", &MWAccountEnterMediator::m_View)
        .Method("OnPhoneNextClick", &MWAccountEnterMediator::OnPhoneNextClick)
        .Method("OnMailNextClick", &MWAccountEnterMediator::OnMailNextClick)
        .Method("OnReturnClick", &MWAccountEnterMediator::OnReturnClick)
        .Method("OnCloseClick", &MWAccountEnterMediator::OnCloseClick);
    lua.Class<MWBindSignal, SignalSet>("MWBindSignal")
        .Constructor<>()
        .Property("onBindClick", &MWBindSignal::onBindClick)
        .Property("onMailRegisterClick", &MWBindSignal::onMailRegisterClick)
        .Property("onCloseClick", &MWBindSignal::onCloseClick);
    lua.Class<MWBindUI, BaseWindow>("MWBindUI")
        .Field("m_eMailInput", &MWBindUI::m_eMailInput)
        .Field("m_PWInput", &MWBindUI::m_PWInput)
        .Field("m_BindBtn", &MWBindUI::m_BindBtn)
        .Field("m_MailRegisterBtn", &MWBindUI::m_MailRegisterBtn)
        .Field("m_CloseBtn", &MWBindUI::m_CloseBtn)
        .ReadOnly("bindSignal", &MWBindUI::bindSignal);
    lua.Class<MWBindMediator, Mediator>("MWBindMediator")
        .Constructor<>()
        .Field("m_View", &MWBindMediator::m_View)
        .Method("OnBindClick", &MWBindMediator::OnBindClick)
        .Method("OnMailRegister", &MWBindMediator::OnMailRegister)
        .Method("OnCloseClick", &MWBindMediator::OnCloseClick);
}

void BindWelcomeAndChange(Lua::Binder& lua) {
    lua.Class<MWWelcomeUISignals, SignalSet>("MWWelcomeUISignals")
        .Constructor<>()
        .Property("UserClick", &MWWelcomeUISignals::UserClick)
        .Property("InitUI", &MWWelcomeUISignals::InitUI);
    lua.Class<MWWelcomeUI, BaseWindow>("MWWelcomeUI")
        .Field("tipText", &MWWelcomeUI::tipText)
        .Field("loginBg1", &MWWelcomeUI::loginBg1)
        .Field("loginBg2", &MWWelcomeUI::loginBg2)
        .Field("UserGo", &MWWelcomeUI::UserGo)
        .Field("userBtn", &MWWelcomeUI::userBtn)
        .ReadOnly("welcomeUISignal", &MWWelcomeUI::welcomeUISignal);
    lua.Class<MWWelcomeMediator, Mediator>("MWWelcomeMediator")
        .Constructor<>()
        .Field("m_View", &MWWelcomeMediator::m_View)
        .Method("UserClick", &MWWelcomeMediator::UserClick)
        .Method("InitTip", &MWWelcomeMediator::InitTip)
        .Method("ShowAccMgr", &MWWelcomeMediator::ShowAccMgr);
    lua.Class<ChangeAccSignal, SignalSet>("ChangeAccSignal")
        .Constructor<>()
        .Property("onLoginClick", &ChangeAccSignal::onLoginClick)
        .Property("onChangeUserClick", &ChangeAccSignal::onChangeUserClick)
        .Property("onDropDownClick", &ChangeAccSignal::onDropDownClick);
    lua.Class<MWChangeAccUI, BaseWindow>("MWChangeAccUI")
        .Field("m_LoginBtn", &MWChangeAccUI::m_LoginBtn)
        .Field("m_ChangeUserBtn", &MWChangeAccUI::m_ChangeUserBtn)
        .Field("m_DropDownBtn", &MWChangeAccUI::m_DropDownBtn)
        .Field("m_UserName", &MWChangeAccUI::m_UserName)
        .Field("m_UserList", &MWChangeAccUI::m_UserList)
        .Field("m_Grid", &MWChangeAccUI::m_Grid)
        .Field("m_UserItem", &MWChangeAccUI::m_UserItem)
        .ReadOnly("changeAccSignal", &MWChangeAccUI::changeAccSignal)
        .Property("SelectedAccount", &MWChangeAccUI::SelectedAccount)
        .Method("BuildList", &MWChangeAccUI::BuildList)
        .Method("ToggleList", &MWChangeAccUI::ToggleList)
        .Method("Select", &MWChangeAccUI::Select)
        .Method("Delete", &MWChangeAccUI::Delete);
    lua.Class<MWChangeAccMediator, Mediator>("MWChangeAccMediator")
        .Constructor<>()
        .Field("m_View", &MWChangeAccMediator::m_View)
        .Method("OnLoginClick", &MWChangeAccMediator::OnLoginClick)
        .Method("OnChangeUserClick", &MWChangeAccMediator::OnChangeUserClick)
        .Method("OnDropDownClick", &MWChangeAccMediator::OnDropDownClick);
}

void BindAccountCentre(Lua::Binder& lua) {
    lua.Class<MWAccCenterSignal, SignalSet>("MWAccCenterSignal")
        .Constructor<>()
        .Property("OnReturnClick", &MWAccCenterSignal::OnReturnClick)
        .Property("OnSetPwClick", &MWAccCenterSignal::OnSetPwClick)
        .Property("OnChangeClick", &MWAccCenterSignal::OnChangeClick)
        .Property("OnBindingClick", &MWAccCenterSignal::OnBindingClick)
        .Property("OnExitClick", &MWAccCenterSignal::OnExitClick)
        .Property("OnShowPWClick", &MWAccCenterSignal::OnShowPWClick)
        .Property("OnNextClick", &MWAccCenterSignal::OnNextClick)
        .Property("OnCloseClick", &MWAccCenterSignal::OnCloseClick);
    lua.Class<MWAccCenterUI, BaseWindow>("MWAccCenterUI")
        .Field("m_Visitors", &MWAccCenterUI::m_Visitors)
        .Field("m_User", &MWAccCenterUI::m_User)
        .Field("m_PWSet", &MWAccCenterUI::m_PWSet)
        .Field("m_ReturnBtn", &MWAccCenterUI::m_ReturnBtn)
        .Field("m_SetPwBtn", &MWAccCenterUI::m_SetPwBtn)
        .Field("m_ChangeUserBtn", &MWAccCenterUI::m_ChangeUserBtn)
        .Field("m_BindingBtn", &MWAccCenterUI::m_BindingBtn)
        .Field("m_ExitBtn", &MWAccCenterUI::m_ExitBtn)
        .Field("m_PWShowBtn", &MWAccCenterUI::m_PWShowBtn)
        .Field("m_NextBtn", &MWAccCenterUI::m_NextBtn)
        .Field("m_CloseBtn", &MWAccCenterUI::m_CloseBtn)
        .Field("m_Title", &MWAccCenterUI::m_Title)
        .Field("m_AccountText", &MWAccCenterUI::m_AccountText)
        .Field("m_ShowText", &MWAccCenterUI::m_ShowText)
        .Field("m_PWInput", &MWAccCenterUI::m_PWInput)
        .ReadOnly("accCenterSignal", &MWAccCenterUI::accCenterSignal)
        .Method("Layout", &MWAccCenterUI::Layout);
    lua.Class<MWAccCenterMediator, Mediator>("MWAccCenterMediator")
        .Constructor<>()
        .Field("m_View", &MWAccCenterMediator::m_View)
        .Method("OnSetPwClick", &MWAccCenterMediator::OnSetPwClick)
        .Method("OnCloseClick", &MWAccCenterMediator::OnCloseClick)
        .Method("OnPWShowClick", &MWAccCenterMediator::OnPWShowClick)
        .Method("OnNextClick", &MWAccCenterMediator::OnNextClick)
        .Method("OnReturnClick", &MWAccCenterMediator::OnReturnClick)
        .Method("OnBindingClick", &MWAccCenterMediator::OnBindingClick)
        .Method("OnExitClick", &MWAccCenterMediator::OnExitClick)
        .Method("OnChangeClick", &MWAccCenterMediator::OnChangeClick);
    lua.Class<MartenPlatformFacade, NBFacade>("MartenPlatformFacade").Static("New", [] {
        return NBFacade::Create<MartenPlatformFacade>();
    });
}

} // namespace

void BindMartenPlatformCentreWindows(Lua::Binder& lua) {
    BindEntryAndBind(lua);
    BindWelcomeAndChange(lua);
    BindAccountCentre(lua);
}

} // namespace Nimbus
