/*
 * Does the rarer and slower work of the fixed-point number: text, products and quotients near the
 * ends of the range, rounding, roots, logarithms and powers. The operators hand just their extreme
 * cases to MultiplyLarge and DivideLarge, and Pow builds on Log2 and Pow2. Roots, logarithms and
 * powers are settled by integer steps, so the order of these steps is part of the result.
 */
#include "battle/fixed/Fix64.h"

#include "base/Numbers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace Vantor {

namespace {

constexpr int Places = Fix64::FRACTIONAL_PLACES;
constexpr std::uint64_t FractionMask = Fix64::ONE - 1;
constexpr std::uint64_t HalfRaw = Fix64::ONE / 2;

[[noreturn]] void ThrowDivisionByZero() {
    throw std::domain_error("Fix64: division by zero");
}

/// The root of a number so large that its remainder no longer fits between the two passes.
[[gnu::cold, gnu::noinline]] std::uint64_t SqrtLarge(std::uint64_t rest) {
    std::uint64_t result = 0;
    const auto pass = [&](std::uint64_t bit) {
        for (; bit != 0; bit >>= 2) {
            if (rest >= result + bit) {
                rest -= result + bit;
                result = (result >> 1) + bit;
            } else {
                result >>= 1;
            }
        }
    };
    pass(std::uint64_t{1} << (Fix64::NUM_BITS - 2));
    // A remainder of 2^32 or more would lose bits in the shift. Taking the root off first, which
    // amounts to trying the half bit early, makes it fit.
    if (rest > FractionMask) {
        rest = ((rest - result) << Places) - HalfRaw;
        result = (result << Places) + HalfRaw;
    } else {
        rest <<= Places;
        result <<= Places;
    }
    pass(std::uint64_t{1} << (Places - 2));
    return result + (rest > result);
}

} // namespace

Fix64 Fix64::FromFloat(float value) {
    return FromRaw(Nimbus::Truncate<std::int64_t>(static_cast<double>(value) * ONE));
}

std::string Fix64::ToString() const {
    constexpr std::uint64_t Scale = 10'000'000'000;
    // Ten decimals are made in 128 bits: 1.5 becomes 15000000000, splits into 1 and 5000000000,
    // and reads 1.5 once the trailing zeros are cut.
    const auto scaled = (static_cast<unsigned __int128>(Magnitude(*this)) * Scale + HalfRaw) >> Places;
    std::string text = m_rawValue < 0 && scaled != 0 ? "-" : "";
    text += std::to_string(static_cast<std::uint64_t>(scaled / Scale));
    if (const auto fraction = static_cast<std::uint64_t>(scaled % Scale); fraction != 0) {
        // The leading 1 keeps the fraction's leading zeros, and then becomes the point.
        std::string digits = std::to_string(Scale + fraction);
        digits.front() = '.';
        text.append(digits, 0, digits.find_last_not_of('0') + 1);
    }
    return text;
}

Fix64 Fix64::MultiplyLarge(Fix64 x, Fix64 y) {
    const std::uint64_t xLow = Bits(x) & FractionMask;
    const std::uint64_t yLow = Bits(y) & FractionMask;
    const auto xHigh = static_cast<std::uint64_t>(x.m_rawValue >> Places);
    const auto yHigh = static_cast<std::uint64_t>(y.m_rawValue >> Places);
    const std::uint64_t highHigh = xHigh * yHigh;

    std::uint64_t bits = (xLow * yLow) >> Places;
    bool overflow = false;
    for (const std::uint64_t part : {xLow * yHigh, xHigh * yLow, highHigh << Places}) {
        // The sign of this xor is the carry into the top bit of the sum.
        overflow |= Wrap(bits ^ part ^ (bits + part)) < 0;
        bits += part;
    }

    const std::int64_t sum = Wrap(bits);
    const std::int64_t topCarry = Wrap(highHigh) >> Places;
    const bool carried = topCarry != 0 && topCarry != -1;
    if (SameSign(x, y)) {
        return sum < 0 || (overflow && x > Zero) || carried ? MaxValue : FromRaw(sum);
    }
    const auto [negative, positive] = std::minmax(x, y);
    // A factor below -1 times one above 1 must lie beyond the negative factor, as -3 times 4 gives
    // -12. A sum nearer to zero has wrapped.
    const bool shrank = FromRaw(sum) > negative && negative < MinusOne && positive > One;
    return sum > 0 || carried || shrank ? MinValue : FromRaw(sum);
}

