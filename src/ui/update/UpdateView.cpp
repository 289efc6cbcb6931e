/*
 * Runs the update screen: status text, versions, a progress bar with a marker, rolling tips and a
 * dialog. UpdateViewScreen is the outer handle: Create instantiates the built-in template and
 * finds the UpdateView in it, later calls are passed on while that view lives, and Destroy removes
 * the screen. The view fills its texts when it starts, then runs one routine for the tips and one
 * for the moving dots. Progress comes in as a percentage but is kept on the slider as a fraction.
 */
#include "ui/update/UpdateView.h"

#include "config/GameConfig.h"
#include "config/LanConfig.h"
#include "platform/assets/BuiltIn.h"
#include "platform/assets/Template.h"
#include "platform/core/ComponentType.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/Wait.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/LayoutRect.h"
#include "resources/loading/NBRawImage.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBImage.h"
#include "ui/framework/controls/NBText.h"

#include <algorithm>

namespace Nimbus {

namespace {

constexpr float Percent = 100;

/// The texts come from a configuration file; one that is no pattern shows as it is.
template <class... Args>
std::string ScreenText(const char* key, const Args&... arguments) {
    const std::string pattern = UpdateContentConfig::instance().GetStaticUpdateContent(key);
    try {
        return Format(pattern, arguments...);
    } catch (const std::invalid_argument&) {
        return pattern;
    }
}

/// Labels that the template leaves out are passed over.
void SetLabel(const Ref<NBText>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

// The Ref is empty before Create, after Destroy and once the view is gone, so calls made then have
// no effect.
template <class Method, class... Args>
void Forward(const Ref<UpdateView>& view, Method method, const Args&... arguments) {
    if (view) {
        ((*view).*method)(arguments...);
    }
}

} // namespace

// The code below tests these references before using them, so a control may be left out of the
// template. A new field needs the same test.
void UpdateView::Describe(Fields& fields) {
    fields.Add("bgImage", &UpdateView::bgImage);
    fields.Add("infoText", &UpdateView::infoText);
    fields.Add("DesText", &UpdateView::DesText);
    fields.Add("DesDotText", &UpdateView::DesDotText);
    fields.Add("ErrorText", &UpdateView::ErrorText);
    fields.Add("VersionText", &UpdateView::VersionText);
    fields.Add("ShowVersionLbl", &UpdateView::ShowVersionLbl);
    fields.Add("CurVersionLbl", &UpdateView::CurVersionLbl);
    fields.Add("LastestVersionLbl", &UpdateView::LastestVersionLbl);
    fields.Add("PlayTipLbl", &UpdateView::PlayTipLbl);
    fields.Add("ProgressSlider", &UpdateView::ProgressSlider);
    fields.Add("Tip", &UpdateView::Tip);
    fields.Add("TipContent", &UpdateView::TipContent);
    fields.Add("TipCancelBtn", &UpdateView::TipCancelBtn);
    fields.Add("TipCancelLbl", &UpdateView::TipCancelLbl);
    fields.Add("TipSureBtn", &UpdateView::TipSureBtn);
    fields.Add("TipSureLbl", &UpdateView::TipSureLbl);
    fields.Add("ProgressBox", &UpdateView::ProgressBox);
    fields.Add("m_ballEffect", &UpdateView::m_ballEffect);
}

void UpdateView::OnStarted() {
    m_isStarted = true;
    // Comes before the routines, so that DescDot measures a status text that is already set.
    InitView();
    StartRoutine(LoadInfos());
    StartRoutine(DescDot());
}

void UpdateView::InitView() {
    const GameConfig& game = GameConfig::instance();
    SetLabel(ShowVersionLbl, ScreenText("14", game.ShowVer));
    // A RealResVer() of 0 counts as none, and ResVer stands in. With 0 and 120 both labels show
    // 120; with 130 and 120 both show 130; with 110 and 120 they show 110 and 120.
    const int installed = game.RealResVer() != 0 ? game.RealResVer() : game.ResVer;
    // Until the update server answers, the newest known is what is installed, which an earlier update may have
    // raised above the shipped one.
    UpdateVersionText(installed, std::max(installed, game.ResVer));
    SetLabel(PlayTipLbl, ScreenText("24"));
    SetDesText(ScreenText("1"));
    if (!ProgressSlider) {
        return;
    }
    // Only the bar's value: the marker keeps its place in the template until the first progress, since the bar's
    // size is not known yet.
    ProgressSlider->SetValue(0);
    // SetProgressView needs this width to place the marker.
    if (const LayoutRect* bar = ProgressSlider->GetEntity().GetComponent<LayoutRect>()) {
        mProgressSize = bar->LocalRect().Size();
    }
}

// A trailing "..." is cut off and the animated label takes its place; other texts hide that label.
// The test is for three dots but the cut is by MostDots, so the two must agree.
void UpdateView::SetDesText(std::string text) {
    const bool dots = text.ends_with("...");
    if (dots) {
        text.resize(text.size() - MostDots);
    }
    if (DesDotText) {
        DesDotText->GetEntity().SetActive(dots);
    }
    SetLabel(DesText, std::move(text));
}

void UpdateView::SetVersionText(const std::string& text) {
    SetLabel(VersionText, text);
}

void UpdateView::SetErrorText(const std::string& text) {
    SetLabel(ErrorText, text);
}

void UpdateView::UpdateVersionText(int current, int latest) {
    SetLabel(CurVersionLbl, ScreenText("22", current));
    SetLabel(LastestVersionLbl, ScreenText("23", latest));
}

// A fraction, where 1 is a full bar, unlike the percentage that SetProgressView takes.
float UpdateView::ProgressValue() const {
    return ProgressSlider ? ProgressSlider->Value() : 0;
}

void UpdateView::SetProgressView(float percent) {
    if (!ProgressSlider) {
        return;
    }
    ProgressSlider->SetValue(percent / Percent);
    if (!ProgressBox) {
        return;
    }
    const float width = mProgressSize.x;
    Transform& marker = ProgressBox->GetTransform();
    const Vector3 now = marker.LocalPosition();
    // The marker's x is measured from the middle of the bar. With a width of 400, 25 percent gives
    // 0.25 * 400 - 200 = -100, and 50 percent gives 0. The value is read back from the slider, so
    // the marker follows what the bar really holds.
    mProgressBoxPos = {ProgressSlider->Value() * width - width / 2, now.y, now.z};
    marker.SetLocalPosition(mProgressBoxPos);
}

void UpdateView::ProgressTo(float percent, float seconds) {
    // A run still going would keep setting the bar alongside the new one.
    if (_tweener) {
        _tweener->Kill();
    }
    // Starting from the present value avoids a jump when a run is interrupted. From 20 to 80, a
    // share of 0.5 gives 20 + 60 * 0.5 = 50.
    const float from = ProgressValue() * Percent;
    _tweener = Tweens::FromTo<float>(
        0, 1, seconds, [this, from, percent](float share) { SetProgressView(from + (percent - from) * share); });
    _tweener->SetEase(Ease::Linear).SetTarget(Ref<Object>(this));
}

// Hides the dialog before calling the action; the other way round, a dialog opened by the action
// would be hidden at once. The button is 0 for cancel and 1 for sure.
void UpdateView::CloseTip(const UpdateScreen::TipAction& action, int button) {
    if (Tip) {
        Tip->SetActive(false);
    }
    if (action) {
        action(button);
    }
}

void UpdateView::ShowTip(const std::string& content, std::string sureText, const std::string& cancelText,
                         UpdateScreen::TipAction action) {
    if (!Tip || !TipSureBtn) {
        // The update waits on the dialog, so at least its reason must show somewhere.
        EngineLog::Error("The update screen has no dialog for: {0}", content);
        return;
    }
    SetLabel(TipContent, content);
    if (sureText.empty()) {
        sureText = ScreenText("21");
    }
    SetLabel(TipSureLbl, sureText);
    // Sure stands alone when there is no cancel text, and also when the template has no cancel
    // button to carry it.
    const bool alone = cancelText.empty() || !TipCancelBtn;
    if (TipCancelBtn) {
        TipCancelBtn->GetEntity().SetActive(!alone);
    }
    TipSureBtn->GetTransform().SetLocalPosition(alone ? SureAlone : SureBeside);
    if (!alone) {
        SetLabel(TipCancelLbl, cancelText);
        TipCancelBtn->onClickFunc = [this, action] { CloseTip(action, 0); };
    }
    // The handler holds its own copy of the action, since the click comes long after this call has
    // returned. Each ShowTip replaces the handler of the one before.
    TipSureBtn->onClickFunc = [this, action] { CloseTip(action, 1); };
    Tip->SetActive(true);
}

void UpdateView::DestroyBallEffect() {
    if (m_ballEffect) {
        m_ballEffect->Destroy();
    }
}

// Shows another rolling text every TipSeconds and ends by itself once the label is gone.
Routine UpdateView::LoadInfos() {
    while (infoText) {
        infoText->SetText(UpdateContentConfig::instance().GetRollUpdateContent());
        co_await Seconds(TipSeconds);
    }
}

// Keeps running while the dots are hidden, so they move again as soon as SetDesText shows them.
Routine UpdateView::DescDot() {
    while (DesDotText) {
        if (DesDotText->GetEntity().IsActive() && DesText) {
            Transform& dots = DesDotText->GetTransform();
            const Vector3 after = DesText->GetTransform().LocalPosition();
            // Puts the dots right behind the text. The place is worked out anew each round because
            // the text, and so its width, can change in between.
            dots.SetLocalPosition(
                {after.x + DesText->PreferredWidth(), dots.LocalPosition().y, dots.LocalPosition().z});
            // Cycles the length from 1 to MostDots. If that is 3, lengths 0, 1 and 2 become 1, 2
            // and 3, and 3 goes back to 1.
            m_descDotSB = std::string(m_descDotSB.size() % MostDots + 1, '.');
            DesDotText->SetText(m_descDotSB);
        }
        co_await Seconds(DotSeconds);
    }
}

void RegisterUpdateComponents() {
    ComponentType::Register<UpdateView>();
}

// False when the template, its "UpdateProgress" child or the UpdateView on that child is missing.
bool UpdateViewScreen::Create() {
    const std::shared_ptr<Template> screen = BuiltIn::Load<Template>("UpdateHandler");
    if (!screen) {
        return false;
    }
    Entity& root = screen->Instantiate();
    root.SetName("UpdateHandler");
    root.KeepAcrossLevels();
    const Entity* progress = root.FindChild("UpdateProgress");
    m_view = progress ? progress->GetComponent<UpdateView>() : nullptr;
    return static_cast<bool>(m_view);
}

// True only between a successful Create and the view's OnStarted; without a view it is false, so a
// caller waiting on it does not hang.
bool UpdateViewScreen::IsStarting() {
    return m_view && !m_view->IsStarted();
}

void UpdateViewScreen::Activate() {
    if (m_view) {
        m_view->GetEntity().SetActive(true);
    }
}

void UpdateViewScreen::Destroy() {
    if (!m_view) {
        return;
    }
    // The view sits on a child of the instantiated root, so the parent is destroyed to take the
    // whole screen along. A holder without a parent is destroyed itself.
    Entity& holder = m_view->GetEntity();
    (holder.Parent() ? *holder.Parent() : holder).Destroy();
    m_view = nullptr;
}

void UpdateViewScreen::SetDesText(const std::string& text) {
    Forward(m_view, &UpdateView::SetDesText, text);
}

void UpdateViewScreen::SetVersionText(const std::string& text) {
    Forward(m_view, &UpdateView::SetVersionText, text);
}

void UpdateViewScreen::SetErrorText(const std::string& text) {
    Forward(m_view, &UpdateView::SetErrorText, text);
}

void UpdateViewScreen::UpdateVersionText(int current, int latest) {
    Forward(m_view, &UpdateView::UpdateVersionText, current, latest);
}

void UpdateViewScreen::SetProgressView(float percent) {
    Forward(m_view, &UpdateView::SetProgressView, percent);
}

// Reads 0 without a view, just as for an empty bar.
float UpdateViewScreen::ProgressValue() {
    return m_view ? m_view->ProgressValue() : 0;
}

void UpdateViewScreen::ShowTip(const std::string& content, const std::string& sureText, const std::string& cancelText,
                               TipAction action) {
    Forward(m_view, &UpdateView::ShowTip, content, sureText, cancelText, action);
}

} // namespace Nimbus
