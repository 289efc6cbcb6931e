/*
 * Drives the client's sockets over real loopback TCP and checks framing, cipher, split packets,
 * connects, resets and error codes. A typical case calls Connect(), pushes frames enciphered by an
 * independent reference stream, pumps posted work and ticks on the test's own thread, then
 * compares `received`, `events` and the captured logs. The reference streams keep a position, so
 * bytes have to be checked in the order they were sent. Cases that need control of the start use
 * BeginConnect or ConnectServer and decide when the posted completion runs.
 */
#include "config/Keys.h"
#include "sandbox/server/PacketServer.h"
#include "tests/net/transport/Loopback.h"
#include "tests/support/Paths.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Nimbus {
namespace {

using namespace testing;
using namespace std::string_literals;

using Connection = LoopbackTest;

// The term i / 251 keeps the sequence from repeating every 256 bytes: byte 0 is 0, but byte 256 is
// 1793 % 256 = 1. Data that lands 256 bytes off therefore fails the comparison.
std::string Pattern(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        bytes += static_cast<char>(i * 7 + i / 251);
    }
    return bytes;
}

TEST_F(Connection, SpeaksTheCipherBothWaysAcrossRekeys) {
    Record(game, 1012);
    Connect();
    // The length counts the four-byte head, so a bare 137 makes a frame of 6: 00 06, then 1010 as
    // 03 f2, then 00 89. The first byte goes out as 00 ^ 05 ^ c8 = cd.
    ASSERT_TRUE(game.SendPacket1(1010, 137));
    // By hand: the first table begins 05 c4 c7 a2 91 c8, the second c8.
    EXPECT_EQ(ToHex(server.Read(6)), "cd0a0c985989");
    EXPECT_EQ(ToHex(up("\x00\x06\x03\xf2\x00\x89"s)), "cd0a0c985989");

    // Far enough for both streams to wrap at 65536.
    const std::string payload = Pattern(6144);
    for (std::uint32_t round = 1; round <= 12; ++round) {
        ASSERT_TRUE(game.SendPacket(1093, payload));
        // Has to be enciphered before up.Rekey, because the packet went out under the old tables.
        // A rekey changes the tables but not the position in the stream.
        const std::string expected = up(Frame(1093, payload));
        game.ChangeEncryptCode(0x9e3779b9 * round);
        up.Rekey(0x9e3779b9 * round);
        ASSERT_TRUE(server.Read(expected.size()) == expected) << round;

        // `down` is never rekeyed and the client still reads this, so ChangeEncryptCode affects
        // only what the client sends.
        Push(Frame(1012, payload));
        PumpUntil([&] { return received.size() == round; });
        ASSERT_TRUE(received.back() == payload) << round;
    }
    EXPECT_THAT(log->transport, Contains("send encrypt:True, Socket: Game, cmd: 1010, len: 6"));
}

TEST_F(Connection, ASplitPacketDribbledByteByByteArrivesWholeInPlaceOfItsLastPiece) {
    Record(game, 7);
    Connect();
    const std::string payload = Pattern(30 * 1024);
    const std::string inner = Frame(7, payload);
    // Command 1 carries a piece with more to follow, command 2 the last one. Joined, they form a
    // frame with its own head: 4 + 20000 + 10720 = 30724 bytes. Other packets may come between the
    // pieces and are handled at once, hence "between" ahead of the payload.
    const std::string stream = Frame(1, inner.substr(0, 4)) + Frame(1, inner.substr(4, 20000)) + Frame(7, "between") +
                               Frame(2, inner.substr(20004)) + Frame(7, "after");
    for (const char byte : stream) {
        Push({&byte, 1});
        game.Tick();
    }
    PumpUntil([&] { return received.size() == 3; });
    EXPECT_TRUE(received == (std::vector<std::string>{"between", payload, "after"}));
}

TEST_F(Connection, SeventyPacketsTakeTwoTicks) {
    Record(game, 7);
    Connect();
    std::string stream;
    for (int i = 0; i < 70; ++i) {
        stream += Frame(7, std::to_string(i));
    }
    Push(stream);
    // Without this wait the first tick could find only part of the stream, and the 64 would depend
    // on timing.
    server.WaitUntilDelivered();
    game.Tick();
    EXPECT_EQ(received.size(), 64u);
    game.Tick();
    ASSERT_EQ(received.size(), 70u);
    EXPECT_EQ(received.back(), "69");
}

