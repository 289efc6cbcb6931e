/*
 * Converts a story value to the type that its reader asks for. `CastTo` first turns away floats
 * that are not finite; `Convert` then picks a function by the target type at compile time, and
 * that function goes by the kind of the value. The single conversions report failure as an empty
 * optional and log nothing, which leaves one place, `CastTo`, to write the log line. Lists are
 * wrapped and unwrapped by `MakeList` and `AsList`.
 */
#include "story/engine/StoryValueHelper.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "framework/log/front/LogSystem.h"

#include <cmath>
#include <limits>

namespace Nimbus::StorySystem::StoryValueHelper {

namespace {

using Kind = Value::Kind;

/// Why a conversion failed, for the log.
struct Failure {
    std::string reason;
};

// Names a target in the log. The general template has no body, so a new target without a
// specialization does not compile. `Value` needs none, since `CastTo` returns it before any
// logging.
template <class T>
struct TargetName;
template <>
struct TargetName<std::int32_t> {
    static constexpr std::string_view Text = "a 32-bit integer";
};
template <>
struct TargetName<std::uint32_t> {
    static constexpr std::string_view Text = "an unsigned 32-bit integer";
};
template <>
struct TargetName<float> {
    static constexpr std::string_view Text = "a float";
};
template <>
struct TargetName<bool> {
    static constexpr std::string_view Text = "a boolean";
};
template <>
struct TargetName<std::string> {
    static constexpr std::string_view Text = "a text";
};
template <>
struct TargetName<ValueList> {
    static constexpr std::string_view Text = "a list";
};
template <>
struct TargetName<Vector3> {
    static constexpr std::string_view Text = "a three-float vector";
};

bool IsFloat(const Value& value) {
    return value.GetKind() == Kind::Single || value.GetKind() == Kind::Double;
}

/// A float that is not a number or is infinite converts to nothing at all.
bool IsBadFloat(const Value& value) {
    return IsFloat(value) && !std::isfinite(value.AsDouble());
}

template <class Integer>
std::optional<Integer> ToInteger(const Value& value) {
    using Limits = std::numeric_limits<Integer>;
    switch (value.GetKind()) {
    case Kind::Bool:
        return value.AsBool() ? 1 : 0;
    case Kind::Signed: {
        const std::int64_t number = value.AsInteger();
        // Out of range means failure and not wrapping: −1 does not become 4294967295 as an
        // unsigned integer.
        if (number < Limits::min() || number > static_cast<std::int64_t>(Limits::max())) {
            return std::nullopt;
        }
        return static_cast<Integer>(number);
    }
    case Kind::Unsigned: {
        const auto number = static_cast<std::uint64_t>(value.AsInteger());
        if (number > static_cast<std::uint64_t>(Limits::max())) {
            return std::nullopt;
        }
        return static_cast<Integer>(number);
    }
    case Kind::Single:
    case Kind::Double: {
        // Rounding comes before the range test, and halves go to the even neighbour: 2.5 gives 2
        // and 3.5 gives 4. For a signed target 2147483647.4 still fits, while 2147483647.5 rounds
        // up to 2147483648 and fails.
        const double rounded = RoundHalfEven(value.AsDouble());
        // Must precede the cast, which is undefined for a double outside the target's range.
        // Written as a negation, the test fails for NaN too.
        if (!(rounded >= static_cast<double>(Limits::min()) && rounded <= static_cast<double>(Limits::max()))) {
            return std::nullopt;
        }
        return static_cast<Integer>(rounded);
    }
    case Kind::Text:
        return ParseNumber<Integer>(value.AsText());
    default:
        return std::nullopt;
    }
}

std::optional<float> ToFloat(const Value& value) {
    switch (value.GetKind()) {
    case Kind::Bool:
        return value.AsBool() ? 1.0f : 0.0f;
    case Kind::Signed:
    case Kind::Unsigned:
    case Kind::Single:
    case Kind::Double: {
        const double number = value.AsDouble();
        // A finite double can still be too large: 1e39 fails, as the largest float is about
        // 3.4e38. Precision may be lost without a failure, so the integer 16777217 becomes
        // 16777216.
        if (std::abs(number) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        return static_cast<float>(number);
    }
    case Kind::Text:
        return ParseNumber<float>(value.AsText());
    default:
        return std::nullopt;
    }
}

std::optional<bool> ToBool(const Value& value) {
    if (value.GetKind() == Kind::Bool) {
        return value.AsBool();
    }
    if (value.IsNumber()) {
        return value.AsDouble() != 0;
    }
    if (!value.IsText()) {
        return std::nullopt;
    }
    // Only the two words count, in any case and with blanks around them: " TRUE " converts, while
    // "1" as a text does not, although the number 1 does.
    const std::string_view text = Trim(value.AsText());
    if (EqualsIgnoreCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoreCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

/// As the value prints: floats with at most 7 significant digits, booleans as "True" and "False".
std::optional<std::string> ToText(const Value& value) {
    if (value.GetKind() == Kind::Object) {
        return std::nullopt;
    }
    return value.ToString();
}

std::optional<ValueList> ToList(const Value& value) {
    if (value.IsNothing()) {
        return ValueList();
    }
    if (const ValueList* list = AsList(value)) {
        return *list;
    }
    if (!value.IsText()) {
        return std::nullopt;
    }
    ValueList characters;
    // Splits by code point and not by byte: "aé" takes three bytes in UTF-8 but gives two
    // elements, each a text of its own.
    for (const char32_t character : ToUtf32(value.AsText())) {
        characters.emplace_back(ToUtf8(std::u32string_view(&character, 1)));
    }
    return characters;
}

std::optional<Vector3> ToVector3(const Value& value) {
    // Only a boxed vector converts; a list of three numbers does not.
    if (const auto box = value.AsObject<Box<Vector3>>()) {
        return box->content;
    }
    return std::nullopt;
}

template <class T>
std::optional<T> Convert(const Value& value) {
    if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t>) {
        // Nothing is a failure here and not 0, whereas `ToList` turns it into an empty list.
        return value.IsNothing() ? std::nullopt : ToInteger<T>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return ToFloat(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ToBool(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ToText(value);
    } else if constexpr (std::is_same_v<T, ValueList>) {
        return ToList(value);
    } else {
        return ToVector3(value);
    }
}

} // namespace

template <class T>
std::optional<T> CastTo(const Value& value) {
    if constexpr (std::is_same_v<T, Value>) {
        // Passed on unchanged and without a check, so an untyped value may hold a float that is
        // not finite.
        return value;
    } else {
        std::optional<T> converted;
        // Holds for every target below, text and boolean included. Without it a NaN would become
        // true, because it differs from 0.
        if (!IsBadFloat(value)) {
            converted = Convert<T>(value);
        }
        if (!converted) {
            LogSystem::Error("Story value \"{0}\" cannot become {1}", value.ToString(), TargetName<T>::Text);
        }
        return converted;
    }
}

// The body of the template stands in this file, so other files can link only to the targets listed
// here. A new target needs a line here, a branch in `Convert` and a `TargetName`.
template std::optional<std::int32_t> CastTo(const Value&);
template std::optional<std::uint32_t> CastTo(const Value&);
template std::optional<float> CastTo(const Value&);
template std::optional<bool> CastTo(const Value&);
template std::optional<std::string> CastTo(const Value&);
template std::optional<ValueList> CastTo(const Value&);
template std::optional<Vector3> CastTo(const Value&);
template std::optional<Value> CastTo(const Value&);

std::optional<float> FiniteResult(float result) {
    // Adding 3e38 to itself as floats gives infinity, which ends here as none; NaN does too.
    if (!std::isfinite(result)) {
        LogSystem::Error("Story arithmetic gave {0}, which no float holds", NumberToText(result));
        return std::nullopt;
    }
    return result;
}

Value MakeList(ValueList elements) {
    return Value::From(std::move(elements));
}

// The pointer leads into the value's own box, so it must not be used after that box is gone.
// `ToList` copies the elements at once.
const ValueList* AsList(const Value& value) {
    const auto box = value.AsObject<Box<ValueList>>();
    return box ? &box->content : nullptr;
}

} // namespace Nimbus::StorySystem::StoryValueHelper
