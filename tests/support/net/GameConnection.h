#pragma once

#include "net/NetworkPorts.h"

#include <memory>

namespace Nimbus {

/// Starts the client's sockets with the sample keys and connects the game socket to a stand-in server on this
/// machine, handing its handlers to `host`. Returns once the connection is made and its completion has run.
void ConnectGameSocket(std::shared_ptr<GameClientHost> host, int port);

} // namespace Nimbus
