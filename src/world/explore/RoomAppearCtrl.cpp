/*
 * Shows and hides a room's members all at once, one after another with clips, or singly as the
 * main character comes near. `ShowAll` does the first, `StartAnimation` runs the clips for one
 * member, and `OnFrame` starts it for the nearest hidden member while `LimitState` is active.
 * `SubCount` is the number of members left for walking to reveal; at 0 `OnFrame` switches
 * `LimitState` to idle. The routines hold the controller by `Self` and test it after each wait,
 * since the room can go in between.
 */
#include "world/explore/RoomAppearCtrl.h"

#include "framework/routines/CoroutineManager.h"
#include "lua/LuaScriptManager.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "world/explore/NBNodeBehavior.h"

namespace Nimbus::TreeMap {

namespace {

constexpr std::string_view LayDownRoomEvents = "CreateRiskRoomCommand.LayDownRoomEvents";
/// Between the starts of two pieces of a member.
constexpr float PieceInterval = 0.02f;

} // namespace

void RoomAppearCtrl::Describe(Fields& fields) {
    fields.Add("Chunks", &RoomAppearCtrl::Chunks);
    fields.Add("ShowAnimation", &RoomAppearCtrl::ShowAnimation);
    fields.Add("HideAnimation", &RoomAppearCtrl::HideAnimation);
    fields.Add("AppearRange", &RoomAppearCtrl::AppearRange);
}

NBNodeBehavior* RoomAppearCtrl::room() {
    if (!m_room) {
        m_room = GetEntity().GetComponent<NBNodeBehavior>();
    }
    return m_room.Get();
}

std::vector<RevealMember>& RoomAppearCtrl::Members() {
    if (!m_membersMade) {
        m_members = MakeMembers(Chunks);
        m_membersMade = true;
        SubCount = static_cast<int>(m_members.size());
        for (RevealMember& member : m_members) {
            // `Range` measures shown renderers only, so this has to happen before `ShowAll` hides
            // the pieces.
            member.limitRange = member.Range() + AppearRange;
        }
    }
    return m_members;
}

void RoomAppearCtrl::SetRange(float range) {
    // A range of -2 becomes 1, while 0 stays 0 and leaves only the member's own half-diagonal.
    if (range < 0) {
        range = 1;
    }
    for (RevealMember& member : Members()) {
        member.limitRange = member.Range() + range;
    }
}

bool RoomAppearCtrl::Shown() {
    const NBNodeBehavior* node = room();
    return node && node->ShowState;
}

std::uint32_t RoomAppearCtrl::RoomId() {
    const NBNodeBehavior* node = room();
    return node && node->Data ? node->Data->id : 0;
}

void RoomAppearCtrl::ShowAll(bool show) {
    // Every member, shown or not, so that a whole-room animation leaves nothing behind in the wrong state.
    for (RevealMember& member : Members()) {
        member.Show(show);
    }
    SubCount = show ? 0 : static_cast<int>(m_members.size());
    if (NBNodeBehavior* node = room()) {
        node->ShowState = show;
    }
}

void RoomAppearCtrl::ShowChunks() {
    ShowAll(true);
}

void RoomAppearCtrl::HideChunks() {
    ShowAll(false);
}

void RoomAppearCtrl::SetShowState(bool show) {
    if (!Forbid) {
        ShowAll(show);
    }
}

void RoomAppearCtrl::SetState(bool active) {
    if (!Forbid) {
        LimitState = active ? CtrlState::Active : CtrlState::Idle;
    }
}

void RoomAppearCtrl::SetForbid(bool forbid) {
    Forbid = forbid;
    // Calls `ShowAll` directly, because `SetShowState` does nothing once `Forbid` is set.
    ShowAll(!forbid);
}

int RoomAppearCtrl::GetState() const {
    return Forbid ? static_cast<int>(LimitState) : OpenState;
}

Routine RoomAppearCtrl::ShowRoomByAnim() {
    return ShowAnimated(this);
}

Routine RoomAppearCtrl::HideRoomByAnim() {
    return HideAnimated(this);
}

Routine RoomAppearCtrl::ShowAnimated(Self self) {
    if (!self || self->Shown()) {
        co_return;
    }
    self->HideChunks();
    // Leaves nothing for `OnFrame` to reveal, so it does not start a second animation on the same
    // members.
    self->SubCount = 0;
    for (std::size_t i = 0; self && i < self->m_members.size(); ++i) {
        co_await StartAnimation(self, i, true);
    }
    if (self && self->room()) {
        self->room()->ShowState = true;
    }
}

Routine RoomAppearCtrl::HideAnimated(Self self) {
    if (!self || !self->Shown()) {
        co_return;
    }
    // The pieces have to be visible for the hiding clip.
    self->ShowChunks();
    self->SubCount = static_cast<int>(self->m_members.size());
    for (std::size_t i = 0; self && i < self->m_members.size(); ++i) {
        co_await StartAnimation(self, i, false);
    }
    if (!self) {
        co_return;
    }
    self->LimitState = CtrlState::Idle;
    if (self->room()) {
        self->room()->ShowState = false;
    }
    // Hidden members wait to be revealed again by walking.
    for (RevealMember& member : self->m_members) {
        member.State = CtrlState::Active;
    }
}

Routine RoomAppearCtrl::StartAnimation(Self self, std::size_t member, bool show) {
    const std::shared_ptr<AnimationClip> clip = show ? self->ShowAnimation : self->HideAnimation;
    // `OnFrame` counts this down before it reveals another member. Pieces start at least 0.02 s
    // apart, so with ten pieces the last starts 0.18 s or more after the first, and another member
    // may begin before it has finished.
    self->AnimationTime = clip ? clip->Length() : 0;
    // The member list is made once, so its pieces stay where they are while the room lives.
    const std::vector<Ref<Transform>> pieces = self->m_members[member].chunks;
    std::vector<int> left = PieceNumbers(pieces.size());
    RoutineHandle last;
    while (!left.empty()) {
        const int piece = TakeAtRandom(left);
        last = CoroutineManager::StartCoroutine(PlayPiece(pieces[static_cast<std::size_t>(piece)], clip, show));
        co_await Seconds(PieceInterval);
        if (!self) {
            co_return;
        }
    }
    // The pieces share one clip, so the one started last stands for them all. A member without
    // pieces skips the wait and still reports to the script.
    if (last) {
        co_await last;
    }
    if (!self) {
        co_return;
    }
    if (self->room()) {
        self->room()->ShowState = show;
    }
    LuaScriptManager::instance().GuardedCall(LayDownRoomEvents, show, self->RoomId());
}

void RoomAppearCtrl::OnFrame() {
    if (Forbid || LimitState == CtrlState::Idle) {
        return;
    }
    Members();
    if (SubCount == 0) {
        LimitState = CtrlState::Idle;
        return;
    }
    if (AnimationTime > 0) {
        AnimationTime = std::max(AnimationTime - Time::Delta(), 0.0f);
    }
    const std::optional<Vector3> position = MainCharacterPosition();
    if (!position) {
        return;
    }
    RevealMember* chosen =
        ChooseMember(m_members, *position, [](RevealMember& member) { return member.Member->Position(); });
    // `ChooseMember` falls back to the first member, which may already be shown, hence the
    // `Hidden` test.
    if (!chosen || !chosen->Member || !chosen->Hidden() || AnimationTime > 0) {
        return;
    }
    // The choice adds the x and z offsets, but this is the straight distance with height: offsets
    // 3 and 4 on level ground count as 7 there and 5 here.
    if (glm::distance(*position, chosen->Member->Position()) <= chosen->limitRange) {
        // Marked before the routine starts, so the next frame does not pick the same member again.
        chosen->State = CtrlState::Idle;
        --SubCount;
        CoroutineManager::StartCoroutine(
            StartAnimation(this, static_cast<std::size_t>(chosen - m_members.data()), true));
    }
}

} // namespace Nimbus::TreeMap
