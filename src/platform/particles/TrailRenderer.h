#pragma once

#include "platform/render/Geometry.h"
#include "platform/render/Renderer.h"

namespace Nimbus {

/// A ribbon along the entity's recent path, facing the camera. The texture's u runs from head to tail.
class TrailRenderer final : public Renderer {
public:
    static void Describe(Fields& fields);

    void Clear() { m_points.clear(); }
    std::size_t PointCount() const { return m_points.size(); }
    /// Records the present position and drops what is too old. The engine does so each frame.
    void Advance(float seconds);

    Bounds WorldBounds() override;
    void Submit(DrawList& list) override;
    bool CastsShadows() const override { return false; }

    /// How long a point lasts.
    float time = 0.5f;
    float startWidth = 1;
    float endWidth = 0;
    /// From head to tail.
    Gradient colors;
    float minVertexDistance = 0.1f;

private:
    struct Point {
        Vector3 position;
        float age;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    /// Oldest first.
    std::vector<Point> m_points;
    Geometry m_geometry;
};

} // namespace Nimbus
