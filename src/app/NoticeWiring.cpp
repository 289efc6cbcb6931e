#include "app/NoticeWiring.h"

#include "battle/flow/FightPorts.h"
#include "config/QuitHelper.h"
#include "lua/LuaScriptManager.h"
#include "story/plot/PopupHelper.h"
#include "tools/LogControl.h"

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

} // namespace

struct NoticeWiring::Wired {
    ScriptQuitPrompt quitPrompt;
    ScriptFightNotices fightNotices;

    QuitPrompt::Wiring quitPromptWiring{quitPrompt};
    Vantor::FightNotices::Wiring fightNoticesWiring{fightNotices};
};

NoticeWiring::NoticeWiring() : m_wired(std::make_unique<Wired>()) {}

NoticeWiring::~NoticeWiring() = default;

} // namespace Nimbus
