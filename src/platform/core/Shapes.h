#pragma once

#include "platform/core/Math.h"

#include <optional>

namespace Nimbus {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }

    /// The minimum edges belong to the rectangle; the maximum ones do not.
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;
    /// Of size zero when the two are apart.
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    Vector3 Extents() const { return size * 0.5f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }

    bool Contains(Vector3 point) const;
    bool Overlaps(const Bounds& other) const;
    void Include(const Bounds& other);
    void Include(Vector3 point) { Include(Bounds{point, Vector3(0)}); }
    /// The smallest box around this one as the matrix places it.
    Bounds Transformed(const Matrix4& matrix) const;
    bool operator==(const Bounds&) const = default;

    static void Describe(auto& fields) {
        fields.Add("center", &Bounds::center);
        fields.Add("size", &Bounds::size);
    }
};

struct Ray {
    Vector3 origin;
    /// Of length 1.
    Vector3 direction = Axis::Forward;

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
    /// Nothing when the plane is parallel or behind the origin.
    std::optional<float> DistanceToPlane(Vector3 point, Vector3 normal) const;
};

} // namespace Nimbus
