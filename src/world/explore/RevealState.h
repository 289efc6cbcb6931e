#pragma once

#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace Nimbus {
class AnimationClip;
}

namespace Nimbus::TreeMap {

enum class CtrlState { Idle = 0, Active = 1 };

/// What a road's or room's reveal reports while the road or room is not forbidden.
inline constexpr int OpenState = 10;
/// A member this far from the main character across the ground, or farther, is not chosen to be revealed.
inline constexpr float FarAcross = 1000;

/// A part of a room, or a step of a road, whose pieces are shown and hidden together.
struct RevealMember {
    Ref<Transform> Member;
    /// The member's place among the entries it was made from, empty ones included.
    int slot = 0;
    /// `Active` while hidden and waiting to be revealed.
    CtrlState State = CtrlState::Idle;
    /// The member's children, in child order, as they were when the member was made.
    std::vector<Ref<Transform>> chunks;
    /// How near the main character must come to reveal it.
    float limitRange = 0;

    /// Sets the state and every piece to match.
    void Show(bool show);
    bool Hidden() const { return State == CtrlState::Active; }
    /// Half the diagonal of the box around its shown renderers; kept once it is not 0.
    float Range();
    /// The mean place of its pieces; kept once it is not zero.
    Vector3 CenterPos();

private:
    float m_range = 0;
    Vector3 m_centerPos{0};
};

/// One member for each entry that is set.
std::vector<RevealMember> MakeMembers(const std::vector<Ref<Transform>>& entries);

/// Among the hidden members, the one nearest to `point` across the ground, by the place `where` gives, the earlier
/// of two as near; those `FarAcross` or more away do not count. The first member when none does; null when there are
/// none.
template <class Where>
RevealMember* ChooseMember(std::vector<RevealMember>& members, Vector3 point, Where where);

/// Where the main character stands; nothing while there is none.
std::optional<Vector3> MainCharacterPosition();

/// Takes a number out of those left, at random.
int TakeAtRandom(std::vector<int>& left);

/// The numbers 0 to count - 1.
std::vector<int> PieceNumbers(std::size_t count);

/// Brings one piece in or out of view by playing a clip on it where it stands, then leaves it shown or hidden.
/// Without a clip it only shows or hides it.
Routine PlayPiece(Ref<Transform> piece, std::shared_ptr<AnimationClip> clip, bool show);

template <class Where>
RevealMember* ChooseMember(std::vector<RevealMember>& members, Vector3 point, Where where) {
    RevealMember* nearest = nullptr;
    float nearestSum = FarAcross;
    for (RevealMember& member : members) {
        if (!member.Hidden() || !member.Member) {
            continue;
        }
        const Vector3 place = where(member);
        const float sum = std::abs(place.x - point.x) + std::abs(place.z - point.z);
        if (sum < nearestSum) {
            nearestSum = sum;
            nearest = &member;
        }
    }
    if (nearest) {
        return nearest;
    }
    return members.empty() ? nullptr : &members.front();
}

} // namespace Nimbus::TreeMap
