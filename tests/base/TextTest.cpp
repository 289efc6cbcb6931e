/*
 * Pins down the text helpers: formatting, number parsing, UTF-16 counting, splitting, clock
 * printing and depth-limited JSON. Most tests run a table of inputs through one function, with the
 * edge cases in the table and the failing input printed. The clock tests differ: one freezes the
 * time shared through Clock and has to release it again, while the other passes its times in
 * directly.
 */
#include "base/Text.h"
#include "base/BoundedJson.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "base/Lines.h"
#include "base/Numbers.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Nimbus {
namespace {

TEST(Format, PrintsEachForm) {
    // Each row is a pattern, its single argument and the expected text. Halves are judged by the
    // decimal digits: 2.675 gives 2.68 although the nearest double lies slightly below it. A
    // negative number that rounds to zero loses its sign, so -0.001 prints as 0. A pattern that
    // does not suit its argument is ignored, as with "text" under 00.
    const std::tuple<const char*, Value, const char*> cases[] = {
        {"{{{0}}}", "{1}", "{{1}}"},
        {"{0}", true, "True"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1e-5f, "1E-05"},
        {"{0}", 1234567.0f, "1234567"},
        {"{0}", 12345678.0f, "1.234568E+07"},
        {"{0:00}", 7, "07"},
        {"{0:00}", -7, "-07"},
        {"{0:00}", 123, "123"},
        {"{0:0.##}", 1.5f, "1.5"},
        {"{0:0.##}", 2.0, "2"},
        {"{0:0.##}", 9.999, "10"},
        {"{0:0.##}", -0.001, "0"},
        {"{0:F2}", 2.675, "2.68"},
        {"{0:F2}", 0.005, "0.01"},
        {"{0:F2}", 3, "3.00"},
        {"{0:F0}", 0.0, "0"},
        {"{0:F2}", NAN, "NaN"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:D3}", 5, "005"},
        {"{0:X2}", 10, "0A"},
        {"{0,3}|{0,-3}|", "界", "  界|界  |"},
        {"{0:00}", "text", "text"},
    };
    for (const auto& [pattern, argument, expected] : cases) {
        EXPECT_EQ(Format(pattern, argument), expected) << pattern;
    }
}

TEST(Format, RefusesABadItem) {
    // Only one argument is passed, so {1} points past the end, while {0:F999} and {0,99999999}
    // have the right shape but numbers that are too large.
    for (const char* pattern : {"{", "}", "{}", "{1}", "{x}", "{0,}", "{0:Q}", "{0:F999}", "{0,99999999}"}) {
        EXPECT_THROW(Format(pattern, 1), std::invalid_argument) << pattern;
    }
}

TEST(Numbers, ParseOnlyWholeTextsInRange) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    EXPECT_EQ(ParseNumber<float>("-1.5E2"), -150);
    // 2147483648 is one more than the largest 32-bit int, and "12.0" is refused although its value
    // is whole.
    for (const char* text : {"", "12.0", "+-1", "1 2", "2147483648", "0x1"}) {
        EXPECT_FALSE(ParseNumber<int>(text)) << text;
    }
    // "1e-46x" fails for its trailing letter alone: without it the text underflows to zero and is
    // accepted. Overflow, as in 1e99, is a refusal instead.
    for (const char* text : {"", "1,5", "inf", "nan", "1e99", "1e-46x", "-1e39"}) {
        EXPECT_FALSE(ParseNumber<float>(text)) << text;
    }
}

TEST(Numbers, ASignedZeroFitsAnUnsignedTypeAndAnUnderflowIsZero) {
    EXPECT_EQ(ParseNumber<std::uint8_t>(" -0 "), 0);
    EXPECT_EQ(ParseNumber<std::uint32_t>("-000"), 0U);
    for (const char* text : {"-1", "--0", "-", "-+0", "+-0"}) {
        EXPECT_FALSE(ParseNumber<std::uint32_t>(text)) << text;
    }
    EXPECT_EQ(ParseNumber<float>("1e-46"), 0.0F);
    EXPECT_EQ(ParseNumber<float>("1e-40"), 1e-40F) << "a subnormal is kept";
    const std::optional<float> negative = ParseNumber<float>("-2.5e-50");
    ASSERT_TRUE(negative);
    // Negative zero compares equal to zero, so the kept sign can only be seen through signbit.
    EXPECT_TRUE(std::signbit(*negative) && *negative == 0);
    EXPECT_EQ(ParseNumber<double>("3e-400"), 0.0);
}

TEST(Numbers, RoundHalvesToEvenAndSaturate) {
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. Numbers too large for an int
    // stop at its limit, and NaN becomes 0.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {1e30, INT_MAX}, {NAN, 0}};
    for (const auto& [number, expected] : cases) {
        EXPECT_EQ(RoundToInt(number), expected);
    }
}

