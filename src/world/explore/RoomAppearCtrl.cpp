#include "world/explore/RoomAppearCtrl.h"

#include "platform/animation/AnimationClip.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "world/explore/NBNodeBehavior.h"

namespace Nimbus::TreeMap {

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
    }
    return m_members;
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
    ShowAll(!forbid);
}

int RoomAppearCtrl::GetState() const {
    return Forbid ? static_cast<int>(LimitState) : OpenState;
}

} // namespace Nimbus::TreeMap
