#pragma once

#include "base/Trackable.h"
#include "platform/core/Engine.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Nimbus {

/// The progress of a loading or wait display, as its readers see it.
class IProcessLoad {
public:
    virtual int GetProcessType() = 0;
    virtual std::string GetProcessText() = 0;
    virtual float GetCurRate() = 0;
    virtual bool GetIsFinish() = 0;
    virtual std::uint32_t GetWillLoadSceneID() = 0;
    virtual bool GetFlag() = 0;

protected:
    ~IProcessLoad() = default;
};

/// Whether a server request is pending: the command ids waiting for an answer, and a count-down after which the state
/// clears itself. It lives as long as the engine, and scripts hold it only by a tracked handle; main thread only.
class WaitMsgManager final : public System, public IProcessLoad, public Trackable {
public:
    static constexpr int ProcessType = 10;
    static constexpr std::uint16_t m_nMaxShowTime = 25;

    static WaitMsgManager& Instance() { return Engine::Get<WaitMsgManager>(); }

    void Show(std::uint32_t /*nCmd*/) {}
    /// The time keeps its low 16 bits. A count-down already running goes on with the new time.
    void Show(std::uint32_t nCmd, std::uint32_t maxShowTime);
    void ShowReconnect(std::uint32_t nCmd, std::uint32_t maxShowTime);
    /// Direct: drops every pending id; otherwise the first one equal to `nCmd`.
    void Hide(bool bDirect, std::uint32_t nCmd);

    int GetProcessType() override { return ProcessType; }
    std::string GetProcessText() override { return {}; }
    float GetCurRate() override { return 0; }
    bool GetIsFinish() override { return !m_bShowProcess; }
    std::uint32_t GetWillLoadSceneID() override { return 0; }
    bool GetFlag() override { return true; }

    const std::vector<std::uint32_t>& SendCmds() const { return m_sendCmds; }
    std::uint16_t ShowTime() const { return m_nShowTime; }
    bool ShowProcess() const { return m_bShowProcess; }

    void Stop() override { m_countDown.Stop(); }

private:
    void Enlist(std::uint32_t nCmd);
    void SetTime(std::uint32_t seconds);
    /// A time of n seconds clears the state after n - 1 of them.
    Routine CountDown();

    std::vector<std::uint32_t> m_sendCmds;
    std::uint16_t m_nShowTime = 0;
    bool m_bShowProcess = false;
    RoutineHandle m_countDown;
};

} // namespace Nimbus
