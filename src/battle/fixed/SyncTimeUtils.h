#pragma once

#include "battle/fixed/Fix64.h"

namespace Vantor {

/// The clock of one battle, in milliseconds and logic frames. Until it is initialised and running, everything but
/// the frame reads 0.
class SyncTimeUtils {
public:
    void Init(std::int32_t renderInterval, std::int32_t frameInterval);
    /// Lengthens or shortens the frames, and so changes the battle's outcome.
    void SetTimeScale(float timeScale);
    void Run() { m_isRunnig = true; }
    void Stop();
    /// Advances the time by one render interval.
    void Update() { m_curTime += m_renderInterval; }

    std::uint32_t Frame() const { return m_curFrame; }
    void SetFrame(std::uint32_t frame) { m_curFrame = frame; }
    std::uint32_t CurTime() const { return WhileRunning(m_curTime); }
    std::uint32_t RenderInterval() const { return WhileRunning(m_renderInterval); }
    std::uint32_t LogicInterval() const { return WhileRunning(m_logicInterval); }
    Fix64 FixRenderInterval() const { return Fix64(RenderInterval()); }
    Fix64 FixLogicInterval() const { return Fix64(LogicInterval()); }

private:
    void SetTime(std::int32_t renderInterval, std::int32_t frameInterval);
    std::uint32_t WhileRunning(std::uint32_t value) const { return m_isInit && m_isRunnig ? value : 0; }

    std::uint32_t m_logicInterval = 66;
    std::uint32_t m_renderInterval = 33;
    std::int32_t m_baseTime = 0;
    std::uint32_t m_curTime = 0;
    std::int32_t m_framInterval = 2;
    bool m_isInit = false;
    bool m_isRunnig = false;
    std::uint32_t m_curFrame = 0;
};

} // namespace Vantor