Fix64 Fix64::DivideLarge(Fix64 x, Fix64 y) {
    // The range test in operator/ holds for any dividend when the divider is 0, so each zero
    // divisor ends up here.
    if (y == Zero) {
        ThrowDivisionByZero();
    }
    std::uint64_t remainder = Magnitude(x);
    std::uint64_t divider = Magnitude(y);
    std::uint64_t halves = 0;
    int bitPos = Places + 1;
    // Each factor of 16 taken from the divider saves four bits of shifting. A divisor of 16, raw
    // 2^36, ends as 16 with bitPos 1.
    while (divider % 16 == 0 && bitPos >= 4) {
        divider >>= 4;
        bitPos -= 4;
    }
    while (remainder != 0 && bitPos >= 0) {
        const int shift = std::min(std::countl_zero(remainder), bitPos);
        remainder <<= shift;
        bitPos -= shift;
        const std::uint64_t digits = remainder / divider;
        // These digits would not fit after their shift, so the quotient saturates by sign.
        if (std::countl_zero(digits) < bitPos) {
            return Limit(SameSign(x, y));
        }
        halves += digits << bitPos;
        remainder = (remainder % divider) << 1;
        --bitPos;
    }
    return RoundHalves(halves, SameSign(x, y));
}

Fix64 Fix64::Round(Fix64 x) {
    const std::uint64_t fraction = Bits(x) & FractionMask;
    // 2.5 gives 2 and 3.5 gives 4. For -2.5 the floor is -3, which is odd, so it goes up to -2.
    const bool up = fraction > HalfRaw || (fraction == HalfRaw && (x.m_rawValue & ONE) != 0);
    return up ? Floor(x) + One : Floor(x);
}

Fix64 Fix64::Sqrt(Fix64 x) {
    // One test catches both negative numbers and those from 2^30 up.
    if (Bits(x) >> (NUM_BITS - 2) != 0) [[unlikely]] {
        if (x < Zero) {
            throw std::out_of_range("Negative value passed to Sqrt: x");
        }
        return FromRaw(Wrap(SqrtLarge(Bits(x))));
    }
    // The estimate is within a small part of a raw unit, so the nearest root is it or the next; integers decide.
    constexpr double RootOfOne = 1 << (Places / 2);
    const auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(x.m_rawValue)) * RootOfOne);
    const std::int64_t rest =
        Wrap((Bits(x) << Places) - static_cast<std::uint64_t>(root) * static_cast<std::uint64_t>(root));
    // The next root is nearer once the rest exceeds the root: 7 has root 2 and rest 3, so it gives
    // 3, while 6 leaves 2 and stays at 2.
    return FromRaw(root + (rest > root));
}

Fix64 Fix64::Log2(Fix64 x) {
    if (x <= Zero) {
        throw std::out_of_range("Non-positive value passed to Ln: x");
    }
    std::int64_t result = 0;
    for (; x < One; x.m_rawValue <<= 1) {
        result -= ONE;
    }
    for (; x >= Two; x.m_rawValue >>= 1) {
        result += ONE;
    }
    // With x from 1 to below 2, squaring doubles its logarithm, and reaching 2 yields the next
    // binary digit. For 3, the halving above leaves 1.5 and counts 1; 1.5 squared is 2.25, which
    // adds a half.
    for (std::int64_t bit = HalfRaw; bit != 0; bit >>= 1) {
        x = FastMul(x, x);
        if (x >= Two) {
            x.m_rawValue >>= 1;
            result += bit;
        }
    }
    return FromRaw(result);
}

Fix64 Fix64::Ln(Fix64 x) {
    return FastMul(Log2(x), Ln2);
}

Fix64 Fix64::Pow2(Fix64 x) {
    const bool negative = x < Zero;
    x = Abs(x);
    Fix64 result = MaxValue;
    // From 31 up the result stays at MaxValue, so a far negative exponent gives its reciprocal,
    // two raw units, and not zero.
    if (x < Log2Max) {
        const Fix64 fraction = x - Floor(x);
        result = One;
        Fix64 term = One;
        // This is the power series of the fractional part. Its terms shrink until one rounds to
        // zero; for a whole exponent the first already does, so 2 to the 3 is exactly 8.
        for (int i = 1; term != Zero; ++i) {
            term = FastMul(FastMul(fraction, term), Ln2) / Fix64(i);
            result += term;
        }
        result = FromRaw(Wrap(Bits(result) << x.ToInt()));
    }
    return negative ? One / result : result;
}

Fix64 Fix64::Pow(Fix64 base, Fix64 exponent) {
    if (base == One || exponent == Zero) {
        return One;
    }
    if (base != Zero) {
        // A negative base makes Log2 throw, even with a whole exponent.
        return Pow2(exponent * Log2(base));
    }
    if (exponent < Zero) {
        ThrowDivisionByZero();
    }
    return Zero;
}

} // namespace Vantor
