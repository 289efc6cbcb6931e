#pragma once

#include "account/windows/MWCentreScreens.h"
#include "framework/signals/SignalSet.h"
#include "ui/framework/windows/BaseWindow.h"

namespace Nimbus {

class NBButton;
class NBImage;
class NBText;

/// The welcome window's signals, made with the window; "InitUI" carries whether the greeting shows.
class MWWelcomeUISignals final : public SignalSet {
public:
    Signal<>& UserClick() { return getSignal("UserClick"); }
    Signal<bool>& InitUI() { return getSignal<bool>("InitUI"); }
};

/// Greets the user after a login, with a greeting that fades out, and stays open under the other account windows
/// until the front closes it. Its user button leads to the account centre or to the login choices. Its data, on every
/// opening, says whether the greeting shows; none means it does.
class MWWelcomeUI final : public BaseWindow {
public:
    static constexpr char DisplayName[] = "MWWelcomeUI";

    static void Describe(Fields& fields);

    void SetData(Value value) override;

    Ref<NBText> tipText;
    Ref<NBImage> loginBg1;
    Ref<NBImage> loginBg2;
    Ref<Entity> UserGo;
    Ref<NBButton> userBtn;
    const std::shared_ptr<MWWelcomeUISignals> welcomeUISignal = std::make_shared<MWWelcomeUISignals>();

protected:
    void onStart() override;
};

/// Shows the greeting with the current account, and leads the user button on by who is logged in.
class MWWelcomeMediator final : public MWScreenMediator<MWWelcomeUI> {
public:
    /// The greeting's suffix and the visitor's name, as string-table ids.
    static constexpr char WelcomeText[] = "{180045}";
    static constexpr char VisitorText[] = "{180046}";
    static constexpr float FadeSeconds = 4.5f;

    void OnRegister() override;

    void UserClick();
    void InitTip(bool show);
    /// While the window is open and shown, the user button follows the account manager's switch.
    void ShowAccMgr(bool show);
};

} // namespace Nimbus
