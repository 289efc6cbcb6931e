#pragma once

#include "framework/mvc/NBFacade.h"
#include "net/transport/TcpPeer.h"

namespace Nimbus {

/// 1110/0: the server puts the player on a map. It stores the map, and switches unless a story takes over.
class TransportHandler final : public IPacketHandler {
public:
    void HandPackage(NetPacket& packet) override;
};

/// 1110/1: a new weather.
class UpdateWeatherHandler final : public IPacketHandler {
public:
    void HandPackage(NetPacket& packet) override;
};

/// 2034/1: the game clock.
class UpdateGameTimeHandler final : public IPacketHandler {
public:
    void HandPackage(NetPacket& packet) override;
};

/// Applies a day part to the level's animation, as the guide or the scene row may force it.
class UpdateGameTimeCommand final : public Command {
public:
    void GetHandle(ValueSpan arguments) override;
};

/// What the scripts call as `GameClient.EnterScene`: a switch to that scene, as its own map, of that kind (the low
/// byte of `sceneType`).
void EnterScene(int sceneType, std::uint32_t sceneId);

/// Maps the world's handlers on the game socket.
void BindWorldHandlers(TcpPeer1& gameSocket);

} // namespace Nimbus
