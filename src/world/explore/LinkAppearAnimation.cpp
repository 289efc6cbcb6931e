/*
 * Times how a road's steps come and go, either as a whole-road routine or one step at a time as
 * the main character approaches. The whole-road routines wait for each step before starting the
 * next, while the per-frame check starts a step's routine and carries on. Both share the member
 * list, SubCount and LimitState with the immediate show and hide methods. The routines test their
 * reference to the controller again after waiting, since the road may be destroyed meanwhile.
 */
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Entity.h"
#include "world/explore/LinkAppearCtrl.h"
#include "world/explore/NBLinkBehavior.h"

namespace Nimbus::TreeMap {

namespace {

/// Between the starts of two pieces of a step.
constexpr float PieceInterval = 0.15f;
/// After the last step of a whole-road hide.
constexpr float HideSettle = 0.4f;

} // namespace

Routine LinkAppearCtrl::ShowLinkByAnim() {
    return ShowAnimated(this);
}

Routine LinkAppearCtrl::HideLinkByAnim() {
    return HideAnimated(this);
}

Routine LinkAppearCtrl::ShowAnimated(Self self) {
    if (!self) {
        co_return;
    }
    // Besides hiding, this makes the member list that the loop walks. It also sets SubCount, so
    // the zero must come after it; with that zero, OnFrame goes idle and does not reveal the same
    // steps.
    self->HideChunks();
    self->SubCount = 0;
    for (std::size_t i = 0; self && i < self->m_members.size(); ++i) {
        co_await StartAnimation(self, i, true);
    }
}

Routine LinkAppearCtrl::HideAnimated(Self self) {
    if (!self) {
        co_return;
    }
    self->ShowChunks();
    self->SubCount = static_cast<int>(self->Chunks.size());
    for (std::size_t i = 0; self && i < self->m_members.size(); ++i) {
        co_await StartAnimation(self, i, false);
    }
    // With two pieces a step, four steps take 4 * 2 * 0.15 = 1.2 seconds, and this wait brings the
    // hide to 1.6.
    co_await Seconds(HideSettle);
    if (self) {
        self->LimitState = CtrlState::Idle;
    }
}

Routine LinkAppearCtrl::StartAnimation(Self self, std::size_t member, bool show) {
    const NBLinkBehavior* road = self->link();
    const std::shared_ptr<AnimationClip> clip = !road ? nullptr : show ? road->ShowAnimation : road->HideAnimation;
    // The member list is made once, so its pieces stay where they are while the road lives.
    const std::vector<Ref<Transform>> pieces = self->m_members[member].chunks;
    const int step = self->m_members[member].slot;
    std::vector<int> left = PieceNumbers(pieces.size());
    while (!left.empty()) {
        const int piece = TakeAtRandom(left);
        CoroutineManager::StartCoroutine(PlayPiece(pieces[static_cast<std::size_t>(piece)], clip, show));
        // The wait follows the last piece too, so a step ends one interval after its last piece
        // starts, and each report comes one interval after its piece.
        co_await Seconds(PieceInterval);
        if (!self) {
            co_return;
        }
        self->Report(show, step, piece, true);
    }
}

void LinkAppearCtrl::OnFrame() {
    if (Forbid || LimitState == CtrlState::Idle) {
        return;
    }
    // Making the list replaces the initial SubCount of 10 with the real count, so a road without
    // members goes idle at once.
    Members();
    if (SubCount == 0) {
        LimitState = CtrlState::Idle;
        return;
    }
    const std::optional<Vector3> position = MainCharacterPosition();
    if (!position) {
        return;
    }
    RevealMember* chosen = ChooseMember(m_members, *position, [](RevealMember& member) { return member.CenterPos(); });
    if (!chosen || !chosen->Member) {
        return;
    }
    const float distance = glm::distance(*position, chosen->Member->Position());
    // With a step range of 4 and a margin of 3, a distance of 3 shows the whole road, 6 reveals
    // just this step, and 8 does nothing.
    if (distance <= chosen->Range()) {
        ShowChunks();
    } else if (distance <= chosen->limitRange && chosen->Hidden()) {
        // Marked before the routine starts, so ShowChunks already passes this step over and
        // HideChunks already treats it as shown.
        chosen->State = CtrlState::Idle;
        --SubCount;
        CoroutineManager::StartCoroutine(
            StartAnimation(this, static_cast<std::size_t>(chosen - m_members.data()), true));
    }
}

} // namespace Nimbus::TreeMap