TEST_F(Connection, AFloodThatFillsTheAccumulatorLosesNothing) {
    Record(game, 7);
    Connect();
    constexpr std::size_t Count = 20000;
    std::string stream;
    for (std::size_t i = 0; i < Count; ++i) {
        stream += Frame(7, "");
    }
    Push(stream);
    PumpUntil([&] { return received.size() == Count; });
}

TEST_F(Connection, AMalformedFrameCostsNoLaterPacket) {
    Record(game, 7);
    Connect();
    // `inner` is a head and six bytes of payload; `first` carries that head and "ab", so four
    // bytes are still due. The last three faults break this sum: a command 1 piece that already
    // completes it, then last pieces that bring it to 5 and to 7.
    const std::string inner = Frame(7, "abcdef");
    const std::string first = Frame(1, inner.substr(0, 6));
    // The two bad lengths are bare heads, and the client resumes right after those four bytes. The
    // top bit of a length is ignored, so 80 03 counts as 3. The real size is the inner length less
    // its head, hence 2 - 4 = -2.
    const std::pair<const char*, std::string> faults[] = {
        {"total length:0", "\0\0\0\7"s},
        {"total length:3", "\x80\3\0\7"s},
        {"first piece without a head", Frame(1, "abc")},
        {"real size:-2", Frame(1, "\0\2\0\7"s)},
        {"real size:6, recv size:0, comming size:7", Frame(1, inner + "g")},
        {"last piece without a first", Frame(2, "abc")},
        {"cmd:7, real size:6, recv size:2, comming size:4", first + Frame(1, "cdef")},
        {"cmd:7, real size:6, recv size:2, comming size:3", first + Frame(2, "cde")},
        {"cmd:7, real size:6, recv size:2, comming size:5", first + Frame(2, "cdefg")},
    };
    for (const auto& [complaint, bytes] : faults) {
        received.clear();
        log->transport.clear();
        // Sending a whole split packet after the fault shows that a half-built one is dropped, not
        // continued. The "!" marks the end of the round.
        Push(bytes + first + Frame(2, "cdef") + "\x80\5\0\7!"s);
        PumpUntil([&] { return !received.empty() && received.back() == "!"; });
        EXPECT_THAT(received, ElementsAre("abcdef", "!")) << complaint;
        EXPECT_THAT(log->transport, Contains(HasSubstr(complaint)).Times(1));
        EXPECT_THAT(systemLog.TakeErrors(), ElementsAre(HasSubstr(complaint))) << "the client's log misses it";
    }
}

TEST_F(Connection, AThrowingHandlerCostsNoLaterPacket) {
    Record(game, 7);
    // The payload 00 05 is used up by the sub-command, so readByte finds nothing left and throws.
    game.MapHandle(1010, 5, [](const auto& packet) { packet->Bytes().readByte(); });
    // The braces check that an exception's text is logged as it stands and not taken for a format
    // string.
    game.MapHandle(8, [](const auto&) { throw std::runtime_error("{0}"); });
    Connect();
    Push(Frame(1010, "\0\5"s) + Frame(8, "") + Frame(7, "next"));
    PumpUntil([&] { return !received.empty(); });
    EXPECT_THAT(systemLog.TakeErrors(),
                ElementsAre(HasSubstr("1010_5 failed: 读取消息协议:1010_5 时出错!"), HasSubstr("8_0 failed: {0}")));
}

