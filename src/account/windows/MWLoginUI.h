#pragma once

#include "account/MWWebResponse.h"
#include "account/windows/MWCentreScreens.h"
#include "framework/signals/SignalSet.h"
#include "ui/framework/windows/BaseWindow.h"

namespace Nimbus {

class MWLoginData;
class MWWaiter;
class NBButton;
class NBInputField;
class NBText;
class NBToggle;

/// The login window's signals. The two toggle signals carry the toggle's new state.
class MWLoginSignal final : public SignalSet {
public:
    Signal<>& OnLoginClick() { return getSignal("OnLoginClick"); }
    Signal<>& OnReturnClick() { return getSignal("OnReturnClick"); }
    Signal<>& OnCloseClick() { return getSignal("OnCloseClick"); }
    Signal<>& OnSendCodeClick() { return getSignal("OnSendCodeClick"); }
    Signal<>& OnMailSendCodeClick() { return getSignal("OnMailSendCodeClick"); }
    Signal<bool>& OnPhoneClick() { return getSignal<bool>("OnPhoneClick"); }
    Signal<bool>& OnVerCodeClick() { return getSignal<bool>("OnVerCodeClick"); }
};

/// Logs a registered phone number or e-mail address in, with its password or with a code sent to it. Each frame
/// while it is shown, the code button of the chosen login type counts its cooldown down.
class MWLoginUI final : public BaseWindow {
public:
    static constexpr char DisplayName[] = "MWLoginUI";
    static void Describe(Fields& fields);

    const std::shared_ptr<MWLoginSignal>& loginSignal() const { return m_signals; }

    Ref<NBButton> m_LoginBtn;
    Ref<NBButton> m_RetrunBtn;
    Ref<NBButton> m_CloseBtn;
    Ref<NBButton> m_GetPhoneCodeBtn;
    Ref<NBButton> m_GetMailCodeBtn;
    Ref<NBToggle> m_PasswordToggle;
    Ref<NBToggle> m_VerCodeToggle;
    Ref<NBText> m_PhoneNum;
    Ref<NBInputField> m_PhonePassword;
    Ref<NBInputField> m_PhoneVerCode;
    Ref<NBInputField> m_MailPassword;
    Ref<NBInputField> m_MailVerCode;
    Ref<Entity> phonePWNode;
    Ref<Entity> phoneVerNode;
    Ref<Entity> mailPWNode;
    Ref<Entity> mailVerNode;
    Ref<NBText> m_PhoneCodeNum;
    Ref<NBText> m_MailCodeNum;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    std::shared_ptr<MWLoginSignal> m_signals = std::make_shared<MWLoginSignal>();
};

/// Lays the login window out for the chosen login type and mode, asks for codes and sends the login.
class MWLoginMediator final : public MWScreenMediator<MWLoginUI> {
public:
    static constexpr std::uint32_t PhoneAccountText = 180029;
    static constexpr std::uint32_t MailAccountText = 180030;
    static constexpr std::uint32_t PhoneCodeSentText = 180035;
    static constexpr std::uint32_t MailCodeSentText = 180036;

    void OnRegister() override;

    void OnLoginClick();
    void OnSendCodeClick();
    void OnMailSendCodeClick();
    void OnPhoneToggleClick(bool isOn);
    void OnVerCodeToggleClick(bool isOn);
    void OnReturnClick();
    void OnCloseClick();
    /// Shows the input group of the login type and mode, and the account.
    void UpdateLayout();
    void Login_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);

private:
    /// Starts the cooldown and sends the code request through `send`; a refusal frees the cooldown again.
    template <class Reply, class Send>
    static void SendCode(MWWaiter MWLoginData::* waiter, std::uint32_t sentText, Send send);
};

} // namespace Nimbus
