#include "tools/LogClient.h"

#include "framework/log/Log.h"
#include "net/transport/Socket.h"
#include "tests/support/engine/EngineTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A collector on the loopback address that takes one connection and reads what arrives.
class Collector {
public:
    explicit Collector(bool listening = true) : m_listener(socket(AF_INET, SOCK_STREAM, 0), "socket") {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_listener.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_listener.Get(), reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        if (listening) {
            listen(m_listener.Get(), 1);
        }
    }

    std::uint16_t Port() const { return m_port; }

    /// Everything until the client closes.
    std::string ReadAll() {
        const OwnedDescriptor client(accept(m_listener.Get(), nullptr, nullptr), "accept");
        const timeval patience{.tv_sec = 10, .tv_usec = 0};
        setsockopt(client.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string bytes;
        char buffer[256];
        for (ssize_t count; (count = recv(client.Get(), buffer, sizeof buffer, 0)) > 0;) {
            bytes.append(buffer, count);
        }
        return bytes;
    }

    /// Takes the connection and drops it at once.
    void Hangup() { const OwnedDescriptor client(accept(m_listener.Get(), nullptr, nullptr), "accept"); }

private:
    OwnedDescriptor m_listener;
    std::uint16_t m_port = 0;
};

struct LogClientTest : EngineTest {
    LogClientTest() {
        EngineLog::SetPrinting(false);
        Log::Init(folder.Path(), "", "Default", 1, 1, LogLevel::DEBUG, eConsole);
    }
};

TEST_F(LogClientTest, SendsEachTextBehindTheTagWithBigEndianCounts) {
    Collector collector;
    LogClient client;
    ASSERT_TRUE(client.Connect("127.0.0.1", collector.Port()));
    // 战斗 is six bytes of UTF-8, so the path has fifteen; the text keeps its NUL.
    EXPECT_TRUE(client.Send({.roleId = 305419896, .path = "logs/战斗.log", .text = std::string("a\0b", 3)}));
    EXPECT_TRUE(client.Send({.roleId = 4000000001u, .path = "", .text = "x"}));
    client.Close();
    EXPECT_FALSE(client.IsConnected());
    const std::string expected = std::string("ZELKOVAR\x12\x34\x56\x78\0\0\0\x0f", 16) +
                                 "logs/\xe6\x88\x98\xe6\x96\x97.log" +
                                 std::string("\0\0\0\x03"
                                             "a\0b",
                                             7) +
                                 std::string("ZELKOVAR\xee\x6b\x28\x01\0\0\0\0\0\0\0\x01x", 21);
    EXPECT_EQ(collector.ReadAll(), expected);
}

TEST_F(LogClientTest, FailuresAreLoggedAndSendNothing) {
    Collector refusing(false);
    Collector earlier;
    LogClient client;
    EXPECT_FALSE(client.Send({.roleId = 1, .path = "a", .text = "before connecting"}));
    ASSERT_TRUE(client.Connect("127.0.0.1", earlier.Port()));
    // The earlier connection goes even though the new one fails.
    EXPECT_FALSE(client.Connect("127.0.0.1", refusing.Port()));
    EXPECT_FALSE(client.IsConnected());
    EXPECT_FALSE(client.Send({.roleId = 1, .path = "a", .text = "after the failure"}));
    EXPECT_EQ(earlier.ReadAll(), "");
    EXPECT_FALSE(client.Connect(std::string("log\0host", 8), 80));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("before it connects"), HasSubstr("cannot connect to 127.0.0.1"),
                                          HasSubstr("before it connects"), HasSubstr("cannot resolve")));
}

TEST_F(LogClientTest, ALostConnectionIsLoggedAndClosed) {
    Collector collector;
    LogClient client;
    ASSERT_TRUE(client.Connect("127.0.0.1", collector.Port()));
    collector.Hangup();
    // The first texts may still fit in the system's buffer before the reset comes back.
    int sent = 0;
    while (client.Send({.roleId = 9, .path = "p", .text = std::string(4096, 'x')}) && sent < 1000) {
        ++sent;
    }
    EXPECT_LT(sent, 1000);
    EXPECT_FALSE(client.IsConnected());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lost its connection")));
}

} // namespace
} // namespace Nimbus
