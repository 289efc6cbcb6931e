#pragma once

#include "platform/core/Engine.h"
#include "platform/render/LiveList.h"
#include "platform/widgets/PointerRouter.h"

namespace Nimbus {

class Canvas;
class LayoutController;

/// Gives the widgets their turns: events early in the frame, then layout and meshes after the late updates.
class WidgetSystem final : public System {
public:
    /// A widget came, went or moved in the tree.
    static void TreeChanged();
    /// A size or a wish for one has changed.
    static void LayoutChanged();

    void Run(Phase phase) override;
    /// For code that needs the sizes before the frame's own pass.
    void LayOut();
    std::vector<Hit> FindHits(Vector2 screenPoint);

    LiveList<Canvas> canvases;
    LiveList<LayoutController> controllers;
    PointerRouter pointers;

private:
    void UpdateCanvases();

    /// Hooks may change the live lists, so these copies are walked.
    std::vector<Canvas*> m_canvasWalk;
    std::vector<std::pair<int, LayoutController*>> m_layoutWalk;
    std::uint64_t m_treeRevision = 1;
    bool m_layoutDirty = true;
    bool m_layingOut = false;
};

} // namespace Nimbus
