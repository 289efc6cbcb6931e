/*
 * Runs timers that signal a loop after each delay and a completion at the end, driven by
 * `NBTimerManage::Update`. New timers wait in `m_newTimers` until the next `Update`, and completed
 * ones leave at its start. So `m_timers` does not change while it is walked, and a listener may
 * create or clear timers.
 */
#include "framework/core/NBTimer.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "framework/log/front/LogSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace Nimbus {

namespace {

struct Holder final : System {
    NBTimerManage timers;
};

} // namespace

void NBTimer::Stop() {
    m_bRunning = false;
    m_bComplete = true;
}

void NBTimer::Reset() {
    m_curDelay = 0;
    m_curRepeatCount = 0;
}

void NBTimer::OnTick(std::uint32_t delta) {
    if (!m_bRunning) {
        return;
    }
    m_curDelay += delta;
    m_deltaTime += delta;
    // `m_curDelay` keeps growing over the loops, so late frames do not shift the schedule: with a
    // delay of 100 and ticks of 16, loops come at 112 and 208 and receive 112 and 96. A tick fires
    // at most one loop.
    if (m_curDelay < m_delay * (m_curRepeatCount + 1)) {
        return;
    }
    // A listener may drop the last owner of this timer, and fields are still written after the
    // dispatch.
    const auto pinned = weak_from_this().lock();
    // Completion comes one delay after the last loop: a delay of 100 with 2 repeats loops at 100
    // and 200 and completes at 300. With 0 repeats there is no loop; a negative count does not
    // complete by itself.
    if (m_repeatCount >= 0 && m_curRepeatCount >= m_repeatCount) {
        Stop();
        onCompleteEvent().Dispatch();
        return;
    }
    onLoopEvent().Dispatch(m_deltaTime);
    m_deltaTime = 0;
    ++m_curRepeatCount;
}

Signal<std::uint32_t>& NBTimer::onLoopEvent() {
    return getSignal<std::uint32_t>("onLoopEvent");
}

std::string NBTimer::ToString() const {
    return Format("name:{0},m_repeatCount:{1},m_delay:{2}", name, m_repeatCount, m_delay);
}

NBTimerManage& NBTimerManage::renderTimer() {
    return Engine::Get<Holder>().timers;
}

NBTimerPtr NBTimerManage::CreateTimer(int delay, int repeatCount, LoopCallback onLoopFunc, Action onCompleteFunc,
                                      bool bAutoStart, std::string name) {
    auto timer = std::make_shared<NBTimer>(delay, repeatCount);
    timer->name = std::move(name);
    timer->onLoopEvent().AddListener(std::move(onLoopFunc));
    timer->onCompleteEvent().AddListener(std::move(onCompleteFunc));
    if (bAutoStart) {
        timer->Start();
    }
    m_newTimers.push_back(timer);
    return timer;
}

NBTimerPtr NBTimerManage::CreateTimer(int delay, LoopCallback onLoopFunc, std::string name) {
    // The timer is not started here; that is left to the caller.
    return CreateTimer(delay, -1, std::move(onLoopFunc), {}, false, std::move(name));
}

void NBTimerManage::Update() {
    std::erase_if(m_timers, [](const NBTimerPtr& timer) { return timer->IsComplete(); });
    m_timers.insert(m_timers.end(), m_newTimers.begin(), m_newTimers.end());
    m_newTimers.clear();
    const auto delta = Truncate<std::uint32_t>(Time::Delta() * 1000);
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        NBTimer& timer = *m_timers[i];
        try {
            timer.OnTick(delta);
        } catch (const std::exception& error) {
            // Left running, it would fail again on every frame.
            LogSystem::Error("Timer {0} stopped, its listener failed: {1}", timer.ToString(), error.what());
            timer.Stop();
        }
    }
}

void NBTimerManage::ClearTimers() {
    // Stops without erasing, as a listener may call this while `Update` walks the list.
    for (const NBTimerPtr& timer : m_timers) {
        timer->Stop();
    }
}

std::string NBTimerManage::ToString() const {
    return Format("{0} timers", m_timers.size());
}

} // namespace Nimbus
