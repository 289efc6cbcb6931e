#pragma once

#include <memory>

namespace Nimbus {

/// Wires the dialogue lines to the player's hero, and makes the dialogue window's parts known. Lives as long as
/// `ClientWiring`.
class DialogWiring {
public:
    DialogWiring();
    DialogWiring(const DialogWiring&) = delete;
    DialogWiring& operator=(const DialogWiring&) = delete;
    ~DialogWiring();

private:
    struct Wired;

    std::unique_ptr<Wired> m_wired;
};

} // namespace Nimbus
