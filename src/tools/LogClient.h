#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Nimbus {

class OwnedDescriptor;

/// One log line for the log collector, with the role that wrote it and the file it belongs to.
struct LogText {
    std::uint32_t roleId = 0;
    std::string path;
    std::string text;

    /// The tag, the role id, the path's length in bytes, the path, the text's length in bytes and the text; numbers
    /// are 32-bit and big-endian. Throws `std::length_error` for a path or text of 2 GiB or more.
    std::string Frame() const;
};

/// A blocking TCP connection to the log collector that sends one frame per text. Main thread only.
class LogClient {
public:
    static constexpr std::string_view Tag = "ZELKOVAR";

    LogClient();
    ~LogClient();
    LogClient(const LogClient&) = delete;
    LogClient& operator=(const LogClient&) = delete;

    /// Closes an earlier connection first. A failure is logged and gives false.
    bool Connect(const std::string& host, std::uint16_t port);
    /// A failure is logged, closes the connection and gives false.
    bool Send(const LogText& text);
    bool IsConnected() const { return m_socket != nullptr; }
    void Close();

private:
    std::unique_ptr<OwnedDescriptor> m_socket;
};

} // namespace Nimbus
