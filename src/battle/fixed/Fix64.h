#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <type_traits>

namespace Vantor {

struct Fix64Vector3;

/// The number of all battle arithmetic: 32 integer bits and 32 fraction bits, the same on every CPU. The operators
/// saturate and the `Fast` forms wrap. Each operation rounds, so regrouping an expression changes the battle.
class Fix64 {
public:
    static constexpr std::int64_t MAX_VALUE = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int64_t MIN_VALUE = std::numeric_limits<std::int64_t>::min();
    static constexpr int NUM_BITS = 64;
    static constexpr int FRACTIONAL_PLACES = 32;
    static constexpr std::int64_t ONE = std::int64_t{1} << FRACTIONAL_PLACES;
    static constexpr std::int64_t PI_TIMES_2 = 26986075409;
    static constexpr std::int64_t PI = 13493037704;
    static constexpr std::int64_t PI_OVER_2 = 6746518852;
    static constexpr std::int64_t LN2 = 2977044471;
    static constexpr std::int64_t LOG2MAX = 31 * ONE;
    static constexpr std::int64_t LOG2MIN = -32 * ONE;
    static constexpr int LUT_SIZE = 205887;
    /// The value of one raw unit.
    static constexpr double Precision = 1.0 / ONE;

    static const Fix64 MaxValue, MinValue, One, Zero, Two, Half, Quarter, MinusOne, Ten, Hundred, Thousand;
    static const Fix64 MaxField, MinCheck, EightPointRound, QuarterRound, HalfRound, TotalRound;
    static const Fix64 Pi, PiOver2, PiTimes2, PiInv, PiOver2Inv, Log2Max, Log2Min, Ln2, LutInterval;

    /// Raw values over a quarter turn, computed on first use.
    static std::span<const std::int64_t> SinLut();
    static std::span<const std::int64_t> TanLut();

    constexpr Fix64() = default;
    /// A whole number; one beyond 32 signed bits wraps.
    template <std::integral Whole>
    explicit constexpr Fix64(Whole value) : m_rawValue(Wrap(static_cast<std::uint64_t>(value) << FRACTIONAL_PLACES)) {}

    static constexpr Fix64 FromRaw(std::int64_t rawValue) {
        Fix64 number;
        number.m_rawValue = rawValue;
        return number;
    }
    /// Cuts toward zero and saturates; NaN gives 0.
    static Fix64 FromFloat(float value);
    static Fix64 FromFloat(double) = delete;

    constexpr std::int64_t RawValue() const { return m_rawValue; }
    /// The whole-number conversions round toward minus infinity.
    constexpr std::int32_t ToInt() const { return static_cast<std::int32_t>(m_rawValue >> FRACTIONAL_PLACES); }
    constexpr std::uint32_t ToUInt() const { return static_cast<std::uint32_t>(ToInt()); }
    constexpr float ToFloat() const { return static_cast<float>(m_rawValue) * static_cast<float>(Precision); }
    /// At most ten fraction digits, with ties rounded away from zero.
    std::string ToString() const;

    friend constexpr auto operator<=>(Fix64, Fix64) = default;
    constexpr bool Equals(Fix64 other) const { return m_rawValue == other.m_rawValue; }
    constexpr int CompareTo(Fix64 other) const { return (*this > other) - (*this < other); }
    constexpr std::int32_t GetHashCode() const { return static_cast<std::int32_t>(m_rawValue) ^ ToInt(); }

    friend constexpr Fix64 operator+(Fix64 x, Fix64 y) {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(x.m_rawValue, y.m_rawValue, &sum)) [[unlikely]] {
            return Limit(x.m_rawValue > 0);
        }
        return FromRaw(sum);
    }

    friend constexpr Fix64 operator-(Fix64 x, Fix64 y) {
        std::int64_t difference = 0;
        if (__builtin_sub_overflow(x.m_rawValue, y.m_rawValue, &difference)) [[unlikely]] {
            return Limit(x.m_rawValue >= 0);
        }
        return FromRaw(difference);
    }

    friend constexpr Fix64 operator-(Fix64 x) { return Fix64() - x; }

