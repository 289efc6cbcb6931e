#pragma once

#include "account/windows/MWCentreScreens.h"
#include "framework/signals/SignalSet.h"
#include "ui/framework/windows/BaseWindow.h"

namespace Nimbus {

class MWWebResponse;
class NBButton;
class NBInputField;

/// The bind window's signals, made with the window.
class MWBindSignal final : public SignalSet {
public:
    Signal<>& onBindClick() { return getSignal("onBindClick"); }
    Signal<>& onMailRegisterClick() { return getSignal("onMailRegisterClick"); }
    Signal<>& onCloseClick() { return getSignal("onCloseClick"); }
};

/// Turns the visitor account into an e-mail account: an address and a password, or the way to register a new
/// e-mail account instead. The password never shows as typed.
class MWBindUI final : public BaseWindow {
public:
    static constexpr char DisplayName[] = "MWBindUI";

    static void Describe(Fields& fields);

    Ref<NBInputField> m_eMailInput;
    Ref<NBInputField> m_PWInput;
    Ref<NBButton> m_BindBtn;
    Ref<NBButton> m_MailRegisterBtn;
    Ref<NBButton> m_CloseBtn;
    const std::shared_ptr<MWBindSignal> bindSignal = std::make_shared<MWBindSignal>();

protected:
    void onStart() override;
};

/// Checks that the address has no account yet, then binds it to the current visitor account. The server checks the
/// input.
class MWBindMediator final : public MWScreenMediator<MWBindUI> {
public:
    /// Adds the handlers and empties both fields.
    void OnRegister() override;

    void OnBindClick();
    void OnMailRegister();
    void OnCloseClick();

    /// The binding of the address and password typed when the check was asked for.
    static void IsMailRegWebCall(const std::string& email, const std::string& password, const std::string& error,
                                 const std::shared_ptr<MWWebResponse>& reply);
    static void MailBindWebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);

    /// "This address has an account already" and "bound".
    static constexpr std::uint32_t RegisteredTextId = 180023;
    static constexpr std::uint32_t BoundTextId = 180024;
};

} // namespace Nimbus
