#pragma once

#include "platform/core/Component.h"
#include "platform/widgets/Events.h"

namespace Nimbus {

/// Lets a copy of the piece puzzle board be dragged in view mode. A piece snaps onto its first cell of the view's
/// board copy when it is let go near enough, and then stays there.
class RiskData final : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    /// Nearer than this, in the piece's parent space, a piece snaps.
    static constexpr float SnapDistance = 100;
    static constexpr int DragOrder = 20;

    static void Describe(Fields& fields);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    bool DargLock = true;
    bool isInit = false;
    float Angles = -1;
    int PiectType = 0;
};

} // namespace Nimbus
