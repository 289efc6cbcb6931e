/*
 * Ends a login attempt or a server-list request that has failed, and turns a closed login socket
 * into the matching failure. Both failure paths log, clear their pending state, close the wait
 * window and then open a message box. The socket handler reads that pending state to decide which
 * of them to run.
 */
#include "base/Format.h"
#include "framework/log/front/LogSystem.h"
#include "login/LoginPopups.h"
#include "login/LoginService.h"
#include "login/LoginSignal.h"

namespace Nimbus {

namespace {

constexpr std::uint32_t EnterFailedTitleId = 100040011;
constexpr std::uint32_t ServerListTitleId = 100050009;
constexpr std::uint32_t LoginErrorTextId = 502011;

} // namespace

void LoginService::FailEntry(const std::string& line) {
    LogSystem::Error("{0}; the login ends", line);
    ++m_refusals;
    // Cleared so that a socket close that follows this failure does not report the same entry a
    // second time.
    m_awaitingEntry = false;
    LoginPopups::CloseWaitWindow();
    // Its confirm returns to the login window, which the attempt left open.
    LoginPopups::ShowFailureBox(EnterFailedTitleId, LoginErrorTextId, {});
}

void LoginService::FailServerList(const std::string& line) {
    LogSystem::Error("{0}; the list is asked for again from its box", line);
    DropPartialServerList();
    LoginPopups::CloseWaitWindow();
    // The box's confirm sends the server-list signal, which LoginFacade maps to
    // GetServerListCommand, so a new request starts only when the player confirms.
    LoginPopups::ShowFailureBox(ServerListTitleId, LoginErrorTextId,
                                Action([] { LoginSignal().getServerList().Dispatch({}); }));
}

// The two tests are independent, so one close can fail both a list and an entry. With neither
// pending, the close passes silently.
void LoginService::OnLoginSocketClosed() {
    LoginService& service = instance();
    if (service.m_serverInfo) {
        // The text is built before FailServerList runs, while the counts of the partial list are
        // still there to read.
        service.FailServerList(Format("The login server closed the connection after {0} of the {1} servers of its list",
                                      service.m_curServerNum, service.m_serverInfo->dwTotalServerNum));
    }
    if (service.m_awaitingEntry) {
        service.FailEntry("The login server closed the connection before its enter-game reply (1052)");
    }
}

} // namespace Nimbus
