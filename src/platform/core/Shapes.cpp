/*
 * Answers containment, overlap and distance questions for rectangles, boxes and rays, and derives
 * new shapes from old ones.
 */
#include "platform/core/Shapes.h"

#include <glm/vector_relational.hpp>

namespace Nimbus {

bool Rect::Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
    // Strict, so rectangles that only share an edge do not overlap; for `Bounds`, touching is
    // enough.
    return glm::all(glm::lessThan(Min(), other.Max())) && glm::all(glm::lessThan(other.Min(), Max()));
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min = glm::max(Min(), other.Min());
    // The maximum is raised to at least `min`, so the size cannot turn negative: spans 0 to 2 and
    // 5 to 8 give 5 to 5.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

bool Bounds::Contains(Vector3 point) const {
    return Overlaps({point, Vector3(0)});
}

bool Bounds::Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), Extents() + other.Extents()));
}

void Bounds::Include(const Bounds& other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // Absolute values add up how far each axis reaches: a quarter turn about z makes size (4, 2,
    // 1) into (2, 4, 1).
    const Vector4 spread = glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z;
    return {Vector3(matrix * Vector4(center, 1)), Vector3(spread)};
}

std::optional<float> Ray::DistanceToPlane(Vector3 point, Vector3 normal) const {
    const float approach = glm::dot(direction, normal);
    if (glm::abs(approach) < 1e-7f) {
        return std::nullopt;
    }
    const float distance = glm::dot(point - origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

} // namespace Nimbus