TEST_F(Connection, AReconnectAfterAResetInMidSplitStartsAfresh) {
    Record(game, 7);
    Connect();
    const std::string inner = Frame(7, "abcdef");
    // Four things are unsettled by the time of the reset: the cipher's position, its tables, a
    // split packet with two of its six bytes, and two bytes of an unfinished head.
    ASSERT_TRUE(game.SendPacket(9, "moves the cipher"));
    game.ChangeEncryptCode(12345);
    Push(Frame(1, inner.substr(0, 6)) + Frame(7, "mark") + "\0\x20"s);
    PumpUntil([&] { return !received.empty(); });
    server.Reset();
    PumpUntil([&] { return !events.empty(); });
    EXPECT_THAT(TakeEvents(), ElementsAre("close"));

    Connect();
    ASSERT_TRUE(game.SendPacket(9, "again"));
    // Connect() has started `up` anew, so this matches only if the client's position and tables
    // are back at the beginning.
    EXPECT_EQ(server.Read(9), up(Frame(9, "again")));
    Push(Frame(1, inner.substr(0, 5)) + Frame(2, inner.substr(5)));
    PumpUntil([&] { return received.size() == 2; });
    EXPECT_EQ(received.back(), "abcdef");
}

TEST_F(Connection, ARefusedPacketIsLoggedAndLeavesTheStreamIntact) {
    Connect();
    EXPECT_FALSE(game.SendPacket(65536, ""));
    EXPECT_FALSE(game.SendPacket(-1, ""));
    EXPECT_FALSE(game.SendPacket(1049, Pattern(6145)));
    // Fails without an error line of its own: four refusals leave three lines, the last of them
    // for 1049.
    EXPECT_FALSE(game.SendData(nullptr, {}));
    EXPECT_THAT(systemLog.TakeErrors(), ElementsAre(_, _, HasSubstr("cmd: 1049, size: 6145")));
    EXPECT_TRUE(game.SendPacket(65535, ""));
    // `up` is still at its first byte, so a refused packet must not have moved the client's
    // cipher.
    EXPECT_EQ(server.Read(4), up(Frame(65535, "")));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Connection, IsNotRunningUntilTheMainThreadCompletesTheConnect) {
    BeginConnect(game, server.Port());
    WaitForPost();
    EXPECT_FALSE(game.IsRunning());
    EXPECT_FALSE(game.SendPacket(9, "early"));
    RunPosted();
    // A plain connect yields "connect" alone, as Connect() checks; the "close" here goes with the
    // early send.
    EXPECT_THAT(events, ElementsAre("close", "connect"));
    server.Accept();
    EXPECT_EQ(server.Read(2), "\x5a\xa5");
}

/// Some machines, containers among them, have no IPv6 loopback.
bool HasIpv6Loopback() {
    const int probe = socket(AF_INET6, SOCK_STREAM, 0);
    if (probe < 0) {
        return false;
    }
    // The port stays 0, so the system picks a free one. The bind is the real probe, since a
    // machine can support the family and still lack the address ::1.
    sockaddr_in6 address{.sin6_family = AF_INET6, .sin6_addr = in6addr_loopback};
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return bound;
}

TEST_F(Connection, ReachesAServerByEitherFamilyOfAddress) {
    const std::tuple<std::string, int, std::string> addresses[] = {{"127.0.0.1", AF_INET, "InterNetwork"},
                                                                   {"::1", AF_INET6, "InterNetworkV6"}};
    for (const auto& [address, family, familyName] : addresses) {
        if (family == AF_INET6 && !HasIpv6Loopback()) {
            GTEST_SKIP() << "This machine has no IPv6 loopback";
        }
        RawServer listening(true, family);
        NetworkHelper::ConnectServer(
            game, address, listening.Port(), [&] { events.push_back("connect"); },
            [&](int code, std::string text) { events.push_back(Format("error {0} {1}", code, text)); });
        PumpUntil([&] { return !events.empty(); });
        ASSERT_THAT(TakeEvents(), ElementsAre("connect")) << address;
        EXPECT_THAT(log->transport, Contains(Format("[INFO]: ConnectAsync IP:{0} Port:{1} AddressFamily:{2}", address,
                                                    listening.Port(), familyName)));
        listening.Accept();
        EXPECT_EQ(listening.Read(2), "\x5a\xa5") << address;
    }
}

