/*
 * Checks what the game's own messages look like on the wire and how incoming packets find their
 * handlers. Incoming cases mostly feed plain frames straight to ReadPacketsFromNetData, with no
 * cipher or socket in between. Outgoing ones call Connect() first and then compare what the server
 * reads through ExpectSent. The hosts and sources that the client calls back are small local
 * structs, installed through NetworkHelper::Ports().
 */
#include "base/Clock.h"
#include "net/GameClient.h"
#include "net/TickHandler.h"
#include "net/messages/Battle.pb.h"
#include "tests/net/transport/Loopback.h"

namespace Nimbus {
namespace {

using namespace testing;
using namespace std::string_literals;
using battle::protobuff::CBattleEnd;

class GameTraffic : public LoopbackTest {
protected:
    void ExpectSent(int command, std::string_view payloadHex) {
        // The cipher is an XOR, so running `up` over the received bytes deciphers them. That moves
        // `up` on, so packets have to be checked in the order they were sent, leaving none out.
        const std::string frame = Frame(command, FromHex(payloadHex));
        EXPECT_EQ(ToHex(up(server.Read(frame.size()))), ToHex(frame));
    }
};

TEST_F(GameTraffic, PacketsReachTheFirstHandlerOfTheirKey) {
    std::shared_ptr<NetPacket> kept;
    const auto named = [&](std::string name) {
        return [&, name](const std::shared_ptr<NetPacket>& packet) {
            received.push_back(Format("{0} {1} {2}", name, packet->Head.SCommand, ToHex(packet->Bytes().readBytes())));
            kept = packet;
        };
    };
    game.MapHandle(1010, 138, named("first"));
    game.MapHandle(1010, 138, named("second"));
    game.MapHandle(1010, 0, named("short"));
    game.MapHandle(1110, 0, named("hidden"));
    game.MapHandle(1110, named("main"));
    game.MapHandle(1, named("piece"));
    // The handlers mapped so far survive this call: the packets below still reach them.
    game.UnMapHandleAll();

    // A payload of one byte is too short for a sub-command and counts as 0. Command 1110 is bound
    // as a whole, which wins over its 0 and keeps all three bytes. A replay does not join pieces,
    // so command 1 goes to its handler. The last frame has 8 of its 11 bytes and is not handled.
    game.ReadPacketsFromNetData(Frame(1010, "\0\x8a\7"s) + Frame(1010, "\x8a") + Frame(1010, "\0\1"s) +
                                Frame(1110, "\0\0\7"s) + Frame(1, "\7") + Frame(1110, "cut off").substr(0, 8));
    EXPECT_THAT(received, ElementsAre("first 138 07", "short 0 ", "main 0 000007", "piece 0 07"));
    EXPECT_THAT(log->transport, ElementsAre("recv socket:Game, cmd: 1010_138", "recv socket:Game, cmd: 1010_0",
                                            "recv socket:Game, cmd: 1010_1, 未绑定", "recv socket:Game cmd: 1110", _));
    EXPECT_THROW(kept->Bytes().readInt(), std::logic_error);

    NetworkHelper::LoginSocket().ReadPacketsFromNetData(Frame(1052, "\0\1"s));
    EXPECT_EQ(log->transport.back(), "recv socket:Login, cmd: 1052, 未绑定");
}

TEST_F(GameTraffic, AReplayGoesPastAMalformedMessageButStopsAtAMalformedHead) {
    struct Handler final : IPacketHandler {
        void HandPackage(NetPacket& packet) override {
            NetworkHelper::WriteLog(NetworkHelper::Deserialize<CBattleEnd::stBattleID>(packet).idbattle());
        }
    };
    NetworkHelper::MapHandlerPacket<Handler>(game, 1049, 1);
    log->detailed = true;
    const std::string good = Frame(1049, "\0\1\x08\x07"s);
    // In the first message the field tag 08 has no value after it, which costs that message alone.
    // After the length of 3 nothing more is read, so the second good frame leaves no second "7".
    game.ReadPacketsFromNetData(Frame(1049, "\0\1\x08"s) + good + "\0\3\0\7"s + good);
    EXPECT_THAT(systemLog.Take(), ElementsAre(HasSubstr("1049_1 failed: malformed"), "7", HasSubstr("total length:3")));
    EXPECT_THAT(log->remote, ElementsAre("<color=#9400D3><<<(Game)1049_1</color>({\n    \"idBattle\":7\n})"));
}

TEST_F(GameTraffic, TheHeartbeatIsAnsweredWithTheLowBitsOfTheRoundedTime) {
    Connect();
    game.MapHandle(1012, [](const std::shared_ptr<NetPacket>& packet) { TickHandler().HandPackage(*packet); });
    // The 600 microseconds round the time up to 0x1000000ff, whose low 32 bits are ff. The reply's
    // second number is the first one XORed with that: 44 ^ ff = bb. Truncated time would give ba.
    Clock::Freeze(Clock::UtcTime(std::chrono::milliseconds(0x1'0000'00FE) + std::chrono::microseconds(600)));
    game.ReadPacketsFromNetData(Frame(1012, FromHex("11223344ffffffff55667788")));
    Clock::Thaw();
    ExpectSent(1012, "11223344112233bb55667788");
}

TEST_F(GameTraffic, RequestsGoOutAsTheServerExpects) {
    // A payload is a two-byte sub-command and, for some, a protobuf message. In 007d080030ac02
    // that is 125, field 1 as an explicit 0, and field 6 as the varint ac 02, 2 * 128 + 44 = 300.
    // SendEnterHideOther sends 0 for 1 and 1 for 2.
    const std::pair<std::function<void()>, const char*> requests[] = {
        {GameClient::SendReqRole, "0089"},
        {GameClient::SendReqItem, "008a"},
        {GameClient::SendReqMagic, "008b"},
        {GameClient::SendReqOther, "008c"},
        {GameClient::SendEnterZhuChengScene, "0080"},
        {[] { GameClient::SendEnterScene(-2); }, "fffe"},
        {[] { GameClient::SendEnterTransPoint(3, 9); }, "008208003009"},
        {GameClient::SendEnterTransComplete, "0069"},
        {[] { GameClient::SendEnterIns(5); }, "007c08003005"},
        {[] { GameClient::SendCreateBattle(300); }, "007d080030ac02"},
        {[] { GameClient::SendEnterHideOther(1); }, "008108003000"},
        {[] { GameClient::SendEnterHideOther(2); }, "008108003001"},
    };
    Connect();
    for (const auto& [send, payload] : requests) {
        send();
        ExpectSent(1010, payload);
    }
    EXPECT_THAT(log->remote, IsEmpty());
    // Each request is a debug line, so that a battle's dozens do not fill the console.
    EXPECT_THAT(systemLog.Take(Log_Type::LT_Debug), testing::Contains("发送消息:1010_124"));
    EXPECT_THAT(systemLog.Take(), testing::Contains("登录流程 发送数据 action:137"));

    log->detailed = true;
    GameClient::SendEnterIns(5);
    EXPECT_THAT(log->remote, ElementsAre(StartsWith("<color=#A0522D>(Game)>>>1010_124</color>({\n    \"id\":0,\n")));
}

TEST_F(GameTraffic, TheClientBindsOnceAndLocksTheUiThroughItsHost) {
    struct Host final : GameClientHost {
        std::vector<std::string> calls;

        void BindHandlers(TcpPeer1& socket) override { calls.push_back(socket.Name()); }
        void LockUI(const std::string& reason) override { calls.push_back(reason); }
    };
    const auto host = std::make_shared<Host>();
    NetworkHelper::Ports().gameClient = host;
    GameClient::Instance();
    // "Game" appears once although Instance() is called twice. The 3 is seen only in this text;
    // the wire carries just the 9.
    GameClient::Instance().SendEnterTransPoint(3, 9);
    EXPECT_THAT(host->calls, ElementsAre("Game", "进入传送阵ID:3,MapID:9------------------------"));
}

TEST_F(GameTraffic, TheReconnectMessageNeedsTheLoginsFields) {
    struct Login final : ReconnectSource {
        std::optional<ReconnectFields> GetReconnectFields() const override { return {{0x11, 0xf0000022, "app", 0x33}}; }
    };
    Connect();
    NetworkHelper::SendReconnectMsg();
    EXPECT_THAT(systemLog.TakeErrors(), ElementsAre("连接的游服数据不存在"));
    NetworkHelper::Ports().reconnect = std::make_shared<Login>();
    NetworkHelper::SendReconnectMsg();
    // Numbers go high byte first, and "app" follows its two-byte length 0003. The failed call
    // before must have sent nothing, or these bytes would not line up.
    ExpectSent(1087, "00000011f000002201020003617070000000330000000100");
}

} // namespace
} // namespace Nimbus
