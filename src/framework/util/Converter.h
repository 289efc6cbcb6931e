#pragma once

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Vector.h"

#include <cstdint>
#include <stdexcept>

namespace Nimbus {

/// A member of an enumeration and its name, for `Converter`.
template <class Enum>
struct EnumName {
    std::string_view name;
    Enum value;
};

/// Reads the lists and vectors that scripts and tables write as text. Each comma, blank and "|" cuts, so "1, 2" has an
/// empty piece in the middle.
namespace Converter {

std::vector<std::string> ConvertStringList(std::string_view vec);

/// Whole or empty: a piece that is no number is logged. For integers of 32 and 64 bits, `float` and `double`.
template <class T>
std::vector<T> ConvertNumericList(std::string_view vec);

/// These throw `std::invalid_argument` for a missing piece or one that is no number.
Vector2 ConvertVector2D(std::string_view vec);
Vector3 ConvertVector3D(std::string_view vec);
Vector4 ConvertVector4D(std::string_view vec);
std::vector<Vector2> ConvertVector2DList(std::string_view vec);
std::vector<Vector3> ConvertVector3DList(std::string_view vec);

template <class Enum>
std::optional<std::string_view> ConvertEnumToStr(Enum tVal,
                                                 std::span<const EnumName<std::type_identity_t<Enum>>> names) {
    for (const auto& member : names) {
        if (member.value == tVal) {
            return member.name;
        }
    }
    return std::nullopt;
}

/// A number, a name, or names between commas, whose bits are joined. Throws `std::invalid_argument`.
template <class Enum>
Enum ConvertStrToEnum(std::string_view name, std::span<const EnumName<Enum>> names) {
    using Bits = std::underlying_type_t<Enum>;
    if (const auto number = ParseNumber<Bits>(name)) {
        return static_cast<Enum>(*number);
    }
    const auto bitsOf = [&](std::string_view piece) {
        for (const auto& member : names) {
            if (member.name == piece) {
                return static_cast<Bits>(member.value);
            }
        }
        throw std::invalid_argument("no member is named '" + std::string(piece) + "'");
    };
    Bits bits = 0;
    for (const std::string_view piece : Split(name, ',')) {
        bits |= bitsOf(Trim(piece));
    }
    return static_cast<Enum>(bits);
}

} // namespace Converter

} // namespace Nimbus
