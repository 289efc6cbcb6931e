/*
 * Shows a greeting that fades out after a login and leads the user button on to another account
 * window. Each SetData turns the window's data into a bool and dispatches it through InitUI; the
 * mediator, which listens from OnRegister on, then sets the text and starts the fades. The account
 * manager's switch arrives separately, through a signal that belongs to no window, and shows or
 * hides the user button's node.
 */
#include "account/windows/MWWelcomeUI.h"

#include "account/MartenPlatform.h"
#include "account/MartenPlatformModel.h"
#include "account/windows/AccountWindows.h"
#include "framework/log/front/LogSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/tween/Tweens.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBImage.h"
#include "ui/framework/controls/NBText.h"

namespace Nimbus {

namespace {

/// True for no data, as the front opens the window with a bool or nothing.
bool ShowsGreeting(const Value& data) {
    if (data.GetKind() == Value::Kind::Bool) {
        return data.AsBool();
    }
    // Data of a wrong kind is reported but treated like none, so the greeting still shows.
    if (!data.IsNothing()) {
        LogSystem::Warn("The welcome window's data is no bool, so the greeting shows");
    }
    return true;
}

/// From full to none, whatever the alpha was; a fade still running on the graphic ends first.
void FadeOut(Graphic* graphic) {
    if (!graphic) {
        return;
    }
    // Two fades on one graphic would both write its alpha, and an older one would disturb the new
    // one that starts from 1.
    KillTweensOf(*graphic);
    const Ref<Graphic> target(graphic);
    Tweens::FromTo<float>(1, 0, MWWelcomeMediator::FadeSeconds, [target](float alpha) {
        // The graphic may be destroyed within the fade's 4.5 seconds, so each step tests the
        // reference before it writes. Only the alpha changes; the colour is read anew each time.
        if (target) {
            Color color = target->GetColor();
            color.a = alpha;
            target->SetColor(color);
        }
    })->SetTarget(graphic);
}

} // namespace

void MWWelcomeUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("tipText", &MWWelcomeUI::tipText);
    fields.Add("loginBg1", &MWWelcomeUI::loginBg1);
    fields.Add("loginBg2", &MWWelcomeUI::loginBg2);
    fields.Add("UserGo", &MWWelcomeUI::UserGo);
    fields.Add("userBtn", &MWWelcomeUI::userBtn);
}

void MWWelcomeUI::onStart() {
    BaseWindow::onStart();
    name = DisplayName;
    MWScreens::Raise(userBtn, MWScreens::Share(welcomeUISignal, &MWWelcomeUISignals::UserClick));
}

void MWWelcomeUI::SetData(Value value) {
    BaseWindow::SetData(std::move(value));
    // Goes by the stored data, so the base has to take the value first.
    welcomeUISignal->InitUI().Dispatch(ShowsGreeting(data()));
}

void MWWelcomeMediator::OnRegister() {
    MWWelcomeUI* window = Attach();
    if (!window) {
        return;
    }
    Listen(window->welcomeUISignal->UserClick(), [this] { UserClick(); });
    Listen(window->welcomeUISignal->InitUI(), [this](bool show) { InitTip(show); });
    Listen(MartenPlatformSignal::ShowAccMgr(), [this](const ValueList& values) {
        // The signal carries an untyped list, so its first value is checked before AsBool reads
        // it.
        if (values.empty() || values[0].GetKind() != Value::Kind::Bool) {
            LogSystem::Warn("\"ShowAccMgr\" came without its bool");
            return;
        }
        ShowAccMgr(values[0].AsBool());
    });
}

void MWWelcomeMediator::UserClick() {
    // A logged-in user goes to the account centre. Otherwise an empty login history leads to the
    // choice of login type, and one with entries to the choice among accounts.
    if (MartenPlatform::Instance().IsLogining()) {
        AccountWindows::Open(&UIManager::eMWAccCenter);
    } else if (MartenPlatformModel::instance().loginHistory.GetHistoryCount() == 0) {
        AccountWindows::Open(&UIManager::eMWLoginType);
    } else {
        AccountWindows::Open(&UIManager::eMWChangeACC);
    }
}

void MWWelcomeMediator::InitTip(bool show) {
    if (!m_View || !m_View->tipText) {
        return;
    }
    NBText& tip = *m_View->tipText;
    if (Entity* group = tip.GetEntity().Parent()) {
        group->SetActive(show);
    }
    if (!show) {
        return;
    }
    // Without a current login the text stays as it was, though the fades still run. An account abc
    // gives "abc{180045}", a visitor "{180046}{180045}".
    if (const std::shared_ptr<MWLoginInfo>& current = MartenPlatformModel::instance().userCenter.curLoginInfo) {
        const bool visitor = current->loginType == MWLoginType::kVisitor;
        tip.SetText(visitor ? std::string(VisitorText) + WelcomeText : current->account + WelcomeText);
    }
    FadeOut(&tip);
    FadeOut(m_View->loginBg1.Get());
    FadeOut(m_View->loginBg2.Get());
}

void MWWelcomeMediator::ShowAccMgr(bool show) {
    if (m_View && m_View->Active()) {
        AccountWindows::Show(m_View->UserGo, show);
    }
}

} // namespace Nimbus
