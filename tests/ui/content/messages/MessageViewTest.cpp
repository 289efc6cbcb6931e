/*
 * Opens one message box through the window manager with different data and checks its layout, its
 * buttons and when it closes. The fixture builds the parts of the box by hand and assigns the
 * texts and two of the buttons. MessageViewData carries everything that varies: title, text, area
 * size, which buttons show, and the actions that the clicks run. The fixture's Open lets one frame
 * pass after opening, so sizes are read after that frame.
 */
#include "ui/content/messages/MessageView.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/controls/Selectable.h"
#include "platform/widgets/text/Text.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;

constexpr float Near = 1e-3f;
const std::string LongMessage =
    "这是一段很长的说明文字，需要滚动才能读完。 This text needs scrolling. " + std::string(400, 'x');

// Every part starts at 100 by 100, so another size found later has come from the view's layout.
Entity& Part(std::string name, Entity& parent, Vector2 size = {100, 100}) {
    Entity& part = Entity::Create(std::move(name), &parent);
    part.AddComponent<LayoutRect>().SetSizeDelta(size);
    return part;
}

class MessageViewTest : public EngineTest {
protected:
    MessageViewTest() {
        CoroutineManager::Init(&Entity::Create("routines").AddComponent<TestHost>());
        BuildUiRoot(Entity::Create("Canvas"));
        Entity& window = Entity::Create("MessageView", &NBUIGlobals::app->removelayer->GetEntity());
        window.AddComponent<LayoutRect>().Stretch();
        Entity& frame = Part("BG", window);
        Entity& area = Part("Bg", frame);
        Entity& content = Part("Content", Part("Viewport", area));
        Entity& textContent = Part("TextContent", content);
        Text& message = textContent.AddComponent<Text>();
        message.SetFontSize(24);
        Text& title = Part("Title", window).AddComponent<Text>();
        Part("CloseButton", window).AddComponent<Button>();
        Button& cancel = Part("Cancel", window).AddComponent<Button>();
        Button& confirm = Part("Confirm", window).AddComponent<Button>();
        view = &window.AddComponent<MessageView>();
        view->m_titleText = title;
        view->m_messageText = message;
        view->m_cancelBtn = cancel;
        view->m_confirmBtn = confirm;
        view->HideOnCreate();
    }
    ~MessageViewTest() override { ResetWindowFramework(); }

    std::shared_ptr<MessageViewData> Data(std::string message, bool isCancel, bool isConfirm) {
        return std::make_shared<MessageViewData>(
            "提示", std::move(message), isCancel, isConfirm, [this] { heard.push_back("cancel"); },
            [this] { heard.push_back("confirm"); });
    }

    void Open(const std::shared_ptr<MessageViewData>& data) {
        manager.Open(view, data);
        Step();
    }

    // The path starts below the window and must lead to a part with a LayoutRect, as neither
    // lookup is checked.
    LayoutRect& Rect(const char* path) const { return *view->GetEntity().FindChild(path)->GetComponent<LayoutRect>(); }
    static Vector2 Size(const LayoutRect& rect) { return {rect.LocalRect().width, rect.LocalRect().height}; }

    MessageView* view = nullptr;
    NBWindowManager& manager = NBWindowManager::instance();
    std::vector<std::string> heard;
};

struct FrameCase {
    bool isCancel;
    bool isConfirm;
    Vector2 frameSize;
    float frameY;
};

TEST_F(MessageViewTest, TheFrameIsSizedFromTheDataAndTallerWithARowOfButtons) {
    // The frame adds 130 to the width of the area: 451 + 130 = 581. The height grows by 70 without
    // buttons, 193 + 70 = 263, and by 160 with a row of them, 193 + 160 = 353.
    for (const FrameCase& frame : {FrameCase{false, false, {581, 263}, -23}, FrameCase{true, false, {581, 353}, 12},
                                   FrameCase{false, true, {581, 353}, 12}}) {
        SCOPED_TRACE(frame.frameY);
        auto data = Data("好", frame.isCancel, frame.isConfirm);
        data->DefautWidth = 451;
        data->DefautHeight = 193;
        Open(data);
        EXPECT_NEAR(Size(Rect("BG")).x, frame.frameSize.x, Near);
        EXPECT_NEAR(Size(Rect("BG")).y, frame.frameSize.y, Near);
        EXPECT_NEAR(Rect("BG").GetEntity().GetTransform().LocalPosition().y, frame.frameY, Near);
        EXPECT_NEAR(Size(Rect("BG/Bg")).x, 451, Near);
        EXPECT_NEAR(Size(Rect("BG/Bg")).y, 193, Near);
        // The text is 4 narrower than the area: 451 − 4 = 447.
        EXPECT_NEAR(Size(Rect("BG/Bg/Viewport/Content/TextContent")).x, 447, Near);
        EXPECT_EQ(view->m_cancelBtn->GetEntity().IsActiveSelf(), frame.isCancel);
        EXPECT_EQ(view->m_confirmBtn->GetEntity().IsActiveSelf(), frame.isConfirm);
        EXPECT_TRUE(view->CloseButton->GetEntity().IsActiveSelf());
        // Closed so that the next case opens afresh rather than over a shown box.
        manager.Close(view);
    }
}

TEST_F(MessageViewTest, TheDefaultSizeIsSixHundredByTwoHundredAndEighty) {
    Open(Data("好", true, true));
    // 600 + 130 = 730 and 280 + 160 = 440, since the row of buttons is shown.
    EXPECT_NEAR(Size(Rect("BG")).x, 730, Near);
    EXPECT_NEAR(Size(Rect("BG")).y, 440, Near);
    EXPECT_EQ(view->m_titleText->GetText(), "提示");
}

