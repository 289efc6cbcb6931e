#include "story/client/DialogEnds.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace Nimbus::StorySystem {

std::uint64_t DialogEnds::NewShower() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

void DialogEnds::Add(std::uint64_t shower, std::uint32_t groupId) {
    const bool known = std::ranges::any_of(
        m_Pending, [&](const Pending& pending) { return pending.shower == shower && pending.groupId == groupId; });
    if (!known) {
        m_Pending.push_back({shower, groupId});
    }
}

void DialogEnds::WindowClosed() {
    // A story that hears the message may show another dialogue at once; that one waits for the next close.
    const std::vector<Pending> closed = std::exchange(m_Pending, {});
    for (const Pending& pending : closed) {
        m_Send("OnDialogEnd" + std::to_string(pending.groupId));
    }
}

} // namespace Nimbus::StorySystem
