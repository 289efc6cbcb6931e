/*
 * Tracks the commands being waited for and keeps the waiting display on until the last is hidden
 * or the time runs out. Show adds a command and restarts the time, while a single coroutine counts
 * it down.
 */
#include "ui/content/waiting/WaitMsgManager.h"

#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Wait.h"

#include <algorithm>

namespace Nimbus {

namespace {

constexpr char WebLogName[] = "WaitMsgManager";
constexpr char ReconnectNote[] = "1 LogicApp.instance == null ";

} // namespace

void WaitMsgManager::Show(std::uint32_t nCmd, std::uint32_t maxShowTime) {
    Enlist(nCmd);
    SetTime(maxShowTime);
}

void WaitMsgManager::ShowReconnect(std::uint32_t nCmd, std::uint32_t maxShowTime) {
    Enlist(nCmd);
    Log::SendWebMsg(WebLogName, ReconnectNote);
    SetTime(maxShowTime);
}

void WaitMsgManager::Enlist(std::uint32_t nCmd) {
    m_bShowProcess = true;
    m_sendCmds.push_back(nCmd);
}

// The new time replaces what is left, even if it is shorter.
void WaitMsgManager::SetTime(std::uint32_t seconds) {
    m_nShowTime = static_cast<std::uint16_t>(seconds);
    // One count-down at a time, or each further one would make the time run faster.
    if (!m_countDown.IsRunning()) {
        m_countDown = CoroutineManager::StartCoroutine(CountDown());
    }
}

// Removes one entry per call, so a command shown twice must be hidden twice. Zeroing the time also
// ends the count-down when it next wakes.
void WaitMsgManager::Hide(bool bDirect, std::uint32_t nCmd) {
    if (bDirect) {
        m_sendCmds.clear();
    } else if (const auto found = std::ranges::find(m_sendCmds, nCmd); found != m_sendCmds.end()) {
        m_sendCmds.erase(found);
    }
    if (m_sendCmds.empty()) {
        m_nShowTime = 0;
        m_bShowProcess = false;
    }
}

// Starting from 3, it waits at 2 and at 1, then hides everything on reaching 0.
Routine WaitMsgManager::CountDown() {
    while (m_nShowTime != 0) {
        --m_nShowTime;
        if (m_nShowTime != 0) {
            co_await Seconds(1);
        } else {
            Hide(true, 0);
        }
    }
}

} // namespace Nimbus
