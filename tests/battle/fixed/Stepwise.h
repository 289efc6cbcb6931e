/*
 * Does signed fixed-point arithmetic on 64-bit integers whose low 32 bits are the fraction, so 1.5
 * is raw 6442450944. Add, Sub, Mul and Div answer overflow with Max or Min, while FastAdd, FastSub
 * and FastMul wrap around. Roots, powers, angles and vectors are built on these and round at each
 * step, so swapping a Mul and a Div can change the last bits. No state is kept; the sine and
 * tangent tables are passed in and must reach index LastEntry.
 */
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

/// The arithmetic that the server replays battles with, step by step on raw values and with no short cut.
namespace Vantor::Stepwise {

using Raw = std::int64_t;
using Bits = std::uint64_t;

constexpr Raw Max = std::numeric_limits<Raw>::max();
constexpr Raw Min = std::numeric_limits<Raw>::min();
constexpr Raw One = Raw{1} << 32;
constexpr Raw Pi = 13493037704;
constexpr Raw PiOver2 = 6746518852;
constexpr Raw Ln2 = 2977044471;
constexpr Raw LastEntry = 205886;

inline Raw FastAdd(Raw x, Raw y) {
    return Raw(Bits(x) + Bits(y));
}

inline Raw FastSub(Raw x, Raw y) {
    return Raw(Bits(x) - Bits(y));
}

inline Raw Add(Raw x, Raw y) {
    const Raw sum = FastAdd(x, y);
    // Overflow needs two operands of one sign and a sum of the other: Max + 1 wraps to Min, so Max
    // is returned.
    return (x < 0) == (y < 0) && (sum < 0) != (x < 0) ? (x > 0 ? Max : Min) : sum;
}

inline Raw Sub(Raw x, Raw y) {
    const Raw difference = FastSub(x, y);
    return (x < 0) != (y < 0) && (difference < 0) != (x < 0) ? (x < 0 ? Min : Max) : difference;
}

inline Raw Negate(Raw x) {
    return x == Min ? Max : -x;
}

inline Raw Abs(Raw x) {
    return x < 0 ? Negate(x) : x;
}

inline Raw FastAbs(Raw x) {
    // The shift gives 0 or -1, and adding then xoring -1 negates. Min stays Min, whose bits read
    // as unsigned are its true magnitude, 2^63; Div relies on that.
    return FastAdd(x, x >> 63) ^ (x >> 63);
}

inline Raw Mod(Raw x, Raw y) {
    return y == 0 ? x : (x == Min && y == -1 ? 0 : x % y);
}

inline Raw Floor(Raw x) {
    return Raw(Bits(x) & 0xFFFFFFFF00000000);
}

inline Raw Ceiling(Raw x) {
    return (x & 0xFFFFFFFF) == 0 ? x : Add(Floor(x), One);
}

inline Raw Round(Raw x) {
    const Raw fraction = x & 0xFFFFFFFF;
    // An exact half goes to the even neighbour: 2.5 to 2, 3.5 to 4, and -2.5 to -2, because its
    // floor, -3, is odd.
    if (fraction == One / 2) {
        return (Floor(x) & One) == 0 ? Floor(x) : Add(Floor(x), One);
    }
    return fraction < One / 2 ? Floor(x) : Add(Floor(x), One);
}

// Adds the four products of the 32-bit halves into the middle 64 bits of the full 128-bit product.
// Mul unpacks the fields by position, so their order matters.
struct PartialProducts {
    Raw hihi;
    Raw sum;
    bool overflow = false;

