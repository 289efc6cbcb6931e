#pragma once

#include <memory>

namespace Nimbus {

/// Wires the ports through which the lower libraries reach the platform SDK bridge, and the bridge's own ports to
/// the client. Lives as long as `ClientWiring`.
class SdkWiring {
public:
    SdkWiring();
    SdkWiring(const SdkWiring&) = delete;
    SdkWiring& operator=(const SdkWiring&) = delete;
    ~SdkWiring();

private:
    struct Wired;

    std::unique_ptr<Wired> m_wired;
};

} // namespace Nimbus
