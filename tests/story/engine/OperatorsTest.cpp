/*
 * Runs script expressions in a real story and compares the text that describes their result, so
 * that a changed kind, rounding or overflow fails a test as surely as a wrong value. Most tests
 * pass a table to ExpectResults, which gets each result from a newly started story and then
 * empties the error log. Tests whose outcome depends on repeated execution, the clock or many
 * random draws load scripts of their own. In the tables "missing" means that nothing was assigned
 * to @r, while "none" means that a value was assigned and holds nothing.
 */
#include "base/Clock.h"
#include "base/Format.h"
#include "tests/story/engine/StoryFixture.h"

#include <set>

namespace Nimbus::StorySystem {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both views point at string literals in the tables, which outlive the case. The result is written
// the way Describe writes it, or as "missing".
struct Case {
    std::string_view expression;
    std::string_view result;
};

class Operators : public StoryTest {
protected:
    /// What @r holds after `@r = expression;` has run at the top of a handler with the arguments "p" and 9.
    std::string Result(std::string_view expression) {
        // Format turns doubled braces into single ones and puts the expression at {0}, so each
        // brace that belongs to the script is written twice. The square of @big, about 9e38, is
        // beyond the largest float, about 3.4e38.
        Start(Format(R"(story(1) {{
            local {{ @x(4); @s("b"); @f(2.5); @big(30000000000000000000.0); }};
            onmessage("go") {{ @r = {0}; }};
        }};)",
                     expression));
        // The story holds a pointer to m_globals, so a global that is set after Start is still
        // seen by the handler.
        m_globals = {{"@@g", "global"}};
        Tick();
        m_story->SendMessage("go", {"p", 9});
        Tick();
        return Local("@r");
    }

    // The flag covers the whole table: each case has to log an error, or none may. A "missing" in
    // a table without errors therefore states that the expression is turned down silently.
    void ExpectResults(std::initializer_list<Case> cases, bool errors = false) {
        for (const Case& test : cases) {
            EXPECT_EQ(Result(test.expression), test.result) << test.expression;
            // Errors() takes the lines out of the log, so a case can't be blamed for what an
            // earlier one wrote.
            EXPECT_EQ(!Errors().empty(), errors) << test.expression;
        }
    }
};

// Two signed integers stay an integer and wrap at 32 bits: 65536 * 65536 is 2^32, which leaves 0.
// A float on either side makes the result a float, and so does 0x10, because a hexadecimal literal
// loads as unsigned. A text on either side joins instead, and a unary "+" works as 0 + operand, so
// +@s gives "0b".
TEST_F(Operators, ArithmeticKeepsIntegersApartFromFloatsAndJoinsTexts) {
    ExpectResults({
        {"1 + 2", "int 3"},
        {"1 + 2.5", "float 3.5"},
        {R"("a" + 1)", "text a1"},
        {R"(1.5 + "a")", "text 1.5a"},
        {"-@x", "int -4"},
        {"+@s", "text 0b"},
        {"0x10 + 1", "float 17"},
        {"2147483647 + 1", "int -2147483648"},
        {"-2147483647 - 2", "int 2147483647"},
        {"65536 * 65536", "int 0"},
        {"3 * -4", "int -12"},
        {"@f * 2", "float 5"},
        {"7 - 9.5", "float -2.5"},
        {"@x - $1", "int -5"},
        {"1 + 2 * 3 - @x", "int 3"},
        {"true + 1", "text true1"},
        // Written as calls, "+" and "-" take one or two operands and "*" exactly two.
        {R"("-"(5))", "int -5"},
        {R"("+"(1, 2, 3))", "missing"},
        {R"("*"(2))", "missing"},
    });
}

