/*
 * Converts script values, shortens numbers for display, and handles points, distances and
 * durations. Magnitude and PowerOfTen supply the unsigned arithmetic behind digit splitting and
 * ToRule. Bad input is treated in two ways: the Tools functions throw, while String2Vector3 logs
 * and returns what it has read so far.
 */
#include "framework/util/ValueHelpers.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "framework/log/front/LogSystem.h"

#include <algorithm>
#include <cmath>

namespace Nimbus {

namespace {

template <class T>
T WholeNumber(const Value& value) {
    // Converting to T and back must give an equal value, which rejects fractions: 2.5 cannot
    // survive as a whole number.
    if (value.IsNumber() && Value(value.To<T>()) == value) {
        return value.To<T>();
    }
    value.ThrowMismatch(typeid(T));
}

std::uint64_t Magnitude(std::int64_t number) {
    const auto bits = static_cast<std::uint64_t>(number);
    // Negating in unsigned arithmetic also works for the smallest 64-bit number, whose magnitude
    // of 2^63 has no signed counterpart.
    return number < 0 ? 0 - bits : bits;
}

std::uint64_t PowerOfTen(int exponent) {
    return exponent > 0 ? 10 * PowerOfTen(exponent - 1) : 1;
}

} // namespace

std::uint32_t Tools::EnumToUint(const Value& value) {
    return WholeNumber<std::uint32_t>(value);
}

std::int32_t Tools::EnumToint(const Value& value) {
    return WholeNumber<std::int32_t>(value);
}

std::uint64_t Tools::EnumToULong(const Value& value) {
    return WholeNumber<std::uint64_t>(value);
}

std::vector<int> Tools::NumToMutiBit(int num) {
    std::vector<int> digits;
    for (const char digit : std::to_string(Magnitude(num))) {
        digits.push_back(digit - '0');
    }
    return digits;
}

std::string Tools::SubFrontStringByBytes(std::string_view str, int frontLength) {
    if (frontLength < 0) {
        throw std::invalid_argument(Format("cannot drop {0} characters", frontLength));
    }
    return Utf16Substring(str, static_cast<std::size_t>(frontLength));
}

std::string NumberHelper::ToRule(std::int64_t num, int pointCount) {
    constexpr int UnitDigits = 3;
    constexpr std::string_view Units = "KMB";
    const std::uint64_t magnitude = Magnitude(num);
    const int thousands = static_cast<int>(std::to_string(magnitude).size() - 1) / UnitDigits;
    // A unit stands for three digits: 999 has none, 1000 reaches "K". Anything past "B" stays in
    // "B" with more digits before the point.
    const int unit = std::min(thousands, static_cast<int>(Units.size()));
    if (unit == 0) {
        return std::to_string(num);
    }
    const int digits = unit * UnitDigits;
    // The step is the value of the last decimal kept. For 1250000 with one decimal, `digits` is 6
    // and the step 100000, so the next line rounds to 1300000. The clamp keeps the exponent from 0
    // to twice `digits`.
    const std::uint64_t step = PowerOfTen(digits - std::clamp(pointCount, -digits, digits));
    // Rounding acts on the magnitude, so negative numbers move away from zero: -1234 with one
    // decimal gives "-1.3K".
    const std::uint64_t rounded = (magnitude + step - 1) / step * step;

    std::string text = std::to_string(rounded);
    text.insert(text.size() - digits, ".");
    // The point is already in place, so trimming zeros stops there: 2000 goes from "2.000" to "2."
    // and then "2".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return (num < 0 ? "-" : "") + text + Units[unit - 1];
}

float XUtil::CalcDistanceXZ(Vector3 pos1, Vector3 pos2) {
    const Vector3 offset = pos1 - pos2;
    // Height is left out, so points one above the other are at distance 0.
    return std::sqrt(offset.x * offset.x + offset.z * offset.z);
}

bool XUtil::IsTrigger(Vector3 pos1, Vector3 pos2, float dist) {
    return CalcDistanceXZ(pos1, pos2) <= dist;
}

Vector3 XUtil::String2Vector3(std::string_view strPoint) {
    Vector3 point(0);
    if (strPoint.empty()) {
        return point;
    }
    const std::vector<std::string_view> pieces = Split(strPoint, CONFIG_VECTOR3_SEPARATOR);
    for (int axis = 0; axis < Vector3::length() && axis < std::ssize(pieces); ++axis) {
        const std::optional<float> number = ParseNumber<float>(pieces[axis]);
        if (!number) {
            LogSystem::Error("String2Vector3 for {0}: {1}", strPoint, Format("'{0}' is not a number", pieces[axis]));
            // Axes already read keep their values: "1;x;3" gives (1, 0, 0).
            break;
        }
        point[axis] = *number;
    }
    return point;
}

std::string XUtil::GetTimeStrByInt(int val, int n, std::string_view tian, std::string_view shi, std::string_view feng,
                                   std::string_view miao) {
    const std::pair<int, std::string_view> units[] = {{24 * 60 * 60, tian}, {60 * 60, shi}, {60, feng}, {1, miao}};
    std::string text;
    int shown = 0;
    for (const auto& [seconds, name] : units) {
        const int amount = val / seconds;
        val %= seconds;
        // Leading zero units are skipped, but zeros after the first shown unit stay: 3605 with `n`
        // 3 shows 1 hour, 0 minutes, 5 seconds. The test for seconds gives a `val` of 0 some text.
        if (amount > 0 || shown > 0 || seconds == 1) {
            text += std::to_string(amount).append(name);
            if (++shown == n) {
                break;
            }
        }
    }
    return text;
}

} // namespace Nimbus
