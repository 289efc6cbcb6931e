#pragma once

#include <memory>

namespace Nimbus {

/// Wires the world scene's port to the exploration board and the fog of war. Lives as long as `ClientWiring`.
class ExplorationWiring {
public:
    ExplorationWiring();
    ExplorationWiring(const ExplorationWiring&) = delete;
    ExplorationWiring& operator=(const ExplorationWiring&) = delete;
    ~ExplorationWiring();

private:
    struct Wired;

    std::unique_ptr<Wired> m_wired;
};

} // namespace Nimbus
