/*
 * Converts field values to four floats and back, so that blending can treat switches, numbers,
 * vectors, rotations and colours alike. The kind is lost on the way, so the way back takes a
 * sample value and looks only at its type.
 */
#include "platform/animation/FieldNumbers.h"

#include "base/Numbers.h"

#include <glm/ext/quaternion_geometric.hpp>

namespace Nimbus {

std::optional<Vector4> ToNumbers(const FieldValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::optional<Vector4> {
            // This takes in bool as well, which becomes 1 or 0 in x.
            if constexpr (std::is_arithmetic_v<T>) {
                return Vector4(static_cast<float>(held), 0, 0, 0);
            } else if constexpr (std::is_same_v<T, Vector2>) {
                return Vector4(held, 0, 0);
            } else if constexpr (std::is_same_v<T, Vector3>) {
                return Vector4(held, 0);
            } else if constexpr (std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion>) {
                return Vector4(held.x, held.y, held.z, held.w);
            } else if constexpr (std::is_same_v<T, Color>) {
                return Vector4(held.r, held.g, held.b, held.a);
            } else {
                return std::nullopt;
            }
        },
        value.data);
}

FieldValue FromNumbers(Vector4 numbers, const FieldValue& like) {
    return std::visit(
        [numbers]<class T>(const T&) -> FieldValue {
            if constexpr (std::is_same_v<T, bool>) {
                // A blend of 0.6 counts as on, one of 0.4 as off.
                return {numbers.x >= 0.5f};
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return {RoundToInt<T>(numbers.x)};
            } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                                 std::is_same_v<T, Vector4>) {
                return {T(numbers)};
            } else if constexpr (std::is_same_v<T, Quaternion>) {
                return {ToRotation(numbers)};
            } else if constexpr (std::is_same_v<T, Color>) {
                return {Color{numbers.r, numbers.g, numbers.b, numbers.a}};
            } else {
                // Any kind not named above ends here as a double, even one for which ToNumbers
                // gives nothing.
                return {static_cast<double>(numbers.x)};
            }
        },
        like.data);
}

Quaternion ToRotation(Vector4 numbers) {
    // The constructor takes w first, while the four numbers hold it last. A blended sum need not
    // have length 1, hence the normalizing.
    return glm::normalize(Quaternion(numbers.w, numbers.x, numbers.y, numbers.z));
}

} // namespace Nimbus
