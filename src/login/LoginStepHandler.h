#pragma once

#include "net/transport/TcpPeer.h"

namespace Nimbus {

/// Answers the login steps that the game server drives once the client has entered (1010 with 138, 139, 140, 141
/// and 275), and moves the login data's step to 2 and then 3.
class LoginStepHandler final : public IPacketHandler {
public:
    void HandPackage(NetPacket& packet) override;
};

/// Maps the handler on the game socket for each of its steps.
void BindLoginHandlers(TcpPeer1& gameSocket);

} // namespace Nimbus
