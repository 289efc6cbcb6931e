/*
 * Checks how a client peer learns that its connection is gone: the server ends its stream, the
 * connection is reset, or a packet stays incomplete for too long. Each test connects to a loopback
 * server, writes raw bytes from the server's side and drives the peer by hand with Tick. Callbacks
 * append to the fixture's events and received, so the order of things is read from those lists,
 * which are emptied between cases.
 */
#include "base/Clock.h"
#include "tests/net/transport/Loopback.h"

namespace Nimbus {
namespace {

using namespace testing;
using namespace std::string_literals;
using std::chrono::microseconds;
using std::chrono::seconds;

using LostConnection = LoopbackTest;

// Frames of command 7 whose bodies are 0, 1, 2 and so on; a count of zero gives an empty stream.
std::string Packets(int count) {
    std::string stream;
    for (int i = 0; i < count; ++i) {
        stream += Frame(7, std::to_string(i));
    }
    return stream;
}

TEST_F(LostConnection, AServerThatEndsItsStreamIsLostRightAfterWhatItSentBefore) {
    struct Case {
        PacketPeer* peer;
        std::string stream;
        /// The packets dispatched by each tick, and the tick that raises "close".
        std::vector<std::size_t> dispatched;
        std::string line;
    };
    // One tick dispatches 64 packets at most, so 65 need two ticks, and close waits for a third
    // that finds nothing left. In the Login case the three bytes after bye begin another packet
    // and are counted as unread.
    const Case cases[] = {
        {&game, Packets(65), {64, 65, 65}, "Socket: Game closed by the server, 0 bytes of a packet unread"},
        {&NetworkHelper::LoginSocket(),
         Frame(7, "bye") + "\x00\x09\x00"s,
         {1, 1},
         "Socket: Login closed by the server, 3 bytes of a packet unread"},
        {&NetworkHelper::UpdateSocket(), "", {0}, "Socket: Update closed by the server, 0 bytes of a packet unread"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.peer->Name());
        received.clear();
        Record(*test.peer, 7);
        // The fixture hears the game socket's.
        if (test.peer != &game) {
            NetworkHelper::RegistCloseHandle(*test.peer, [this] { events.push_back("close"); });
        }
        RawServer closing;
        BeginConnect(*test.peer, closing.Port());
        PumpUntil([&] { return !events.empty(); });
        ASSERT_THAT(TakeEvents(), ElementsAre("connect"));
        closing.Accept();
        ASSERT_EQ(closing.Read(2), "\x5a\xa5");
        closing.Write(ReferenceStream()(test.stream));
        closing.Close();

        for (std::size_t tick = 0; tick < test.dispatched.size(); ++tick) {
            EXPECT_THAT(events, IsEmpty()) << "before tick " << tick;
            test.peer->Tick();
            EXPECT_EQ(received.size(), test.dispatched[tick]) << "tick " << tick;
        }
        EXPECT_THAT(TakeEvents(), ElementsAre("close"));
        EXPECT_FALSE(test.peer->IsRunning());
        test.peer->Tick();
        EXPECT_THAT(events, IsEmpty()) << "raised once";
        EXPECT_THAT(systemLog.TakeErrors(), ElementsAre(HasSubstr(test.line)));
    }
}

TEST_F(LostConnection, AReadErrorIsLostAtOnceAndTheNextSendFindsItSo) {
    Connect();
    server.Reset();
    PumpUntil([&] { return !events.empty(); });
    EXPECT_THAT(TakeEvents(), ElementsAre("close"));
    EXPECT_THAT(log->transport, Contains(EndsWith("Error code: 10054.")));
    EXPECT_FALSE(game.IsRunning());
    // The send returns false, raises close a second time and only then calls the callback with the
    // peer's name.
    EXPECT_FALSE(game.SendPacket(9, "lost", [&](std::string name) { events.push_back("interrupt " + name); }));
    EXPECT_THAT(TakeEvents(), ElementsAre("close", "interrupt Game"));
}

TEST_F(LostConnection, APacketNotWholeTwentySecondsAfterItBeganClosesTheConnection) {
    struct Case {
        std::string begun;
        std::string line;
    };
    // A head is four bytes, the big-endian total length and then the command: 7f ff 03 f2 reads as
    // 32767 and 1010. The byte 01 pushed later counts too, so 4 + 100 + 1 gives 105, the command
    // 03 01 becomes 769, and two bytes become three, still short of a head.
    const Case cases[] = {
        {"\x7f\xff\x03\xf2"s + std::string(100, 'x'),
         "Socket: Game closed: cmd: 1010, total length: 32767 was not whole after 20 s, at 105 bytes"},
        {"\x00\x0a\x03"s, "Socket: Game closed: cmd: 769, total length: 10 was not whole after 20 s, at 4 bytes"},
        {"\x00\x0a"s, "Socket: Game closed: a head was not whole after 20 s, at 3 bytes"},
    };
    Clock::Freeze(Clock::UtcNow());
    Record(game, 7);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.line);
        received.clear();
        Connect();
        // A connection that only waits is never lost by waiting.
        Push(Frame(7, "whole"));
        PumpUntil([&] { return received.size() == 1; });
        Clock::Advance(seconds(61));
        game.Tick();
        ASSERT_THAT(events, IsEmpty());

        Push(test.begun);
        // The tick must find these bytes before the clock moves; otherwise the packet's start
        // would be noted later and the checks below would come too early.
        server.WaitUntilDelivered();
        game.Tick();
        Clock::Advance(seconds(15));
        game.Tick();
        // A byte now and then does not hold the packet open.
        Push("\x01");
        server.WaitUntilDelivered();
        game.Tick();
        // With the 15 s before, this stops one microsecond short of 20 s, where the connection
        // still stands.
        Clock::Advance(seconds(5) - microseconds(1));
        game.Tick();
        EXPECT_THAT(events, IsEmpty());
        EXPECT_TRUE(game.IsRunning());
        Clock::Advance(microseconds(1));
        game.Tick();
        EXPECT_THAT(TakeEvents(), ElementsAre("close"));
        EXPECT_FALSE(game.IsRunning());
        EXPECT_THAT(systemLog.TakeErrors(), ElementsAre(HasSubstr(test.line)));
    }
}

TEST_F(LostConnection, APacketBegunInTheBytesThatEndTheOneBeforeHasTwentySecondsOfItsOwn) {
    Clock::Freeze(Clock::UtcNow());
    Record(game, 7);
    Connect();
    const std::string first = Frame(7, "first");
    const std::string second = Frame(7, "second");
    Push(first.substr(0, 3));
    server.WaitUntilDelivered();
    game.Tick();
    Clock::Advance(seconds(19));
    game.Tick();
    // These bytes finish first and bring the four-byte head of second with one byte of its body.
    // 19 s later, 38 s after first began, the connection must still stand because second has a
    // start of its own; one more second completes its twenty.
    Push(first.substr(3) + second.substr(0, 5));
    server.WaitUntilDelivered();
    game.Tick();
    ASSERT_THAT(received, SizeIs(1));
    Clock::Advance(seconds(19));
    game.Tick();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(game.IsRunning());
    Clock::Advance(seconds(1));
    game.Tick();
    EXPECT_THAT(TakeEvents(), ElementsAre("close"));
    EXPECT_THAT(
        systemLog.TakeErrors(),
        ElementsAre(HasSubstr("Socket: Game closed: cmd: 7, total length: 10 was not whole after 20 s, at 5 bytes")));
}

} // namespace
} // namespace Nimbus
