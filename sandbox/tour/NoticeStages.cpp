#include "sandbox/tour/NoticeStages.h"

#include "base/Format.h"
#include "platform/core/Entity.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/text/Text.h"
#include "resources/loading/NBRawImage.h"
#include "sandbox/tour/input/TourInput.h"
#include "ui/content/loading/LoadingUI.h"
#include "ui/content/messages/MessageManager.h"
#include "ui/content/waiting/WaitWin.h"

#include <chrono>
#include <memory>

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
/// The count-down runs on the wall clock, which the tour's frames may outrun.
constexpr int WallClockFrames = 600 * Seconds;
/// The battle window's count-down, and when the tour looks at it.
constexpr std::chrono::seconds CountDownTime{5};
constexpr std::chrono::seconds CountDownShownAfter{2};
constexpr float RisenHeight = 100;
/// The size that the battle's message box asks for, with its frame and its row of buttons.
constexpr Vector2 BoxFrame{520 + 130, 160 + 160};

/// The first of an active object in the scene; the templates of the panels hold one too.
template <class T>
T* Active() {
    for (Entity* root : Entity::Roots()) {
        T* found = root->IsTemplate() || !root->IsActive() ? nullptr : root->GetComponentInChildren<T>();
        if (found) {
            return found;
        }
    }
    return nullptr;
}

std::string TextOf(std::string_view window, std::string_view path) {
    const Entity* found = FindActive(window);
    const Entity* part = found ? found->FindChild(path) : nullptr;
    const Text* text = part ? part->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

bool IsLoadingShown() {
    const LoadingUI* loading = Active<LoadingUI>();
    if (!loading || !loading->Process || !loading->Bg || !loading->PercentText) {
        return false;
    }
    const float value = loading->Process->Value();
    return value > 0 && value < 1 && loading->Bg->MainTexture() && !loading->PercentText->GetText().empty();
}

bool IsBoxLaidOut() {
    const Entity* box = FindActive("MessageView");
    const Entity* frame = box ? box->FindChild("BG") : nullptr;
    const LayoutRect* rect = frame ? frame->GetComponent<LayoutRect>() : nullptr;
    return rect && rect->LocalRect().width == BoxFrame.x && rect->LocalRect().height == BoxFrame.y;
}

bool IsWaitAnimating() {
    const WaitWin* wait = Active<WaitWin>();
    return wait && wait->isEnable && wait->curIndex == 1;
}

bool IsFlowRisen() {
    const MessageFlow* flow = Active<MessageFlow>();
    return flow && flow->GetEntity().GetTransform().LocalPosition().y > RisenHeight;
}

} // namespace

Stage OutcomeStage() {
    return {"outcome", 10 * Seconds,
            [] {
                const std::string title = TextOf("MessageView", "BG/Title");
                return IsBoxLaidOut() && (title.ends_with("Victory") || title.ends_with("Defeat"));
            },
            [] { ClickButton("MessageView", "Confirm"); }};
}

Stage LoadingStage() {
    return {"loading", 60 * Seconds, &IsLoadingShown, {}};
}

std::vector<Stage> MessageBoxStages() {
    return {
        {"message box", 10 * Seconds, &IsBoxLaidOut, [] { ClickButton("MessageView", "Confirm"); }},
        {"wait", 10 * Seconds, &IsWaitAnimating, {}},
        {"wait closed", 5 * Seconds, [] { return Active<WaitWin>() == nullptr; }, {}},
    };
}

namespace {

/// Whether the count-down that started at `start` shows what the wall clock says is left of it, once `after` has
/// passed. A frame may take over a second on a loaded machine, so the second shown is the one the clock is in (or the
/// one before, which the timer of this frame may not have counted down yet).
bool CountsDownWithTheClock(std::chrono::steady_clock::time_point start, std::chrono::seconds after) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    if (elapsed < after || elapsed >= CountDownTime) {
        return false;
    }
    const std::string shown = TextOf("Battle", "Frame/CountDown");
    const auto left = CountDownTime - elapsed;
    return shown == Format("00:00:{0:00}", left.count()) || shown == Format("00:00:{0:00}", left.count() + 1);
}

std::string EndedLine(int countDowns) {
    return Format("计时结束 Timers ended: {0}", countDowns);
}

/// The battle window's timer. A frame slow enough to pass over the seconds that are looked at lets a count-down run
/// out unseen; once that one has ended, as its line says, the timer is pressed again.
class Timer {
public:
    void Press() {
        ClickButton("Battle", "Timer");
        m_pressed = std::chrono::steady_clock::now();
        ++m_presses;
    }

    bool CountsDown() {
        if (std::chrono::steady_clock::now() - m_pressed < CountDownTime) {
            return CountsDownWithTheClock(m_pressed, CountDownShownAfter);
        }
        if (TextOf("Battle", "Frame/CountDownEnded") == EndedLine(m_presses)) {
            Press();
        }
        return false;
    }

    /// At zero, with its completion called once for each count-down.
    bool Ended() const {
        return TextOf("Battle", "Frame/CountDown") == "00:00:00" &&
               TextOf("Battle", "Frame/CountDownEnded") == EndedLine(m_presses);
    }

private:
    std::chrono::steady_clock::time_point m_pressed;
    int m_presses = 0;
};

} // namespace

std::vector<Stage> ResultNoticeStages() {
    auto timer = std::make_shared<Timer>();
    return {
        {"flow message", 5 * Seconds, &IsFlowRisen, {}},
        // A flow message rises for two seconds and fades; the last may be the town story's, which has just begun.
        {"flow message gone", 3 * Seconds, [] { return Active<MessageFlow>() == nullptr; },
         [timer] { timer->Press(); }},
        {"count-down", WallClockFrames, [timer] { return timer->CountsDown(); }, {}},
        {"count-down end", WallClockFrames, [timer] { return timer->Ended(); }, {}},
    };
}

} // namespace Nimbus::Tour
