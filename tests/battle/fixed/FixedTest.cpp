/*
 * Pins down the fixed-point type Fix64 and its vectors, the seeded random helper, the battle clock
 * and the dictionary that keeps insertion order. Many results are compared by raw value, where
 * 2^32 raw units make one, so a change of rounding in the last bit fails a test; IsAbout allows a
 * tolerance elsewhere. The static_asserts work earlier and stop the build if Fix64 starts to mix
 * with other number types.
 */
#include "battle/fixed/BattleRandomHelper.h"
#include "battle/fixed/BattleSortedDictionary.h"
#include "battle/fixed/SyncTimeUtils.h"
#include "tests/battle/support/FixedMatchers.h"

#include <functional>
#include <string>

namespace Vantor {
namespace {

using testing::ElementsAre;

template <class Other>
concept Mixes = requires(Fix64 x, Other other) { x* other; } || requires(Fix64 x, Other other) { x < other; };
// Mixes<Fix64> shows that the concept can hold at all; without it the refusals would prove little.
// The is_constructible checks below rule out explicit conversions too, which leaves named ones
// such as FromFloat.
static_assert(!Mixes<float> && !Mixes<double> && !Mixes<int> && Mixes<Fix64>);
static_assert(!std::is_constructible_v<Fix64, float> && !std::is_constructible_v<double, Fix64>);

Fix64 Raw(std::int64_t value) {
    return Fix64::FromRaw(value);
}

std::uint64_t Checksum(std::span<const std::int64_t> table) {
    std::uint64_t sum = 0;
    for (const std::int64_t entry : table) {
        // Unsigned arithmetic wraps by definition, where a signed product would overflow. The
        // result depends on the order of the entries, but zeros at the start leave it at 0.
        sum = (sum ^ static_cast<std::uint64_t>(entry)) * 1099511628211;
    }
    return sum;
}

TEST(Fix64, TablesHoldTheCorrectlyRoundedValues) {
    // Computed in quadruple precision.
    EXPECT_EQ(Checksum(Fix64::SinLut()), 1285616093598173276U);
    EXPECT_EQ(Checksum(Fix64::TanLut()), 7036438928412460776U);
    EXPECT_THAT(Fix64::SinLut().first(4), ElementsAre(0, 32768, 65536, 98304));
    EXPECT_THAT(Fix64::TanLut().last(2), ElementsAre(562946081303480, Fix64::MAX_VALUE));
}

TEST(Fix64, KnownResults) {
    EXPECT_EQ(Fix64::LutInterval, Raw(562946081331096));
    // Minus half a raw unit gives -1, so products are not cut off towards zero. The quotient below
    // is rounded as well: 2/3 is 2863311530.67 raw units.
    EXPECT_EQ(Raw(-1) * Fix64::Half, Raw(-1));
    EXPECT_EQ(Fix64(2) / Fix64(3), Raw(2863311531));
    EXPECT_EQ(Fix64::Sqrt(Fix64::Two), Raw(6074001000));
    EXPECT_EQ(Fix64::Tan(Raw(Fix64::PI_OVER_2 / 2)), Raw(4294967295));
    EXPECT_EQ(Fix64::Atan(Fix64::One), Raw(3373259411));
    // About 0.7896, where a quarter of pi is 0.7854: Atan2 is a coarser approximation than Atan.
    EXPECT_EQ(Fix64::Atan2(Fix64::One, Fix64::One), Raw(3391075651));
    EXPECT_THAT(Fix64::Pow(Fix64(3), Fix(2.5)), IsAbout(15.58846));
    EXPECT_EQ(Fix64::Pow(Fix64::Zero, Fix64::Zero), Fix64::One);
    EXPECT_EQ(Fix64::Pow(Fix64::Zero, Fix64::Two), Fix64::Zero);
}

TEST(Fix64, ArgumentsOutsideTheDomainThrow) {
    EXPECT_THROW(Fix64::Zero / Fix64::Zero, std::domain_error);
    EXPECT_THROW(Fix64::Pow(Fix64::Zero, Fix64::MinusOne), std::domain_error);
    // A negative base is refused even with a whole exponent, where 1 would be the answer.
    EXPECT_THROW(Fix64::Pow(Fix64::MinusOne, Fix64::Two), std::out_of_range);
    EXPECT_THROW(Fix64::Sqrt(Raw(-1)), std::out_of_range);
    EXPECT_THROW(Fix64::Ln(Fix64::Zero), std::out_of_range);
    EXPECT_THROW(Fix64::Acos(Fix64::Two), std::out_of_range);
}

TEST(Fix64, Conversions) {
    EXPECT_EQ(Fix(-0.5).ToInt(), -1);
    // The integer constructor keeps the low 32 bits and wraps, whereas FromFloat clamps 3e9 to the
    // maximum.
    EXPECT_EQ(Fix64((std::int64_t{1} << 32) + 5), Fix64(5));
    EXPECT_EQ(Fix64::FromFloat(-5.88f), Raw(-25254408192));
    EXPECT_EQ(Fix64::FromFloat(-1e-12f), Fix64::Zero);
    EXPECT_EQ(Fix64::FromFloat(3e9f), Fix64::MaxValue);
    EXPECT_EQ(Fix64::FromFloat(NAN), Fix64::Zero);
    EXPECT_EQ(Fix(-2.25).ToFloat(), -2.25f);
    EXPECT_EQ(Fix64::MinValue.ToString(), "-2147483648");
    EXPECT_EQ(Fix(100.0625).ToString(), "100.0625");
    // Text stops at ten decimals: one raw unit is about 2.33e-10. Ties go away from zero, as the
    // next case shows.
    EXPECT_EQ(Raw(1).ToString(), "0.0000000002");
    // 0.00048828125 is a tie at the tenth digit.
    EXPECT_EQ(Fix(-1.0 / 2048).ToString(), "-0.0004882813");
}

TEST(Fix64Vector3, Headings) {
    EXPECT_EQ(Fix64::AngleY(At(0, 1)), Fix64(0));
    EXPECT_EQ(Fix64::AngleY(At(1, 0)), Fix64(90));
    EXPECT_EQ(Fix64::AngleY(At(0, -1)), Fix64(180));
    // Headings grow from 0 at +z through 90 at +x, so -x gives 270 and not -90.
    EXPECT_EQ(Fix64::AngleY(At(-1, 0)), Fix64(270));
    EXPECT_EQ(Fix64::AngleY(Fix64Vector3::Zero), Fix64(90));
    // Carries the error of Atan2: 0.78955 rad is 45.238 degrees, and 90 - 45.238 = 44.762.
    EXPECT_THAT(Fix64::AngleY(At(1, 1)), IsAbout(44.76232775, 1e-7));
    EXPECT_EQ(Fix64::GetDirY(Fix64(0)), At(0, 1));
    EXPECT_THAT(Fix64::GetDirY(Fix64(210)), IsAboutAt(At(-0.5, -0.866)));
    EXPECT_THAT(Fix64Vector3::RotateY(At(1, 7, 2), Fix64(-90)), IsAboutAt(At(-2, 7, 1)));
    EXPECT_EQ(Fix64Vector3::Zero.Normalized(), Fix64Vector3::Zero);
}

TEST(BattleRandomHelper, HasItsOwnSequenceAndTracesItOnRequest) {
    FightLogCache trace;
    BattleRandomHelper random(trace);
    random.SetSeed(1, false);
    for (const int expected : {0, 85, 511, 623, 722, 893}) {
        EXPECT_EQ(random.Next(1000), expected);
    }
    EXPECT_EQ(trace.des, "");

    random.SetSeed(0, true);
    trace.frame = 7;
    random.Next(1000);
    // Blocking silences the trace, while Next still returns a number.
    trace.isBlock = true;
    EXPECT_EQ(random.Next(1000), 0);
    EXPECT_EQ(trace.des, "f0_random seed:0\nf7_random num:0\n");
}

TEST(BattleRandomHelper, ADrawOfTheBoundPicksTheLastEntry) {
    FightLogCache trace;
    BattleRandomHelper random(trace);
    random.SetSeed(407810317, false);
    for (int i = 0; i < 5; ++i) {
        random.Next(3);
    }
    BattleRandomHelper picker = random;
    // Next can return its bound, one past the last index of three entries. NextIndex turns that
    // into 2 and advances the state just as far.
    EXPECT_EQ(random.Next(3), 3);
    EXPECT_EQ(picker.NextIndex(3), 2U);
    EXPECT_EQ(picker.State(), random.State());
}

TEST(SyncTimeUtils, RunsOnlyBetweenRunAndStopAndScalesToEvenHalves) {
    SyncTimeUtils clock;
    clock.Init(33, 2);
    clock.Update();
    EXPECT_EQ(clock.CurTime(), 0U);
    clock.Run();
    clock.Update();
    EXPECT_EQ(clock.CurTime(), 66U);
    clock.SetTimeScale(1.5f);
    // Halves go to the even number: 33 * 1.5 = 49.5 becomes 50, and two of those make 100. The
    // next scale starts from 33 again: 16.5 becomes 16.
    EXPECT_EQ(clock.FixLogicInterval(), Fix64(100));
    clock.SetTimeScale(0.5f);
    EXPECT_EQ(clock.RenderInterval(), 16U);
    clock.SetFrame(9);
    clock.Stop();
    EXPECT_EQ(clock.LogicInterval(), 0U);
    clock.Run();
    EXPECT_EQ(clock.CurTime() + clock.Frame(), 0U);
}

TEST(BattleSortedDictionary, KeepsInsertionOrderAndFirstValues) {
    BattleSortedDictionary<int, char> map;
    map.Add(9, 'a');
    map.Add(2, 'b');
    map.Add(5, 'c');
    EXPECT_FALSE(map.Add(9, 'x'));
    map.Remove(2);
    map.Remove(77);
    // Key 2 was removed before, so it returns at the end and not in its old place.
    map.GetOrAdd(2) = 'd';
    EXPECT_THAT(map.GetList(), ElementsAre(9, 5, 2));
    EXPECT_THAT(map.GetTempList(), ElementsAre('a', 'c', 'd'));
    EXPECT_THROW(map[77], std::out_of_range);
}

// A remembered place must never outlive the keys it was found among, whichever way they change.
TEST(BattleSortedDictionary, ARememberedPlaceFollowsEveryChangeOfTheKeys) {
    using Texts = BattleSortedDictionary<std::string, std::string>;
    const std::vector<std::pair<const char*, std::function<void(Texts&)>>> changes = {
        {"a key moved to the end",
         [](Texts& texts) {
             texts.Remove("b");
             texts.Add("b", "2");
         }},
        {"a key removed before", [](Texts& texts) { texts.Remove("a"); }},
        {"the sought key removed", [](Texts& texts) { texts.Remove("c"); }},
        {"the sought key added later", [](Texts& texts) { texts.GetOrAdd(std::string("x")) = "4"; }},
        {"emptied", [](Texts& texts) { texts.Clear(); }},
        {"replaced by a copy of other keys",
         [](Texts& texts) {
             Texts other;
             other.Add("c", "9");
             texts = other;
         }},
    };
    for (const auto& [change, apply] : changes) {
        Texts texts;
        texts.Add("a", "1");
        texts.Add("b", "2");
        texts.Add("c", "3");
        KeyPlace atC;
        KeyPlace atX;
        ASSERT_EQ(*texts.TryGetValue("c", atC), "3");
        EXPECT_EQ(texts.TryGetValue("x", atX), nullptr);
        apply(texts);
        const std::string* c = texts.TryGetValue("c", atC);
        const std::string* x = texts.TryGetValue("x", atX);
        // The plain lookup is the yardstick, so a change needs no expected value. Once "a" is
        // removed, for example, "c" moves from place 2 to 1 and atC is out of date; atX remembers
        // a miss, which must not hide a later "x".
        EXPECT_EQ(c ? *c : "none", texts.ContainsKey("c") ? texts["c"] : "none") << change;
        EXPECT_EQ(x ? *x : "none", texts.ContainsKey("x") ? texts["x"] : "none") << change;
    }
}

TEST(BattleSortedDictionary, SharesAStampOnlyWithTheSameKeys) {
    BattleSortedDictionary<std::string, int> first;
    first.Add("a", 1);
    first.Add("b", 2);
    BattleSortedDictionary<std::string, int> second;
    second.Add("b", 2);
    second.Add("a", 1);
    // The same keys in another order are refused, since a place found in one would be wrong in the
    // other.
    EXPECT_FALSE(second.ShareKeyStamp(first.GetList(), first.KeyStamp()));
    EXPECT_NE(second.KeyStamp(), first.KeyStamp());
    BattleSortedDictionary<std::string, int> third = first;
    EXPECT_EQ(third.KeyStamp(), first.KeyStamp());
    BattleSortedDictionary<std::string, int> moved = std::move(third);
    EXPECT_EQ(moved.KeyStamp(), first.KeyStamp());
    // A move takes the stamp along with the keys and leaves the source empty, with stamp 0.
    EXPECT_EQ(third.KeyStamp(), 0U);
    EXPECT_EQ(third.Count(), 0U);
}

} // namespace

} // namespace Vantor
