#pragma once

#include "framework/signals/SignalSet.h"

namespace Nimbus {

/// Raises a loop event each period, `repeatCount` times (below 0: without end), and completes one period after the
/// last. A tick raises at most one event; missed ones follow on later ticks. Times are milliseconds.
class NBTimer : public SignalSet {
public:
    NBTimer(int delay, int repeatCount) : m_delay(delay), m_repeatCount(repeatCount) {}

    void Start() { m_bRunning = !m_bComplete; }
    /// For good, and without the complete event.
    void Stop();
    void Pause() { m_bRunning = false; }
    void Resume() { Start(); }
    void Reset();
    void OnTick(std::uint32_t delta);

    bool IsRunning() const { return m_bRunning; }
    bool IsComplete() const { return m_bComplete; }
    /// Carries the time since the loop event before.
    Signal<std::uint32_t>& onLoopEvent();
    Signal<>& onCompleteEvent() { return getSignal("onCompleteEvent"); }
    std::string ToString() const;

    std::string name;

private:
    int m_delay;
    int m_repeatCount;
    bool m_bRunning = false;
    bool m_bComplete = false;
    std::int64_t m_curDelay = 0;
    std::int64_t m_curRepeatCount = 0;
    std::uint32_t m_deltaTime = 0;
};

using NBTimerPtr = std::shared_ptr<NBTimer>;

/// Keeps timers until they complete or stop, and ticks them with the frame time cut to whole milliseconds.
class NBTimerManage : public Shared {
public:
    using LoopCallback = Delegate<void(std::uint32_t)>;

    /// The one that the main loop updates. It lasts as long as the engine.
    static NBTimerManage& renderTimer();

    NBTimerPtr CreateTimer(int delay, int repeatCount = -1, LoopCallback onLoopFunc = {}, Action onCompleteFunc = {},
                           bool bAutoStart = false, std::string name = {});
    /// Endless, and not started.
    NBTimerPtr CreateTimer(int delay, LoopCallback onLoopFunc, std::string name = {});
    void Update();
    /// Spares those created since the last update.
    void ClearTimers();
    std::string ToString() const;

private:
    std::vector<NBTimerPtr> m_timers;
    std::vector<NBTimerPtr> m_newTimers;
};

} // namespace Nimbus
