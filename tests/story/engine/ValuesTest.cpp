/*
 * Checks conversions between value kinds, and how a StoryValue loads from a parsed parameter and
 * takes its value, without running a script. Parameters parses the text that InitFromDsl reads,
 * and the tests then call the two forms of Evaluate themselves: one with an iterator and message
 * arguments, the other with a story and its variables. In both phases a value that can't be
 * renewed keeps what it last held. Failed conversions are also counted in the fixture's log.
 */
#include "framework/script/ScriptableDataFile.h"
#include "story/engine/StoryInstance.h"
#include "story/engine/StoryValue.h"
#include "tests/story/engine/StoryFixture.h"

#include <limits>

namespace Nimbus::StorySystem {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// The parameters of "p(...)" in a script.
class Parameters {
public:
    // The list is wrapped in a call because the parser reads whole statements. A list that doesn't
    // parse throws, so that no test goes on to index an empty file.
    explicit Parameters(std::string_view list) {
        if (!m_file.LoadFromString("p(" + std::string(list) + ");", "values.dsl")) {
            throw std::logic_error("The test's parameters do not parse");
        }
    }

    // The reference points into m_file, so it is good only while this object lives. The index
    // isn't checked here.
    const ISyntaxComponent& operator[](int index) const {
        return *m_file.ScriptableDatas().front()->First().Call()->GetParam(index);
    }

private:
    ScriptableDataFile m_file;
};

template <class T>
std::string Cast(const Value& value) {
    const std::optional<T> converted = StoryValueHelper::CastTo<T>(value);
    if (!converted) {
        return "error";
    }
    // A vector and a list have to be wrapped before Describe can take them; the other targets turn
    // into a Value by themselves.
    if constexpr (std::is_same_v<T, Vector3>) {
        return Describe(Value::From(*converted));
    } else if constexpr (std::is_same_v<T, ValueList>) {
        return Describe(StoryValueHelper::MakeList(*converted));
    } else {
        return Describe(*converted);
    }
}

class Values : public StoryTest {};

TEST_F(Values, ConversionsFollowTheKindTable) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const Value vector = Value::From(Vector3(1, 2, 3));
    struct Case {
        // Cast returns a temporary, so its text is owned here, while the expected texts are
        // literals and a view is enough.
        std::string converted;
        std::string_view expected;
    };
    // Integers are rounded before the range check, with halves going to the even neighbour:
    // -2147483648.6 becomes -2147483649 and fails, while 2.5 gives 2 and 3.5 gives 4. A float
    // target rejects 1e300 and infinity but takes the largest float itself. An empty value becomes
    // an empty text or an empty list, but never a number or a bool.
    const Case cases[] = {
        {Cast<std::int32_t>(2.5f), "int 2"},
        {Cast<std::int32_t>(3.5f), "int 4"},
        {Cast<std::int32_t>(-2.5), "int -2"},
        {Cast<std::int32_t>(2.51f), "int 3"},
        {Cast<std::int32_t>("12"), "int 12"},
        {Cast<std::int32_t>(" -7 "), "int -7"},
        {Cast<std::int32_t>(true), "int 1"},
        {Cast<std::int32_t>(std::uint32_t{2147483647}), "int 2147483647"},
        {Cast<std::int32_t>(std::uint32_t{2147483648}), "error"},
        {Cast<std::int32_t>(std::int64_t{-2147483649}), "error"},
        {Cast<std::int32_t>(2147483648.0f), "error"},
        {Cast<std::int32_t>(2147483647.0), "int 2147483647"},
        {Cast<std::int32_t>(-2147483648.0), "int -2147483648"},
        {Cast<std::int32_t>(-2147483648.6), "error"},
        {Cast<std::int32_t>(nan), "error"},
        {Cast<std::int32_t>(infinity), "error"},
        {Cast<std::int32_t>("1.5"), "error"},
        {Cast<std::int32_t>(Value()), "error"},
        {Cast<std::int32_t>(vector), "error"},
        {Cast<std::uint32_t>(-1), "error"},
        {Cast<std::uint32_t>(4294967295.0), "uint 4294967295"},
        {Cast<std::uint32_t>("16"), "uint 16"},
        {Cast<float>(3), "float 3"},
        {Cast<float>(std::uint32_t{16}), "float 16"},
        {Cast<float>("2.5"), "float 2.5"},
        {Cast<float>("1,5"), "error"},
        {Cast<float>(1e300), "error"},
        {Cast<float>(double{std::numeric_limits<float>::max()}), "float 3.402823E+38"},
        {Cast<float>(-infinity), "error"},
        {Cast<float>(false), "float 0"},
        {Cast<float>(Value()), "error"},
        {Cast<bool>(0), "bool False"},
        {Cast<bool>(0.25f), "bool True"},
        {Cast<bool>(" TRUE "), "bool True"},
        {Cast<bool>("False"), "bool False"},
        {Cast<bool>("yes"), "error"},
        {Cast<bool>(nan), "error"},
        {Cast<bool>(Value()), "error"},
        {Cast<std::string>(true), "text True"},
        {Cast<std::string>(1.5f), "text 1.5"},
        {Cast<std::string>(0.1f), "text 0.1"},
        {Cast<std::string>(0.00001f), "text 1E-05"},
        {Cast<std::string>(12345678.0f), "text 1.234568E+07"},
        {Cast<std::string>(-3), "text -3"},
        {Cast<std::string>(Value()), "text "},
        {Cast<std::string>(nan), "error"},
        {Cast<std::string>(vector), "error"},
        {Cast<ValueList>("ab"), "list [text a, text b]"},
        {Cast<ValueList>(Value()), "list []"},
        {Cast<ValueList>(StoryValueHelper::MakeList({1, "x"})), "list [int 1, text x]"},
        {Cast<ValueList>(5), "error"},
        {Cast<Vector3>(vector), "vector3 (1, 2, 3)"},
        {Cast<Vector3>(Value::From(Vector2(1, 2))), "error"},
        {Cast<Vector3>("1 2 3"), "error"},
        {Cast<Value>(nan), "float NaN"},
    };
    int errors = 0;
    for (const Case& test : cases) {
        EXPECT_EQ(test.converted, test.expected);
        errors += test.expected == "error" ? 1 : 0;
    }
    // The casts all ran while the table was built, so the log holds their errors together: one for
    // each failed conversion and none for the others.
    EXPECT_THAT(Errors(), SizeIs(errors));
}

