#include "platform/widgets/WidgetSystem.h"

#include "platform/core/EngineLog.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/layout/Layout.h"
#include "platform/widgets/text/Font.h"

namespace Nimbus {

namespace {

/// Parents come before their children, and on one entity what sizes it comes before what places its children.
int TurnOf(const LayoutController& controller) {
    int turn = controller.SizesItself() ? 0 : 1;
    for (const Entity* above = controller.GetEntity().Parent(); above; above = above->Parent()) {
        turn += 2;
    }
    return turn;
}

/// The order of drawing.
auto RankOf(const Canvas& canvas) {
    const Camera& camera = *canvas.ViewCamera();
    return std::tuple(camera.depth, canvas.sortingOrder, -camera.WorldToViewport(canvas.GetTransform().Position()).z,
                      canvas.InstanceId());
}

} // namespace

void WidgetSystem::TreeChanged() {
    if (WidgetSystem* system = Engine::Find<WidgetSystem>()) {
        ++system->m_treeRevision;
        system->m_layoutDirty = true;
    }
}

void WidgetSystem::LayoutChanged() {
    if (WidgetSystem* system = Engine::Find<WidgetSystem>()) {
        system->m_layoutDirty = true;
    }
}

void WidgetSystem::Run(Phase phase) {
    if (phase == Phase::Events) {
        pointers.Update();
    } else if (phase == Phase::Layout) {
        m_canvasWalk = canvases.Items();
        for (Canvas* canvas : m_canvasWalk) {
            if (canvas->IsLive()) {
                canvas->FitToCamera();
            }
        }
        LayOut();
        // If the glyphs had to move, the texts that were built before that need a second turn.
        const std::uint32_t generation = GlyphAtlas::Generation();
        UpdateCanvases();
        if (GlyphAtlas::Generation() != generation) {
            UpdateCanvases();
        }
    }
}

void WidgetSystem::UpdateCanvases() {
    m_canvasWalk = canvases.Items();
    for (Canvas* canvas : m_canvasWalk) {
        if (canvas->IsLive() && canvas->IsSorted()) {
            canvas->m_content.Update(*canvas, m_treeRevision);
        }
    }
}

void WidgetSystem::LayOut() {
    // A child that sizes itself changes what its parent has just placed. What has not settled by then waits a frame.
    constexpr int MaxPasses = 4;
    if (std::exchange(m_layingOut, true)) {
        return;
    }
    for (int pass = 0; pass < MaxPasses && std::exchange(m_layoutDirty, false); ++pass) {
        m_layoutWalk.clear();
        for (LayoutController* controller : controllers.Items()) {
            m_layoutWalk.emplace_back(TurnOf(*controller), controller);
        }
        std::ranges::sort(m_layoutWalk);
        // Widths first, since the height of a text follows from its width.
        for (const int axis : {0, 1}) {
            for (const auto& entry : m_layoutWalk) {
                if (entry.second->IsLive()) {
                    Guarded([&] { entry.second->Arrange(axis); });
                }
            }
        }
    }
    m_layingOut = false;
}

std::vector<Hit> WidgetSystem::FindHits(Vector2 screenPoint) {
    std::vector<Canvas*> seen;
    std::ranges::copy_if(canvases.Items(), std::back_inserter(seen), [](const Canvas* canvas) {
        const Camera* camera = canvas->ViewCamera();
        return canvas->takesHits && canvas->IsSorted() && camera && camera->IsLive() &&
               camera->Sees(canvas->GetEntity().Layer());
    });
    std::ranges::sort(seen, std::greater(), [](const Canvas* canvas) { return RankOf(*canvas); });

    std::vector<Hit> hits;
    for (Canvas* canvas : seen) {
        std::vector<Graphic*> graphics;
        if (Camera* camera = canvas->IsLive() ? canvas->ViewCamera() : nullptr) {
            canvas->m_content.FindHits(*canvas, m_treeRevision, screenPoint, graphics);
            for (const Graphic* graphic : graphics) {
                hits.push_back({graphic->GetEntity(), camera});
            }
        }
    }
    return hits;
}

} // namespace Nimbus
