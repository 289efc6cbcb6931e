#pragma once

#include "net/NetworkHelper.h"
#include "net/transport/Socket.h"
#include "tests/support/log/LogCapture.h"

#include <sys/socket.h>

#include <gmock/gmock.h>

namespace Nimbus {

/// A head and its payload, worked out apart from the code under test.
std::string Frame(int command, std::string_view payload);

/// One direction of the cipher with the sandbox's key, byte by byte and apart from the code under test.
class ReferenceStream {
public:
    ReferenceStream();

    std::string operator()(std::string bytes);
    void Rekey(std::uint32_t code);

private:
    std::vector<int> m_first;
    std::vector<int> m_second;
    std::size_t m_index = 0;
};

/// A server that the test's own thread drives, one byte on the wire at a time if it likes.
class RawServer {
public:
    /// One that does not listen keeps its port, and refuses connections.
    explicit RawServer(bool listening = true, int family = AF_INET);

    int Port() const { return m_port; }
    void Accept();
    std::string Read(std::size_t count);
    void Write(std::string_view bytes);
    /// Until the client's system has taken all that was written.
    void WaitUntilDelivered();
    void Reset();
    /// Ends the stream in order, once the client's system has all that was written and the end.
    void Close();

private:
    OwnedDescriptor m_listener;
    std::optional<OwnedDescriptor> m_client;
    int m_port = 0;
};

/// The client's sockets, started up with a main-thread queue that the test runs.
class LoopbackTest : public testing::Test {
protected:
    LoopbackTest();
    ~LoopbackTest() override;

    /// Runs the queue and the sockets until `done`; throws if that never comes.
    void PumpUntil(const std::function<bool()>& done);
    void WaitForPost();
    void RunPosted();

    void BeginConnect(TcpNetService& socket, int port, const std::string& tag = "");
    /// Connects the game socket to `server`, reads the preamble and starts both reference streams.
    void Connect();
    /// Sends enciphered.
    void Push(std::string_view plain) { server.Write(down(std::string(plain))); }
    /// Notes each packet of the command in `received`.
    void Record(PacketPeer& peer, std::uint16_t command);
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    struct Log final : NetworkLog {
        bool detailed = false;
        std::vector<std::string> transport;
        std::vector<std::string> remote;

        bool IsRemoteDetailLog() const override { return detailed; }
        void OnRemoteFileLog(std::string_view format, ValueSpan values) override {
            transport.push_back(FormatValues(format, values));
        }
        void WriteRemote(std::string_view line) override { remote.emplace_back(line); }
    };

    LogCapture systemLog;
    std::shared_ptr<Log> log = std::make_shared<Log>();
    RawServer server;
    ReferenceStream up;
    ReferenceStream down;
    TcpPeer1& game = NetworkHelper::GameSocket();
    std::vector<std::string> events;
    std::vector<std::string> received;

private:
    std::mutex m_mutex;
    std::vector<Action> m_posted;
};

} // namespace Nimbus