    PartialProducts(Raw x, Raw y) : hihi((x >> 32) * (y >> 32)) {
        const Raw xlo = x & 0xFFFFFFFF;
        const Raw ylo = y & 0xFFFFFFFF;
        sum = Raw(Bits(xlo) * Bits(ylo) >> 32);
        for (const Raw part : {xlo * (y >> 32), (x >> 32) * ylo, Raw(Bits(hihi) << 32)}) {
            const Raw next = FastAdd(sum, part);
            // The xor of both addends and their sum leaves in its top bit the carry into the sign
            // bit.
            overflow = overflow || (sum ^ part ^ next) < 0;
            sum = next;
        }
    }
};

inline Raw FastMul(Raw x, Raw y) {
    return PartialProducts(x, y).sum;
}

inline Raw Mul(Raw x, Raw y) {
    const auto [hihi, sum, overflow] = PartialProducts(x, y);
    const bool sameSign = (x < 0) == (y < 0);
    if (sameSign && (sum < 0 || (overflow && x > 0))) {
        return Max;
    }
    if (!sameSign && sum > 0) {
        return Min;
    }
    if (hihi >> 32 != 0 && hihi >> 32 != -1) {
        return sameSign ? Max : Min;
    }
    const Raw posOp = x > y ? x : y;
    const Raw negOp = x > y ? y : x;
    // Factors below -1 and above 1 must give a product lower than the negative factor, as -2 * 3 =
    // -6 does; a higher sum has wrapped.
    return !sameSign && sum > negOp && negOp < -One && posOp > One ? Min : sum;
}

// Long division that works out one bit more than the result holds and uses it to round halves away
// from zero: raw 3 over 2.0 has quotient 3, and (3 + 1) >> 1 = 2. y must not be 0 unless x is.
inline Raw Div(Raw x, Raw y) {
    const bool sameSign = (x < 0) == (y < 0);
    Bits remainder = Bits(FastAbs(x));
    Bits divider = Bits(FastAbs(y));
    Bits quotient = 0;
    int bitPos = 33;
    while ((divider & 0xF) == 0 && bitPos >= 4) {
        divider >>= 4;
        bitPos -= 4;
    }
    while (remainder != 0 && bitPos >= 0) {
        while (remainder >> 63 == 0 && bitPos > 0) {
            remainder <<= 1;
            --bitPos;
        }
        const Bits div = remainder / divider;
        remainder %= divider;
        quotient += div << bitPos;
        if ((div & ~(~Bits{0} >> bitPos)) != 0) {
            return sameSign ? Max : Min;
        }
        remainder <<= 1;
        --bitPos;
    }
    const Raw result = Raw((quotient + 1) >> 1);
    return sameSign ? result : -result;
}

// Finds the root bit by bit, in two passes because x << 32, whose integer root is wanted, does not
// fit in 64 bits. A negative x would be read as a huge unsigned number.
inline Raw Sqrt(Raw x) {
    Bits num = Bits(x);
    Bits result = 0;
    Bits bit = Bits{1} << 62;
    while (bit > num) {
        bit >>= 2;
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (; bit != 0; bit >>= 2) {
            if (num >= result + bit) {
                num -= result + bit;
                result = (result >> 1) + bit;
            } else {
                result >>= 1;
            }
        }
        if (pass == 0) {
            // A remainder wider than 32 bits would lose its top in the shift, so the bit worth one
            // half is set beforehand and its share, result + 0.5, is taken off the remainder.
            const bool large = num > 0xFFFFFFFF;
            num = large ? ((num - result) << 32) - 0x80000000 : num << 32;
            result = (result << 32) + (large ? 0x80000000 : 0);
            bit = Bits{1} << 30;
        }
    }
    return Raw(num > result ? result + 1 : result);
}

// Shifts x into the range from 1 to 2 while y counts the shifts, then gains one fraction bit per
// squaring. For 3, one halving gives 1.5 and y = 1; 1.5 squared is 2.25, so y gains 0.5. x must be
// above 0, as 0 would never leave the first loop.
inline Raw Log2(Raw x) {
    Raw y = 0;
    for (; x < One; y -= One) {
        x <<= 1;
    }
    for (; x >= 2 * One; y += One) {
        x >>= 1;
    }
    for (int i = 0; i < 32; ++i) {
        x = FastMul(x, x);
        if (x >= 2 * One) {
            x >>= 1;
            y += Raw{1} << (31 - i);
        }
    }
    return y;
}

inline Raw Pow2(Raw x) {
    if (x == 0) {
        return One;
    }
    const bool neg = x < 0;
    x = neg ? Negate(x) : x;
    if (x == One) {
        return neg ? One / 2 : 2 * One;
    }
    // 2 to the 31 would be raw 2^63, one more than Max.
    if (x >= 31 * One) {
        return neg ? Div(One, Max) : Max;
    }
    Raw result = One;
    // Sums the power series for the fraction of x alone, until a term rounds to 0. The whole part
    // is applied afterwards as a shift.
    for (Raw term = One, i = 1; term != 0; ++i) {
        term = Div(FastMul(FastMul(x & 0xFFFFFFFF, term), Ln2), i * One);
        result = Add(result, term);
    }
    result = Raw(Bits(result) << (x >> 32));
    return neg ? Div(One, result) : result;
}

/// For a positive base.
inline Raw Pow(Raw base, Raw exponent) {
    return base == One || exponent == 0 ? One : Pow2(Mul(exponent, Log2(base)));
}

struct Reduced {
    Raw angle;
    bool flipHorizontal;
    bool flipVertical;

