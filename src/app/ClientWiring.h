#pragma once

#include <memory>

namespace Nimbus {

/// Wires the ports of the lower libraries to the client, and hands the console the log of the engine-free code. Made
/// before the engine and ended after it, so that battles on the workers keep their services until those stop.
class ClientWiring {
public:
    ClientWiring();
    ClientWiring(const ClientWiring&) = delete;
    ClientWiring& operator=(const ClientWiring&) = delete;
    ~ClientWiring();

    /// With the engine running: registers the components and the scripts' bindings, and reads the shipped keys.
    void Start();
    /// Turns the sockets' cipher on with the shipped keys and hooks their log. False, logged, without the keys or
    /// before `Start`.
    static bool StartNetwork();

private:
    struct Wired;

    std::unique_ptr<Wired> m_wired;
};

} // namespace Nimbus