TEST_F(MessageViewTest, AShortTextIsCentredAndALongOneStartsAtTheTopReadingFromTheLeft) {
    Open(Data("好", false, true));
    const Text& text = *view->m_messageText;
    EXPECT_EQ(text.GetAlignment(), Alignment::Center);
    const LayoutRect& content = Rect("BG/Bg/Viewport/Content");
    EXPECT_EQ(content.Pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(content.AnchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_NEAR(Size(content).y, view->m_messageText->PreferredHeight() + 10, Near);

    auto data = Data(LongMessage, false, true);
    data->DefautWidth = 300;
    data->DefautHeight = 120;
    manager.Close(view);
    Open(data);
    // Guards the case itself: the text has to be taller than the area's 120 for the content to
    // hang from its top edge, where reading starts.
    ASSERT_GT(view->m_messageText->PreferredHeight(), 120);
    EXPECT_EQ(text.GetAlignment(), Alignment::Left);
    EXPECT_EQ(content.Pivot(), Vector2(0.5f, 1));
    EXPECT_EQ(content.AnchorMax(), Vector2(0.5f, 1));
    EXPECT_NEAR(Size(content).x, 300, Near);
}

TEST_F(MessageViewTest, AFewLinesThatFitReadFromTheLeftYetStayCentredInTheArea) {
    // The reading side and the anchoring follow two different heights: 74, and the height of the area.
    Open(Data("第一行\n第二行\n第三行\n第四行", false, true));
    const float preferred = view->m_messageText->PreferredHeight();
    // Both limits must hold or the case is lost: a height of at least 74 turns the text to the
    // left, and one below the area's default 280 keeps it centred.
    ASSERT_GE(preferred, 74);
    ASSERT_LT(preferred, 280);
    EXPECT_EQ(view->m_messageText->GetAlignment(), Alignment::Left);
    const LayoutRect& content = Rect("BG/Bg/Viewport/Content");
    EXPECT_EQ(content.Pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(content.AnchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_NEAR(Size(content).x, 600, Near);
    EXPECT_NEAR(Size(content).y, preferred + 10, Near);
}

TEST_F(MessageViewTest, CloseAndCancelRunTheCancelActionConfirmTheConfirmOneAndEachClosesTheBox) {
    // The window finds its close button when it first wakes.
    using Member = Ref<Button> MessageView::*;
    // Pointers to members put off reading the button until the box is open, since the first pass
    // has no close button before that.
    for (const Member button :
         {Member{&MessageView::CloseButton}, Member{&MessageView::m_cancelBtn}, Member{&MessageView::m_confirmBtn}}) {
        Open(Data("好", true, true));
        (view->*button)->onClick();
        EXPECT_FALSE(manager.IsWindowOpened(view));
    }
    EXPECT_THAT(heard, ElementsAre("cancel", "cancel", "confirm"));
}

TEST_F(MessageViewTest, ABoxWithoutActionsStillCloses) {
    // The true after the two button flags takes the close button away. Both actions are empty, so
    // a click has to close the box without calling either.
    Open(std::make_shared<MessageViewData>("提示", "好", false, false, true, Action(), Action()));
    EXPECT_FALSE(view->CloseButton->GetEntity().IsActiveSelf());
    view->m_confirmBtn->onClick();
    EXPECT_FALSE(manager.IsWindowOpened(view));
}

TEST_F(MessageViewTest, OpenedAgainWhileShownItLaysOutTheNewData) {
    Open(Data("first", false, false));
    auto second = Data("second", true, true);
    second->Title = "再次";
    Open(second);
    EXPECT_EQ(view->m_titleText->GetText(), "再次");
    EXPECT_EQ(view->m_messageText->GetText(), "second");
    EXPECT_TRUE(view->m_cancelBtn->GetEntity().IsActiveSelf());
    // The first data had no buttons, which gives a frame of 280 + 70 = 350; 440 shows that the
    // layout ran again.
    EXPECT_NEAR(Size(Rect("BG")).y, 440, Near);
    view->m_confirmBtn->onClick();
    EXPECT_THAT(heard, ElementsAre("confirm"));
}

TEST_F(MessageViewTest, AConfirmActionThatOpensANewMessageLeavesItOpen) {
    auto next = Data("next", false, true);
    auto first = std::make_shared<MessageViewData>("提示", "first", false, true, Action(),
                                                   [this, next] { manager.Open(view, next); });
    Open(first);
    // The action reopens this same view while the click is still being handled, so the closing
    // that goes with a click must not hit the box with the new data.
    view->m_confirmBtn->onClick();
    EXPECT_TRUE(manager.IsWindowOpened(view));
    EXPECT_EQ(view->m_messageText->GetText(), "next");
    // Only the second message's action writes a note, so the single entry shows that this click
    // ran the new data's action.
    view->m_confirmBtn->onClick();
    EXPECT_FALSE(manager.IsWindowOpened(view));
    EXPECT_THAT(heard, ElementsAre("confirm"));
}

} // namespace
} // namespace Nimbus

namespace Nimbus {
namespace {

TEST_F(MessageViewTest, AConfirmActionThatOpensAnotherWindowStillClosesTheBox) {
    BaseWindow& other = MakeWindow("Other", Colors::Red);
    Open(std::make_shared<MessageViewData>("提示", "first", false, true, Action(),
                                           [this, &other] { manager.Open(&other, 5); }));
    // Here the action opens a different window, so the box must still close. Taken with the case
    // where the action reopens the box itself, the view has to tell whether it was the one opened,
    // not just that some window was.
    view->m_confirmBtn->onClick();
    EXPECT_TRUE(manager.IsWindowOpened(&other));
    EXPECT_FALSE(manager.IsWindowOpened(view));
}

} // namespace
} // namespace Nimbus
