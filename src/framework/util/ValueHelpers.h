#pragma once

#include "base/Value.h"
#include "base/Vector.h"

#include <array>

namespace Nimbus {

/// A value that scripts pass by reference.
template <class T>
struct ValueHolder final : Shared {
    explicit ValueHolder(T initial = {}) : value(std::move(initial)) {}

    T value;
};

using NBint = ValueHolder<std::int32_t>;
using NBuint = ValueHolder<std::uint32_t>;
using NbString = ValueHolder<std::string>;

namespace BitHelper {

constexpr int LeftMove(int val) {
    return static_cast<int>(1u << (val & 31));
}

constexpr int AndCompare(int val1, int val2) {
    return val1 & val2;
}

constexpr void ChangeEncryptCode(std::uint32_t /*idAccount*/, std::uint32_t /*authorize*/) {}

} // namespace BitHelper

namespace Tools {

/// Each throws `std::invalid_argument` for anything but a whole number that fits.
std::uint32_t EnumToUint(const Value& value);
std::int32_t EnumToint(const Value& value);
std::uint64_t EnumToULong(const Value& value);

/// These four keep the low 32 bits.
constexpr std::uint32_t LongToUint(std::int64_t number) {
    return static_cast<std::uint32_t>(number);
}

constexpr std::int32_t LongToint(std::int64_t number) {
    return static_cast<std::int32_t>(number);
}

constexpr std::uint32_t ULongToUint(std::uint64_t number) {
    return static_cast<std::uint32_t>(number);
}

constexpr std::int32_t ULongToint(std::uint64_t number) {
    return static_cast<std::int32_t>(number);
}

/// The decimal digits, most significant first, without the sign.
std::vector<int> NumToMutiBit(int num);

/// Drops that many UTF-16 units; a negative count throws.
std::string SubFrontStringByBytes(std::string_view str, int frontLength);

} // namespace Tools

namespace NumberHelper {

/// 1234 with one decimal is "1.3K": always rounded up, in "K", "M" or "B".
std::string ToRule(std::int64_t num, int pointCount = 0);

} // namespace NumberHelper

namespace XUtil {

inline constexpr float DEFAULT_TRIGGER_DISTANCE = 3;
inline constexpr char CONFIG_VECTOR3_SEPARATOR = ';';

float CalcDistanceXZ(Vector3 pos1, Vector3 pos2);
bool IsTrigger(Vector3 pos1, Vector3 pos2, float dist = DEFAULT_TRIGGER_DISTANCE);

template <class T>
bool IsInRange(const T& value, const T& vBegin, const T& vEnd) {
    return vBegin <= value && value < vEnd;
}

template <class T>
bool NotInRange(const T& value, const T& vBegin, const T& vEnd) {
    return !IsInRange(value, vBegin, vEnd);
}

/// "x;y;z". Missing parts are 0; so are a bad one, which is logged, and those after it.
Vector3 String2Vector3(std::string_view strPoint);

/// `val` seconds in at most `n` units (all of them below 1), each followed by its text.
std::string GetTimeStrByInt(int val, int n, std::string_view tian, std::string_view shi, std::string_view feng,
                            std::string_view miao);

} // namespace XUtil

namespace ColorHelper {

inline std::string AppendColor(std::string value, const Value& /*color*/) {
    return value;
}

} // namespace ColorHelper

namespace AttrColor {

inline constexpr std::array<std::string_view, 19> color = {
    "#ffe2a8", "#ffe2a8", "#8c5225", "#6c68ff", "#c029ff", "#f7e521", "#e28916", "#d9ff27", "#8c69ff", "#babaff",
    "#e71409", "#47a1fb", "#46fc15", "#f9b809", "#ff6da1", "#46fffd", "#5938ff", "#ffcf3f", "#f209f6"};

} // namespace AttrColor

} // namespace Nimbus
