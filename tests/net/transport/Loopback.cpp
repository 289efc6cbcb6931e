/*
 * Supplies the fixture, the raw server and the reference cipher that the transport tests share.
 * The test's thread plays both server and main thread: the client's posted work collects in a
 * locked queue, and PumpUntil alternates between running it and ticking the sockets. Connect()
 * leaves a running game socket, an accepted server side and two cipher streams at their first
 * byte. Waits are bounded by one common limit, so a lost packet fails a test instead of hanging
 * it.
 */
#include "tests/net/transport/Loopback.h"

#include "base/Clock.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace Nimbus {

namespace {

constexpr timeval Patience{.tv_sec = 60};

// The condition is called again on each pass and may do work of its own, as PumpUntil's does.
void WaitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(Patience.tv_sec);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("waited in vain");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

std::vector<int> Table(int a, int b, int c, int start) {
    std::vector<int> table{start};
    while (table.size() < 256) {
        const int x = table.back();
        // Each entry follows from the one before: 5 gives 6 * 25 + 7 * 5 + 11 = 196, which is c4.
        table.push_back((a * x * x + b * x + c) % 256);
    }
    return table;
}

} // namespace

std::string Frame(int command, std::string_view payload) {
    const std::size_t total = payload.size() + 4;
    return std::string{char(total / 256), char(total % 256), char(command / 256), char(command % 256)}.append(payload);
}

ReferenceStream::ReferenceStream() : m_first(Table(0x06, 0x07, 0x0b, 0x05)), m_second(Table(0x0c, 0x09, 0x1d, 0xc8)) {}

std::string ReferenceStream::operator()(std::string bytes) {
    for (char& byte : bytes) {
        // The first table advances with each byte, the second once in 256, so the pair repeats
        // after 65536 bytes. Applying the same stream position twice restores the input.
        byte = static_cast<char>(byte ^ m_first[m_index % 256] ^ m_second[m_index / 256 % 256]);
        ++m_index;
    }
    return bytes;
}

void ReferenceStream::Rekey(std::uint32_t code) {
    for (int i = 0; i < 256; ++i) {
        // Entry i takes byte i % 4 of the code, lowest first: 0x12345678 puts 78 into entry 0 and
        // 12 into entry 3. The second table uses the square, cut to 32 bits. Changes add up over
        // successive rekeys, and m_index stays.
        m_first[i] ^= (code >> (i % 4 * 8)) % 256;
        m_second[i] ^= (code * code >> (i % 4 * 8)) % 256;
    }
}

RawServer::RawServer(bool listening, int family) : m_listener(socket(family, SOCK_STREAM, 0), "socket") {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    sockaddr_in6 address6{.sin6_family = AF_INET6, .sin6_addr = in6addr_loopback};
    sockaddr* bound =
        family == AF_INET6 ? reinterpret_cast<sockaddr*>(&address6) : reinterpret_cast<sockaddr*>(&address);
    socklen_t size = family == AF_INET6 ? sizeof address6 : sizeof address;
    EXPECT_EQ(bind(m_listener.Get(), bound, size), 0);
    // The bind asked for port 0, so the port that the system chose is known only from here.
    getsockname(m_listener.Get(), bound, &size);
    setsockopt(m_listener.Get(), SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);
    m_port = ntohs(family == AF_INET6 ? address6.sin6_port : address.sin_port);
    if (listening) {
        listen(m_listener.Get(), SOMAXCONN);
    }
}

void RawServer::Accept() {
    m_client.emplace(accept(m_listener.Get(), nullptr, nullptr), "accept");
    const int on = 1;
    // Keeps the system from gathering small writes, so single bytes go out as they are written.
    setsockopt(m_client->Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(m_client->Get(), SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);
}

std::string RawServer::Read(std::size_t count) {
    std::string bytes(count, '\0');
    // Waits for the full count. At the end of the stream or after a timeout the result is shorter,
    // and on an error with nothing read it is empty.
    bytes.resize(std::max<ssize_t>(recv(m_client->Get(), bytes.data(), count, MSG_WAITALL), 0));
    return bytes;
}

void RawServer::Write(std::string_view bytes) {
    ASSERT_EQ(SendAll(*m_client, bytes), 0);
}

void RawServer::WaitUntilDelivered() {
    WaitUntil([&] {
        int unacknowledged = 0;
        // Counts bytes that the other side has not acknowledged; a failing call ends the wait too.
        return ioctl(m_client->Get(), SIOCOUTQ, &unacknowledged) != 0 || unacknowledged == 0;
    });
}

void RawServer::Close() {
    shutdown(m_client->Get(), SHUT_WR);
    // The end is acknowledged once the socket waits for the other side's.
    WaitUntil([&] {
        tcp_info info{};
        socklen_t size = sizeof info;
        return getsockopt(m_client->Get(), IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
               info.tcpi_state == TCP_FIN_WAIT2;
    });
    m_client.reset();
}

void RawServer::Reset() {
    // A linger time of zero makes the close send a reset instead of an orderly end.
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(m_client->Get(), SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    m_client.reset();
}

LoopbackTest::LoopbackTest() {
    NetworkHelper::Ports().log = log;
    EXPECT_TRUE(NetworkHelper::Init({"06070b050c091dc8", "5aa5", [this](Action work) {
                                         const std::scoped_lock lock(m_mutex);
                                         m_posted.push_back(std::move(work));
                                     }}));
    NetworkHelper::RegistCloseHandle(game, [this] { events.push_back("close"); });
}

LoopbackTest::~LoopbackTest() {
    Clock::Thaw();
    // Runs while m_mutex and m_posted still exist, since the posting callback given to Init uses
    // both.
    NetworkHelper::Shutdown();
}

void LoopbackTest::WaitForPost() {
    WaitUntil([&] {
        const std::scoped_lock lock(m_mutex);
        return !m_posted.empty();
    });
}

void LoopbackTest::RunPosted() {
    std::unique_lock lock(m_mutex);
    // Taken out under the lock and run without it, because work that posts again would otherwise
    // block on the mutex. What it posts waits for the next call.
    const std::vector<Action> posted = std::exchange(m_posted, {});
    lock.unlock();
    for (const Action& work : posted) {
        work();
    }
}

void LoopbackTest::PumpUntil(const std::function<bool()>& done) {
    WaitUntil([&] {
        RunPosted();
        NetworkHelper::Tick();
        return done();
    });
}

void LoopbackTest::BeginConnect(TcpNetService& socket, int port, const std::string& tag) {
    NetworkHelper::ConnectServer(
        socket, "127.0.0.1", port, [this, tag] { events.push_back(tag + "connect"); },
        [this, tag](int code, std::string text) { events.push_back(Format("{0}error {1} {2}", tag, code, text)); });
}

void LoopbackTest::Connect() {
    BeginConnect(game, server.Port());
    PumpUntil([&] { return !events.empty(); });
    ASSERT_THAT(TakeEvents(), testing::ElementsAre("connect"));
    server.Accept();
    ASSERT_EQ(server.Read(2), "\x5a\xa5");
    // The preamble is sent in the clear and does not count, so both streams start after it.
    up = {};
    down = {};
}

void LoopbackTest::Record(PacketPeer& peer, std::uint16_t command) {
    peer.MapHandle(command, [this](const auto& packet) { received.push_back(packet->Bytes().readBytes()); });
}

} // namespace Nimbus
