/*
 * Draws an image with a rectangular hole over a target element and lets pointer hits through at
 * that element. The frame update watches the target and marks the mesh dirty on a change. The mesh
 * build then lays four bands between the image's own edges and the target's rectangle, and hit
 * tests ask the target directly, without using the mesh. Without a target the image is whole and
 * blocks the pointer everywhere.
 */
#include "ui/content/guide/GuideHighlightMask.h"

#include "platform/core/Fields.h"
#include "platform/render/Camera.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"

#include <array>

namespace Nimbus {

namespace {

struct Corners {
    float xMin;
    float yMin;
    float xMax;
    float yMax;
};

} // namespace

void GuideHighlightMask::Describe(Fields& fields) {
    Image::Describe(fields);
    fields.Add("arrow", &GuideHighlightMask::arrow);
    fields.Add("center", &GuideHighlightMask::center);
    fields.Add("size", &GuideHighlightMask::size);
}

void GuideHighlightMask::DoUpdate() {
    if (!arrow) {
        return;
    }
    const Vector2 position = arrow->AnchoredPosition();
    const Vector2 targetSize = arrow->LocalRect().Size();
    // The values are kept so that the mesh is rebuilt only after a change, not on each frame.
    if (position != center || targetSize != size) {
        center = position;
        size = targetSize;
        MarkMeshDirty();
    }
}

bool GuideHighlightMask::IsRaycastLocationValid(Vector2 screenPoint, const Camera& eventCamera) const {
    if (!arrow) {
        return true;
    }
    const std::optional<Vector2> local = arrow->ScreenToLocal(screenPoint, eventCamera);
    // A screen point that can't be mapped into the target's space counts as outside it, so the
    // veil keeps the hit.
    return !local || !arrow->LocalRect().Contains(*local);
}

// Goes from the target's world position through the UI camera to the screen and back into this
// rectangle's space, since the two may have different parents. It falls back to the stored
// anchored position without a UI camera or when the mapping fails. The caller must have checked
// `arrow` when a camera exists.
Vector2 GuideHighlightMask::HoleCenter() const {
    const NBApplication* app = NBUIGlobals::app;
    if (!app || !app->uiCamera) {
        return center;
    }
    const Camera& camera = *app->uiCamera;
    const Vector3 screen = camera.WorldToScreen(arrow->GetTransform().Position());
    return GetRect().ScreenToLocal(Vector2(screen), camera).value_or(center);
}

void GuideHighlightMask::OnBuildMesh(Geometry& mesh) {
    if (!arrow) {
        // Nothing to show through: the veil covers all of its rectangle.
        Image::OnBuildMesh(mesh);
        return;
    }
    const Rect& own = GetRect().LocalRect();
    const Corners outer{own.x, own.y, own.x + own.width, own.y + own.height};
    const Vector2 hole = HoleCenter();
    const Rect& target = arrow->LocalRect();
    const Vector2 targetPivot = arrow->Pivot();
    // The hole point is the target's pivot, so the pivot splits the width: with hole.x 10, width
    // 200 and pivot 0.25, the hole runs from -40 to 160.
    const Corners inner{hole.x - target.width * targetPivot.x, hole.y - target.height * targetPivot.y,
                        hole.x + target.width * (1 - targetPivot.x), hole.y + target.height * (1 - targetPivot.y)};

    const Rect uv = GetSprite() ? GetSprite()->UvRect() : Rect();
    const Vector2 uvCenter = uv.Center();
    const Color color = GetColor();
    const auto vertex = [&](float x, float y) {
        // The local origin maps to the centre of the sprite's UV rectangle, and one full width of
        // this rectangle spans its UV width.
        const Vector2 coordinate{uvCenter.x + x * uv.width / own.width, uvCenter.y + y * uv.height / own.height};
        return Vertex{{x, y, 0}, color, coordinate};
    };
    // Left, top, right and bottom bands around the hole.
    mesh.AddQuad(vertex(outer.xMin, outer.yMin), vertex(outer.xMin, outer.yMax), vertex(inner.xMin, inner.yMax),
                 vertex(inner.xMin, inner.yMin));
    mesh.AddQuad(vertex(outer.xMin, outer.yMax), vertex(inner.xMin, inner.yMax), vertex(inner.xMax, inner.yMax),
                 vertex(outer.xMax, outer.yMax));
    mesh.AddQuad(vertex(inner.xMax, inner.yMax), vertex(outer.xMax, outer.yMax), vertex(outer.xMax, outer.yMin),
                 vertex(inner.xMax, inner.yMin));
    mesh.AddQuad(vertex(outer.xMax, outer.yMin), vertex(inner.xMax, inner.yMin), vertex(inner.xMin, inner.yMin),
                 vertex(outer.xMin, outer.yMin));
}

} // namespace Nimbus
