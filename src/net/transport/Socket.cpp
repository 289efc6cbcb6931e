/*
 * Wraps one outgoing TCP connection in POSIX calls and translates their errors into
 * Windows-sockets numbers. A `Socket` starts a non-blocking connect and leaves the waiting to a
 * thread, which reports once through a callback; the owner then calls `FinishConnect`, which
 * fetches the outcome and makes the socket blocking. Only after that do `Send`, bounded by a
 * timeout, and `Receive`, which never waits, have a connection to work on. Destruction wakes the
 * thread through an event descriptor and joins it before either descriptor is closed.
 */
#include "net/transport/Socket.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Nimbus {

namespace {

constexpr timeval SendTimeout{.tv_sec = StallTimeout.count()};

// The first match wins in both directions: code 10013 goes back to EACCES, not EPERM, and 10060 to
// ETIMEDOUT. EAGAIN stands for a timeout because a blocking send gives it when SO_SNDTIMEO runs
// out.
constexpr std::pair<int, SocketError> KnownErrors[] = {
    {EACCES, {10013, "AccessDenied"}},
    {EPERM, {10013, "AccessDenied"}},
    {EINVAL, {10022, "InvalidArgument"}},
    {EMFILE, {10024, "TooManyOpenSockets"}},
    {EAFNOSUPPORT, {10047, "AddressFamilyNotSupported"}},
    {EADDRINUSE, {10048, "AddressAlreadyInUse"}},
    {EADDRNOTAVAIL, {10049, "AddressNotAvailable"}},
    {ENETDOWN, {10050, "NetworkDown"}},
    {ENETUNREACH, {10051, "NetworkUnreachable"}},
    {ENETRESET, {10052, "NetworkReset"}},
    {ECONNABORTED, {10053, "ConnectionAborted"}},
    {ECONNRESET, {10054, "ConnectionReset"}},
    {ENOBUFS, {10055, "NoBufferSpaceAvailable"}},
    {ENOTCONN, {10057, "NotConnected"}},
    {EPIPE, {10058, "Shutdown"}},
    {ETIMEDOUT, {10060, "TimedOut"}},
    {EAGAIN, {10060, "TimedOut"}},
    {ECONNREFUSED, {10061, "ConnectionRefused"}},
    {EHOSTDOWN, {10064, "HostDown"}},
    {EHOSTUNREACH, {10065, "HostUnreachable"}},
};

template <class Option>
void SetOption(const OwnedDescriptor& socket, int name, const Option& option) {
    if (setsockopt(socket.Get(), SOL_SOCKET, name, &option, sizeof option) != 0) {
        throw std::system_error(errno, std::generic_category(), "setsockopt");
    }
}

/// False if the wait was abandoned.
bool WaitUntilSettled(const OwnedDescriptor& socket, const OwnedDescriptor& abandoned) {
    std::array<pollfd, 2> watched{{{socket.Get(), POLLOUT}, {abandoned.Get(), POLLIN}}};
    while (poll(watched.data(), watched.size(), -1) < 0 && errno == EINTR) {}
    // Abandonment wins if both are ready. A failed connect also ends the wait, since poll reports
    // errors unasked.
    return watched[1].revents == 0;
}

} // namespace

SocketError SocketError::FromErrno(int error) {
    for (const auto& [number, known] : KnownErrors) {
        if (number == error) {
            return known;
        }
    }
    return {-1, "SocketError"};
}

std::optional<std::pair<int, std::string>> SocketError::SystemError(int code) {
    for (const auto& [number, known] : KnownErrors) {
        if (known.code == code) {
            return std::pair{number, std::generic_category().message(number)};
        }
    }
    return std::nullopt;
}

OwnedDescriptor::OwnedDescriptor(int descriptor, const char* call) : m_descriptor(descriptor) {
    if (descriptor < 0) {
        // A constructor that throws runs no destructor, so -1 is never closed.
        throw std::system_error(errno, std::generic_category(), call);
    }
}

OwnedDescriptor::~OwnedDescriptor() {
    close(m_descriptor);
}

int SendAll(const OwnedDescriptor& socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // A send may take only a part: if 600 of 1000 bytes are taken, the next turn offers the
        // last 400.
        const ssize_t sent = send(socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0) {
            bytes.remove_prefix(sent);
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

std::optional<EndPoint> EndPoint::Resolve(const std::string& host, std::uint16_t port) {
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* list = nullptr;
    // `c_str` would end at an embedded zero byte, and a different name would be looked up.
    if (host.find('\0') != std::string::npos ||
        getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list) != 0) {
        return std::nullopt;
    }
    const std::shared_ptr<addrinfo> owner(list, freeaddrinfo);
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET || entry->ai_family == AF_INET6) {
            // Points at one entry but shares ownership of the whole list, which is freed with the
            // last copy.
            return EndPoint({owner, entry});
        }
    }
    return std::nullopt;
}

std::string EndPoint::Address() const {
    std::array<char, NI_MAXHOST> text{};
    getnameinfo(m_info->ai_addr, m_info->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
    return text.data();
}

std::string_view EndPoint::FamilyName() const {
    return m_info->ai_family == AF_INET ? "InterNetwork" : "InterNetworkV6";
}

Socket::Socket(const EndPoint& remote, int sendBufferSize, int receiveBufferSize, std::function<void()> onSettled)
    : m_socket(socket(remote.Info().ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), "socket"),
      m_abandoned(eventfd(0, EFD_CLOEXEC), "eventfd") {
    SetOption(m_socket, SO_SNDBUF, sendBufferSize);
    SetOption(m_socket, SO_RCVBUF, receiveBufferSize);
    SetOption(m_socket, SO_SNDTIMEO, SendTimeout);
    // An outcome that is known at once takes the same road as any other.
    if (connect(m_socket.Get(), remote.Info().ai_addr, remote.Info().ai_addrlen) != 0 && errno != EINPROGRESS) {
        m_connectError = errno;
    }
    // `failed` is copied here, so the thread reads nothing that `FinishConnect` writes.
    m_waiter = std::thread([this, failed = m_connectError != 0, onSettled = std::move(onSettled)] {
        if (failed || WaitUntilSettled(m_socket, m_abandoned)) {
            onSettled();
        }
    });
}

Socket::~Socket() {
    eventfd_write(m_abandoned.Get(), 1);
    // Waits for a callback in progress too, so `onSettled` must not destroy this socket itself.
    m_waiter.join();
}

int Socket::FinishConnect() {
    socklen_t size = sizeof m_connectError;
    // SO_ERROR delivers the connect's own error in `m_connectError` while the call itself returns
    // 0. Blocking mode comes back because `SendAll` takes EAGAIN for a failure.
    if (m_connectError == 0 && (getsockopt(m_socket.Get(), SOL_SOCKET, SO_ERROR, &m_connectError, &size) != 0 ||
                                fcntl(m_socket.Get(), F_SETFL, fcntl(m_socket.Get(), F_GETFL) & ~O_NONBLOCK) != 0)) {
        m_connectError = errno;
    }
    m_connected = m_connectError == 0;
    return m_connectError;
}

int Socket::Receive(std::span<char>& buffer, bool& ended) {
    const ssize_t count = recv(m_socket.Get(), buffer.data(), buffer.size(), MSG_DONTWAIT);
    // An empty buffer also reads 0 bytes, which must not pass for the end of the stream.
    ended = count == 0 && !buffer.empty();
    buffer = buffer.first(count > 0 ? count : 0);
    return count < 0 && errno != EAGAIN && errno != EINTR ? errno : 0;
}

} // namespace Nimbus
