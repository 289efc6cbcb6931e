/*
 * Runs a single piece of the board: it remembers which links are on, shows them through marker
 * children and answers presses. The link map and the markers are changed together, and the map is
 * what saving and the board check read. The manager's state decides what a press does: it switches
 * a link while editing and turns the piece while viewing. When a turn ends, the manager checks the
 * whole board and, if it is solved, shows the success effect in the piece's container.
 */
#include "tools/linkpiece/RiskLinkData.h"

#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/tween/Tweens.h"
#include "tools/linkpiece/RiskLinkPieceMgr.h"

namespace Nimbus {

namespace {

constexpr int FirstDirection = 1;
constexpr int LastDirection = 6;
constexpr float PieceInnerRadius = 20;
constexpr float PieceOuterRadius = 100;

} // namespace

void RiskLinkData::Describe(Fields& fields) {
    fields.Add("angles", &RiskLinkData::angles);
}

// Slot 3 with links 1 and 4 gives "3 1 4", the form of one group in a record's PieceLink.
std::string RiskLinkData::GetLinkStr() const {
    std::string text = GetEntity().Name();
    for (const int direction : GetLinks()) {
        text += " " + std::to_string(direction);
    }
    return text;
}

void RiskLinkData::SetLinks(const std::vector<int>& links) {
    // Must come first, or links set earlier and markers left active in the template would stay on.
    CleanLink();
    for (const int direction : links) {
        if (Entity* marker = GetEntity().FindChild(std::to_string(direction))) {
            marker->SetActive(true);
            mLinkDict.Set(direction, 1);
        }
    }
}

void RiskLinkData::CleanLink() {
    for (int direction = FirstDirection; direction <= LastDirection; ++direction) {
        if (Entity* marker = GetEntity().FindChild(std::to_string(direction))) {
            marker->SetActive(false);
        }
    }
    mLinkDict.Clear();
}

std::vector<int> RiskLinkData::GetLinks() const {
    std::vector<int> links;
    for (const auto& [direction, on] : mLinkDict.Entries()) {
        if (on > 0) {
            links.push_back(direction);
        }
    }
    return links;
}

void RiskLinkData::ToggleLink(int direction) {
    Entity* marker = GetEntity().FindChild(std::to_string(direction));
    if (!marker) {
        return;
    }
    // The map decides whether the link is on, not the marker's visibility.
    const int* on = mLinkDict.Find(direction);
    const bool wasOn = on && *on > 0;
    marker->SetActive(!wasOn);
    if (wasOn) {
        mLinkDict.Remove(direction);
    } else {
        mLinkDict.Set(direction, 1);
    }
}

void RiskLinkData::TurnOneStep() {
    // The target moves before the animation starts, so a second press during a turn adds a full
    // step to the target rather than to the angle shown. The value is not wrapped: six presses
    // from 0 give -360.
    angles -= TurnStep;
    // The piece may be destroyed before the turn ends, for instance when the board is cleared, so
    // the callback tests this reference first.
    const Ref<RiskLinkData> self = this;
    Tween& turn =
        *Tweens::Rotate(GetEntity().GetTransform(), {0, 0, angles}, TurnSeconds, RotateMode::FullTurns, Space::Local);
    turn.SetEase(Ease::OutBack).SetTarget(Ref<Object>(this)).OnComplete([self] {
        RiskLinkPieceMgr& manager = RiskLinkPieceMgr::Instance();
        if (self && self->GetEntity().Parent() && manager.CheckIsAllLinkSuccess()) {
            manager.CreateSuccessEffect(*self->GetEntity().Parent());
        }
    });
}

void RiskLinkData::OnPointerDown(const PointerEvent& event) {
    switch (RiskLinkPieceMgr::Instance().mStateType) {
    case StateType::STATE_EDIT: {
        const float angle = RiskLinkPieceMgr::GetClickAngle(GetEntity(), event.position.x, event.position.y,
                                                            PieceInnerRadius, PieceOuterRadius);
        // A negative angle means that the press hit no direction, and nothing changes.
        if (angle >= 0) {
            ToggleLink(RiskLinkPieceMgr::GetPieceLinkID(angle));
        }
        break;
    }
    case StateType::STATE_VIEW:
        TurnOneStep();
        break;
    // While a dialog has set another state, presses on pieces do nothing.
    default:
        break;
    }
}

} // namespace Nimbus
