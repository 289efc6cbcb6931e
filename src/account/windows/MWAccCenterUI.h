#pragma once

#include "account/windows/MWCentreScreens.h"
#include "framework/signals/SignalSet.h"
#include "ui/framework/windows/BaseWindow.h"

namespace Nimbus {

class MWWebResponse;
class NBButton;
class NBInputField;
class NBText;

/// The account centre's signals, made with the window.
class MWAccCenterSignal final : public SignalSet {
public:
    Signal<>& OnReturnClick() { return getSignal("OnReturnClick"); }
    Signal<>& OnSetPwClick() { return getSignal("OnSetPwClick"); }
    Signal<>& OnChangeClick() { return getSignal("OnChangeClick"); }
    Signal<>& OnBindingClick() { return getSignal("OnBindingClick"); }
    Signal<>& OnExitClick() { return getSignal("OnExitClick"); }
    Signal<>& OnShowPWClick() { return getSignal("OnShowPWClick"); }
    Signal<>& OnNextClick() { return getSignal("OnNextClick"); }
    Signal<>& OnCloseClick() { return getSignal("OnCloseClick"); }
};

/// Shows the current account, with the visitor's or the user's group by its kind, and a panel that sets a new
/// password. It is opened only while a user is logged in.
class MWAccCenterUI final : public BaseWindow {
public:
    static constexpr char DisplayName[] = "MWAccCenterUI";
    /// The titles of a visitor, a phone and an e-mail account.
    static constexpr char VisitorTitle[] = "{180001}";
    static constexpr char PhoneTitle[] = "{180002}";
    static constexpr char MailTitle[] = "{180003}";

    static void Describe(Fields& fields);

    /// Every opening lays the window out again.
    void SetData(Value value) override;
    /// Hides the three groups and masks the password, then shows the group of the current record's kind.
    void Layout();

    Ref<Entity> m_Visitors;
    Ref<Entity> m_User;
    Ref<Entity> m_PWSet;
    Ref<NBButton> m_ReturnBtn;
    Ref<NBButton> m_SetPwBtn;
    Ref<NBButton> m_ChangeUserBtn;
    Ref<NBButton> m_BindingBtn;
    Ref<NBButton> m_ExitBtn;
    Ref<NBButton> m_PWShowBtn;
    Ref<NBButton> m_NextBtn;
    Ref<NBButton> m_CloseBtn;
    Ref<NBText> m_Title;
    Ref<NBText> m_AccountText;
    Ref<NBText> m_ShowText;
    Ref<NBInputField> m_PWInput;
    const std::shared_ptr<MWAccCenterSignal> accCenterSignal = std::make_shared<MWAccCenterSignal>();

protected:
    void onStart() override;
};

/// Sets the password, binds a visitor, changes account and logs out.
class MWAccCenterMediator final : public MWScreenMediator<MWAccCenterUI> {
public:
    /// The show button's labels while the password shows and while it is masked, and the tip of a password set.
    static constexpr char HideLabel[] = "{180013}";
    static constexpr char ShowLabel[] = "{180012}";
    static constexpr std::uint32_t PasswordSetTextId = 180015;

    void OnRegister() override;

    void OnSetPwClick();
    void OnCloseClick();
    void OnPWShowClick();
    /// Sends the new password as typed; only the server checks it.
    void OnNextClick();
    void OnReturnClick();
    void OnBindingClick();
    void OnExitClick();
    void OnChangeClick();

    void SetPw_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);
};

} // namespace Nimbus
