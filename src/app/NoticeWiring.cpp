#include "app/NoticeWiring.h"

#include "battle/flow/FightPorts.h"
#include "config/QuitHelper.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Unsaved.h"
#include "story/plot/PopupHelper.h"
#include "tools/LogControl.h"
#include "ui/content/messages/MessageView.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

namespace {

LuaScriptManager& Scripts() {
    return LuaScriptManager::instance();
}

/// Until the scripts have started there is nobody to ask.
class ScriptQuitPrompt final : public QuitPrompt {
public:
    void Show() override {
        if (Scripts().IsInitDone) {
            Scripts().GuardedCall("GameUtility.ShowMessageQuitTip");
        }
    }
};

/// The error replay's blocking wait and its closing message are the scripts' message views; a playback's wait and
/// failure go through the popup helpers.
class ScriptFightNotices final : public Vantor::FightNotices {
public:
    static constexpr int BlockingWait = 0;

    void ImmediatelyShowWait() override {
        Scripts().GuardedCall("MessageViewManager.ImmediatelyShowWait", BlockingWait);
    }
    void CloseWait() override { Scripts().GuardedCall("MessageViewManager.CloseWait"); }
    void FlowMessage(const std::string& text) override {
        Scripts().GuardedCall("MessageViewManager.FlowMessage", text);
    }
    void ChangeWaitState(bool show, std::uint32_t command, bool direct) override {
        PopupHelper::ChangeWaitState(show, command, direct);
    }
    void FloatWord(const std::string& text) override { PopupHelper::FloatWord(text); }
    void SendLogToWebImmediately(const std::string& text) override {
        if (LogControl* control = LogControl::instance()) {
            control->SendLogToWebImmediately(text);
        }
    }
};

/// In the message box, with the confirm button only: play goes on while the player makes room.
class MessageBoxDiskFull final : public DiskFullNotice {
public:
    static constexpr char Title[] = "存储空间已满 The disk is full";
    static constexpr char Text[] = "未能保存的设置与日志暂存于内存，腾出空间后自动保存。\n"
                                   "What could not be saved is kept, and is saved as soon as there is room.";

    /// Before the UI is up, the notice waits for it.
    bool Show() override {
        const UIViewPtr& view = UIManager::instance().messageView;
        if (!view) {
            return false;
        }
        NBWindowManager::instance().Open(
            *view, std::make_shared<MessageViewData>(Title, Text, false, true, Action(), Action()));
        return true;
    }
};

} // namespace

struct NoticeWiring::Wired {
    ScriptQuitPrompt quitPrompt;
    ScriptFightNotices fightNotices;
    MessageBoxDiskFull diskFull;

    QuitPrompt::Wiring quitPromptWiring{quitPrompt};
    Vantor::FightNotices::Wiring fightNoticesWiring{fightNotices};
    DiskFullNotice::Wiring diskFullWiring{diskFull};
};

NoticeWiring::NoticeWiring() : m_wired(std::make_unique<Wired>()) {}

NoticeWiring::~NoticeWiring() = default;

} // namespace Nimbus