TEST(Text, CountsUtf16UnitsAndMendsBrokenSequences) {
    // The emoji lies outside the basic plane and takes two units: 1 + 1 + 2 = 4.
    EXPECT_EQ(Utf16Length("a界😀"), 4u);
    EXPECT_EQ(Utf16Substring("a界😀", 1, 3), "界😀");
    // Two units from index 1 end in the middle of the emoji's surrogate pair, and the lone half
    // comes out as U+FFFD.
    EXPECT_EQ(Utf16Substring("a界😀", 1, 2), "界\uFFFD");
    EXPECT_EQ(Utf16Substring("a", 5), "");
    // The last two bytes begin a three-byte sequence that is never finished; together they become
    // one replacement character, not two.
    EXPECT_EQ(ToValidUtf8("a\xFFz\xE7\x95"), "a\uFFFDz\uFFFD");
}

TEST(Text, SplitsAndReplaces) {
    EXPECT_THAT(Split("a||b|", '|'), testing::ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("a||b|", '|', EmptyParts::Skip), testing::ElementsAre("a", "b"));
    // A lone CR is an empty line too, while a CR inside a line stays.
    EXPECT_THAT(SplitLines("x\r\n\r\ny\rz\n\n\r\nw"), testing::ElementsAre("x", "y\rz", "w"));
    // What was put in is not searched again, or replacing "a" by "aa" would never end. An empty
    // search text changes nothing.
    EXPECT_EQ(ReplaceAll("aba", "a", "aa"), "aabaa");
    EXPECT_EQ(ReplaceAll("aba", "", "x"), "aba");
}

TEST(Clock, FrozenTimeMovesByHandAndPrintsInItsZone) {
    using namespace std::chrono;
    // 20:00 UTC on 29 February is 04:00 on 1 March at eight hours ahead, so the zone carries the
    // date over a leap day. Advancing by 61005 ms adds one minute, one second and 5 ms.
    Clock::Freeze(sys_days(2024y / 2 / 29) + 20h, 8h);
    const auto steady = Clock::Steady();
    Clock::Advance(61005ms);
    EXPECT_EQ(Clock::FormatTime(Clock::LocalNow(), "yyyy-MM-dd HH:mm:ss.fff M/d"), "2024-03-01 04:01:01.005 3/1");
    EXPECT_EQ(Clock::Steady() - steady, 61005ms);
    // The frozen time belongs to Clock and not to this test, so it would reach later tests if it
    // stayed.
    Clock::Thaw();
}

TEST(Clock, PrintsTheHalfDayHourAndTheLeadingDigitsOfTheFraction) {
    using namespace std::chrono;
    struct Case {
        Clock::LocalTime time;
        std::string_view pattern;
        std::string_view text;
    };
    const Clock::LocalTime midnight = local_days(2023y / 7 / 4);
    const Clock::LocalTime afternoon = midnight + 13h + 2min + 9s + 704318us;
    // Fractions are cut, not rounded: 31942 µs prints as 031 although 032 is nearer. A seventh
    // digit is filled with 0, and hour 0 and hour 12 both print as 12 under h.
    const Case cases[] = {
        {midnight + 5min + 31942us, "hh-mm-ss :fff", "12-05-00 :031"},
        {midnight + 12h, "h H", "12 12"},
        {afternoon, "hh-mm-ss:fff", "01-02-09:704"},
        {afternoon, "yyyyMMddHHmmssffffff", "20230704130209704318"},
        {afternoon, "f ff fffffff", "7 70 7043180"},
        {midnight + 23h + 59min, "h:mm", "11:59"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Clock::FormatTime(test.time, test.pattern), test.text) << test.pattern;
    }
}

// 32 arrays and objects inside one another are the most that is read, in either reader; one more is refused.
TEST(BoundedJson, ReadsThirtyTwoLevelsAndRefusesTheThirtyThird) {
    // Objects and arrays take turns, starting with an object: two levels give {"a":[7]}. The
    // closing loop runs from the innermost level outwards, so each bracket matches the one opened
    // at its level.
    const auto nested = [](std::size_t levels) {
        std::string text;
        for (std::size_t level = 0; level < levels; ++level) {
            text += level % 2 == 0 ? "{\"a\":" : "[";
        }
        text += "7";
        for (std::size_t level = levels; level > 0; --level) {
            text += (level - 1) % 2 == 0 ? "}" : "]";
        }
        return text;
    };
    const nlohmann::json deepest = ParseBoundedJson(nested(32));
    ASSERT_FALSE(deepest.is_discarded());
    EXPECT_EQ(deepest.dump(), nested(32));
    EXPECT_EQ(ParseBoundedOrderedJson(nested(32)).dump(), nested(32));
    EXPECT_TRUE(ParseBoundedJson(nested(33)).is_discarded());
    EXPECT_TRUE(ParseBoundedOrderedJson(nested(33)).is_discarded());
    EXPECT_TRUE(ParseBoundedJson(std::string(100'000, '[')).is_discarded());
}

} // namespace
} // namespace Nimbus
