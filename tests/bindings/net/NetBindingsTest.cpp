#include "bindings/net/NetBindings.h"
#include "net/NetworkHelper.h"
#include "sandbox/server/PacketServer.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/lua/LuaTest.h"

#include <gmock/gmock.h>

#include <future>

namespace Nimbus {
namespace {

using namespace testing;

class NetBindings : public LuaTest {
protected:
    NetBindings() : LuaTest({BindNet}) {}
    ~NetBindings() override { NetworkHelper::Shutdown(); }

    LogCapture networkLog;
};

TEST_F(NetBindings, AScriptConnectsSendsAndHandlesTheAnswers) {
    Sandbox::PacketServer server("game");
    server.On(1010, [](auto& client, NetPacket& packet) { client.Send(1010, packet.Message()); });
    server.Start();
    std::promise<Action> completion;
    NetworkHelper::Init({Sandbox::SampleSocketKeys().cipher, Sandbox::SampleSocketKeys().preamble,
                         [&](Action work) { completion.set_value(work); }});

    Run(R"(
        local game = NetworkHelper.GameSocket
        heard = {}
        game:MapHandle(1010, 1, function() error("a faulty handler") end)
        game:MapHandle(1010, 2, function(packet) heard[#heard + 1] = packet.Bytes:readString() end)
        local setUp = "battle.protobuff.CMapCut.stInitRole"
        game:MapHandle(1010, 3, function(packet) heard[#heard + 1] = pb.decode(setUp, packet.Message:sub(3)).idBattle end)
        game:MapHandle(1010, 124, function(packet)
            heard[#heard + 1] = packet.Head.SCommand .. ":" .. packet.Bytes:readBytes():byte(4)
            kept = packet
        end)
        NetworkHelper.RegistCloseHandle(game, function() closed = true end)
        NetworkHelper.ConnectServer(game, "127.0.0.1", ..., function()
            NetworkHelper.SendToGame(1010, 1, nil)
            local body = ByteBuffer.Allocate(0)
            body:writeUShort(2)
            body:writeString("raw")
            NetworkHelper.SendToGame(1010, body, "")
            game:SendPacket1(1010, 2, "\0\3a\0b")
            NetworkHelper.SendToGame(1010, 3, pb.encode(setUp, {idBattle = 77}))
            GameClient.SendEnterIns(5)
        end)
    )",
        server.Port());
    completion.get_future().get()();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!Run<bool>("return kept ~= nil") && std::chrono::steady_clock::now() < deadline) {
        NetworkHelper::Tick();
        std::this_thread::yield();
    }

    EXPECT_EQ(Run<std::string>("return table.concat(heard, ' ')"), std::string("raw a\0b 77 124:5", 16));
    EXPECT_THAT(networkLog.TakeErrors(), ElementsAre(AllOf(HasSubstr("1010_1"), HasSubstr("a faulty handler"))));
    EXPECT_THAT(networkLog.Take(), IsSupersetOf({"发送消息:1010_1", "发送消息:1010_3"}));
    EXPECT_THAT(ErrorOf("kept.Bytes:readInt()"), HasSubstr("disposed"));
    EXPECT_EQ(Run<std::string>(R"(
        local game, name = NetworkHelper.GameSocket
        NetworkHelper.DisconnectServer(game)
        assert(not game:SendPacket(1010, "", function(socket) name = socket end) and closed)
        return name
    )"),
              "Game");
}

TEST_F(NetBindings, BadSizesAndIndexesAreErrorsThatAScriptCanCatch) {
    Run("buffer = ByteBuffer.Allocate('abcd'); assert(buffer:ReadBytes('....', 1, 2) == '.ab.')");
    for (const char* call : {"ByteBuffer.Allocate(-1)", "buffer:writeBytes('abc', 1, 9)", "buffer:readBytes(-1)",
                             "buffer:ReadBytes('..', 1, 2)", "buffer:SetReaderIndex(99); buffer:readByte()"}) {
        EXPECT_THAT(ErrorOf(call), HasSubstr("ByteBuffer: ")) << call;
    }
}

} // namespace
} // namespace Nimbus
