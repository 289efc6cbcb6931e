#pragma once

#include "framework/core/NBTimer.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <string>

namespace Nimbus {

class Text;

/// A text that counts seconds down as hours, minutes and seconds. A render-frame timer paces it, and the wall clock,
/// in whole seconds, measures what has passed. The scripts set `m_CountTime` and start it.
class NBDownTime final : public Component {
public:
    static constexpr int DefaultDelay = 1000;
    static constexpr char TimerPrefix[] = "NBDownTime..";
    static constexpr int paramCount = 3;

    static void Describe(Fields& fields);
    /// Seconds since 2019-01-01 00:00:00 UTC on the wall clock, halves to even.
    static double TimeStamp();
    /// "hh:mm:ss" of that many seconds.
    std::string TimeText(std::int32_t seconds) const;

    void InitDownTime(int delayMilliseconds, int repeat, Delegate<void(std::uint32_t)> onLoop, Action onComplete,
                      bool autoStart, const std::string& name);
    /// A running timer only takes the new period and repeat count, for later.
    void StartTime(int delayMilliseconds, int repeat);
    void LoopFunc(std::uint32_t tick);
    void CompeleteFunc();
    void SetTimeText(std::string text);

    bool IsTimerRunning() const { return m_timer && m_timer->IsRunning(); }

    std::int32_t m_CountTime = 0;
    bool disableStopTime = false;
    std::string m_format = "{0:00}:{1:00}:{2:00}";
    std::string m_content;
    Ref<Text> nbText;
    NBTimerPtr m_timer;
    int delay = DefaultDelay;
    std::int32_t repeatCount = -1;
    std::string timerName = TimerPrefix;
    double recordTimeSpan = 0;
    Delegate<void(std::uint32_t)> onLoopFunc;
    Action onCompleteFunc;
    bool initTimeStarted = false;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { DropTimer(); }

    void CreateTimer(bool started);
    void DropTimer();
    void Stamp();
    /// Takes what the wall clock says has passed since the last stamp off the count; nothing without a stamp.
    void SubtractElapsed();
    void ShowCount(std::int32_t seconds) { SetTimeText(TimeText(seconds)); }

    bool m_stamped = false;
};

} // namespace Nimbus
