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
    /// Each member's reveal distance becomes its size plus `range`; a negative range counts as 1.
    void SetRange(float range);

    /// Hides the room, then brings its members into view one after another; nothing when it is shown already.
    Routine ShowRoomByAnim();
    /// Shows the room, then takes its members out of view one after another; nothing when it is hidden already.
    Routine HideRoomByAnim();

    NBNodeBehavior* room();
    /// Made on first use; empty entries of `Chunks` have no member.
    std::vector<RevealMember>& Members();

    /// The room's parts; each child of one is a piece.
    std::vector<Ref<Transform>> Chunks;
    std::shared_ptr<AnimationClip> ShowAnimation;
    std::shared_ptr<AnimationClip> HideAnimation;
    float AppearRange = 3;
    /// What is left of the member animation last started, in seconds. No member is revealed by walking before it
    /// has run out.
    float AnimationTime = 0;
    /// The members still hidden; 10 until the members are made.
    int SubCount = 10;
    CtrlState LimitState = CtrlState::Idle;
    bool Forbid = false;

private:
    using Self = Ref<RoomAppearCtrl>;

    static Routine ShowAnimated(Self self);
    static Routine HideAnimated(Self self);
    /// Brings the member's pieces in or out in a random order, then tells the scripts.
    static Routine StartAnimation(Self self, std::size_t member, bool show);

    void OnEnabled() override { AnimationTime = 0; }
    void OnDisabled() override { AnimationTime = 0; }
    /// Reveals the hidden member that the main character comes near.
    void OnFrame() override;
    void ShowAll(bool show);
    bool Shown();
    std::uint32_t RoomId();

    Ref<NBNodeBehavior> m_room;
    std::vector<RevealMember> m_members;
    bool m_membersMade = false;
};

} // namespace Nimbus::TreeMap