// Relations of order compare fractions, but "==", "!=" and the logical operators first round to an
// integer, with halves going to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, so both cases
// hold, and 0.4 counts as 0. If either side of "==" is a text, both are compared as texts, which
// keeps "2" apart from "2.0" and makes "4" equal to @x.
TEST_F(Operators, ComparisonsAndLogicGiveTheIntegers1And0) {
    ExpectResults({
        {"7 > 6.5", "int 1"},      {"2 >= 2", "int 1"},       {"1 < 0", "int 0"},    {"3 <= 2.5", "int 0"},
        {"2.5 <= 2.5", "int 1"},   {"2 < 2", "int 0"},        {"2 > 2", "int 0"},    {"0x10 > 15.5", "int 1"},
        {"2.4 == 2", "int 1"},     {"2.5 == 2", "int 1"},     {"3.5 == 4", "int 1"}, {R"("2" == "2.0")", "int 0"},
        {R"("4" == @x)", "int 1"}, {R"(@s != "B")", "int 1"}, {"1 != 2", "int 1"},   {"!0", "int 1"},
        {"!5", "int 0"},           {"!(0.4 + 0)", "int 1"},   {"2 && 3", "int 1"},   {"0 && 3", "int 0"},
        {"0 || 0", "int 0"},       {"0 || 7", "int 1"},
    });
    // Written as calls, "!" reads only its first operand, and a relation needs exactly two.
    ExpectResults({{R"("!"(0, 5, 6))", "int 1"}, {R"("!"(5, 0))", "int 0"}, {R"("=="(1, 1, 1))", "missing"}});
}

// The two list comparisons with "a" fail on the way to text, the one with 1 on the way to an
// integer. 3000000000.0 is a valid float, yet it can't be compared with "==" because it doesn't
// fit 32 bits.
TEST_F(Operators, AnOperandThatCannotBeConvertedOrAResultThatOverflowsIsLoggedAndGivesNoResult) {
    ExpectResults(
        {
            {R"("x" > 1)", "missing"},
            {R"(@s && 1)", "missing"},
            {"!@s", "missing"},
            {"vector3(1, 2, 3) + 1", "missing"},
            {"list(1) == 1", "missing"},
            {R"("a" == list(1))", "missing"},
            {R"(list(1) != "a")", "missing"},
            {"3000000000.0 == 1", "missing"},
            {"@big * @big", "missing"},
        },
        true);
}

TEST_F(Operators, AnIntegerArgumentBeyond32BitsIsAConversionError) {
    // The argument stands to the left of "+" and to the right of "-", so the conversion of both
    // operands is covered.
    Start(R"(story(1) { onmessage("go") { @sum = $0 + 1; @other = 1 - $0; }; };)");
    Tick();
    m_story->SendMessage("go", {std::int64_t{3000000000}});
    Tick();
    EXPECT_EQ(Local("@sum"), "missing");
    EXPECT_EQ(Local("@other"), "missing");
    // Each operator meets the argument when its command is prepared and again when it executes.
    EXPECT_THAT(Errors(), testing::SizeIs(4));
}

// Components are listed as x, y, z, w. The two mixed rotations pin the order of multiplication,
// yaw * pitch * roll: in eular(90, 90, 0) the product j * i = -k gives z = -0.5, where pitch * yaw
// would give +0.5.
TEST_F(Operators, VectorsAndRotationsNeedExactlyTheirComponents) {
    ExpectResults({
        {"vector3(1, 2, 3)", "vector3 (1, 2, 3)"},
        {"vector3(1, 2)", "missing"},
        {"vector2(0.5, @x)", "vector2 (0.5, 4)"},
        {"vector4(1, 2, 3, $1)", "vector4 (1, 2, 3, 9)"},
        {"quaternion(1, 2, 3, 4)", "quaternion (1, 2, 3, 4)"},
        {"quaternion(1, 2, 3)", "missing"},
        // Roll about z, then pitch about x, then yaw about y: sin 45° = cos 45° = 0.7071068.
        {"eular(90, 0, 0)", "quaternion (0.7071068, 0, 0, 0.7071068)"},
        {"eular(0, 90, 0)", "quaternion (0, 0.7071068, 0, 0.7071068)"},
        {"eular(0, 0, -90)", "quaternion (0, 0, -0.7071068, 0.7071068)"},
        {"eular(90, 90, 0)", "quaternion (0.5, 0.5, -0.5, 0.5)"},
        {"eular(0, 90, 90)", "quaternion (0.5, 0.5, 0.5, 0.5)"},
        {"eular(1, 2)", "missing"},
        // Neither do more than their components.
        {"vector2(1, 2, 3)", "missing"},
        {"vector3(1, 2, 3, 4)", "missing"},
        {"vector4(1, 2, 3, 4, 5)", "missing"},
        {"quaternion(1, 2, 3, 4, 5)", "missing"},
        {"eular(1, 2, 3, 4)", "missing"},
    });
}

