#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

struct addrinfo;

namespace Nimbus {

/// A server that takes no byte for this long, or sends none of a packet that it has begun, counts as lost: the main
/// thread must not wait for ever, nor a connection stall on a packet that never ends.
inline constexpr std::chrono::seconds StallTimeout{20};

/// An error as scripts and statistics know it: a Windows-sockets number and its name.
struct SocketError {
    int code = 0;
    std::string_view name;

    static SocketError FromErrno(int error);
    /// This system's own number and text for the error of that code, for a player to read; none for a code that
    /// is no socket error.
    static std::optional<std::pair<int, std::string>> SystemError(int code);
};

/// Owns a file descriptor.
class OwnedDescriptor {
public:
    /// Takes the result of a system call; for -1 it throws `std::system_error`.
    OwnedDescriptor(int descriptor, const char* call);
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
    ~OwnedDescriptor();

    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};

/// Writes all of `bytes` to a blocking socket. Gives 0 or an `errno`; a broken pipe raises no signal.
int SendAll(const OwnedDescriptor& socket, std::string_view bytes);

/// The first IPv4 or IPv6 address of a host.
class EndPoint {
public:
    /// Nothing if the name gives no such address. Waits for the resolver.
    static std::optional<EndPoint> Resolve(const std::string& host, std::uint16_t port);

    const addrinfo& Info() const { return *m_info; }
    std::string Address() const;
    std::string_view FamilyName() const;

private:
    explicit EndPoint(std::shared_ptr<const addrinfo> info) : m_info(std::move(info)) {}

    std::shared_ptr<const addrinfo> m_info;
};

/// One outgoing TCP connection. Its owner uses it from one thread; destroying it abandons an unfinished connect.
class Socket {
public:
    /// Begins to connect, and calls `onSettled` from another thread once `FinishConnect` can tell the outcome.
    /// Throws `std::system_error` if no socket can be had.
    Socket(const EndPoint& remote, int sendBufferSize, int receiveBufferSize, std::function<void()> onSettled);
    ~Socket();

    /// Each gives 0 or an `errno`.
    int FinishConnect();
    int Send(std::string_view bytes) { return SendAll(m_socket, bytes); }
    /// Never waits. Cuts `buffer` down to the bytes read; `ended` tells that the peer will send nothing more.
    int Receive(std::span<char>& buffer, bool& ended);

    bool IsConnected() const { return m_connected; }

private:
    OwnedDescriptor m_socket;
    OwnedDescriptor m_abandoned;
    int m_connectError = 0;
    bool m_connected = false;
    std::thread m_waiter;
};

} // namespace Nimbus
