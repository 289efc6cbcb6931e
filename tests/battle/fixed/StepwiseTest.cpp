/*
 * Holds Fix64 and Fix64Vector3 to the raw results of the Stepwise functions, bit for bit. Two
 * helpers feed the same operands to both sides, first the edge values and then a million random
 * ones, and stop at the first difference. The seeds are fixed, so a failure comes back on the next
 * run. Functions with a limited domain get their operands mapped into it first, on both sides
 * alike.
 */
#include "tests/battle/fixed/Stepwise.h"
#include "battle/fixed/Fix64Vector3.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace Vantor {
namespace {

using Stepwise::Raw;

constexpr int RandomOperands = 1'000'000;

// Each centre yields itself and its two neighbours, plus the negatives of those three: 132 centres
// make 792 values, some of them repeated. The wrapping operations are needed because Max + 1 has
// to become Min.
std::vector<Raw> EdgeValues() {
    std::vector<Raw> centres{Stepwise::Max,     Stepwise::Pi,          Stepwise::PiOver2,
                             Fix64::PI_TIMES_2, 2 * Fix64::PI_TIMES_2, Fix64::LOG2MAX};
    for (int bit = 0; bit < 63; ++bit) {
        centres.push_back(Raw{1} << bit);
        centres.push_back((Raw{1} << bit) + (Raw{1} << bit) / 2);
    }
    std::vector<Raw> values;
    for (const Raw centre : centres) {
        for (const Raw offset : {-1, 0, 1}) {
            values.push_back(Stepwise::FastAdd(centre, offset));
            values.push_back(Stepwise::FastSub(offset, centre));
        }
    }
    return values;
}

/// Of any magnitude and either sign; one in four has low bits of zero, as whole numbers do.
Raw RandomValue(std::mt19937_64& random) {
    const std::uint64_t shape = random();
    // The shift spreads the magnitudes evenly over bit lengths; unshifted draws would nearly all
    // be huge. Separate bits of shape choose the shift, the one in four, and how many low bits, 0
    // to 39, are cleared.
    const Raw value = static_cast<Raw>(random()) >> (shape % 64);
    return (shape >> 8) % 4 == 0 ? value & (Raw{-1} << (shape >> 16) % 40) : value;
}

// intoDomain moves an operand to where steps is defined, such as above zero for Log2. A failed
// ASSERT leaves this helper only, so the calls after it in the test still run.
void ExpectSameUnary(const char* name, auto ours, auto steps, Raw (*intoDomain)(Raw) = [](Raw x) { return x; }) {
    std::mt19937_64 random(1);
    std::vector<Raw> values = EdgeValues();
    for (int i = 0; i < RandomOperands; ++i) {
        values.push_back(RandomValue(random));
    }
    for (const Raw value : values) {
        const Raw x = intoDomain(value);
        ASSERT_EQ(ours(Fix64::FromRaw(x)).RawValue(), steps(x)) << name << " of raw " << x;
    }
}

// steps is a function pointer rather than auto so that it can be compared with Stepwise::Div,
// which has no answer for a zero divisor; those pairs count as the same.
void ExpectSameBinary(const char* name, auto ours, Raw (*steps)(Raw, Raw)) {
    const auto same = [&](Raw x, Raw y) {
        return (y == 0 && steps == Stepwise::Div) ||
               ours(Fix64::FromRaw(x), Fix64::FromRaw(y)).RawValue() == steps(x, y);
    };
    const std::vector<Raw> edges = EdgeValues();
    for (const Raw x : edges) {
        for (const Raw y : edges) {
            ASSERT_TRUE(same(x, y)) << name << " of raw " << x << ", " << y;
        }
    }
    std::mt19937_64 random(2);
    for (int i = 0; i < RandomOperands; ++i) {
        const Raw x = RandomValue(random);
        const Raw y = RandomValue(random);
        ASSERT_TRUE(same(x, y)) << name << " of raw " << x << ", " << y;
    }
}

// Zero becomes raw 1, because Stepwise::Log2 would not end on 0, and Min becomes Max through the
// saturating Abs.
Raw Positive(Raw x) {
    return std::max(Stepwise::Abs(x), Raw{1});
}

TEST(Fix64Steps, Arithmetic) {
    ExpectSameBinary("+", std::plus(), Stepwise::Add);
    ExpectSameBinary("-", std::minus(), Stepwise::Sub);
    ExpectSameBinary("*", std::multiplies(), Stepwise::Mul);
    ExpectSameBinary("/", std::divides(), Stepwise::Div);
    ExpectSameBinary("%", std::modulus(), Stepwise::Mod);
    ExpectSameBinary("FastAdd", Fix64::FastAdd, Stepwise::FastAdd);
    ExpectSameBinary("FastSub", Fix64::FastSub, Stepwise::FastSub);
    ExpectSameBinary("FastMul", Fix64::FastMul, Stepwise::FastMul);
    ExpectSameUnary("negation", std::negate(), Stepwise::Negate);
    ExpectSameUnary("Abs", Fix64::Abs, Stepwise::Abs);
    ExpectSameUnary("FastAbs", Fix64::FastAbs, Stepwise::FastAbs);
    ExpectSameUnary("Floor", Fix64::Floor, Stepwise::Floor);
    ExpectSameUnary("Ceiling", Fix64::Ceiling, Stepwise::Ceiling);
    ExpectSameUnary("Round", Fix64::Round, Stepwise::Round);
}

TEST(Fix64Steps, RootsAndPowers) {
    ExpectSameUnary("Sqrt", Fix64::Sqrt, Stepwise::Sqrt, Stepwise::Abs);
    // Where the root lies next to a half, a hardware estimate is likeliest to round the wrong way.
    ExpectSameUnary("Sqrt near a half", Fix64::Sqrt, Stepwise::Sqrt, [](Raw x) {
        const Raw root = Positive(x) >> 16;
        // root * (root + 1) is a quarter less than (root + 1/2) squared. Cut to a raw value it has
        // a root just under the half, and adding 1 takes it just over, so the low bit of x picks
        // the side. The product can pass 64 bits, hence __int128.
        return static_cast<Raw>((static_cast<__int128>(root) * (root + 1) >> 32) + (x & 1));
    });
    ExpectSameUnary("Log2", Fix64::Log2, Stepwise::Log2, Positive);
    ExpectSameUnary(
        "Ln", Fix64::Ln, [](Raw x) { return Stepwise::FastMul(Stepwise::Log2(x), Stepwise::Ln2); }, Positive);
    ExpectSameUnary("Pow2", Fix64::Pow2, Stepwise::Pow2);
    ExpectSameBinary(
        "Pow",
        [](Fix64 base, Fix64 exponent) { return Fix64::Pow(Fix64::FromRaw(Positive(base.RawValue())), exponent); },
        [](Raw base, Raw exponent) { return Stepwise::Pow(Positive(base), exponent); });
}

TEST(Fix64Steps, TableLookups) {
    // Both sides read the same table, so what is compared is the folding, indexing and
    // interpolation, not the entries.
    const auto sines = Fix64::SinLut();
    ExpectSameUnary("Sin", Fix64::Sin, [&](Raw x) { return Stepwise::Sin(sines, x); });
    ExpectSameUnary("Cos", Fix64::Cos, [&](Raw x) { return Stepwise::Sin(sines, Stepwise::CosAngle(x)); });
    ExpectSameUnary("FastSin", Fix64::FastSin, [&](Raw x) { return Stepwise::FastSin(sines, x); });
    ExpectSameUnary("FastCos", Fix64::FastCos, [&](Raw x) { return Stepwise::FastSin(sines, Stepwise::CosAngle(x)); });
    ExpectSameUnary("Tan", Fix64::Tan, [](Raw x) { return Stepwise::Tan(Fix64::TanLut(), x); });
}

TEST(Fix64Steps, InverseAngles) {
    ExpectSameUnary("Atan", Fix64::Atan, Stepwise::Atan);
    ExpectSameBinary("Atan2", Fix64::Atan2, Stepwise::Atan2);
    // The remainder runs from -One to One with both ends included, which is the whole domain of an
    // arc cosine.
    ExpectSameUnary("Acos", Fix64::Acos, Stepwise::Acos, [](Raw x) { return x % (Stepwise::One + 1); });
}

TEST(Fix64Steps, Headings) {
    // The steps know only x and z, so the y given here must not affect the heading.
    ExpectSameBinary("AngleY", [](Fix64 x, Fix64 z) { return Fix64::AngleY({x, Fix64::One, z}); }, Stepwise::AngleY);
    ExpectSameBinary("AngleX", Fix64::AngleX, Stepwise::AngleX);
}

TEST(Fix64Steps, Vectors) {
    using Stepwise::Vector;
    const auto ours = [](Vector v) {
        return Fix64Vector3(Fix64::FromRaw(v[0]), Fix64::FromRaw(v[1]), Fix64::FromRaw(v[2]));
    };
    const auto raw = [](Fix64Vector3 v) { return Vector{v.X.RawValue(), v.Y.RawValue(), v.Z.RawValue()}; };
    const auto sines = Fix64::SinLut();
    const std::vector<Raw> edges = EdgeValues();
    std::mt19937_64 random(3);
    const auto next = [&] { return random() % 8 == 0 ? edges[random() % edges.size()] : RandomValue(random); };
    for (int i = 0; i < RandomOperands; ++i) {
        // Elements in braces are evaluated from left to right, so the draws come in the same order
        // with any compiler, and the index in a failure message identifies the operands.
        const Vector a{next(), next(), next()};
        const Vector b{next(), next(), next()};
        const Raw angle = next();
        ASSERT_EQ(raw(ours(a).Normalized()), Stepwise::Normalize(a)) << i;
        ASSERT_EQ(Fix64Vector3::Distance(ours(a), ours(b)).RawValue(), Stepwise::Distance(a, b)) << i;
        ASSERT_EQ(raw(Fix64::GetDirY(Fix64::FromRaw(angle))), Stepwise::GetDirY(sines, angle)) << i;
        ASSERT_EQ(raw(Fix64Vector3::RotateY(ours(a), Fix64::FromRaw(angle))), Stepwise::RotateY(sines, a, angle)) << i;
    }
}

} // namespace

} // namespace Vantor
