#include "tools/LogClient.h"

#include "framework/log/Log.h"
#include "net/transport/BigEndian.h"
#include "net/transport/Socket.h"

#include <netdb.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace Nimbus {

namespace {

/// Bounds the connect as well as each send, so that a silent collector cannot hold the main thread for long.
constexpr timeval SendTimeout{.tv_sec = 5, .tv_usec = 0};

std::string Counted(const std::string& bytes, const char* what) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error(std::string("a log text's ") + what + " is too long to frame");
    }
    return ToBigEndian(static_cast<std::int32_t>(bytes.size())) + bytes;
}

} // namespace

std::string LogText::Frame() const {
    return std::string(LogClient::Tag) + ToBigEndian(roleId) + Counted(path, "path") + Counted(text, "text");
}

LogClient::LogClient() = default;

LogClient::~LogClient() = default;

bool LogClient::Connect(const std::string& host, std::uint16_t port) {
    Close();
    const std::optional<EndPoint> remote = EndPoint::Resolve(host, port);
    if (!remote) {
        Log::Write(LogLevel::ERROR, "LogClient cannot resolve {0}", host);
        return false;
    }
    const addrinfo& info = remote->Info();
    try {
        auto socket = std::make_unique<OwnedDescriptor>(::socket(info.ai_family, SOCK_STREAM, 0), "socket");
        setsockopt(socket->Get(), SOL_SOCKET, SO_SNDTIMEO, &SendTimeout, sizeof(SendTimeout));
        if (::connect(socket->Get(), info.ai_addr, info.ai_addrlen) != 0) {
            Log::Write(LogLevel::ERROR, "LogClient cannot connect to {0}:{1}: {2}", host, port, std::strerror(errno));
            return false;
        }
        m_socket = std::move(socket);
        return true;
    } catch (const std::exception& error) {
        Log::Write(LogLevel::ERROR, "LogClient has no socket: {0}", error.what());
        return false;
    }
}

bool LogClient::Send(const LogText& text) {
    if (!m_socket) {
        Log::Write(LogLevel::ERROR, "LogClient sends nothing before it connects");
        return false;
    }
    try {
        const int error = SendAll(*m_socket, text.Frame());
        if (error != 0) {
            Log::Write(LogLevel::ERROR, "LogClient lost its connection: {0}", std::strerror(error));
            Close();
            return false;
        }
        return true;
    } catch (const std::length_error& error) {
        Log::Write(LogLevel::ERROR, "LogClient drops a text: {0}", error.what());
        return false;
    }
}

void LogClient::Close() {
    m_socket.reset();
}

} // namespace Nimbus
