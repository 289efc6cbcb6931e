#pragma once

#include "platform/core/Transform.h"

#include <vector>

namespace Nimbus::TreeMap {

enum class CtrlState { Idle = 0, Active = 1 };

/// What a road's or room's reveal reports while the road or room is not forbidden.
inline constexpr int OpenState = 10;

/// A part of a room, or a step of a road, whose pieces are shown and hidden together.
struct RevealMember {
    Ref<Transform> Member;
    /// `Active` while hidden and waiting to be revealed.
    CtrlState State = CtrlState::Idle;
    /// The member's children, in child order, as they were when the member was made.
    std::vector<Ref<Transform>> chunks;

    /// Sets the state and every piece to match.
    void Show(bool show);
};

/// One member for each entry that is set.
std::vector<RevealMember> MakeMembers(const std::vector<Ref<Transform>>& entries);

} // namespace Nimbus::TreeMap