// Quotes keep "$1" and "@x" as plain texts, but "time" is still taken as the function, which has
// no value before it is evaluated. The hexadecimal literals are the only unsigned ones.
TEST_F(Values, LiteralsLoadAsTheirKinds) {
    const Parameters params(R"(0x10, 1.5, -3, 7, true, "$1", "@x", "time", "", "a b", 0xFFFFFFFF)");
    const std::string_view expected[] = {"uint 16", "float 1.5", "int -3", "int 7",    "text true",      "text $1",
                                         "text @x", "none",      "text ",  "text a b", "uint 4294967295"};
    for (int i = 0; i < std::ssize(expected); ++i) {
        StoryValue<> value;
        value.InitFromDsl(params[i]);
        EXPECT_EQ(Describe(value.Value()), expected[i]) << i;
        EXPECT_EQ(value.HaveValue(), expected[i] != "none") << i;
    }
    // The untyped value above holds the text "true"; a typed one converts it while loading.
    StoryValue<bool> typed;
    typed.InitFromDsl(params[4]);
    EXPECT_TRUE(typed.HaveValue());
    EXPECT_TRUE(typed.Value());
}

// With 7 as the iterator and 2.5 and "12" as arguments, $0 + 1 is calculated as 3.5 and only then
// rounded to 4; rounding $0 first would give 3. $3 has no argument, and @x can't be filled in this
// phase, so both stay without a value.
TEST_F(Values, TheArgumentPhaseTakesArgumentsTheIteratorAndProxies) {
    const Parameters params("$0, $1, $3, $$, $0 + 1, @x");
    const ValueList arguments = {2.5f, "12"};
    StoryValue<std::int32_t> values[6];
    for (int i = 0; i < 6; ++i) {
        values[i].InitFromDsl(params[i]);
        values[i].Evaluate(Value(7), arguments);
    }
    EXPECT_EQ(values[0].Value(), 2);
    EXPECT_EQ(values[1].Value(), 12);
    EXPECT_FALSE(values[2].HaveValue());
    EXPECT_EQ(values[3].Value(), 7);
    EXPECT_EQ(values[4].Value(), 4);
    EXPECT_FALSE(values[5].HaveValue());

    // A missing argument or a failed conversion leaves the value as it was.
    values[0].Evaluate(Value(), ValueList{});
    values[1].Evaluate(Value(), ValueList{2.5f, "x"});
    EXPECT_EQ(values[0].Value(), 2);
    EXPECT_EQ(values[1].Value(), 12);
    // The error comes from "x", which is no integer. The empty argument list in the call before it
    // logs nothing.
    EXPECT_THAT(Errors(), SizeIs(1));
}

