/*
 * Holds the building blocks of a piece-by-piece reveal: members made from template entries, their
 * size and centre, random picking of pieces, and the routine that brings one piece in or out.
 * Pieces are drawn by taking numbers from `PieceNumbers` with `TakeAtRandom`, and each drawn piece
 * is then run through `PlayPiece`.
 */
#include "world/explore/RevealState.h"

#include "engine/scene/WorldPorts.h"
#include "framework/util/RandomHelper.h"
#include "platform/core/Entity.h"
#include "platform/render/MeshRenderer.h"
#include "world/actions/AnimationHelper.h"

#include <numeric>

namespace Nimbus::TreeMap {

void RevealMember::Show(bool show) {
    State = show ? CtrlState::Idle : CtrlState::Active;
    for (const Ref<Transform>& piece : chunks) {
        if (piece) {
            piece->GetEntity().SetActive(show);
        }
    }
}

float RevealMember::Range() {
    // A result of 0 is not kept, so a member without shown renderers is measured again on the next
    // call.
    if (m_range != 0 || !Member) {
        return m_range;
    }
    const std::vector<MeshRenderer*> renderers = Member->GetEntity().GetComponentsInChildren<MeshRenderer>();
    if (renderers.empty()) {
        return 0;
    }
    // Across the ground all renderers count; the height is the first one's alone.
    const Bounds first = renderers.front()->WorldBounds();
    Vector3 min = first.Min();
    Vector3 max = first.Max();
    for (MeshRenderer* renderer : renderers) {
        const Bounds bounds = renderer->WorldBounds();
        min.x = std::min(min.x, bounds.Min().x);
        min.z = std::min(min.z, bounds.Min().z);
        max.x = std::max(max.x, bounds.Max().x);
        max.z = std::max(max.z, bounds.Max().z);
    }
    // The diagonal includes the first renderer's height: a flat box of 6 by 8 gives 5.
    m_range = glm::distance(min, max) * 0.5f;
    return m_range;
}

Vector3 RevealMember::CenterPos() {
    if (m_centerPos != Vector3(0)) {
        return m_centerPos;
    }
    Vector3 sum(0);
    int count = 0;
    for (const Ref<Transform>& piece : chunks) {
        if (piece) {
            sum += piece->Position();
            ++count;
        }
    }
    if (count > 0) {
        m_centerPos = sum / static_cast<float>(count);
    }
    return m_centerPos;
}

std::vector<RevealMember> MakeMembers(const std::vector<Ref<Transform>>& entries) {
    std::vector<RevealMember> members;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Ref<Transform>& entry = entries[i];
        if (!entry) {
            continue;
        }
        RevealMember& member = members.emplace_back();
        member.Member = entry;
        // Empty entries count here, so the entries A, empty, B give members with slots 0 and 2.
        member.slot = static_cast<int>(i);
        for (Entity* child : entry->GetEntity().Children()) {
            member.chunks.emplace_back(&child->GetTransform());
        }
    }
    return members;
}

std::optional<Vector3> MainCharacterPosition() {
    const ElementPtr character = GameWorld::Get().MainCharacter();
    if (!character) {
        return std::nullopt;
    }
    return character->Position();
}

int TakeAtRandom(std::vector<int>& left) {
    // `left` must not be empty. Taking until it is empty gives each number once, in random order.
    const auto at = static_cast<std::size_t>(RandomHelper::Next(static_cast<int>(left.size())));
    const int taken = left[at];
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    return taken;
}

std::vector<int> PieceNumbers(std::size_t count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

Routine PlayPiece(Ref<Transform> piece, std::shared_ptr<AnimationClip> clip, bool show) {
    if (!piece) {
        co_return;
    }
    // Shown first even when hiding, since the clip has to be seen; the last step sets the final
    // state.
    piece->GetEntity().SetActive(true);
    if (clip) {
        co_await AnimationHelper::PlayClip(clip, piece.Get(), piece->Position(), piece->EulerAngles());
    }
    // The piece may have been destroyed while the clip played.
    if (piece) {
        piece->GetEntity().SetActive(show);
    }
}

} // namespace Nimbus::TreeMap
