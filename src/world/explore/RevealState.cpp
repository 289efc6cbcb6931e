#include "world/explore/RevealState.h"

#include "platform/core/Entity.h"

namespace Nimbus::TreeMap {

void RevealMember::Show(bool show) {
    State = show ? CtrlState::Idle : CtrlState::Active;
    for (const Ref<Transform>& piece : chunks) {
        if (piece) {
            piece->GetEntity().SetActive(show);
        }
    }
}

std::vector<RevealMember> MakeMembers(const std::vector<Ref<Transform>>& entries) {
    std::vector<RevealMember> members;
    for (const Ref<Transform>& entry : entries) {
        if (!entry) {
            continue;
        }
        RevealMember& member = members.emplace_back();
        member.Member = entry;
        for (Entity* child : entry->GetEntity().Children()) {
            member.chunks.emplace_back(&child->GetTransform());
        }
    }
    return members;
}

} // namespace Nimbus::TreeMap