    /// Rounds down.
    friend constexpr Fix64 operator*(Fix64 x, Fix64 y) {
        const __int128 product = static_cast<__int128>(x.m_rawValue) * y.m_rawValue;
        if (static_cast<std::uint64_t>(product >> NUM_BITS) + ExactBelow >= 2 * ExactBelow) [[unlikely]] {
            return MultiplyLarge(x, y);
        }
        return FromRaw(static_cast<std::int64_t>(product >> FRACTIONAL_PLACES));
    }

    /// Rounds to the nearest, halves away from zero. Throws `std::domain_error` for a zero divisor.
    friend constexpr Fix64 operator/(Fix64 x, Fix64 y) {
        const std::uint64_t dividend = Magnitude(x);
        const std::uint64_t divider = Magnitude(y);
        if (dividend / ExactBelow >= divider) [[unlikely]] {
            return DivideLarge(x, y);
        }
        const auto halves = static_cast<unsigned __int128>(dividend) << (FRACTIONAL_PLACES + 1);
        return RoundHalves(DivideNarrow(halves, divider), SameSign(x, y));
    }

    /// Has the dividend's sign. A zero divisor gives the dividend.
    friend constexpr Fix64 operator%(Fix64 x, Fix64 y) {
        if (y.m_rawValue == 0) {
            return x;
        }
        return FromRaw(y.m_rawValue == -1 ? 0 : x.m_rawValue % y.m_rawValue);
    }

    constexpr Fix64& operator+=(Fix64 other) { return *this = *this + other; }
    constexpr Fix64& operator-=(Fix64 other) { return *this = *this - other; }
    constexpr Fix64& operator*=(Fix64 other) { return *this = *this * other; }
    constexpr Fix64& operator/=(Fix64 other) { return *this = *this / other; }

    static constexpr Fix64 FastAdd(Fix64 x, Fix64 y) { return FromRaw(Wrap(Bits(x) + Bits(y))); }
    static constexpr Fix64 FastSub(Fix64 x, Fix64 y) { return FromRaw(Wrap(Bits(x) - Bits(y))); }
    static constexpr Fix64 FastMul(Fix64 x, Fix64 y) {
        return FromRaw(
            static_cast<std::int64_t>(static_cast<__int128>(x.m_rawValue) * y.m_rawValue >> FRACTIONAL_PLACES));
    }
    static constexpr Fix64 FastMod(Fix64 x, Fix64 y) { return x % y; }
    static constexpr Fix64 FastAbs(Fix64 x) { return FromRaw(Wrap(Magnitude(x))); }

    static constexpr Fix64 Abs(Fix64 x) { return x.m_rawValue < 0 ? -x : x; }
    static constexpr int Sign(Fix64 x) { return x.CompareTo(Fix64()); }
    static constexpr Fix64 Floor(Fix64 x) { return FromRaw(x.m_rawValue & -ONE); }
    static constexpr Fix64 Ceiling(Fix64 x) { return x == Floor(x) ? x : Floor(x) + Fix64(1); }
    /// Halves go to the even neighbour.
    static Fix64 Round(Fix64 x);

    /// These throw `std::out_of_range` for an argument outside their domain.
    static Fix64 Sqrt(Fix64 x);
    static Fix64 Log2(Fix64 x);
    static Fix64 Ln(Fix64 x);
    static Fix64 Pow2(Fix64 x);
    static Fix64 Pow(Fix64 base, Fix64 exponent);
    static Fix64 Acos(Fix64 x);

    /// Angles in radians. The `Fast` forms do not interpolate.
    static Fix64 Sin(Fix64 x);
    static Fix64 Cos(Fix64 x);
    static Fix64 Tan(Fix64 x);
    static Fix64 FastSin(Fix64 x);
    static Fix64 FastCos(Fix64 x);
    static Fix64 Atan(Fix64 z);
    /// Off by up to 0.005 radian, as is every heading built on it.
    static Fix64 Atan2(Fix64 y, Fix64 x);

    /// (degrees × π) / 180, in that order.
    static Fix64 ToRadians(Fix64 degrees);
    /// The heading of a direction in degrees, from 0 (+z) over 90 (+x) to below 360. The zero vector gives 90.
    static Fix64 AngleY(const Fix64Vector3& dir);
    /// The elevation in degrees, never negative.
    static Fix64 AngleX(Fix64 z, Fix64 y);
    /// The unit direction of a heading.
    static Fix64Vector3 GetDirY(Fix64 angle);

private:
    /// A product or quotient below this whole number is the exactly rounded one, so wide arithmetic may compute it.
    /// Nearer the ends of the range the 64-bit steps saturate early, and they decide.
    static constexpr std::uint64_t ExactBelow = std::uint64_t{1} << 29;

