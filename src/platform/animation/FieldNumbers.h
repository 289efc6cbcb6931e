#pragma once

#include "platform/core/FieldValue.h"

#include <optional>

namespace Nimbus {

/// A switch, number, vector, rotation or colour as the four numbers of a key; nothing for any other value.
std::optional<Vector4> ToNumbers(const FieldValue& value);
/// The reverse, as a value of the same kind as `like`.
FieldValue FromNumbers(Vector4 numbers, const FieldValue& like);

inline Vector4 ToNumbers(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// Of length 1, or no rotation for all zeros.
Quaternion ToRotation(Vector4 numbers);

} // namespace Nimbus