TEST_F(Connection, NobodyHearsOfAnAbandonedAttempt) {
    const RawServer refusing(false);
    game.signals().error().AddListener([&](int, std::string) { events.push_back("lasting error"); });
    BeginConnect(game, refusing.Port(), "first ");
    // The refusal is already queued when the second attempt begins. PumpUntil then runs that stale
    // completion, and neither its own callback nor the lasting listener may hear of it.
    WaitForPost();
    BeginConnect(game, server.Port(), "second ");
    PumpUntil([&] { return !events.empty(); });
    EXPECT_THAT(events, ElementsAre("second connect"));
    EXPECT_TRUE(game.IsRunning());
}

TEST_F(Connection, ACompletionOutlivesItsSocket) {
    BeginConnect(game, server.Port());
    WaitForPost();
    // The queue belongs to the fixture and outlasts Shutdown, so the completion still runs
    // afterwards and must report nothing.
    NetworkHelper::Shutdown();
    RunPosted();
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Connection, FailedStartsCarryTheirCodes) {
    const auto onError = [&](int code, std::string text) { events.push_back(Format("{0} {1}", code, text)); };
    Connect();
    game.signals().error().Clear();
    game.signals().error().AddOnce(onError);
    EXPECT_FALSE(game.StartService("127.0.0.1", server.Port()));
    EXPECT_TRUE(game.IsRunning());
    NetworkHelper::ConnectServer(game, "", server.Port(), {}, onError);
    NetworkHelper::ConnectServer(game, "127.0.0.1", 70000, {}, onError);
    // Nothing is pumped before the events are taken, so these three failures have to be reported
    // within the calls themselves.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("102 this.ServiceState != ENetServiceState.Running", "101 ", "103 invalid port 70000 "));

    const RawServer refusing(false);
    BeginConnect(game, refusing.Port());
    PumpUntil([&] { return events.size() == 1; });
    // Takes no address and goes to the last one, the refusing port. The text without "error "
    // shows that only the new callback is called.
    NetworkHelper::ReconnectServer(game, {}, onError);
    PumpUntil([&] { return events.size() == 2; });
    EXPECT_THAT(events, ElementsAre("error 10061 ConnectionRefused", "10061 ConnectionRefused"));
    EXPECT_EQ(game.ServiceState, ENetServiceState::Stop);

    const RawServer listening;
    EXPECT_TRUE(NetworkHelper::LoginSocket().StartService("127.0.0.1", listening.Port())) << "a start under way";
}

TEST(SocketErrors, CarryTheWindowsSocketsNumbersThatScriptsKnow) {
    // Two errno values can share a number, as with 10013 and 10060. An errno without an entry
    // becomes -1, and a number without one gives no value at all.
    const std::tuple<int, int, std::string_view> known[] = {
        {EACCES, 10013, "AccessDenied"},
        {EPERM, 10013, "AccessDenied"},
        {EINVAL, 10022, "InvalidArgument"},
        {EMFILE, 10024, "TooManyOpenSockets"},
        {EAFNOSUPPORT, 10047, "AddressFamilyNotSupported"},
        {EADDRINUSE, 10048, "AddressAlreadyInUse"},
        {EADDRNOTAVAIL, 10049, "AddressNotAvailable"},
        {ENETDOWN, 10050, "NetworkDown"},
        {ENETUNREACH, 10051, "NetworkUnreachable"},
        {ENETRESET, 10052, "NetworkReset"},
        {ECONNABORTED, 10053, "ConnectionAborted"},
        {ECONNRESET, 10054, "ConnectionReset"},
        {ENOBUFS, 10055, "NoBufferSpaceAvailable"},
        {ENOTCONN, 10057, "NotConnected"},
        {EPIPE, 10058, "Shutdown"},
        {ETIMEDOUT, 10060, "TimedOut"},
        {EAGAIN, 10060, "TimedOut"},
        {ECONNREFUSED, 10061, "ConnectionRefused"},
        {EHOSTDOWN, 10064, "HostDown"},
        {EHOSTUNREACH, 10065, "HostUnreachable"},
        {ENOENT, -1, "SocketError"},
    };
    for (const auto& [error, code, name] : known) {
        const SocketError found = SocketError::FromErrno(error);
        EXPECT_EQ(found.code, code) << name;
        EXPECT_EQ(found.name, name) << code;
    }
    EXPECT_EQ(SocketError::SystemError(10054), std::pair(ECONNRESET, std::generic_category().message(ECONNRESET)));
    EXPECT_EQ(SocketError::SystemError(10013)->first, EACCES) << "the first of two";
    EXPECT_EQ(SocketError::SystemError(10062), std::nullopt);
}

