/*
 * Hands the input to a game peer as received bytes and checks that the packets it cuts, joined
 * again, are a prefix of that input. The peer and its handlers are made anew for each input, and a
 * listener records each packet before the handlers get it.
 */
#include "net/NetworkHelper.h"
#include "net/messages/ProtoBufHelper.h"
#include "net/messages/Schema.h"

#include <google/protobuf/message.h>

#include <cstdlib>

using namespace Nimbus;

namespace {

PacketHandler Decoding(const char* type) {
    // The prototype is looked up once, when the handler is made; each packet then fills a new
    // message, so no field carries over from the last.
    return [prototype = FindMessagePrototype(type)](const std::shared_ptr<NetPacket>& packet) {
        const std::unique_ptr<google::protobuf::Message> message(prototype->New());
        NetworkHelper::Deserialize(*packet, *message);
        NetworkHelper::JsonSerializeExtensibleObj(message.get());
        ProtoBufHelper::Serialize(*message);
    };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const google::protobuf::LogSilencer quietAboutBadUtf8;
    TcpPeer1 game("Game");
    game.MapHandle(1148, 1, Decoding("battle.protobuff.CMapCut.stInitRole"));
    game.MapHandle(1310, 1, Decoding("battle.protobuff.CFighterInfo.struEudFtGroupInfo"));
    game.MapHandle(1049, 1, Decoding("battle.protobuff.CBattleEnd.stBattleEnd"));
    game.MapHandle(1110, 0, Decoding("entity.protobuff.CMapInfo.Default"));
    game.MapHandle(1012, [](const std::shared_ptr<NetPacket>& packet) {
        packet->Bytes().readString();
        packet->Bytes().readByte();
    });

    // Whatever its handlers do, the packets seen are the recording up to some point.
    std::string seen;
    game.signals().socketData().RemoveAllListener();
    game.signals().socketData().AddListener([&](const std::shared_ptr<NetPacket>& packet) {
        seen += packet->Head.Bytes() + packet->Message();
        game.ProcessPacket(packet);
    });
    const std::string recording(data, data + size);
    game.ReadPacketsFromNetData(recording);
    // A tail too short to make a packet passes, as does an input that gives no packet.
    if (!recording.starts_with(seen)) {
        std::abort();
    }
    return 0;
}
