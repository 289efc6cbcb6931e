/*
 * Reads a FieldValue as a wanted type. Read returns the stored alternative if it already has that
 * type, and otherwise leaves it to Convert, which takes a few looser forms and refuses the rest
 * through Expected, as an exception. ReadInteger builds on the reading of doubles and adds the
 * checks for whole numbers and range.
 */
#include "platform/core/FieldValue.h"

#include "base/Format.h"
#include "base/TypeName.h"

#include <cmath>
#include <stdexcept>

namespace Nimbus {

namespace {

[[noreturn]] void Expected(std::string_view what) {
    throw std::invalid_argument(Format("expected {0}", what));
}

/// A list of `least` to `most` numbers; those left out keep what `numbers` has.
Vector4 ReadNumbers(const FieldValue& value, std::size_t least, std::size_t most, Vector4 numbers = Vector4(0)) {
    const auto* list = value.If<FieldValue::List>();
    if (!list || list->size() < least || list->size() > most) {
        Expected(Format("a list of {0} numbers", most));
    }
    // Items are read as doubles, so a list may mix integers and fractions; an item that is no
    // number throws.
    for (std::size_t i = 0; i < list->size(); ++i) {
        numbers[static_cast<int>(i)] = static_cast<float>((*list)[i].Read<double>());
    }
    return numbers;
}

Color ReadColor(const FieldValue& value) {
    if (const auto* text = value.If<std::string>()) {
        const std::optional<Color> color = Color::Parse(*text);
        if (!color) {
            Expected("a colour such as \"#RRGGBB\"");
        }
        return *color;
    }
    // Alpha starts at 1, so {0.2, 0.4, 0.6} is opaque.
    const Vector4 channels = ReadNumbers(value, 3, 4, Vector4(1));
    return {channels.x, channels.y, channels.z, channels.w};
}

Quaternion ReadRotation(const FieldValue& value) {
    const Vector4 numbers = ReadNumbers(value, 3, 4);
    // ReadNumbers has thrown by now for anything but a list, so the pointer is not null.
    const bool euler = value.If<FieldValue::List>()->size() == 3;
    // The list has w last but the constructor takes it first: {0, 0, 0, 1} becomes Quaternion(1,
    // 0, 0, 0), the identity.
    return euler ? FromEuler(Vector3(numbers)) : Quaternion(numbers.w, numbers.x, numbers.y, numbers.z);
}

/// A value that is not stored as a `T`.
template <class T>
T Convert(const FieldValue& value) {
    if constexpr (std::is_same_v<T, double>) {
        if (const auto* integer = value.If<std::int64_t>()) {
            return static_cast<double>(*integer);
        }
        Expected("a number");
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4>) {
        // The vector's length is both least and most, so a Vector2 takes exactly two numbers.
        return T(ReadNumbers(value, T::length(), T::length()));
    } else if constexpr (std::is_same_v<T, Rect>) {
        const Vector4 numbers = ReadNumbers(value, 4, 4);
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    } else if constexpr (std::is_same_v<T, Color>) {
        return ReadColor(value);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        return ReadRotation(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        Expected("true or false");
    } else if constexpr (std::is_same_v<T, std::string>) {
        Expected("a text");
    } else {
        // References and collections may be left empty, and an empty script table is as much a record as a list.
        const auto* list = value.If<FieldValue::List>();
        // An empty list read as a Record gives an empty record, while a list with items throws.
        // Read as an object or an asset, either empty form gives null.
        if (value.If<std::monostate>() || (list && list->empty())) {
            return T();
        }
        Expected(std::is_same_v<T, FieldValue::List>     ? "a list"
                 : std::is_same_v<T, FieldValue::Record> ? "named fields"
                 : std::is_same_v<T, Ref<Object>>        ? "an object"
                                                         : "an asset");
    }
}

} // namespace

template <class T>
T FieldValue::Read() const {
    const T* exact = If<T>();
    return exact ? *exact : Convert<T>(*this);
}

// Read is defined in this source file, so other files can link only to the types listed here.
// `std::int64_t` is not among them; ReadInteger serves integers.
template bool FieldValue::Read() const;
template double FieldValue::Read() const;
template std::string FieldValue::Read() const;
template Vector2 FieldValue::Read() const;
template Vector3 FieldValue::Read() const;
template Vector4 FieldValue::Read() const;
template Quaternion FieldValue::Read() const;
template Color FieldValue::Read() const;
template Rect FieldValue::Read() const;
template Ref<Object> FieldValue::Read() const;
template std::shared_ptr<Asset> FieldValue::Read() const;
template FieldValue::List FieldValue::Read() const;
template FieldValue::Record FieldValue::Read() const;

std::int64_t FieldValue::ReadInteger(std::int64_t least, std::int64_t most) const {
    const double number = Read<double>();
    // A stored integer is used as it is, because a double rounds beyond 2^53: 9007199254740993
    // would come back as 9007199254740992.
    const auto* exact = If<std::int64_t>();
    // 3.0 passes as 3 and 3.5 does not. NaN fails the first comparison, and infinity the second,
    // which also keeps the cast below within the range of `std::int64_t`.
    if (exact || (number == std::trunc(number) && std::abs(number) < 0x1p63)) {
        const std::int64_t integer = exact ? *exact : static_cast<std::int64_t>(number);
        if (integer >= least && integer <= most) {
            return integer;
        }
    }
    Expected(Format("a whole number from {0} to {1}, not {2}", least, most, number));
}

void FieldValue::ThrowExpected(const std::type_info& wanted) {
    Expected(ShortTypeName(wanted));
}

} // namespace Nimbus