    explicit Reduced(Raw x) : angle(x) {
        // The shifted divisors are not exact multiples of the last one, 26986075409, so a single %
        // by that would differ: 7244019458077122842 leaves 0 here but would leave 11821338 there.
        for (int i = 0; i <= 28; ++i) {
            angle %= 7244019458077122842 >> i;
        }
        angle += x < 0 ? 26986075409 : 0;
        flipVertical = angle >= Pi;
        while (angle >= Pi) {
            angle -= Pi;
        }
        flipHorizontal = angle >= PiOver2;
        angle -= flipHorizontal ? PiOver2 : 0;
    }
};

struct TablePlace {
    Raw k;
    Raw err;
    Raw sign;

    explicit TablePlace(Raw angle) {
        const Raw rawIndex = FastMul(angle, 562946081331096);
        k = Round(rawIndex) >> 32;
        err = FastSub(rawIndex, Round(rawIndex));
        sign = (err > 0) - (err < 0);
    }
};

inline Raw Sin(std::span<const Raw> table, Raw x) {
    const auto [angle, flipHorizontal, flipVertical] = Reduced(x);
    const auto [k, err, sign] = TablePlace(angle);
    const Raw nearest = table[flipHorizontal ? LastEntry - k : k];
    // The neighbour on the side err points to; on an exact hit sign is 0, both entries are the
    // same and delta vanishes. Read backwards, the rising table falls, hence the subtraction
    // below.
    const Raw second = table[flipHorizontal ? LastEntry - k - sign : k + sign];
    const Raw delta = FastMul(err, FastAbs(nearest - second));
    const Raw v = flipHorizontal ? nearest - delta : nearest + delta;
    return flipVertical ? -v : v;
}

inline Raw FastSin(std::span<const Raw> table, Raw x) {
    const auto [angle, flipHorizontal, flipVertical] = Reduced(x);
    // Just below PiOver2 the shift gives 205887, one past the last entry.
    const Raw index = angle >> 15 > LastEntry ? LastEntry : angle >> 15;
    const Raw v = table[flipHorizontal ? LastEntry - index : index];
    return flipVertical ? -v : v;
}

inline Raw CosAngle(Raw x) {
    // Both offsets lead to the same sine, and choosing by sign moves x towards zero, so the
    // addition cannot wrap.
    return FastAdd(x, x > 0 ? -(Pi + PiOver2) : PiOver2);
}

inline Raw Tan(std::span<const Raw> table, Raw x) {
    Raw angle = x % Pi;
    bool flip = angle < 0;
    angle = flip ? -angle : angle;
    if (angle > PiOver2) {
        flip = !flip;
        angle = Pi - angle;
    }
    const auto [k, err, sign] = TablePlace(angle);
    const Raw v = FastAdd(table[k], FastMul(err, FastAbs(table[k] - table[k + sign])));
    return flip ? -v : v;
}

inline Raw Atan(Raw z) {
    if (z == 0) {
        return 0;
    }
    const bool neg = z < 0;
    const bool invert = Abs(z) > One;
    z = invert ? Div(One, Abs(z)) : Abs(z);
    const Raw zSq2 = Mul(Mul(z, z), 2 * One);
    const Raw zSqPlusOne = Add(Mul(z, z), One);
    Raw dividend = zSq2;
    Raw divisor = Mul(zSqPlusOne, 3 * One);
    Raw result = One;
    Raw term = One;
    for (int round = 0; round < 28 && term != 0; ++round) {
        term = Mul(term, Div(dividend, divisor));
        result = Add(result, term);
        dividend = Add(dividend, zSq2);
        divisor = Add(divisor, Mul(zSqPlusOne, 2 * One));
    }
    result = Div(Mul(result, z), zSqPlusOne);
    result = invert ? Sub(PiOver2, result) : result;
    return neg ? Negate(result) : result;
}

inline Raw Atan2(Raw y, Raw x) {
    if (x == 0) {
        return y == 0 ? 0 : (y > 0 ? PiOver2 : -PiOver2);
    }
    constexpr Raw k = 1202590842;
    const Raw z = Div(y, x);
    if (Add(One, Mul(Mul(k, z), z)) == Max) {
        return y < 0 ? -PiOver2 : PiOver2;
    }
    if (Abs(z) < One) {
        const Raw atan = Div(z, Add(One, Mul(Mul(k, z), z)));
        return x >= 0 ? atan : (y < 0 ? Sub(atan, Pi) : Add(atan, Pi));
    }
    // An approximation, not a call to Atan: for y = 1 and x = -1 it gives about 2.352, where three
    // quarters of Pi is about 2.356.
    const Raw atan = Sub(PiOver2, Div(z, Add(Mul(z, z), k)));
    return y < 0 ? Sub(atan, Pi) : atan;
}

inline Raw Acos(Raw x) {
    return x == 0 ? PiOver2 : Add(Atan(Div(Sqrt(Sub(One, Mul(x, x))), x)), x < 0 ? Pi : 0);
}

// Turns the angle from the x axis into a heading in degrees from the z axis: +z gives 0 and +x
// gives 90. GetDirY goes the other way.
inline Raw AngleY(Raw x, Raw z) {
    Raw a = Div(Mul(Atan2(z, x), 180 * One), Pi);
    a = a < 0 ? Add(a, 360 * One) : a;
    const Raw r = Sub(90 * One, a);
    return r < 0 ? Add(r, 360 * One) : r;
}

inline Raw AngleX(Raw z, Raw y) {
    const Raw a = Div(Mul(Atan2(Abs(y), Abs(z)), 180 * One), Pi);
    return a < 0 ? Add(a, 360 * One) : a;
}

using Vector = std::array<Raw, 3>;

inline Raw SumOfSquares(Vector v) {
    return Add(Add(Mul(v[0], v[0]), Mul(v[1], v[1])), Mul(v[2], v[2]));
}

inline Vector Normalize(Vector v) {
    // Also true of very short vectors: a component of raw 65535 squares to 0, so such a vector
    // comes back unscaled.
    if (SumOfSquares(v) == 0) {
        return v;
    }
    const Raw f = Div(One, Sqrt(SumOfSquares(v)));
    return {Mul(v[0], f), Mul(v[1], f), Mul(v[2], f)};
}

inline Raw Distance(Vector a, Vector b) {
    return Sqrt(SumOfSquares({Sub(a[0], b[0]), Sub(a[1], b[1]), Sub(a[2], b[2])}));
}

inline Vector GetDirY(std::span<const Raw> table, Raw angle) {
    const Raw t = Div(Mul(Sub(90 * One, angle), Pi), 180 * One);
    return Normalize({FastSin(table, CosAngle(t)), 0, FastSin(table, t)});
}

inline Vector RotateY(std::span<const Raw> table, Vector pos, Raw rotate) {
    const Raw t = Div(Mul(rotate < 0 ? Add(rotate, 360 * One) : rotate, Pi), 180 * One);
    const Raw cos = FastSin(table, CosAngle(t));
    const Raw sin = FastSin(table, t);
    return {Add(Mul(pos[0], cos), Mul(pos[2], sin)), pos[1], Sub(Mul(pos[2], cos), Mul(pos[0], sin))};
}

} // namespace Vantor::Stepwise
