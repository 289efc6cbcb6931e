#pragma once

#include "account/windows/MWCentreScreens.h"
#include "framework/signals/SignalSet.h"
#include "ui/framework/windows/BaseWindow.h"

#include <string>
#include <vector>

namespace Nimbus {

class MWWebResponse;
class NBButton;
class NBInputField;

/// The account-entry window's signals, made with the window.
class MWAccountEnterSignals final : public SignalSet {
public:
    Signal<>& onPhoneNextClick() { return getSignal("onPhoneNextClick"); }
    Signal<>& onMailNextClick() { return getSignal("onMailNextClick"); }
    Signal<>& onCloseClick() { return getSignal("onCloseClick"); }
    Signal<>& onReturnClick() { return getSignal("onReturnClick"); }
};

/// Where the player types a phone number or an e-mail address, shown by the chosen login type; the next button is
/// usable only for a well-formed entry, and a typed mail name is offered the completion domains.
class MWAccountEnterUI final : public BaseWindow {
public:
    static constexpr char DisplayName[] = "MWAccountEnterUI";
    /// The public mail domains that a typed name is offered.
    static constexpr const char* DefaultMailTypes[] = {"@gmail.com", "@outlook.com"};

    MWAccountEnterUI();
    static void Describe(Fields& fields);

    /// Every opening shows the group of the chosen login type; the data itself is not read.
    void SetData(Value value) override;

    Ref<NBButton> m_phoneNextBtn;
    Ref<NBButton> m_eMailNextBtn;
    Ref<NBButton> m_closeBtn;
    Ref<NBButton> m_returnBtn;
    Ref<NBInputField> m_phoneInput;
    Ref<NBInputField> m_eMailInput;
    Ref<Entity> phone;
    Ref<Entity> mail;
    Ref<Entity> m_Grid;
    Ref<NBButton> m_eMailItem;
    std::vector<std::string> m_autoMailType;
    const std::shared_ptr<MWAccountEnterSignals> accountEnterSignals = std::make_shared<MWAccountEnterSignals>();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void BuildCompletions();
};

/// Asks the account service whether the entered account is registered, and goes on to the login or the registration
/// window by the answer.
class MWAccountEnterMediator final : public MWScreenMediator<MWAccountEnterUI> {
public:
    void OnRegister() override;

    void OnPhoneNextClick();
    void OnMailNextClick();
    void OnReturnClick();
    void OnCloseClick() { OnReturnClick(); }

    /// The answers of both checks, handled alike.
    static void PhoneNext_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);
    static void IsMailRegWebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);
};

} // namespace Nimbus
