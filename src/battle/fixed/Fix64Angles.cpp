/*
 * Computes sines, tangents, their inverses and battle headings on fixed-point numbers. Sine and
 * tangent come from tables over the first quarter turn, built once on first use: an angle is
 * folded into that quarter, looked up and given back its sign. The inverse functions use
 * arithmetic instead, a series in `Atan` and a rougher closed formula in `Atan2`. Headings are in
 * degrees, with 0 along z and 90 along x.
 */
#include "battle/fixed/Fix64Vector3.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Vantor {

namespace {

constexpr int LastEntry = Fix64::LUT_SIZE - 1;

template <class Function>
std::vector<std::int64_t> MakeTable(Function function) {
    std::vector<std::int64_t> table(Fix64::LUT_SIZE);
    for (int i = 0; i <= LastEntry; ++i) {
        // Any other order of these operations gives other tangents.
        const double angle = ((i * std::numbers::pi) * 0.5) / LastEntry;
        const double value = function(angle);
        // Past the quarter turn the tangent is negative, so an angle that rounding carries over it
        // gets the largest value instead.
        table[i] = value < 0 ? Fix64::MAX_VALUE : static_cast<std::int64_t>(value * Fix64::ONE);
    }
    return table;
}

/// An angle folded into the first quarter turn, and how to unfold its sine.
struct FoldedAngle {
    Fix64 angle;
    bool flipHorizontal;
    bool flipVertical;
};

FoldedAngle ClampSinValue(Fix64 x) {
    // Whole turns come off in halving steps, each a more exact multiple of the turn than `PI_TIMES_2` is.
    constexpr std::int64_t ManyTurns = 7244019458077122842;
    constexpr int Halvings = 28;
    constexpr std::int64_t TwoTurns = ManyTurns >> (Halvings - 1);
    std::int64_t rest = x.RawValue();
    if (rest >= TwoTurns || rest <= -TwoTurns) {
        for (int i = 0; i < Halvings; ++i) {
            rest %= ManyTurns >> i;
        }
    }
    rest %= Fix64::PI_TIMES_2;
    // `%` keeps the sign of its left side, so a negative angle needs one turn added: -90 degrees
    // becomes 270, loses a half turn for `flipVertical` and a quarter for `flipHorizontal`, and
    // ends as 0, whose backward reading is 1, negated to -1.
    if (x < Fix64::Zero) {
        rest += Fix64::PI_TIMES_2;
    }
    const bool flipVertical = rest >= Fix64::PI;
    rest %= Fix64::PI;
    const bool flipHorizontal = rest >= Fix64::PI_OVER_2;
    return {Fix64::FromRaw(flipHorizontal ? rest - Fix64::PI_OVER_2 : rest), flipHorizontal, flipVertical};
}

// Expects a rising table. The neighbour lies on the side of the rounding error, whose sign also
// gives the direction: at place 10.25 the result moves a quarter of the gap from entry 10 towards
// entry 11. Read backwards, values fall as the place grows, so the step is subtracted.
Fix64 Interpolate(std::span<const std::int64_t> table, Fix64 angle, bool backwards) {
    const auto entry = [&](int index) { return Fix64::FromRaw(table[backwards ? LastEntry - index : index]); };
    const Fix64 place = Fix64::FastMul(angle, Fix64::LutInterval);
    const Fix64 rounded = Fix64::Round(place);
    const Fix64 error = Fix64::FastSub(place, rounded);
    const Fix64 nearest = entry(rounded.ToInt());
    const Fix64 second = entry(rounded.ToInt() + Fix64::Sign(error));
    const Fix64 delta = Fix64::FastMul(error, Fix64::FastAbs(nearest - second));
    return backwards ? Fix64::FastSub(nearest, delta) : Fix64::FastAdd(nearest, delta);
}

Fix64 CosineAsSine(Fix64 x) {
    // A quarter turn forward gives the cosine; a positive angle goes three quarters back instead,
    // the same direction but without growing towards overflow. 60 degrees become -210, with sine
    // 0.5.
    return Fix64::FastAdd(x, x > Fix64::Zero ? -(Fix64::Pi + Fix64::PiOver2) : Fix64::PiOver2);
}

Fix64 WithinOneTurn(Fix64 degrees) {
    return degrees < Fix64::Zero ? degrees + Fix64::TotalRound : degrees;
}

Fix64 ToDegrees(Fix64 radians) {
    return WithinOneTurn(radians * Fix64::HalfRound / Fix64::Pi);
}

} // namespace

std::span<const std::int64_t> Fix64::SinLut() {
    static const auto table = MakeTable([](double angle) { return std::sin(angle); });
    return table;
}

std::span<const std::int64_t> Fix64::TanLut() {
    // The last bit of a steep tangent reaches the table, and the double function does not promise it.
    static const auto table =
        MakeTable([](double angle) { return static_cast<double>(std::tan(static_cast<long double>(angle))); });
    return table;
}

Fix64 Fix64::Sin(Fix64 x) {
    const FoldedAngle folded = ClampSinValue(x);
    const Fix64 sine = Interpolate(SinLut(), folded.angle, folded.flipHorizontal);
    return folded.flipVertical ? -sine : sine;
}