// Commas, bars and blanks each separate, so the ", " in "a, b" leaves an empty text between the
// two. A vector list whose numbers don't divide evenly, such as four for vector3list, comes back
// empty without an error rather than cut to the vectors that are complete.
TEST_F(Operators, ListsAreParsedWholeOrEmpty) {
    ExpectResults({
        {R"(stringlist("a|b c"))", "list [text a, text b, text c]"},
        {R"(stringlist("a, b"))", "list [text a, text , text b]"},
        {R"(stringlist(""))", "list [text ]"},
        {R"(intlist("1,2|3"))", "list [int 1, int 2, int 3]"},
        {R"(intlist(""))", "list []"},
        {R"(floatlist("1.5 -2"))", "list [float 1.5, float -2]"},
        {R"(vector2list("1 2 3 4"))", "list [vector2 (1, 2), vector2 (3, 4)]"},
        {R"(vector3list("1 2 3|4 5 6"))", "list [vector3 (1, 2, 3), vector3 (4, 5, 6)]"},
        {R"(vector3list("1 2 3 4"))", "list []"},
        {R"(vector2list("1 x"))", "list []"},
        {R"(vector2list(""))", "list []"},
        {"list()", "list []"},
        {R"(list(1, "a", @x, $0))", "list [int 1, text a, int 4, text p]"},
        {"list(@nope)", "missing"},
        {"stringlist(1, 2)", "missing"},
    });
    // The list parser reports the piece that is no number.
    EXPECT_EQ(Result(R"(intlist("1, 2"))"), "list []");
    // ExpectResults without errors would fail on that report, so these two go through Result
    // directly. "nan" empties the list although the piece before it is a valid number.
    EXPECT_EQ(Result(R"(floatlist("1 nan"))"), "list []");
}

// Out-of-range positions are cut to the text: a start of -2 counts as 0, and a start past the end
// gives an empty text. Positions count UTF-16 units, so in "a😀b" the emoji takes 1 and 2 and "b"
// is at 3; a cut that falls inside the pair yields the whole character. A placeholder without an
// argument leaves the format as it is, with the arguments appended in brackets.
TEST_F(Operators, FormatAndSubstringNeverFail) {
    ExpectResults({
        {R"(format("{0}-{1}", 3, "x"))", "text 3-x"},
        {R"(format("{1}", 3))", "text {1} [3]"},
        {R"(format("{0:00}", @x))", "text 04"},
        {R"(format("plain"))", "text plain"},
        {R"(format("{0}", @nope))", "missing"},
        {R"(substring("abcdef", 1, 3))", "text bcd"},
        {R"(substring("abcdef", 2))", "text cdef"},
        {R"(substring("abcdef"))", "text abcdef"},
        {R"(substring("abcdef", -2, 3))", "text abc"},
        {R"(substring("abcdef", 4, 10))", "text ef"},
        {R"(substring("abcdef", 9, 1))", "text "},
        {R"(substring("abcdef", 1, -1))", "text "},
        {R"(substring("a😀b", 2, 1))", "text 😀"},
        {R"(substring("a😀b", 1, 1))", "text 😀"},
        {R"(substring("a😀b", 3))", "text b"},
        // U+10000, the first character that takes two units: its first unit is the lowest that opens a pair.
        {R"(substring("a𐀀b", 2, 1))", "text 𐀀"},
        {R"(substring(@s, $1))", "text "},
        {R"(substring("abcdefghijk", 1, $1))", "text bcdefghij"},
        {R"(substring("abcdef", 1, @x))", "text bcde"},
        {R"(substring("abcdef", @x))", "text ef"},
        {"substring()", "missing"},
        {R"(substring("abcdef", 1, 3, 2))", "missing"},
        {R"(substring("abcdef", 1, @nope))", "missing"},
        {R"(substring("abcdef", @nope, 2))", "missing"},
        {R"(substring("abcdef", @nope))", "missing"},
    });
}

