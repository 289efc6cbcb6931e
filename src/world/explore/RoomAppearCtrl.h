#pragma once

#include "world/explore/RevealState.h"

#include <memory>

namespace Nimbus {
class AnimationClip;
}

namespace Nimbus::TreeMap {

class NBNodeBehavior;

/// Shows and hides the parts of a room, on the room's object. Part of the room's template.
class RoomAppearCtrl final : public Component {
public:
    static void Describe(Fields& fields);

    /// Every member at once.
    void ShowChunks();
    void HideChunks();
    /// These two do nothing while the room is forbidden.
    void SetShowState(bool show);
    void SetState(bool active);
    void SetForbid(bool forbid);
    bool GetForbid() const { return Forbid; }
    /// `OpenState` unless forbidden.
    int GetState() const;

    NBNodeBehavior* room();
    /// Made on first use; empty entries of `Chunks` have no member.
    std::vector<RevealMember>& Members();

    /// The room's parts; each child of one is a piece.
    std::vector<Ref<Transform>> Chunks;
    std::shared_ptr<AnimationClip> ShowAnimation;
    std::shared_ptr<AnimationClip> HideAnimation;
    float AppearRange = 3;
    /// The members still hidden; 10 until the members are made.
    int SubCount = 10;
    CtrlState LimitState = CtrlState::Idle;
    bool Forbid = false;

private:
    void ShowAll(bool show);

    Ref<NBNodeBehavior> m_room;
    std::vector<RevealMember> m_members;
    bool m_membersMade = false;
};

} // namespace Nimbus::TreeMap