Fix64 Fix64::FastSin(Fix64 x) {
    constexpr int RawBitsPerEntry = 15;
    const FoldedAngle folded = ClampSinValue(x);
    // Cuts the angle down to an entry without interpolating; raw 100000 gives entry 3. The limit
    // keeps the end of the quarter turn inside the table.
    const int index = std::min(static_cast<int>(folded.angle.m_rawValue >> RawBitsPerEntry), LastEntry);
    const std::int64_t sine = SinLut()[folded.flipHorizontal ? LastEntry - index : index];
    return FromRaw(folded.flipVertical ? -sine : sine);
}

Fix64 Fix64::Cos(Fix64 x) {
    return Sin(CosineAsSine(x));
}

Fix64 Fix64::FastCos(Fix64 x) {
    return FastSin(CosineAsSine(x));
}

Fix64 Fix64::Tan(Fix64 x) {
    const Fix64 rest = x % Pi;
    // Beyond a quarter turn the tangent mirrors with its sign changed: 120 degrees read the entry
    // for 60 and give -1.732, while -120 degrees change sign twice and give 1.732.
    const bool mirrored = Abs(rest) > PiOver2;
    const Fix64 tangent = Interpolate(TanLut(), mirrored ? Pi - Abs(rest) : Abs(rest), false);
    return (rest < Zero) != mirrored ? -tangent : tangent;
}

Fix64 Fix64::Atan(Fix64 z) {
    constexpr int MaxRounds = 28;
    const bool negative = z < Zero;
    z = Abs(z);
    const bool invert = z > One;
    // The inverse keeps z at 1 or below, where each factor of the series stays under one half and
    // the terms die out fast.
    if (invert) {
        z = One / z;
    }

    const Fix64 squarePlusOne = z * z + One;
    const Fix64 dividendStep = z * z * Two;
    const Fix64 divisorStep = squarePlusOne * Two;
    Fix64 dividend = dividendStep;
    Fix64 divisor = squarePlusOne * Fix64(3);
    Fix64 result = One;
    Fix64 term = One;
    for (int round = 0; round < MaxRounds && term != Zero; ++round) {
        term *= dividend / divisor;
        result += term;
        dividend += dividendStep;
        divisor += divisorStep;
    }

    result = result * z / squarePlusOne;
    if (invert) {
        result = PiOver2 - result;
    }
    return negative ? -result : result;
}

Fix64 Fix64::Atan2(Fix64 y, Fix64 x) {
    constexpr Fix64 Curve = FromRaw(1202590842); // 0.28
    if (x == Zero) {
        return PiOver2 * Fix64(Sign(y));
    }
    const Fix64 z = y / x;
    const Fix64 divisor = One + Curve * z * z;
    if (divisor == MaxValue) {
        return y < Zero ? -PiOver2 : PiOver2;
    }
    if (Abs(z) >= One) {
        // The quotient cannot tell opposite directions apart, so y picks the half: y = 1, x = -1
        // gives about 2.35, and y = -1, x = 1 gives that less pi, about -0.79.
        const Fix64 angle = PiOver2 - z / (z * z + Curve);
        return y < Zero ? angle - Pi : angle;
    }
    const Fix64 angle = z / divisor;
    if (x > Zero) {
        return angle;
    }
    return y < Zero ? angle - Pi : angle + Pi;
}

Fix64 Fix64::Acos(Fix64 x) {
    if (x == Zero) {
        return PiOver2;
    }
    // x must lie within -1 to 1. For x = -0.5 the arctangent is -60 degrees, and the added half
    // turn makes it 120.
    const Fix64 angle = Atan(Sqrt(One - x * x) / x);
    return x < Zero ? angle + Pi : angle;
}

Fix64 Fix64::ToRadians(Fix64 degrees) {
    return degrees * Pi / HalfRound;
}

Fix64 Fix64::AngleY(const Fix64Vector3& dir) {
    return WithinOneTurn(QuarterRound - ToDegrees(Atan2(dir.Z, dir.X)));
}

Fix64 Fix64::AngleX(Fix64 z, Fix64 y) {
    return ToDegrees(Atan2(Abs(y), Abs(z)));
}

Fix64Vector3 Fix64::GetDirY(Fix64 angle) {
    const Fix64 radians = ToRadians(QuarterRound - angle);
    return Fix64Vector3(FastCos(radians), Zero, FastSin(radians)).Normalized();
}

Fix64Vector3 Fix64Vector3::RotateY(const Fix64Vector3& pos, Fix64 rotate) {
    const Fix64 radians = Fix64::ToRadians(WithinOneTurn(rotate));
    const Fix64 cosine = Fix64::FastCos(radians);
    const Fix64 sine = Fix64::FastSin(radians);
    // Turns in the sense of `AngleY`: (0, 0, 1) by 90 degrees becomes (1, 0, 0).
    return {pos.X * cosine + pos.Z * sine, pos.Y, pos.Z * cosine - pos.X * sine};
}

} // namespace Vantor
