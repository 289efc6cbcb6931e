/*
 * Keeps the intervals of the battle clock, the logic interval being the render interval times the
 * frame count given to `Init`.
 */
#include "battle/fixed/SyncTimeUtils.h"

#include "base/Numbers.h"

namespace Vantor {

void SyncTimeUtils::Init(std::int32_t renderInterval, std::int32_t frameInterval) {
    m_baseTime = renderInterval;
    m_isInit = true;
    m_framInterval = frameInterval;
    SetTime(renderInterval, frameInterval);
}

void SyncTimeUtils::SetTimeScale(float timeScale) {
    // Scales the base, not the current interval, so scales do not pile up: base 30 at 2 and then 1
    // gives 60, then 30.
    const float interval = static_cast<float>(m_baseTime) * timeScale;
    SetTime(Nimbus::RoundToInt(interval), m_framInterval);
}

void SyncTimeUtils::Stop() {
    m_curTime = 0;
    m_curFrame = 0;
    m_isRunnig = false;
}

void SyncTimeUtils::SetTime(std::int32_t renderInterval, std::int32_t frameInterval) {
    m_renderInterval = static_cast<std::uint32_t>(renderInterval);
    m_logicInterval = m_renderInterval * static_cast<std::uint32_t>(frameInterval);
}

} // namespace Vantor
