#pragma once

#include "base/Clock.h"

#include <cstdint>

namespace Nimbus {

namespace TimeUtility {

/// Local time since the start of the year 1.
std::int64_t GetElapsedTimeUs();
/// Since the first call; it never jumps.
std::int64_t GetLocalMilliseconds();

} // namespace TimeUtility

namespace TimeUtils {

/// Local time since the start of the year 1.
std::int64_t GetClientTimeMs();
std::string DateTime2DateTimeStr(Clock::LocalTime dt);

} // namespace TimeUtils

namespace TimeHelper {

using TimeUtils::GetClientTimeMs;

/// Of a Unix time.
Clock::LocalTime GetTime(std::uint32_t nTime);
Clock::LocalTime GetTimeNow();
/// Whether that Unix time lies more than `nDay` days back.
bool Compare(std::uint32_t nTime, int nDay);
/// The days, hours, minutes and seconds since then, as a text.
std::string GetTimeLast(Clock::LocalTime time);

} // namespace TimeHelper

/// A count-down that its owner steps.
class TimeCalc {
public:
    /// With `isDel` it runs out once; otherwise it starts again each time, dropping the overshoot.
    void BeginTimeCalc(float term, bool isDel);
    /// True when this step takes the time left below 0.
    bool CountTime(float time);
    float GetLeftTime() const { return mLeftTime; }
    bool IsStart() const { return mIsStart; }
    void CleanUp() { *this = {}; }

private:
    float mTerm = 0;
    float mLeftTime = 0;
    bool mIsStart = false;
    bool mEndDel = false;
};

} // namespace Nimbus
