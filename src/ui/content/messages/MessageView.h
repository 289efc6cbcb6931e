#pragma once

#include "base/Delegate.h"
#include "base/Shared.h"
#include "ui/framework/windows/BaseWindow.h"

#include <cstdint>
#include <string>

namespace Nimbus {

class Text;

/// What the message box shows: the title, the text, which buttons, the size of the text area and the two actions.
class MessageViewData final : public Shared {
public:
    static constexpr std::int32_t DefaultWidth = 600;
    static constexpr std::int32_t DefaultHeight = 280;

    MessageViewData() = default;
    /// With the close button.
    MessageViewData(std::string title, std::string message, bool isCancel, bool isConfirm, Action onCancel,
                    Action onConfirm)
        : MessageViewData(std::move(title), std::move(message), true, isCancel, isConfirm, std::move(onCancel),
                          std::move(onConfirm)) {}
    MessageViewData(std::string title, std::string message, bool isClose, bool isCancel, bool isConfirm,
                    Action onCancel, Action onConfirm)
        : Title(std::move(title)),
          Message(std::move(message)),
          IsClose(isClose),
          IsCancel(isCancel),
          IsConfirm(isConfirm),
          CancelCallback(std::move(onCancel)),
          ConfirmCallback(std::move(onConfirm)) {}

    std::string Title;
    std::string Message;
    bool IsClose = true;
    bool IsCancel = false;
    bool IsConfirm = false;
    std::int32_t DefautWidth = DefaultWidth;
    std::int32_t DefautHeight = DefaultHeight;
    Action CancelCallback;
    Action ConfirmCallback;
};

/// The message box of the client's own flows, opened through the window manager with a `MessageViewData`. It lays
/// itself out from that data whenever it is shown or given new data. The UI manager holds it as `messageView`.
class MessageView final : public BaseWindow {
public:
    static constexpr std::uint32_t PanelId = 25;
    /// The frame around the text area, without and with a row of buttons.
    static constexpr float FrameWidth = 130;
    static constexpr float PlainExtraHeight = 70;
    static constexpr float PlainFrameOffset = -23;
    static constexpr float ButtonsExtraHeight = 160;
    static constexpr float ButtonsFrameOffset = 12;
    static constexpr float TextMargin = 4;
    static constexpr float ContentMargin = 10;
    /// From this preferred height on, the text reads from the left.
    static constexpr float LeftAlignedHeight = 74;

    static void Describe(Fields& fields);

    void OnShow() override;
    void SetData(Value value) override;
    void OnCancleClick();
    void OnConfirmClick();

    Ref<Text> m_titleText;
    Ref<Text> m_messageText;
    Ref<Button> m_cancelBtn;
    Ref<Button> m_confirmBtn;

private:
    void onStart() override;
    void Layout();
    /// Runs the action, and closes the box unless the action gave it new data.
    void Answer(Action MessageViewData::* callback);

    /// Counts the data given, so that an action that opens a new message can be told apart.
    unsigned m_dataCount = 0;
};

} // namespace Nimbus