    static constexpr std::int64_t Wrap(std::uint64_t bits) { return static_cast<std::int64_t>(bits); }
    static constexpr std::uint64_t Bits(Fix64 x) { return static_cast<std::uint64_t>(x.m_rawValue); }
    static constexpr std::uint64_t Magnitude(Fix64 x) { return x.m_rawValue < 0 ? 0 - Bits(x) : Bits(x); }
    static constexpr bool SameSign(Fix64 x, Fix64 y) { return (x.m_rawValue ^ y.m_rawValue) >= 0; }
    static constexpr Fix64 Limit(bool upper) { return FromRaw(upper ? MAX_VALUE : MIN_VALUE); }
    static constexpr Fix64 RoundHalves(std::uint64_t halves, bool positive) {
        const std::int64_t magnitude = Wrap((halves + 1) >> 1);
        return FromRaw(positive ? magnitude : -magnitude);
    }

    /// For a quotient known to fit 64 bits. On x86-64 that is one `divq`, where the compiler would call a routine
    /// that divides by all 128 bits; the quotient is the same.
    static constexpr std::uint64_t DivideNarrow(unsigned __int128 dividend, std::uint64_t divider) {
#if defined(__x86_64__)
        if (!std::is_constant_evaluated()) {
            std::uint64_t quotient = 0;
            std::uint64_t remainder = 0;
            asm("divq %[divider]"
                : "=a"(quotient), "=d"(remainder)
                : [divider] "rm"(divider), "a"(static_cast<std::uint64_t>(dividend)),
                  "d"(static_cast<std::uint64_t>(dividend >> NUM_BITS)));
            return quotient;
        }
#endif
        return static_cast<std::uint64_t>(dividend / divider);
    }

    [[gnu::cold]] static Fix64 MultiplyLarge(Fix64 x, Fix64 y);
    [[gnu::cold]] static Fix64 DivideLarge(Fix64 x, Fix64 y);

    std::int64_t m_rawValue = 0;
};

inline constexpr Fix64 Fix64::MaxValue = FromRaw(MAX_VALUE);
inline constexpr Fix64 Fix64::MinValue = FromRaw(MIN_VALUE);
inline constexpr Fix64 Fix64::One{1};
inline constexpr Fix64 Fix64::Zero{0};
inline constexpr Fix64 Fix64::Two{2};
inline constexpr Fix64 Fix64::Half = One / Two;
inline constexpr Fix64 Fix64::Quarter = Half / Two;
inline constexpr Fix64 Fix64::MinusOne{-1};
inline constexpr Fix64 Fix64::Ten{10};
inline constexpr Fix64 Fix64::Hundred{100};
inline constexpr Fix64 Fix64::Thousand{1000};
inline constexpr Fix64 Fix64::MaxField{999};
inline constexpr Fix64 Fix64::MinCheck = FromRaw(42949672);
inline constexpr Fix64 Fix64::EightPointRound{45};
inline constexpr Fix64 Fix64::QuarterRound{90};
inline constexpr Fix64 Fix64::HalfRound{180};
inline constexpr Fix64 Fix64::TotalRound{360};
inline constexpr Fix64 Fix64::Pi = FromRaw(PI);
inline constexpr Fix64 Fix64::PiOver2 = FromRaw(PI_OVER_2);
inline constexpr Fix64 Fix64::PiTimes2 = FromRaw(PI_TIMES_2);
inline constexpr Fix64 Fix64::PiInv = FromRaw(1367130551);
inline constexpr Fix64 Fix64::PiOver2Inv = FromRaw(2734261102);
inline constexpr Fix64 Fix64::Log2Max = FromRaw(LOG2MAX);
inline constexpr Fix64 Fix64::Log2Min = FromRaw(LOG2MIN);
inline constexpr Fix64 Fix64::Ln2 = FromRaw(LN2);
inline constexpr Fix64 Fix64::LutInterval = Fix64(LUT_SIZE - 1) / PiOver2;

constexpr Fix64 Square(Fix64 x) {
    return x * x;
}

} // namespace Vantor
