#pragma once

#include "net/transport/TcpPeer.h"

namespace Nimbus {

/// Answers the game server's heartbeat. The client maps no command to it: that is left to the scripts.
class TickHandler final : public IPacketHandler {
public:
    void HandPackage(NetPacket& packet) override;
};

} // namespace Nimbus
