#pragma once

#include "base/Value.h"
#include "base/Vector.h"
#include "story/engine/VariableMap.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Nimbus::StorySystem {

/// The conversions between the kinds of story values. A story's 32-bit integers and floats travel in a `Value` as
/// its signed, unsigned and single kinds; vectors, quaternions and lists travel boxed.
namespace StoryValueHelper {

/// The converted value, or none after logging why it cannot be converted. Numbers that are not finite, and numbers
/// outside the target's range, never convert. `T` is one of `std::int32_t`, `std::uint32_t`, `float`, `bool`,
/// `std::string`, `ValueList` (a list, or a text as its characters), `Vector3` and `Value` (no conversion).
template <class T>
std::optional<T> CastTo(const Value& value);

/// The result of float arithmetic, or none after logging one that overflowed.
std::optional<float> FiniteResult(float result);

/// A list as a story value.
Value MakeList(ValueList elements);
/// The elements if the value is a list, else null.
const ValueList* AsList(const Value& value);

} // namespace StoryValueHelper

} // namespace Nimbus::StorySystem
