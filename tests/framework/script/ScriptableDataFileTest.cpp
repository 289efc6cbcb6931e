#include "framework/script/ScriptableDataFile.h"

#include "base/Files.h"
#include "base/Text.h"
#include "framework/script/DslParser.h"
#include "tests/support/Paths.h"
#include "tests/support/log/LogCapture.h"

#include <gtest/gtest.h>

#include <thread>

namespace Nimbus {
namespace {

using namespace std::string_literals;
using Cases = std::initializer_list<std::pair<std::string_view, std::string_view>>;

std::string Print(const ISyntaxComponent& node);

std::string PrintAll(const auto& nodes, std::string_view separator) {
    std::vector<std::string> parts;
    for (const auto& node : nodes) {
        parts.push_back(Print(*node));
    }
    return Join(parts, separator);
}

/// Operators print as calls; a number has "#" before it and a boolean "$".
std::string Print(const ISyntaxComponent& node) {
    if (const auto* statement = node.As<StatementData>()) {
        return PrintAll(statement->Functions(), " ");
    }
    if (const auto* function = node.As<FunctionData>()) {
        return Print(*function->Call()) +
               (function->HaveStatement() ? "{" + PrintAll(function->Statements(), ";") + "}" : "");
    }
    if (const auto* call = node.As<CallData>()) {
        constexpr std::string_view Lists[] = {"",       "({0})",    "[{0}]", ".{0}",  ".({0})",
                                              ".[{0}]", ".{{{0}}}", "<{0}>", "<?{0}>"};
        const std::string callee = call->IsHighOrder() ? Print(*call->Call()) : Print(*call->Name());
        return callee + Format(Lists[static_cast<int>(call->GetParamClass())], PrintAll(call->Params(), ","));
    }
    constexpr std::string_view Values[] = {"{0}", "#{0}", "'{0}'", "${0}"};
    return Format(Values[static_cast<int>(node.GetIdType())], node.GetId());
}

std::string Repeat(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

class ScriptFile : public testing::Test {
protected:
    bool Load(std::string_view script) {
        m_file = {};
        return m_file.LoadFromString(script, "test.dsl");
    }

    const ScriptableDataInfo& Item(int index) const { return *m_file.ScriptableDatas().at(index); }
    std::string Printed() const { return PrintAll(m_file.ScriptableDatas(), ";"); }

    void ExpectTrees(Cases cases) {
        for (const auto& [script, tree] : cases) {
            EXPECT_TRUE(Load(script)) << script;
            EXPECT_EQ(Printed(), tree) << script;
        }
        EXPECT_TRUE(m_log.Take().empty());
    }

    LogCapture m_log;
    ScriptableDataFile m_file;
};

TEST_F(ScriptFile, ReadsStatementsCallsAndMembers) {
    ExpectTrees({
        {" # nothing\n", ""},
        {";a; b,, c;", "a;b;c"},
        {"f(a,,1;'s',true,'') g() h{}", "f(a,#1,'s',$true,'') g() h{}"},
        {"f(a)(b)[c].d{e}", "f(a)(b)[c].'d'{e}"},
        {"o.(x).[y].{z;w}.true", "o.(x).[y].{z,w}.$true"},
        {"(a){b}; {c}; [d]; .e", "(a){b};{c};[d];.'e'"},
    });
}

TEST_F(ScriptFile, GroupsOperatorsToTheLeftByPrecedence) {
    ExpectTrees({
        {"a = b = c", "=<=<a,b>,c>"},
        {"a = b || c && d | e ^ f & g == h < i << j + k * l ! m",
         "=<a,||<b,&&<c,|<d,^<e,&<f,==<g,<<h,<<<i,+<j,*<k,!<l,m>>>>>>>>>>>>"},
        {"1 * 2 + 3", "+<*<#1,#2>,#3>"},
        {"a*-b", "*<a,-<b>>"},
        {"(a)-b*c", "*<-<(a),b>,c>"},
        {"!!a; b++", "!<!<>,a>;++<b>"},
        {"x = a ? b + 1 : c", "=<x,?<?a>{+<b,#1>} :<?>{c}>"},
        {"a : b ? c ? d : e", "?<?:<?a>{b} ?<?>{c}>{d} :<?>{e}"},
    });
}

TEST_F(ScriptFile, FoldsTheSignOfANumberBelowTheTopLevel) {
    ExpectTrees({
        {"f(-5, +5, -y, -'5', -(5), 1-5, -5*2)", "f(#-5,#5,-<y>,-<'5'>,-<(#5)>,-<#1,#5>,*<#-5,#2>)"},
        {"-5", "-<#5>"},
    });
}

TEST_F(ScriptFile, AStrayClosingBracketEndsTheScript) {
    ExpectTrees({{"f(a)) g", "f(a)"}, {"a;} ((", "a"}, {"a + ] b", "+<a>"}});
}

TEST_F(ScriptFile, NestedStatementsTakeTheirSmallestForm) {
    ASSERT_TRUE(Load("skill(1) { name; call(); block {}; if (a) {} else {} }"));
    EXPECT_TRUE(Item(0).IsLoaded());
    EXPECT_EQ(Item(0).ResourceName(), "test.dsl");
    const FunctionData& skill = Item(0).First();
    EXPECT_TRUE(skill.GetStatement(0).As<ValueData>());
    EXPECT_TRUE(skill.GetStatement(1).As<CallData>());
    EXPECT_TRUE(skill.GetStatement(2).As<FunctionData>());
    EXPECT_TRUE(skill.GetStatement(3).As<StatementData>());
}

TEST_F(ScriptFile, AStatementHasTheLineOfTheTokenBeforeIt) {
    ASSERT_TRUE(Load("a;\nb\n;c d;\nx\n+\ny"));
    const auto line = [](const FunctionData& function) { return function.Call()->Name()->GetLine(); };
    EXPECT_EQ(line(Item(0).First()), 1);
    EXPECT_EQ(line(Item(1).First()), 1);
    EXPECT_EQ(line(Item(2).First()), 3);
    EXPECT_EQ(line(Item(2).Second()), ValueData::NoLine);
    EXPECT_EQ(line(Item(3).First()), 5);
}

TEST_F(ScriptFile, RefusesBadSyntaxWithOneMessage) {
    for (const char* script : {"f(a", "f(a]", "f{", ") a", "a ? b", "a ? b = c : d", "(a) b", "f{}{}", "f{}(a)", "{}.a",
                               "a.;", "f((a) b)"}) {
        EXPECT_FALSE(Load(script)) << script;
        EXPECT_EQ(m_log.TakeErrors().size(), 1u) << script;
    }
}

TEST_F(ScriptFile, AnErrorNamesItsLineAndEmptiesEarlierLoadsToo) {
    ASSERT_TRUE(Load("a"));
    EXPECT_FALSE(m_file.LoadFromString("b;\nf(1,\n2};\ng(", "{bad}.dsl"));
    EXPECT_EQ(m_log.TakeErrors(),
              std::vector{
                  R"(Script {bad}.dsl, line 3: expected a separator or the end of the "(" of line 2 but found "}")"s});
    for (const int index : {0, 1}) {
        EXPECT_TRUE(Item(index).Functions().empty());
        EXPECT_FALSE(Item(index).IsLoaded());
        EXPECT_EQ(Item(index).ResourceName(), "");
    }
}

TEST_F(ScriptFile, LoadsUpToItsLimitsAndFailsBeyond) {
    constexpr int Nesting = DslParser::MaxNesting;
    constexpr int Links = DslParser::MaxTreeDepth - 1;
    constexpr int Huge = 200'000;
    for (const std::string& script : {Repeat("f(", Nesting) + Repeat(")", Nesting),
                                      Repeat("f{", Nesting) + Repeat("}", Nesting), "f" + Repeat("()", Links)}) {
        EXPECT_TRUE(Load(script));
        EXPECT_EQ(Printed(), script);
    }
    EXPECT_TRUE(Load("a" + Repeat("+a", Links)));
    EXPECT_TRUE(Load("f{" + Repeat("a+b;", 2 * Links) + "}"));

    for (const char* link : {"f(", "+a", "()", ".a", "?a:a", "=a||a&&a|a^a&a==a<a<<a+a*a!("}) {
        EXPECT_FALSE(Load("a" + Repeat(link, Huge))) << link;
    }
    // Chains that each keep the limit still add up when one holds the other.
    EXPECT_FALSE(Load("f(a" + Repeat("+a", Links / 2) + ")" + Repeat("()", Links)));
}

TEST_F(ScriptFile, KeepsEveryStatementOfAVeryLongBody) {
    constexpr int Statements = 12'345;
    ASSERT_TRUE(Load("f{" + Repeat("g(1);", Statements) + "} h"));
    EXPECT_EQ(Printed(), "f{" + Repeat("g(#1);", Statements - 1) + "g(#1)} h");
}

TEST_F(ScriptFile, ReadsFilesByTheirByteOrderMark) {
    const TempFolder folder;
    EXPECT_TRUE(m_file.Load(folder / "missing.dsl"));
    EXPECT_TRUE(m_file.ScriptableDatas().empty());
    for (const std::string& bytes : {"é;"s, "\xEF\xBB\xBFé;"s, "\xFF\xFE\xE9\0;\0"s, "\xFE\xFF\0\xE9\0;"s}) {
        WriteFile(folder / "a.dsl", bytes);
        EXPECT_TRUE(m_file.Load(folder / "a.dsl"));
    }
    EXPECT_EQ(Printed(), "é;é;é;é");
    EXPECT_EQ(Item(0).ResourceName(), folder / "a.dsl");
}

TEST_F(ScriptFile, ThreadsShareANodeThatOutlivesItsFile) {
    ASSERT_TRUE(Load("skill(1) { section(5) { damage(-1) } }"));
    const SyntaxNode section = Item(0).First().Statements().at(0);
    m_file = {};
    // Files of many nodes, which would take over the memory of the first had it gone with its file.
    const std::string large = Repeat("a(b, c) { d = e + 'f' };", 20'000);
    const auto work = [section, &large] {
        ScriptableDataFile own;
        EXPECT_TRUE(own.LoadFromString(large, "own.dsl"));
        EXPECT_EQ(Print(*section), "section(#5){damage(#-1)}");
        EXPECT_EQ(section->As<FunctionData>()->GetStatement(1).GetId(), "");
    };
    const std::jthread first(work);
    const std::jthread second(work);
}

TEST_F(ScriptFile, AListTakenByExchangeOutlivesItsFile) {
    ASSERT_TRUE(Load("a(1) b(2) c(3)"));
    StatementData::FunctionList taken;
    std::swap(taken, m_file.ScriptableDatas().at(0)->Functions());
    ScriptableDataFile other;
    ASSERT_TRUE(other.LoadFromString("d(4) e(5)", "other.dsl"));
    std::swap(taken.front(), other.ScriptableDatas().at(0)->Functions().back());
    EXPECT_EQ(PrintAll(other.ScriptableDatas().at(0)->Functions(), " "), "d(#4) a(#1)");
    m_file = {};
    other = {};
    // A file large enough to take over the memory of those that went.
    ScriptableDataFile large;
    ASSERT_TRUE(large.LoadFromString(Repeat("f(g, h) { i = j + 'k' };", 5'000), "large.dsl"));
    EXPECT_EQ(PrintAll(taken, " "), "e(#5) b(#2) c(#3)");
}

} // namespace
} // namespace Nimbus
