#pragma once

#include "account/windows/MWCentreScreens.h"
#include "framework/signals/SignalSet.h"
#include "ui/framework/windows/BaseWindow.h"

#include <optional>

namespace Nimbus {

class MWLoginInfo;
class MWWebResponse;
class NBButton;
class NBScrollRect;
class NBText;

/// The change-account window's signals, made with the window.
class ChangeAccSignal final : public SignalSet {
public:
    Signal<>& onLoginClick() { return getSignal("onLoginClick"); }
    Signal<>& onChangeUserClick() { return getSignal("onChangeUserClick"); }
    Signal<>& onDropDownClick() { return getSignal("onDropDownClick"); }
};

/// Lists the accounts of the login history in a drop-down, for logging one in again or deleting it. Each item and the
/// selection keep the entry's history key, whatever name they show, so two entries that show alike never mix.
class MWChangeAccUI final : public BaseWindow {
public:
    static constexpr char DisplayName[] = "MWChangeAccUI";

    static void Describe(Fields& fields);
    /// The visitor name for a visitor record, else its account.
    static std::string DisplayNameOf(const MWLoginInfo& record);

    /// Every opening builds the list afresh and sets the login button.
    void SetData(Value value) override;
    /// One item per history entry, in history order; a selection that is no longer in the history becomes the last
    /// entry.
    void BuildList();
    void ToggleList();
    /// The history key of the selected entry.
    const std::optional<std::string>& SelectedAccount() const { return m_selectedAccount; }
    void Select(const std::string& account);
    /// Removes the entry from the history and its file; an emptied history leads to the login-type window.
    void Delete(const std::string& account);

    Ref<NBButton> m_LoginBtn;
    Ref<NBButton> m_ChangeUserBtn;
    Ref<NBButton> m_DropDownBtn;
    Ref<NBText> m_UserName;
    Ref<NBScrollRect> m_UserList;
    Ref<Entity> m_Grid;
    Ref<NBButton> m_UserItem;
    const std::shared_ptr<ChangeAccSignal> changeAccSignal = std::make_shared<ChangeAccSignal>();

protected:
    void onStart() override;

private:
    void ShowSelection();
    void AddItem(const MWLoginInfo& record);

    std::optional<std::string> m_selectedAccount;
};

/// Logs the selected account in again, by its kind: a visitor or password login asks the account service, a stored
/// code token logs in on the spot, and a Facebook account asks the SDK.
class MWChangeAccMediator final : public MWScreenMediator<MWChangeAccUI> {
public:
    /// Adds the handlers and hides the list.
    void OnRegister() override;

    void OnLoginClick();
    void OnChangeUserClick();
    void OnDropDownClick();

    static void LoginVisitor_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);
    static void LoginUser_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);

private:
    static void Login(const MWLoginInfo& entry);
    /// Both replies; only a visitor's reports a registration.
    static void OnReply(const std::string& error, const std::shared_ptr<MWWebResponse>& reply, bool reportsNew);
    static void Entered();
};

} // namespace Nimbus
