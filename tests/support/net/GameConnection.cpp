#include "tests/support/net/GameConnection.h"

#include "net/GameClient.h"
#include "net/NetworkHelper.h"
#include "sandbox/server/PacketServer.h"

#include <functional>
#include <future>

namespace Nimbus {

void ConnectGameSocket(std::shared_ptr<GameClientHost> host, int port) {
    // The completion comes from the socket's thread; it runs here, as the frame loop would run it.
    const auto completion = std::make_shared<std::promise<std::function<void()>>>();
    NetworkHelper::Ports().gameClient = std::move(host);
    NetworkHelper::Init({Sandbox::SampleSocketKeys().cipher, Sandbox::SampleSocketKeys().preamble,
                         [completion](auto action) { completion->set_value(action); }});
    GameClient::Instance();
    auto connected = completion->get_future();
    NetworkHelper::ConnectServer(NetworkHelper::GameSocket(), "127.0.0.1", port);
    connected.get()();
}

} // namespace Nimbus
