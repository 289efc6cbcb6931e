/*
 * Converts between doubles and fixed-point values for tests, prints such values in failure
 * messages and matches them within a tolerance.
 */
#pragma once

#include "battle/fixed/Fix64Vector3.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Vantor {

/// Exact for whole numbers, halves, quarters and so on.
inline Fix64 Fix(double value) {
    // Rounds to the nearest raw step instead of cutting off, for negative values too.
    return Fix64::FromRaw(std::llround(value * Fix64::ONE));
}

inline double ToDouble(Fix64 value) {
    return static_cast<double>(value.RawValue()) / Fix64::ONE;
}

inline Fix64Vector3 At(double x, double y, double z) {
    return {Fix(x), Fix(y), Fix(z)};
}

inline Fix64Vector3 At(double x, double z) {
    return At(x, 0, z);
}

// GoogleTest finds PrintTo by argument type, so it has to stay in the namespace of Fix64.
inline void PrintTo(Fix64 value, std::ostream* out) {
    *out << value.ToString() << " (raw " << value.RawValue() << ")";
}

inline void PrintTo(const Fix64Vector3& value, std::ostream* out) {
    *out << "(" << value.X.ToString() << ", " << value.Y.ToString() << ", " << value.Z.ToString() << ")";
}

inline auto IsAbout(double expected, double tolerance = 1e-3) {
    return testing::ResultOf(ToDouble, testing::DoubleNear(expected, tolerance));
}

// Compares the distance between the points, not each axis.
MATCHER_P(IsAboutAt, expected, "") {
    return ToDouble(Fix64Vector3::Distance(arg, expected)) < 1e-3;
}

} // namespace Vantor