TEST_F(Values, TheVariablePhaseTakesVariablesAndKeepsTheLastWhenTheyGo) {
    const Parameters params("@x, @@g, @x * 2, $0");
    StoryInstance story;
    VariableMap globals;
    StoryValue<> values[4];
    for (int i = 0; i < 4; ++i) {
        values[i].InitFromDsl(params[i]);
    }
    const auto evaluateAll = [&] {
        for (StoryValue<>& value : values) {
            value.Evaluate(story);
        }
    };
    // The story has neither a local @x nor any global variables yet, and evaluating against it has
    // to be harmless.
    evaluateAll();
    EXPECT_FALSE(values[0].HaveValue());
    EXPECT_FALSE(values[1].HaveValue());
    EXPECT_FALSE(values[2].HaveValue());

    story.LocalVariables()["@x"] = 3;
    globals["@@g"] = "g";
    evaluateAll();
    // The variable exists by now, but the story hasn't been given the map that holds it.
    EXPECT_FALSE(values[1].HaveValue());
    story.SetGlobalVariables(&globals);
    evaluateAll();
    EXPECT_EQ(Describe(values[0].Value()), "int 3");
    EXPECT_EQ(Describe(values[1].Value()), "text g");
    EXPECT_EQ(Describe(values[2].Value()), "int 6");
    // The variable phase has no arguments, so $0 stays empty through all rounds.
    EXPECT_FALSE(values[3].HaveValue());

    // The variables go, but the values and the product 3 * 2 stay as last calculated.
    story.LocalVariables().clear();
    globals.clear();
    evaluateAll();
    EXPECT_EQ(Describe(values[0].Value()), "int 3");
    EXPECT_EQ(Describe(values[1].Value()), "text g");
    EXPECT_EQ(Describe(values[2].Value()), "int 6");
}

TEST_F(Values, AClonedProxyIsAnExpressionOfItsOwn) {
    const Parameters params("@x + 1, 5 * 2");
    StoryValue<> original;
    original.InitFromDsl(params[0]);
    StoryValue<> constant;
    constant.InitFromDsl(params[1]);
    const StoryValue<> constantCopy = constant;
    // The copy is made before either expression was evaluated, so any value that it shows later is
    // its own.
    StoryValue<> copy = original;

    StoryInstance story;
    story.LocalVariables()["@x"] = 1;
    copy.Evaluate(story);
    EXPECT_EQ(Describe(copy.Value()), "int 2");
    EXPECT_FALSE(original.HaveValue());
    story.LocalVariables()["@x"] = 10;
    original.Evaluate(story);
    // With @x at 10 only the original is evaluated again. If the two shared the parsed expression
    // or its result, the copy would not keep its 2.
    EXPECT_EQ(Describe(original.Value()), "int 11");
    EXPECT_EQ(Describe(copy.Value()), "int 2");
    // Neither constant is ever passed to Evaluate: 5 * 2 is calculated on loading, and the copy
    // takes the result along.
    EXPECT_EQ(Describe(constantCopy.Value()), "int 10");
    EXPECT_THAT(Errors(), IsEmpty());
}

} // namespace
} // namespace Nimbus::StorySystem
