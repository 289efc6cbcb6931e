/*
 * Checks that a failed save caused by a full disk is shown to the player in the message box, and
 * that the notice waits while no message box exists. The fixture builds a minimal UI with one
 * plain window as the message view. The test takes that view away, reports the failure, puts the
 * view back and then reads the data the window was given.
 */
#include "app/ClientWiring.h"
#include "platform/core/Unsaved.h"
#include "platform/render/Graphics.h"
#include "platform/widgets/Widget.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/content/messages/MessageView.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

#include <cerrno>

namespace Nimbus {
namespace {

/// The client's wiring in a UI root whose message box is a plain window.
class DiskFullNotices : public LuaTest {
protected:
    // The wiring is a member, so it already exists when this body builds the UI.
    DiskFullNotices() {
        RegisterRenderComponents();
        RegisterWidgetComponents();
        BuildUiRoot(Entity::Create("Canvas"));
        UIManager& ui = UIManager::instance();
        ui.Init();
        box = &MakeWindow("Box", Colors::White);
        ui.messageView = UIView::Create(*box);
    }
    ~DiskFullNotices() override { ResetWindowFramework(); }

    BaseWindow* box = nullptr;
    ClientWiring wiring;
};

TEST_F(DiskFullNotices, AFullDiskIsToldInTheMessageBoxWithItsConfirmButtonOnlyOnceThereIsOne) {
    const std::system_error full(ENOSPC, std::generic_category(), "cannot write preferences.json");
    const auto shown = [this] {
        // Gives null both when the window has no cell yet and when the cell holds other data, so a
        // null result means that no message was shown.
        const auto cell = NBWindowManager::instance().GetUICell(box);
        return cell ? cell->data.AsObject<MessageViewData>() : nullptr;
    };
    UIManager& ui = UIManager::instance();
    // Hides the message view from the manager, so that the failure is reported at a time when
    // nothing can show it.
    const UIViewPtr view = std::exchange(ui.messageView, nullptr);
    Unsaved::Failed("preferences.json", full);
    Step(2);
    ui.messageView = view;
    EXPECT_FALSE(shown());
    // One frame after the view is back is enough for the waiting notice to appear.
    Step();
    const auto message = shown();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Title, "存储空间已满 The disk is full");
    EXPECT_THAT(message->Message, testing::HasSubstr("saved as soon as there is room"));
    EXPECT_TRUE(message->IsConfirm);
    EXPECT_FALSE(message->IsCancel);
    TakeErrors();
}

} // namespace
} // namespace Nimbus
