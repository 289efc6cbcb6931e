#pragma once

#include "base/Vector.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"
#include "resources/update/UpdatePorts.h"

namespace Nimbus {

class NBButton;
class NBRawImage;
class NBSlider;
class NBText;

/// The update screen of the template "UpdateHandler": versions, a description with moving dots, rolling tips, a
/// progress bar with a marker and a dialog. The update writes into it, and the boot loader after it.
class UpdateView final : public Component {
public:
    static constexpr float TipSeconds = 2;
    static constexpr float DotSeconds = 0.3f;
    static constexpr int MostDots = 3;
    /// Where the confirm button stands alone, and beside the cancel button.
    static constexpr Vector3 SureAlone{0, -108, 0};
    static constexpr Vector3 SureBeside{-94, -108, 0};

    static void Describe(Fields& fields);

    bool IsStarted() const { return m_isStarted; }
    void InitView();
    void SetDesText(std::string text);
    void SetVersionText(const std::string& text);
    void SetErrorText(const std::string& text);
    void UpdateVersionText(int current, int latest);
    void SetProgressView(float percent);
    void ProgressTo(float percent, float seconds);
    void ShowTip(const std::string& content, std::string sureText, const std::string& cancelText,
                 UpdateScreen::TipAction action);
    void DestroyBallEffect();
    float ProgressValue() const;

    Ref<NBRawImage> bgImage;
    Ref<NBText> infoText;
    Ref<NBText> DesText;
    Ref<NBText> DesDotText;
    Ref<NBText> ErrorText;
    Ref<NBText> VersionText;
    Ref<NBText> ShowVersionLbl;
    Ref<NBText> CurVersionLbl;
    Ref<NBText> LastestVersionLbl;
    Ref<NBText> PlayTipLbl;
    Ref<NBSlider> ProgressSlider;
    Ref<Entity> Tip;
    Ref<NBText> TipContent;
    Ref<NBButton> TipCancelBtn;
    Ref<NBText> TipCancelLbl;
    Ref<NBButton> TipSureBtn;
    Ref<NBText> TipSureLbl;
    Ref<Entity> ProgressBox;
    Ref<Entity> m_ballEffect;

protected:
    void OnStarted() override;

private:
    Routine LoadInfos();
    Routine DescDot();
    void CloseTip(const UpdateScreen::TipAction& action, int button);

    bool m_isStarted = false;
    std::string m_descDotSB;
    TweenPtr _tweener;
    Vector3 mProgressBoxPos{};
    Vector2 mProgressSize{};
};

/// Lets templates hold an `UpdateView`.
void RegisterUpdateComponents();

/// The update screen for the update: the template "UpdateHandler" from the built-in resources, kept across levels.
class UpdateViewScreen final : public UpdateScreen {
public:
    bool Create() override;
    bool IsStarting() override;
    void Activate() override;
    void Destroy() override;
    void SetDesText(const std::string& text) override;
    void SetVersionText(const std::string& text) override;
    void SetErrorText(const std::string& text) override;
    void UpdateVersionText(int current, int latest) override;
    void SetProgressView(float percent) override;
    float ProgressValue() override;
    void ShowTip(const std::string& content, const std::string& sureText, const std::string& cancelText,
                 TipAction action) override;

    /// Null until the screen exists, and once it is destroyed.
    UpdateView* View() const { return m_view.Get(); }

private:
    Ref<UpdateView> m_view;
};

} // namespace Nimbus
