#pragma once

#include "base/Vector.h"
#include "ui/framework/windows/BaseWindow.h"

#include <array>
#include <vector>

namespace Nimbus {

class Image;
class LayoutRect;
class NBAvatar;
class NBTypewriterEffect;
class NBUIAvatarContainer;
class Text;

/// The dialogue window: the bar with the speaker's name and the typed line, the speaker's avatar on one side, the
/// choices, a full-screen next button and a skip button. Its parts are set in the panel.
class DialogView final : public BaseWindow {
public:
    /// The avatar's body, mount, head, back, left-hand and right-hand model ids.
    using Models = std::array<std::uint32_t, 6>;

    /// One choice.
    struct DialogOption {
        Ref<Text> text;
        Ref<Image> image;
        Ref<Button> button;
    };

    static void Describe(Fields& fields);

    void SetLeftAvatar(const Models& models, std::uint32_t expression, Action action);
    void SetRightAvatar(const Models& models, std::uint32_t expression, Action action);
    /// Shows the whole line at once, which runs the end of typing.
    void OverWriter();
    void SetBottomNodeActive(bool active);
    /// Shows the text background; the texture id is not used.
    void SetWriterBg(std::uint32_t textureId);
    /// Seconds per typed character, before the time scale.
    void SetWriterNumPerSecond(float seconds);
    void SetName(const std::string& name);
    /// Starts typing the line.
    void SetWriterText(const std::string& text);
    void Init();
    bool IsWriteFinished() const { return m_isWriteFinished; }
    bool IsStartDialog() const { return m_isStartDialog; }
    /// Each answers the flag and clears it.
    bool TakeSkip() { return std::exchange(m_isSkip, false); }
    bool TakeClick() { return std::exchange(m_isClick, false); }
    void HideOptions();
    void SetWriterLabelSize(float width, float height);
    void ClearWriterLabel();
    /// Moves the writer label that many world units to the left.
    void SetWriterLabelOffsetX(float x);
    void SetBottomNodePos(float x, float y, float z);
    void PlayExpression(const std::shared_ptr<NBAvatar>& avatar);
    void SetOptionValue(std::uint32_t id) { optionId = id; }
    void Reset();
    /// Runs after a choice is clicked, with the chosen option id.
    Delegate<void(std::uint32_t)> onSelectOption;

    Ref<NBTypewriterEffect> writer;
    Ref<Entity> writerBg;
    Ref<Text> writerLabel;
    Ref<Text> nameLabel;
    Ref<Entity> optionTran;
    Ref<Entity> optionImage;
    Ref<Button> nextButton;
    Ref<Button> skipButton;
    Ref<Entity> bottomNode;
    Ref<LayoutRect> direction;
    Ref<NBUIAvatarContainer> leftPoint;
    Ref<NBUIAvatarContainer> rightPoint;
    Ref<LayoutRect> contentGroup;
    Vector2 contentLeftPoint{};
    Vector2 contentRightPoint{};

    bool m_isClick = false;
    bool m_isSkip = false;
    bool m_isWriteFinished = true;
    bool m_isStartDialog = false;
    bool isOption = false;
    std::uint32_t optionId = 0;
    std::uint32_t expression = 0;
    /// The body model shown, 0 for none.
    std::uint32_t curBody = 0;
    Action CurCallBackAction;
    Ref<Entity> m_probe;
    std::vector<DialogOption> optionList;

private:
    void onStart() override;
    void onDisable() override;
    void PlaceAvatar(NBUIAvatarContainer* shown, NBUIAvatarContainer* hidden, const Models& models,
                     std::uint32_t expression, Action action);
    void CallBackAction(const std::shared_ptr<NBAvatar>& avatar);
    void WriterCallBack();
    /// Brings the UI's reflection probe to the window.
    void MoveProbe();
    DialogOption& OptionAt(std::size_t index);
};

} // namespace Nimbus
