#pragma once

#include "config/ModuleSignals.h"
#include "framework/signals/SignalSet.h"

namespace Nimbus {

/// The login module's signals. They are the named signals of the module "LoginSignal", so whoever raises one by name
/// (the privacy window, the scripts) reaches the same listeners. Each carries its values as one list.
class LoginSignal final : public Trackable {
public:
    static constexpr char Module[] = "LoginSignal";
    using LoginSignalType = ModuleSignals::UntypedSignal;

    static LoginSignalType& Get(const std::string& name) { return ModuleSignals::instance().GetSignal(Module, name); }

    LoginSignalType& selectRoleSuccess() const { return Get("selectRoleSuccess"); }
    LoginSignalType& getServerList() const { return Get("getServerList"); }
    /// Five values for an account login, six for an SDK login (see `EnterGameCommand`).
    LoginSignalType& enterGamge() const { return Get("enterGame"); }
    LoginSignalType& gameConnected() const { return Get("gameConnected"); }
    LoginSignalType& loginEnd() const { return Get("loginEnd"); }
    LoginSignalType& loginCloseUI() const { return Get("closeLoginUI"); }
    LoginSignalType& userInfoChanged() const { return Get("userInfoChanged"); }
    /// One bool: accepted.
    LoginSignalType& agreementChanged() const { return Get("agreementChanged"); }
    LoginSignalType& changeAccountClearData() const { return Get("changeAccountClearData"); }
};

/// The login window's own signals, made with each login window.
class LoginUISignals final : public SignalSet {
public:
    /// Those of the login window that was made last, while it lives; the window names itself here.
    static std::shared_ptr<LoginUISignals> Current() { return s_current.lock(); }
    static void SetCurrent(const std::shared_ptr<LoginUISignals>& signals) { s_current = signals; }

    Signal<>& LoginSdk() { return getSignal("LoginSdk"); }
    Signal<>& ChangeAccount() { return getSignal("ChangeAccount"); }
    /// Account name, entry word.
    Signal<std::string, std::string>& ChooseServer() { return getSignal<std::string, std::string>("ChooseServer"); }
    /// Server name, server display name, account name, entry word.
    Signal<std::string, std::string, std::string, std::string>& IntoGame() {
        return getSignal<std::string, std::string, std::string, std::string>("IntoGame");
    }

private:
    static inline std::weak_ptr<LoginUISignals> s_current;
};

} // namespace Nimbus
