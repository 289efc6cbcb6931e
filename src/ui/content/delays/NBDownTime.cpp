/*
 * Counts m_CountTime down and shows what is left as text. The timer only decides how often
 * LoopFunc runs; each tick takes off the wall-clock seconds since the last stamp, so a late tick
 * loses no time. A count that goes on is stamped again after each subtraction, or the same seconds
 * would come off twice. Disabling drops the timer and leaves a stamp, from which enabling catches
 * up unless disableStopTime is set.
 */
#include "ui/content/delays/NBDownTime.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/widgets/text/Text.h"

#include <cmath>

namespace Nimbus {

namespace {

constexpr std::int32_t SecondsPerHour = 3600;
constexpr std::int32_t SecondsPerMinute = 60;

} // namespace

void NBDownTime::Describe(Fields& fields) {
    fields.Add("m_CountTime", &NBDownTime::m_CountTime);
    fields.Add("disableStopTime", &NBDownTime::disableStopTime);
    fields.Add("m_format", &NBDownTime::m_format);
    fields.Add("delay", &NBDownTime::delay);
    fields.Add("repeatCount", &NBDownTime::repeatCount);
    fields.Add("timerName", &NBDownTime::timerName);
}

double NBDownTime::TimeStamp() {
    using namespace std::chrono;
    constexpr sys_days Epoch = year{2019} / January / 1;
    const duration<double> since = Clock::UtcNow() - Epoch;
    // Rounded stamps do not let errors add up: times 10.4, 11.6 and 12.4 become 10, 12 and 12, so
    // 2 and then 0 seconds come off.
    return std::nearbyint(since.count());
}

std::string NBDownTime::TimeText(std::int32_t seconds) const {
    // 3725 seconds give 1, 2 and 5. Hours do not wrap at a day: 90000 seconds give 25 hours.
    return Format(m_format, seconds / SecondsPerHour, seconds % SecondsPerHour / SecondsPerMinute,
                  seconds % SecondsPerMinute);
}

void NBDownTime::OnCreated() {
    nbText = GetEntity().GetComponent<Text>();
}

void NBDownTime::SetTimeText(std::string text) {
    m_content = std::move(text);
    if (!nbText && !IsDestroyed()) {
        nbText = GetEntity().GetComponent<Text>();
    }
    if (nbText) {
        nbText->SetText(m_content);
    }
}

void NBDownTime::InitDownTime(int delayMilliseconds, int repeat, Delegate<void(std::uint32_t)> onLoop,
                              Action onComplete, bool autoStart, const std::string& name) {
    delay = delayMilliseconds;
    repeatCount = repeat;
    onLoopFunc = std::move(onLoop);
    onCompleteFunc = std::move(onComplete);
    timerName = TimerPrefix + name;
    DropTimer();
    CreateTimer(autoStart);
    if (autoStart) {
        Stamp();
    }
}

void NBDownTime::StartTime(int delayMilliseconds, int repeat) {
    delay = delayMilliseconds;
    repeatCount = repeat;
    if (m_timer) {
        if (m_timer->IsRunning()) {
            return;
        }
        m_timer->Start();
    } else {
        CreateTimer(true);
    }
    Stamp();
}

void NBDownTime::LoopFunc(std::uint32_t tick) {
    SubtractElapsed();
    // Keeps the ticks that are left, so a timer rebuilt after a disable does not start the full
    // number again. The default of -1 is not touched.
    if (repeatCount > 0) {
        --repeatCount;
    }
    // The count may jump past zero: 5 left with 7 seconds gone gives -2, which ends it too.
    if (m_CountTime < 1) {
        CompeleteFunc();
        return;
    }
    Stamp();
    ShowCount(m_CountTime);
    if (onLoopFunc) {
        onLoopFunc(tick);
    }
}

void NBDownTime::CompeleteFunc() {
    initTimeStarted = false;
    // The timer goes before the call, so that the callback may start a new count-down.
    DropTimer();
    ShowCount(0);
    if (onCompleteFunc) {
        onCompleteFunc();
    }
}

void NBDownTime::OnEnabled() {
    if (m_CountTime < 1) {
        return;
    }
    if (!disableStopTime) {
        SubtractElapsed();
    }
    // A count that ran out while disabled shows zero and calls nothing.
    if (m_CountTime > 0 && !IsTimerRunning()) {
        if (m_timer) {
            m_timer->Start();
        } else {
            CreateTimer(true);
        }
    }
    // With disableStopTime set, this new stamp discards the time spent disabled; otherwise the
    // next tick would take it off.
    Stamp();
    ShowCount(std::max(m_CountTime, 0));
}

void NBDownTime::OnDisabled() {
    DropTimer();
    Stamp();
}

void NBDownTime::CreateTimer(bool started) {
    m_timer = NBTimerManage::renderTimer().CreateTimer(delay, repeatCount, {this, &NBDownTime::LoopFunc},
                                                       {this, &NBDownTime::CompeleteFunc}, started, timerName);
}

void NBDownTime::DropTimer() {
    if (m_timer) {
        m_timer->Stop();
        m_timer.reset();
    }
}

void NBDownTime::Stamp() {
    recordTimeSpan = TimeStamp();
    m_stamped = true;
}

void NBDownTime::SubtractElapsed() {
    if (!m_stamped) {
        return;
    }
    const auto elapsed = static_cast<std::int32_t>(Truncate<std::int64_t>(TimeStamp() - recordTimeSpan));
    m_CountTime -= elapsed;
}

} // namespace Nimbus
