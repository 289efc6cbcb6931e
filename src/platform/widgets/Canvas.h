#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/widgets/CanvasContent.h"

namespace Nimbus {

/// Draws the graphics on and below its entity, in the tree's order. A canvas below another is drawn as a part of
/// that one, unless it has a sorting order of its own. Disabled, it hides all below it.
class Canvas final : public Drawable {
public:
    /// A canvas on this layer is neither drawn nor hit, but what is on it keeps running.
    static constexpr int HiddenLayer = 31;

    static void Describe(Fields& fields);

    bool OverridesSorting() const { return m_overridesSorting; }
    void SetOverridesSorting(bool overrides);
    /// The topmost canvas above it, or itself.
    const Canvas& Root() const;
    /// The root's camera, or else the main one.
    Camera* ViewCamera() const;
    /// Screen pixels to a unit.
    float ScaleFactor() const { return Root().m_scaleFactor; }
    /// It is the root, or has an order of its own.
    bool IsSorted() const { return m_overridesSorting || &Root() == this; }
    /// Its root fills the view of an orthographic camera, as a screen's windows do.
    bool FillsItsView() const;

    void Submit(DrawList& list) override;

    int sortingOrder = 0;
    /// If not, the pointer passes through all that it draws.
    bool takesHits = true;

    /// A root with an orthographic camera fills its view, this far in front of it. Any other stands in the world.
    Ref<Camera> camera;
    float planeDistance = 100;
    /// The size in units that the screen is to have; zero for one unit to a pixel.
    Vector2 referenceResolution{0};
    /// For a screen of another shape: 0 keeps the reference width, 1 the height.
    float matchHeight = 0;

private:
    friend class WidgetSystem;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void FitToCamera();

    CanvasContent m_content;
    Matrix4 m_fittedPose{0};
    std::uint32_t m_fittedRevision = 0;
    float m_scaleFactor = 1;
    bool m_overridesSorting = false;
};

} // namespace Nimbus
