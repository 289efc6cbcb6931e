/*
 * Builds a polygon mesh around the local origin and tests hits against the corners of that mesh.
 * DrawPolygon and a change of the rectangle both go through Resize, which refreshes size and
 * thickness and marks the mesh dirty; OnBuildMesh then fills outterVertices and innerVertices, and
 * ScreenPointContained reads them. While both outlines are empty, AcceptsHit refuses every point
 * if cutRaycast is on.
 */
#include "ui/framework/controls/NBUIPolygon.h"

#include "platform/core/Fields.h"
#include "platform/core/Math.h"

#include <cmath>

namespace Nimbus {

namespace {

constexpr float FullTurn = 360;

/// Crossings of a ray from `point` towards +x with the closed outline.
int Crossings(const std::vector<Vector2>& outline, Vector2 point) {
    int count = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % outline.size()];
        // Half-open in y, so a corner at the ray's height is not counted twice where the outline
        // passes through it. A level edge is skipped, which keeps b.y - a.y off zero below.
        const bool within = (point.y >= a.y && point.y < b.y) || (point.y >= b.y && point.y < a.y);
        if (within && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            ++count;
        }
    }
    return count;
}

} // namespace

void NBUIPolygon::Describe(Fields& fields) {
    Image::Describe(fields);
    fields.Add("sides", &NBUIPolygon::sides);
    fields.Add("VerticesDistances", &NBUIPolygon::VerticesDistances);
    fields.Add("rotation", &NBUIPolygon::rotation);
    fields.Add("fill", &NBUIPolygon::fill);
    fields.Add("thickness", &NBUIPolygon::thickness);
    fields.Add("fillPercent", &NBUIPolygon::fillPercent);
    fields.Add("cutRaycast", &NBUIPolygon::cutRaycast);
    fields.Add("size", &NBUIPolygon::size);
    fields.Add("outterVertices", &NBUIPolygon::outterVertices);
    fields.Add("innerVertices", &NBUIPolygon::innerVertices);
}

void NBUIPolygon::OnStarted() {
    Resize();
}

void NBUIPolygon::OnResized() {
    Image::OnResized();
    Resize();
}

// The clamped thickness is written back: in a 60 by 100 rectangle it is at most 30, and it does
// not grow again with the rectangle.
void NBUIPolygon::Resize() {
    const Rect& rect = GetRect().LocalRect();
    size = std::min(rect.width, rect.height);
    // A rectangle squeezed below nothing leaves no room for a ring.
    thickness = std::clamp(thickness, 0.0f, std::max(size / 2, 0.0f));
    MarkMeshDirty();
}

void NBUIPolygon::DrawPolygon(int _sides) {
    std::vector<float> distances(static_cast<std::size_t>(std::max(_sides, 0)) + 1, 1.0f);
    DrawPolygon(_sides, std::move(distances), 0);
}

void NBUIPolygon::DrawPolygon(int _sides, std::vector<float> _VerticesDistances) {
    DrawPolygon(_sides, std::move(_VerticesDistances), 0);
}

void NBUIPolygon::DrawPolygon(int _sides, std::vector<float> _VerticesDistances, float _rotation) {
    sides = _sides;
    VerticesDistances = std::move(_VerticesDistances);
    rotation = _rotation;
    Resize();
}

void NBUIPolygon::OnBuildMesh(Geometry& mesh) {
    outterVertices.clear();
    innerVertices.clear();
    // Without sides there is no polygon, and an angle of 360 / 0 would follow.
    if (sides <= 0) {
        return;
    }
    const auto corners = static_cast<std::size_t>(sides) + 1;
    if (VerticesDistances.size() != corners) {
        VerticesDistances.assign(corners, 1.0f);
    }
    // The extra corner lies on the first one and closes the outline, so it takes the same
    // distance.
    VerticesDistances.back() = VerticesDistances.front();
    const Rect uv = GetSprite() ? GetSprite()->UvRect() : Rect{};
    const Rect& rect = GetRect().LocalRect();
    const Vector2 pivot = GetRect().Pivot();
    // A share above 1 would walk past the last corner.
    const float passes = std::min(fillPercent, 1.0f) * static_cast<float>(corners);
    // With 4 sides there are 5 corners; a fillPercent of 0.5 gives 2.5 passes, so i runs over 0, 1
    // and 2 and two wedges are drawn.
    if (passes <= 0) {
        return;
    }
    // A control without width or height has every point at its centre, and so every texture coordinate.
    const Vector2 stretch{rect.width != 0 ? uv.width / rect.width : 0, rect.height != 0 ? uv.height / rect.height : 0};
    const auto vertex = [&](Vector2 point) {
        const Vector2 texture{uv.Center().x + stretch.x * point.x, uv.Center().y + stretch.y * point.y};
        return Vertex{Vector3(point, 0), GetColor(), texture};
    };
    Vector2 previousOuter{0};
    Vector2 previousInner{0};
    for (std::size_t i = 0; i == 0 || static_cast<float>(i) < passes; ++i) {
        const float angle =
            (FullTurn / static_cast<float>(sides) * static_cast<float>(i) + rotation) * DegreesToRadians;
        // Negative, so that adding thickness moves the inner corner towards the centre: pivot 0.5,
        // size 100 and distance 1 give -50, and a thickness of 5 then gives -45.
        const float radius = -(pivot.x * size * VerticesDistances[i]);
        const Vector2 outer{std::cos(angle) * radius, std::sin(angle) * radius};
        outterVertices.push_back(outer);
        Vector2 inner{0};
        if (!fill) {
            const float innerRadius = thickness + radius;
            inner = {std::cos(angle) * innerRadius, std::sin(angle) * innerRadius};
            innerVertices.push_back(inner);
        } else {
            previousInner = Vector2(0);
        }
        // The first quad has no area, since it runs along a single radius; from the second on,
        // each joins two neighbouring corners.
        mesh.AddQuad(vertex(previousOuter), vertex(outer), vertex(inner), vertex(previousInner));
        previousOuter = outer;
        previousInner = inner;
    }
}

bool NBUIPolygon::ScreenPointContained(Vector2 screenPoint, const Camera& eventCamera) const {
    const std::optional<Vector2> local = GetRect().ScreenToLocal(screenPoint, eventCamera);
    if (!local) {
        return false;
    }
    // A point in the band of a regular ring gives 0 + 1 and one in its hole 1 + 1, so an odd sum
    // means inside. A filled shape has no inner corners and adds 0.
    return (Crossings(innerVertices, *local) + Crossings(outterVertices, *local)) % 2 == 1;
}

bool NBUIPolygon::AcceptsHit(Vector2 screenPoint, const Camera& camera) const {
    return !cutRaycast || ScreenPointContained(screenPoint, camera);
}

} // namespace Nimbus
