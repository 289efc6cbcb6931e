#pragma once

#include "account/MWWebResponse.h"
#include "account/windows/MWCentreScreens.h"
#include "framework/signals/SignalSet.h"
#include "ui/framework/windows/BaseWindow.h"

namespace Nimbus {

class NBButton;
class NBInputField;
class NBText;
class NBToggle;

/// The registration window's signals. Nothing raises "onVerMailClick", and nobody hears "onProtocolClick".
class MWRegisterSignal final : public SignalSet {
public:
    Signal<>& onAgreeClick() { return getSignal("onAgreeClick"); }
    Signal<>& onCloseClick() { return getSignal("onCloseClick"); }
    Signal<>& onReturnClick() { return getSignal("onReturnClick"); }
    Signal<>& onLoginClick() { return getSignal("onLoginClick"); }
    Signal<>& onVerCodeClick() { return getSignal("onVerCodeClick"); }
    Signal<>& onVerMailClick() { return getSignal("onVerMailClick"); }
    Signal<>& onProtocolClick() { return getSignal("onProtocolClick"); }
};

/// Registers the phone number or e-mail address that the account-entry window found free: a phone by logging in
/// with an SMS code, an e-mail address with a password. Both need the agreement toggle on; each frame while it is
/// shown, the window decides whether its register button may be pressed.
class MWRegisterUI final : public BaseWindow {
public:
    static constexpr char DisplayName[] = "MWRegisterUI";
    static constexpr std::uint32_t PhoneAccountText = 180043;
    static constexpr std::uint32_t MailAccountText = 180044;

    static void Describe(Fields& fields);

    /// Lays the window out for the login type, whatever the data.
    void SetData(Value value) override;
    void OnViewInitialized();
    void OnLoginEnable(bool enable);
    void CheckPhoneRegistState();
    void CheckPhoneCodeReset();
    void CheckMailRegistState();
    const std::shared_ptr<MWRegisterSignal>& registerSignal() const { return m_signals; }

    Ref<NBText> m_VerNumText;
    Ref<NBText> m_VerCodeBtnText;
    Ref<NBText> m_VerMailBtnText;
    Ref<NBButton> m_CloseBtn;
    Ref<NBButton> m_ReturnBtn;
    Ref<NBButton> m_VerCodeBtn;
    Ref<NBButton> m_VerMailBtn;
    Ref<NBButton> m_LoginBtn;
    Ref<NBButton> m_ProtocolBtn;
    Ref<NBInputField> m_VerCodeInput;
    Ref<NBInputField> m_VerMailInput;
    Ref<Entity> phone;
    Ref<Entity> mail;
    Ref<NBToggle> m_AgreeToggle;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    bool IsAgreed() const;

    std::shared_ptr<MWRegisterSignal> m_signals = std::make_shared<MWRegisterSignal>();
};

/// Sends the registration and the login that follows it, and the SMS code.
class MWRegisterMediator final : public MWScreenMediator<MWRegisterUI> {
public:
    static constexpr std::uint32_t PhoneCodeSentText = 180035;
    static constexpr std::uint32_t MailCodeSentText = 180036;

    void OnRegister() override;

    void OnAgreeClick();
    void OnPhoneSendCode();
    /// No control raises it.
    void OnMailSendCode();
    void OnLoginClick();
    void OnReturnClick();
    void OnCloseClick();
    void PhoneCode_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);
    void MailCode_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);
    void WebCall_Regist(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);
    void Login_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);

private:
    void SendLogin(const MWUserLogin& request);
};

} // namespace Nimbus
