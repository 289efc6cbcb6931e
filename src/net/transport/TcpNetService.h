#pragma once

#include "base/Clock.h"
#include "net/transport/NetService.h"

#include <functional>

namespace Nimbus {

/// Queues work for the main thread. It is called from other threads, and must not run the work itself.
using PostToMainThread = std::function<void(Action)>;

/// A `NetService` over TCP. It connects in the background, but every change of state happens on the main thread.
class TcpNetService : public NetService {
public:
    explicit TcpNetService(std::string name = {}) : m_name(std::move(name)) {}
    ~TcpNetService() override;

    /// Needed before the first start.
    void SetPostToMainThread(PostToMainThread post) { m_post = std::move(post); }

    /// A peer that closes, a read error and a packet that stops arriving for `StallTimeout` each close the socket and
    /// raise "close", as a failed send does; what was whole before the peer's close is dispatched first.
    void ReceiveData() override;
    /// Blocks until all is written. A failure closes the socket, raises "close" and calls `interrupt`.
    bool SendData(const NetPacket* packet, const InterruptCallback& interrupt) override;
    void OnConnectSucess() override;
    /// Raises "connect" or "error" later on; if it gives false, it has raised "error" already.
    bool StartService(const std::string& address, int port) override;
    /// Nobody hears of a connect that was still under way.
    bool StopService() override;

    const std::string& Name() const { return m_name; }
    /// Those of the last start.
    const std::string& IP() const { return m_ip; }
    int Port() const { return m_port; }

private:
    bool BeginConnect();
    void CompleteConnect(std::uint64_t attempt);
    bool FailStart(std::string text);
    /// Gives 0, or an `errno` after it has closed the socket and raised "close".
    int Write(std::string_view bytes);
    /// Once the packets that came before the peer's close have gone out.
    void CloseAtEnd();
    void CloseIfStalled();
    void Lose();

    std::string m_name;
    std::string m_ip;
    int m_port = 0;
    PostToMainThread m_post;
    /// Counts starts and stops, so that a late completion can tell that it is stale.
    std::uint64_t m_attempt = 0;
    /// The peer has sent all that it will.
    bool m_peerEnded = false;
    /// When the unread bytes were last seen empty or beginning with a whole packet: the packet that follows began
    /// no earlier.
    Clock::Duration m_lastSeenWhole{};
    std::array<char, NET_RECV_BUFFER_SIZE> m_readBuffer{};
};

} // namespace Nimbus