TEST_F(Connection, ABadKeyNeverTurnsTheCipherOffAndIsNotLogged) {
    const std::pair<const char*, const char*> settings[] = {
        {"", "5aa5"}, {"06070b050c091dcz", "5aa5"}, {"06070b050c091dc8", "5aa5a5"}};
    for (const auto& [key, preamble] : settings) {
        NetworkHelper::Shutdown();
        // This queue drops its work, so the error 103 has to come from within BeginConnect.
        EXPECT_FALSE(NetworkHelper::Init({key, preamble, [](Action) {}}));
        EXPECT_THAT(systemLog.TakeErrors(), ElementsAre(Not(AnyOf(HasSubstr("0607"), HasSubstr("5aa5")))));
        BeginConnect(NetworkHelper::LoginSocket(), server.Port());
        EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("error 103")));
    }
}

TEST_F(Connection, OneTickPollsUpdateThenLoginThenGame) {
    // Listed in the reverse of the expected order, so that the order of connecting or writing
    // cannot pass for the order of polling.
    const std::array<PacketPeer*, 3> peers{&game, &NetworkHelper::LoginSocket(), &NetworkHelper::UpdateSocket()};
    std::array<RawServer, 3> servers;
    for (std::size_t i = 0; i < peers.size(); ++i) {
        Record(*peers[i], 7);
        BeginConnect(*peers[i], servers[i].Port());
    }
    PumpUntil([&] { return events.size() == 3; });
    for (std::size_t i = 0; i < peers.size(); ++i) {
        servers[i].Accept();
        servers[i].Write(ReferenceStream()(Frame(7, peers[i]->Name())));
        servers[i].WaitUntilDelivered();
    }
    NetworkHelper::Tick();
    EXPECT_THAT(received, ElementsAre("Update", "Login", "Game"));
}

TEST(StandIns, SpeakWithTheSocketKeysOfTheSampleAsTheClientReadsThem) {
    const Keys client = Keys::Read(SourcePath("sandbox/content"));
    EXPECT_EQ(Sandbox::SampleSocketKeys().cipher, client.socketCipher);
    EXPECT_EQ(Sandbox::SampleSocketKeys().preamble, client.socketPreamble);
    EXPECT_EQ(&Sandbox::SampleSocketKeys(), &Sandbox::SampleSocketKeys()) << "read once";
}

TEST_F(Connection, TheStandInFollowsARekeyAndSplitsLargeAnswers) {
    // Declared before the server, whose handler refers to it, so that it is destroyed later.
    const std::string large = Pattern(30 * 1024);
    Sandbox::PacketServer standIn("game");
    standIn.On(1052, [](auto& client, NetPacket& packet) { client.ChangeEncryptCode(packet.Bytes().readUint()); });
    standIn.On(1010, 137, [&](auto& client, NetPacket& packet) {
        client.Send(7, packet.Bytes().readBytes());
        // 0x4142 travels as two bytes ahead of the payload. The client does not split them off for
        // command 7, so they show up as "AB".
        client.Send(7, 0x4142, large);
    });
    standIn.Start();
    Record(game, 7);

    // The second visit must start from the original tables at both ends, though the first one
    // rekeyed them.
    for (int visit = 0; visit < 2; ++visit) {
        received.clear();
        BeginConnect(game, standIn.Port());
        PumpUntil([&] { return game.IsRunning(); });
        game.SendPacket(1052, "\x12\x34\x56\x78");
        game.ChangeEncryptCode(0x12345678);
        game.SendPacket1(1010, 1, "unanswered");
        game.SendPacket1(1010, 137, "echo");
        PumpUntil([&] { return received.size() == 2; });
        EXPECT_TRUE(received == (std::vector<std::string>{"echo", "AB" + large}));
    }
    EXPECT_THAT(systemLog.TakeErrors(), IsEmpty());
}

} // namespace
} // namespace Nimbus
