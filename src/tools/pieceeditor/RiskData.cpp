/*
 * Moves a piece of the view with the pointer and fixes it in place when it is let go near its cell
 * on the board copy. The three drag handlers do nothing while DargLock is set, and a successful
 * snap sets it, which ends the dragging of that piece. The target is found through names: the
 * piece's own name is its type number, and the board copy is looked up in the view list of
 * RiskPieceMgr.
 */
#include "tools/pieceeditor/RiskData.h"

#include "base/Numbers.h"
#include "platform/core/Fields.h"
#include "platform/widgets/LayoutRect.h"
#include "tools/piecepuzzle/RiskPieceMgr.h"

#include <cmath>

namespace Nimbus {

namespace {

/// The pointer in the local space of the entity's parent, when that has a rectangle that the main camera sees.
std::optional<Vector2> InParentSpace(const Entity& entity, Vector2 screenPoint) {
    const Entity* parent = entity.Parent();
    const LayoutRect* rect = parent ? parent->GetComponent<LayoutRect>() : nullptr;
    const Camera* camera = Camera::Main();
    if (!rect || !camera) {
        return std::nullopt;
    }
    return rect->ScreenToLocal(screenPoint, *camera);
}

/// The view's board copy, named "0".
Entity* BoardCopy() {
    for (const Ref<Entity>& shown : RiskPieceMgr::GetInstance().viewList) {
        if (shown && shown->Name() == "0") {
            return shown.Get();
        }
    }
    return nullptr;
}

} // namespace

void RiskData::Describe(Fields& fields) {
    fields.Add("DargLock", &RiskData::DargLock);
    fields.Add("isInit", &RiskData::isInit);
    fields.Add("Angles", &RiskData::Angles);
    fields.Add("PiectType", &RiskData::PiectType);
}

void RiskData::OnBeginDrag(const PointerEvent& /*event*/) {
    if (DargLock) {
        return;
    }
    GetEntity().SetSiblingIndex(DragOrder);
}

void RiskData::OnDrag(const PointerEvent& event) {
    if (DargLock) {
        return;
    }
    // A pointer that cannot be mapped into the parent's space leaves the piece where it was.
    if (const std::optional<Vector2> point = InParentSpace(GetEntity(), event.position)) {
        GetTransform().SetLocalPosition({*point, 0});
    }
}

void RiskData::OnEndDrag(const PointerEvent& /*event*/) {
    if (DargLock) {
        return;
    }
    PiectType = ParseNumber<int>(GetEntity().Name()).value_or(0);
    const std::vector<int> group = RiskPieceMgr::GetInstance().GetPieceGroup(PiectType);
    Entity* board = BoardCopy();
    // The front cell of the group is the one that MakeViewObjects moves to the piece's origin, so
    // bringing the origin onto this cell lines up the other cells too.
    Entity* cell = board && !group.empty() ? board->FindChild("Piece" + std::to_string(group.front())) : nullptr;
    const Entity* parent = GetEntity().Parent();
    if (!cell || !parent) {
        return;
    }
    // Both in the parent's space, whatever the board area's scale.
    const Vector3 target = parent->GetTransform().PointToLocal(cell->GetTransform().Position());
    const Vector3 here = GetTransform().LocalPosition();
    // The limit itself does not snap: an offset of (60, 70) is about 92 and snaps, while (60, 80)
    // is exactly 100 and does not.
    if (std::hypot(target.x - here.x, target.y - here.y) < SnapDistance) {
        GetTransform().SetPosition(cell->GetTransform().Position());
        DargLock = true;
    }
}

} // namespace Nimbus
