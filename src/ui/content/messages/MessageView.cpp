/*
 * Fills and sizes a message box from its window data and turns clicks into the callbacks that data
 * carries. onStart wires the buttons, and Layout runs on each show and when data arrives while the
 * box is active. Both click handlers end in Answer, which runs the callback and then closes the
 * box. The data count links SetData to Answer: if it changed during the callback, the box already
 * holds another message and stays open.
 */
#include "ui/content/messages/MessageView.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Fields.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/controls/Selectable.h"
#include "platform/widgets/text/Text.h"
#include "ui/framework/windows/NBWindowManager.h"

namespace Nimbus {

namespace {

constexpr char FramePath[] = "BG";
constexpr char AreaPath[] = "BG/Bg";
constexpr char ContentPath[] = "BG/Bg/Viewport/Content";
constexpr char TextContentPath[] = "BG/Bg/Viewport/Content/TextContent";
constexpr Vector2 Middle{0.5f, 0.5f};
constexpr Vector2 TopMiddle{0.5f, 1};

void SetShown(const Ref<Button>& button, bool shown) {
    if (button) {
        button->GetEntity().SetActive(shown);
    }
}

void SetSize(LayoutRect& rect, Vector2 size) {
    rect.SetSize(0, size.x);
    rect.SetSize(1, size.y);
}

// Null when the path or its rectangle is missing; Layout then skips that part and goes on with the
// rest.
LayoutRect* RectAt(const Entity& window, const char* path) {
    Entity* part = window.FindChild(path);
    return part ? part->GetComponent<LayoutRect>() : nullptr;
}

} // namespace

void MessageView::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("m_titleText", &MessageView::m_titleText);
    fields.Add("m_messageText", &MessageView::m_messageText);
    fields.Add("m_cancelBtn", &MessageView::m_cancelBtn);
    fields.Add("m_confirmBtn", &MessageView::m_confirmBtn);
}

void MessageView::onStart() {
    // Closing counts as cancelling: both buttons run the cancel callback.
    if (CloseButton) {
        CloseButton->onClick.Add({this, &MessageView::OnCancleClick});
    }
    if (m_cancelBtn) {
        m_cancelBtn->onClick.Add({this, &MessageView::OnCancleClick});
    }
    if (m_confirmBtn) {
        m_confirmBtn->onClick.Add({this, &MessageView::OnConfirmClick});
    }
}

void MessageView::OnShow() {
    BaseWindow::OnShow();
    Layout();
}

void MessageView::SetData(Value value) {
    ++m_dataCount;
    BaseWindow::SetData(std::move(value));
    // Opened again while shown, the window manager shows nothing anew, so the new data is laid out here.
    if (Active()) {
        Layout();
    }
}

void MessageView::Layout() {
    // Without data of the right type the box keeps its previous contents and logs an error.
    const auto message = data().AsObject<MessageViewData>();
    if (!message) {
        EngineLog::Error("The message box {0} was shown without MessageViewData", GetEntity().Path());
        return;
    }
    if (m_titleText) {
        m_titleText->SetText(message->Title);
    }
    if (m_messageText) {
        m_messageText->SetText(message->Message);
    }
    SetShown(CloseButton, message->IsClose);
    SetShown(m_cancelBtn, message->IsCancel);
    SetShown(m_confirmBtn, message->IsConfirm);

    const auto width = static_cast<float>(message->DefautWidth);
    const auto height = static_cast<float>(message->DefautHeight);
    // The close button does not count as a button row. At the default 600 by 280, the frame is 730
    // by 440 at offset 12 with a cancel or confirm button, and 730 by 350 at offset -23 without.
    const bool hasButtons = message->IsCancel || message->IsConfirm;
    const float extraHeight = hasButtons ? ButtonsExtraHeight : PlainExtraHeight;
    const float frameOffset = hasButtons ? ButtonsFrameOffset : PlainFrameOffset;
    const Entity& self = GetEntity();
    if (LayoutRect* frame = RectAt(self, FramePath)) {
        frame->GetEntity().GetTransform().SetLocalPosition({0, frameOffset, 0});
        SetSize(*frame, {width + FrameWidth, height + extraHeight});
    }
    if (LayoutRect* area = RectAt(self, AreaPath)) {
        SetSize(*area, {width, height});
    }
    if (LayoutRect* textContent = RectAt(self, TextContentPath)) {
        // Set before the preferred height is read, because the height of wrapped text depends on
        // its width.
        textContent->SetSize(0, width - TextMargin);
    }
    const float preferred = m_messageText ? m_messageText->PreferredHeight() : 0;
    if (m_messageText) {
        m_messageText->SetAlignment(preferred >= LeftAlignedHeight ? Alignment::Left : Alignment::Center);
    }
    if (LayoutRect* content = RectAt(self, ContentPath)) {
        // A text that needs scrolling starts at the top.
        const Vector2 anchor = height < preferred ? TopMiddle : Middle;
        content->SetAnchors(anchor, anchor);
        content->SetPivot(anchor);
        SetSize(*content, {width, preferred + ContentMargin});
    }
}

void MessageView::OnCancleClick() {
    Answer(&MessageViewData::CancelCallback);
}

void MessageView::OnConfirmClick() {
    Answer(&MessageViewData::ConfirmCallback);
}

// The member pointer selects which callback runs. An empty callback is skipped and the box just
// closes.
void MessageView::Answer(Action MessageViewData::* callback) {
    // Held for the whole call, so that the data and the action running from it survive when the
    // action gives the box new data.
    const auto message = data().AsObject<MessageViewData>();
    const unsigned dataCount = m_dataCount;
    const Ref<MessageView> self(this);
    if (message && message.get()->*callback) {
        (message.get()->*callback)();
    }
    // The action may have destroyed the box, so the reference is tested before the member is read.
    // An unchanged count means that no new message arrived.
    if (self && m_dataCount == dataCount) {
        NBWindowManager::instance().Close(this);
    }
}

} // namespace Nimbus
