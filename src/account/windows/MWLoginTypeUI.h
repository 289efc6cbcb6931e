#pragma once

#include "account/MWWebResponse.h"
#include "account/windows/MWCentreScreens.h"
#include "framework/signals/SignalSet.h"
#include "ui/framework/windows/BaseWindow.h"

namespace Nimbus {

class NBButton;

/// The login-type window's signals, one for each of its buttons.
class MWLoginTypeSignal final : public SignalSet {
public:
    Signal<>& onRapidClick() { return getSignal("onRapidClick"); }
    Signal<>& onPhoneClick() { return getSignal("onPhoneClick"); }
    Signal<>& onMailClick() { return getSignal("onMailClick"); }
    Signal<>& onFacebookClick() { return getSignal("onFacebookClick"); }
    Signal<>& onReturnClick() { return getSignal("onReturnClick"); }
    Signal<>& onCloseClick() { return getSignal("onCloseClick"); }
};

/// Where the player picks how to log in on the account platform: as a visitor at one tap, by phone, by e-mail or
/// with Facebook. Its buttons only raise its signals; its mediator does the rest.
class MWLoginTypeUI final : public BaseWindow {
public:
    static constexpr char DisplayName[] = "MWLoginTypeUI";
    static void Describe(Fields& fields);

    const std::shared_ptr<MWLoginTypeSignal>& loginTypeSignal() const { return m_signals; }

    Ref<NBButton> m_RapidBtn;
    Ref<NBButton> m_PhoneBtn;
    Ref<NBButton> m_MailBtn;
    Ref<NBButton> m_FacebookBtn;
    Ref<NBButton> m_ReturnBtn;
    Ref<NBButton> m_CloseBtn;

protected:
    void onStart() override;

private:
    std::shared_ptr<MWLoginTypeSignal> m_signals = std::make_shared<MWLoginTypeSignal>();
};

/// Logs the device in as a visitor, or sends the player on to the account-entry window or the Facebook login.
class MWLoginTypeMediator final : public MWScreenMediator<MWLoginTypeUI> {
public:
    void OnRegister() override;

    void OnRapidClick();
    void OnPhoneClick();
    void OnMailClick();
    void OnFacebookClick();
    void OnReturnClick();
    void OnCloseClick();
    /// The visitor login's reply.
    void Login_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);

private:
    void ChooseType(MWLoginType type);
};

} // namespace Nimbus
