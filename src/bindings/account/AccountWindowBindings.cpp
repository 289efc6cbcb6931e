#include "account/MartenPlatformFacade.h"
#include "account/windows/MWLoginTypeUI.h"
#include "account/windows/MWLoginUI.h"
#include "account/windows/MWRegisterUI.h"
#include "bindings/account/AccountBindings.h"
#include "lua/Binder.h"
#include "platform/core/Entity.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/NBToggle.h"

namespace Nimbus {

namespace {

void BindLoginType(Lua::Binder& lua) {
    using Signals = MWLoginTypeSignal;
    lua.Class<Signals, SignalSet>("MWLoginTypeSignal")
        .Constructor<>()
        .Property("onRapidClick", &Signals::onRapidClick)
        .Property("onPhoneClick", &Signals::onPhoneClick)
        .Property("onMailClick", &Signals::onMailClick)
        .Property("onFacebookClick", &Signals::onFacebookClick)
        .Property("onReturnClick", &Signals::onReturnClick)
        .Property("onCloseClick", &Signals::onCloseClick);
    lua.Class<MWLoginTypeUI, BaseWindow>("MWLoginTypeUI")
        .Field("m_RapidBtn", &MWLoginTypeUI::m_RapidBtn)
        .Field("m_PhoneBtn", &MWLoginTypeUI::m_PhoneBtn)
        .Field("m_MailBtn", &MWLoginTypeUI::m_MailBtn)
        .Field("m_FacebookBtn", &MWLoginTypeUI::m_FacebookBtn)
        .Field("m_ReturnBtn", &MWLoginTypeUI::m_ReturnBtn)
        .Field("m_CloseBtn", &MWLoginTypeUI::m_CloseBtn)
        .Property("loginTypeSignal", &MWLoginTypeUI::loginTypeSignal);
    lua.Class<MWLoginTypeMediator, Mediator>("MWLoginTypeMediator")
        .Constructor<>()
        .Field("m_View", &MWLoginTypeMediator::m_View)
        .Method("OnRapidClick", &MWLoginTypeMediator::OnRapidClick)
        .Method("OnPhoneClick", &MWLoginTypeMediator::OnPhoneClick)
        .Method("OnMailClick", &MWLoginTypeMediator::OnMailClick)
        .Method("OnFacebookClick", &MWLoginTypeMediator::OnFacebookClick)
        .Method("OnReturnClick", &MWLoginTypeMediator::OnReturnClick)
        .Method("OnCloseClick", &MWLoginTypeMediator::OnCloseClick);
}

void BindLogin(Lua::Binder& lua) {
    using Signals = MWLoginSignal;
    lua.Class<Signals, SignalSet>("MWLoginSignal")
        .Constructor<>()
        .Property("OnLoginClick", &Signals::OnLoginClick)
        .Property("OnReturnClick", &Signals::OnReturnClick)
        .Property("OnCloseClick", &Signals::OnCloseClick)
        .Property("OnSendCodeClick", &Signals::OnSendCodeClick)
        .Property("OnMailSendCodeClick", &Signals::OnMailSendCodeClick)
        .Property("OnPhoneClick", &Signals::OnPhoneClick)
        .Property("OnVerCodeClick", &Signals::OnVerCodeClick);
    lua.Class<MWLoginUI, BaseWindow>("MWLoginUI")
        .Field("m_LoginBtn", &MWLoginUI::m_LoginBtn)
        .Field("m_RetrunBtn", &MWLoginUI::m_RetrunBtn)
        .Field("m_CloseBtn", &MWLoginUI::m_CloseBtn)
        .Field("m_GetPhoneCodeBtn", &MWLoginUI::m_GetPhoneCodeBtn)
        .Field("m_GetMailCodeBtn", &MWLoginUI::m_GetMailCodeBtn)
        .Field("m_PasswordToggle", &MWLoginUI::m_PasswordToggle)
        .Field("m_VerCodeToggle", &MWLoginUI::m_VerCodeToggle)
        .Field("m_PhoneNum", &MWLoginUI::m_PhoneNum)
        .Field("m_PhonePassword", &MWLoginUI::m_PhonePassword)
        .Field("m_PhoneVerCode", &MWLoginUI::m_PhoneVerCode)
        .Field("m_MailPassword", &MWLoginUI::m_MailPassword)
        .Field("m_MailVerCode", &MWLoginUI::m_MailVerCode)
        .Field("phonePWNode", &MWLoginUI::phonePWNode)
        .Field("phoneVerNode", &MWLoginUI::phoneVerNode)
        .Field("mailPWNode", &MWLoginUI::mailPWNode)
        .Field("mailVerNode", &MWLoginUI::mailVerNode)
        .Field("m_PhoneCodeNum", &MWLoginUI::m_PhoneCodeNum)
        .Field("m_MailCodeNum", &MWLoginUI::m_MailCodeNum)
        .Property("loginSignal", &MWLoginUI::loginSignal);
    lua.Class<MWLoginMediator, Mediator>("MWLoginMediator")
        .Constructor<>()
        .Field("m_View", &MWLoginMediator::m_View)
        .Method("OnLoginClick", &MWLoginMediator::OnLoginClick)
        .Method("OnSendCodeClick", &MWLoginMediator::OnSendCodeClick)
        .Method("OnMailSendCodeClick", &MWLoginMediator::OnMailSendCodeClick)
        .Method("OnPhoneToggleClick", &MWLoginMediator::OnPhoneToggleClick)
        .Method("OnVerCodeToggleClick", &MWLoginMediator::OnVerCodeToggleClick)
        .Method("OnReturnClick", &MWLoginMediator::OnReturnClick)
        .Method("OnCloseClick", &MWLoginMediator::OnCloseClick)
        .Method("UpdateLayout", &MWLoginMediator::UpdateLayout);
}

void BindRegister(Lua::Binder& lua) {
    using Signals = MWRegisterSignal;
    lua.Class<Signals, SignalSet>("MWRegisterSignal")
        .Constructor<>()
        .Property("onAgreeClick", &Signals::onAgreeClick)
        .Property("onCloseClick", &Signals::onCloseClick)
        .Property("onReturnClick", &Signals::onReturnClick)
        .Property("onLoginClick", &Signals::onLoginClick)
        .Property("onVerCodeClick", &Signals::onVerCodeClick)
        .Property("onVerMailClick", &Signals::onVerMailClick)
        .Property("onProtocolClick", &Signals::onProtocolClick);
    lua.Class<MWRegisterUI, BaseWindow>("MWRegisterUI")
        .Field("m_VerNumText", &MWRegisterUI::m_VerNumText)
        .Field("m_VerCodeBtnText", &MWRegisterUI::m_VerCodeBtnText)
        .Field("m_VerMailBtnText", &MWRegisterUI::m_VerMailBtnText)
        .Field("m_CloseBtn", &MWRegisterUI::m_CloseBtn)
        .Field("m_ReturnBtn", &MWRegisterUI::m_ReturnBtn)
        .Field("m_VerCodeBtn", &MWRegisterUI::m_VerCodeBtn)
        .Field("m_VerMailBtn", &MWRegisterUI::m_VerMailBtn)
        .Field("m_LoginBtn", &MWRegisterUI::m_LoginBtn)
        .Field("m_ProtocolBtn", &MWRegisterUI::m_ProtocolBtn)
        .Field("m_VerCodeInput", &MWRegisterUI::m_VerCodeInput)
        .Field("m_VerMailInput", &MWRegisterUI::m_VerMailInput)
        .Field("phone", &MWRegisterUI::phone)
        .Field("mail", &MWRegisterUI::mail)
        .Field("m_AgreeToggle", &MWRegisterUI::m_AgreeToggle)
        .Property("registerSignal", &MWRegisterUI::registerSignal)
        .Method("OnViewInitialized", &MWRegisterUI::OnViewInitialized)
        .Method("OnLoginEnable", &MWRegisterUI::OnLoginEnable)
        .Method("CheckPhoneRegistState", &MWRegisterUI::CheckPhoneRegistState)
        .Method("CheckPhoneCodeReset", &MWRegisterUI::CheckPhoneCodeReset)
        .Method("CheckMailRegistState", &MWRegisterUI::CheckMailRegistState);
    lua.Class<MWRegisterMediator, Mediator>("MWRegisterMediator")
        .Constructor<>()
        .Field("m_View", &MWRegisterMediator::m_View)
        .Method("OnAgreeClick", &MWRegisterMediator::OnAgreeClick)
        .Method("OnPhoneSendCode", &MWRegisterMediator::OnPhoneSendCode)
        .Method("OnMailSendCode", &MWRegisterMediator::OnMailSendCode)
        .Method("OnLoginClick", &MWRegisterMediator::OnLoginClick)
        .Method("OnReturnClick", &MWRegisterMediator::OnReturnClick)
        .Method("OnCloseClick", &MWRegisterMediator::OnCloseClick);
}

} // namespace

void BindAccountWindows(Lua::Binder& lua) {
    BindLoginType(lua);
    BindLogin(lua);
    BindRegister(lua);
    lua.Class<MartenPlatformFacade, NBFacade>("MartenPlatformFacade");
}

} // namespace Nimbus
