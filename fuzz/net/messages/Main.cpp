#include "battle/flow/BattleHandlers.h"
#include "battle/flow/FightManage.h"
#include "engine/scene/WorldPorts.h"
#include "login/LoginStepHandler.h"
#include "net/GameClient.h"
#include "net/NetworkHelper.h"
#include "platform/core/Engine.h"
#include "tests/battle/flow/support/SampleBattles.h"
#include "world/scene/MapMessages.h"
#include "world/scene/NBGameScene.h"

#include <google/protobuf/message.h>

#include <cstdlib>
#include <span>

using namespace Nimbus;

namespace {

/// No message of the game server has it; an input may, but not with the probe's count of inputs.
constexpr std::uint16_t ProbeCommand = 65000;
constexpr std::size_t RecordHead = 6;

/// What the program binds when the game client is made.
struct ClientHandlers final : GameClientHost {
    void BindHandlers(TcpPeer1& gameSocket) override {
        BindWorldHandlers(gameSocket);
        BindLoginHandlers(gameSocket);
        Vantor::BindBattleHandlers(gameSocket);
    }
};

/// An engine with a world scene, the sample's tables, and the game socket with the client's own handlers.
struct Client final : GameWorld {
    Client() {
        Vantor::LoadSampleData();
        NetworkHelper::Ports().gameClient = std::make_shared<ClientHandlers>();
        GameClient::Instance();
        NetworkHelper::GameSocket().MapHandle(ProbeCommand,
                                              [this](const auto& packet) { lastProbe = packet->Message(); });
    }

    NBScene* Scene() override { return scene.get(); }

    Engine engine;
    std::shared_ptr<NBGameScene> scene = NBGameScene::Create();
    Wiring wiring{*this};
    std::string lastProbe;
    int inputs = 0;
};

std::string Frame(std::uint16_t command, std::string_view payload) {
    return PacketHead(false, static_cast<int>(payload.size()), command).Bytes().append(payload);
}

/// Each record: the command and the sub-command, a count of body bytes, all 16 bits big-endian, and the body; a
/// count past the end takes what is left.
std::string Stream(std::span<const std::uint8_t> data) {
    std::string stream;
    while (data.size() >= RecordHead) {
        const std::uint16_t command = data[0] << 8 | data[1];
        const std::size_t count = std::min<std::size_t>(data[4] << 8 | data[5], data.size() - RecordHead);
        const auto body = data.subspan(RecordHead, count);
        std::string payload(data.begin() + 2, data.begin() + 4);
        stream += Frame(command, payload.append(body.begin(), body.end()));
        data = data.subspan(RecordHead + count);
    }
    return stream;
}

} // namespace

/// Any run of game messages goes through the dispatch and the handlers that the client uses, and whatever they did,
/// the next packet still reaches its handler.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const google::protobuf::LogSilencer quietAboutBadUtf8;
    static Client client;
    const std::string probe = "after input " + std::to_string(++client.inputs);
    NetworkHelper::GameSocket().ReadPacketsFromNetData(Stream({data, size}) + Frame(ProbeCommand, probe));
    if (client.lastProbe != probe) {
        std::abort();
    }
    Vantor::FightManage::Instance().Reset(true);
    return 0;
}
