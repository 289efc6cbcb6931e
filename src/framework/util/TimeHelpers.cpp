/*
 * Wraps Clock for elapsed, local and formatted times, and implements a count-down stepped by its
 * owner. The date helpers work in local time, while GetLocalMilliseconds reads the steady clock
 * and suits measuring intervals.
 */
#include "framework/util/TimeHelpers.h"

#include "base/Format.h"

namespace Nimbus {

using namespace std::chrono;

std::int64_t TimeUtility::GetElapsedTimeUs() {
    return microseconds(Clock::LocalNow() - local_days(year(1) / January / 1)).count();
}

std::int64_t TimeUtility::GetLocalMilliseconds() {
    return duration_cast<milliseconds>(Clock::Steady()).count();
}

std::int64_t TimeUtils::GetClientTimeMs() {
    return TimeUtility::GetElapsedTimeUs() / 1000;
}

std::string TimeUtils::DateTime2DateTimeStr(Clock::LocalTime dt) {
    return Clock::FormatTime(dt, "yyyy-MM-dd HH:mm:ss");
}

Clock::LocalTime TimeHelper::GetTime(std::uint32_t nTime) {
    return Clock::ToLocal(sys_seconds(seconds(nTime)));
}

Clock::LocalTime TimeHelper::GetTimeNow() {
    return Clock::LocalNow();
}

bool TimeHelper::Compare(std::uint32_t nTime, int nDay) {
    // Days are compared as fractions: 1.5 days back is more than 1, while exactly 1 day is not.
    return duration<double, days::period>(GetTimeNow() - GetTime(nTime)).count() > nDay;
}

std::string TimeHelper::GetTimeLast(Clock::LocalTime time) {
    const Clock::Duration span = GetTimeNow() - time;
    // Each remainder feeds the next unit, so 90061 seconds read as 1 day, 1 hour, 1 minute and 1
    // second.
    return Format("{0}天{1}小时{2}分{3}秒", span / days(1), span % days(1) / hours(1), span % hours(1) / minutes(1),
                  span % minutes(1) / seconds(1));
}

void TimeCalc::BeginTimeCalc(float term, bool isDel) {
    mTerm = term;
    mLeftTime = term;
    mEndDel = isDel;
    mIsStart = true;
}

bool TimeCalc::CountTime(float time) {
    if (!mIsStart) {
        return false;
    }
    mLeftTime -= time;
    // Reaching exactly 0 is not the end: a term of 1 stepped by 0.5 returns true on the third
    // call.
    if (mLeftTime >= 0) {
        return false;
    }
    if (mEndDel) {
        mIsStart = false;
    } else {
        mLeftTime = mTerm;
    }
    return true;
}

} // namespace Nimbus