// A name that finds nothing still gives a value, so @r is assigned and reads "none"; only the call
// with a second parameter leaves it "missing". "$$" gives 2 here, the number of the message's
// arguments.
TEST_F(Operators, PropGetLooksUpANameComputedAtRunTime) {
    ExpectResults({
        {R"(propget("@x"))", "int 4"},
        {R"(propget(format("@{0}", "f")))", "float 2.5"},
        {R"(propget("$$"))", "int 2"},
        {R"(propget("$1"))", "int 9"},
        {R"(propget("$0"))", "text p"},
        {R"(propget("$x"))", "none"},
        {R"(propget("$2"))", "none"},
        {R"(propget("@@g"))", "text global"},
        {R"(propget("@nope"))", "none"},
        {R"(propget("@x", 1))", "missing"},
    });
}

TEST_F(Operators, PropGetKeepsItsLastResultWhenTheNameFindsNothing) {
    // The first pass reads @a and then changes the name, so the second looks up @gone. Had that
    // lookup given an empty value, @r would end as "none".
    Start(R"(story(1) {
        local { @name("@a"); @a(1); };
        onmessage("start") { loop(2) { @r = propget(@name); @name = "@gone"; }; };
    };)");
    Tick();
    EXPECT_EQ(Local("@r"), "int 1");
}

TEST_F(Operators, TimeReadsTheClockAtEveryExecution) {
    // Ticks move only the story's own time, by 33 each, so with the clock frozen the difference of
    // 517 can come only from Advance.
    Clock::Freeze(Clock::UtcTime(std::chrono::hours(24 * 365 * 30)));
    Start(R"(story(1) {
        onmessage("start") { @a = time; };
        onmessage("again") { @b = time(); @d = @b - @a; };
    };)");
    Tick();
    Clock::Advance(std::chrono::milliseconds(517));
    m_story->SendMessage("again", {});
    Tick();
    // The freeze isn't tied to this story or fixture, so it has to be lifted here or later tests
    // would read a standing clock.
    Clock::Thaw();
    EXPECT_EQ(Local("@d"), "int 517");
}

// The upper bound of rndint is excluded, so rndint(3, 5) draws 3 or 4. Equal bounds are an
// exception and give that number, while reversed bounds log an error. A third parameter gives no
// result and no error.
TEST_F(Operators, RandomNumbersComeFromTheirRanges) {
    Start(R"(story(1) {
        onmessage("start") {
            loop(400) { log("{0}", rndint(3, 5)); };
            @same = rndint(4, 4);
            @reversed = rndint(5, 3);
            @three = rndint(3, 4, 5);
            loop(400) { log("{0}", rndfloat); };
        };
    };)");
    Tick();
    const std::vector<std::string> lines = Logged();
    // The iterators and the loop below rely on 400 lines from each of the two loops, so a wrong
    // count has to end the test here.
    ASSERT_EQ(lines.size(), 800u);
    const std::set<std::string> integers(lines.begin(), lines.begin() + 400);
    EXPECT_EQ(integers, (std::set<std::string>{"3", "4"}));
    std::set<std::string> floats;
    for (std::size_t i = 400; i < lines.size(); ++i) {
        const float number = std::stof(lines[i]);
        EXPECT_GE(number, 0.0f);
        EXPECT_LT(number, 1.0f);
        floats.insert(lines[i]);
    }
    // The draws are compared as printed texts, where a few may coincide, so the bound leaves room
    // for repeats but not for a generator that is stuck.
    EXPECT_GT(floats.size(), 300u);
    EXPECT_EQ(Local("@same"), "int 4");
    EXPECT_EQ(Local("@reversed"), "missing");
    EXPECT_EQ(Local("@three"), "missing");
    EXPECT_THAT(Errors(), ElementsAre("Story value rndint(5, 3) has no number to draw"));
}

} // namespace
} // namespace Nimbus::StorySystem
