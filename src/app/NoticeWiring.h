#pragma once

#include <memory>

namespace Nimbus {

/// Wires what the lower libraries put in front of the player through the scripts and the popup helpers: the quit
/// prompt, and the waits and messages of battle playbacks and error replays. Lives as long as `ClientWiring`.
class NoticeWiring {
public:
    NoticeWiring();
    NoticeWiring(const NoticeWiring&) = delete;
    NoticeWiring& operator=(const NoticeWiring&) = delete;
    ~NoticeWiring();

private:
    struct Wired;

    std::unique_ptr<Wired> m_wired;
};

} // namespace Nimbus
