#include "base/Format.h"
#include "story/engine/commands/CompositeCommands.h"
#include "tests/story/engine/StoryFixture.h"

namespace Nimbus::StorySystem {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

class Commands : public StoryTest {
protected:
    /// Runs the commands as the start handler of a story with those locals, for one tick.
    void RunOnce(std::string_view locals, std::string_view commands) {
        Start(Format(R"(story(1) {{ local {{ {0} }}; onmessage("start") {{ {1} }}; }};)", locals, commands));
        Tick();
    }
};

TEST_F(Commands, AWaitEndsAtTheFirstExecutionAfterItsTimeIsExceeded) {
    struct Case {
        int time;
        int executions;
    };
    // The sums before each execution are 0, 33, 66, 99, 132.
    for (const Case test : {Case{100, 5}, Case{99, 5}, Case{98, 4}, Case{0, 2}, Case{-1, 1}}) {
        Start(Format(R"(story(1) {{ onmessage("go") {{ wait({0}); log("after"); }}; }};)", test.time));
        Tick();
        m_story->SendMessage("go", {});
        int executions = 0;
        while (Logged().empty() && executions < 10) {
            Tick();
            ++executions;
        }
        EXPECT_EQ(executions, test.executions) << test.time;
    }
}

TEST_F(Commands, ALoopRunsBackToBackUnlessItsBodyWaits) {
    Start(R"(story(1) {
        local { @n(0); };
        onmessage("start") { loop(3) { log("i {0}", $$); }; while (@n < 2) { log("w {0}", $$); inc(@n); }; log("end"); };
        onmessage("slow") { loop(2) { log("s {0}", $$); wait(0); }; log("slow end"); };
    };)");
    Tick();
    EXPECT_THAT(Logged(), ElementsAre("i 0", "i 1", "i 2", "w 0", "w 1", "end"));
    m_story->SendMessage("slow", {});
    // Each wait(0) waits one tick of 33 ms, and the next iteration starts in the tick where it ends.
    EXPECT_THAT(LogsOfTicks(4),
                ElementsAre(ElementsAre("s 0"), ElementsAre("s 1"), ElementsAre("slow end"), IsEmpty()));
}

TEST_F(Commands, AForeachVisitsItsValuesInOrderOnEveryRun) {
    Start(R"(story(1) {
        local { @x(7.5); };
        onmessage("go") { foreach(3, "b", @x, $0) { log("v {0}", $$); }; };
    };)");
    Tick();
    m_story->SendMessage("go", {"a0"});
    m_story->SendMessage("go", {"a1"});
    EXPECT_THAT(LogsOfTicks(2),
                ElementsAre(ElementsAre("v 3", "v b", "v 7.5", "v a0"), ElementsAre("v 3", "v b", "v 7.5", "v a1")));
}

TEST_F(Commands, ALoopListTakesTheListAsItIsAtEachRun) {
    Start(R"(story(1) {
        local { @list(list(1, 2)); };
        onmessage("go") { looplist(@list) { log("e {0}", $$); wait(0); }; log("done"); };
        onmessage("text") { looplist("a汉😀") { log("c {0}", $$); }; };
    };)");
    Tick();
    m_story->SendMessage("go", {});
    EXPECT_THAT(LogsOfTicks(4), ElementsAre(ElementsAre("e 1"), ElementsAre("e 2"), ElementsAre("done"), IsEmpty()));
    m_story->LocalVariables()["@list"] = StoryValueHelper::MakeList({5});
    m_story->SendMessage("go", {});
    Ticks(5);
    EXPECT_THAT(Logged(), ElementsAre("e 5", "done"));
    m_story->SendMessage("text", {});
    Tick();
    EXPECT_THAT(Logged(), ElementsAre("c a", "c 汉", "c 😀"));
}

TEST_F(Commands, AnIfCostsATickOnEntryAndOneOnExit) {
    struct Case {
        std::string_view statement;
        std::vector<Lines> logs;
    };
    const Case cases[] = {
        {R"(if (1) { log("then"); })", {{"before"}, {"then"}, {"after"}}},
        {R"(if (0) { log("then"); })", {{"before"}, {"after"}, {}}},
        {R"(if (2 > 3) { log("then"); } else { log("else"); })", {{"before"}, {"else"}, {"after"}}},
        {R"(if ($5) { log("then"); } else { log("else"); })", {{"before"}, {"else"}, {"after"}}},
        {R"(if (1) { if (1) { log("inner"); }; })", {{"before"}, {}, {"inner"}, {}, {"after"}}},
        // Written without a condition, it reads 0.
        {R"(if { log("then"); } else { log("else"); })", {{"before"}, {"else"}, {"after"}}},
    };
    for (const Case& test : cases) {
        Start(Format(R"(story(1) {{ onmessage("start") {{ log("before"); {0}; log("after"); }}; }};)", test.statement));
        EXPECT_EQ(LogsOfTicks(static_cast<int>(test.logs.size())), test.logs) << test.statement;
    }
}

TEST_F(Commands, AnIfBranchSeesTheArgumentsAndIsForgottenWhenTheStoryIsReset) {
    Start(R"(story(1) {
        onmessage("go") {
            if ($0) { log("then {0} {1}", $1, $$); wait(1000); log("late then"); }
            else { log("else {0}", $1); wait(1000); log("late else"); };
        };
    };)");
    Tick();
    // A branch cut short by a reset must not resume under the other branch, which runs to its end.
    struct Run {
        int condition;
        const char* text;
        int ticks;
    };
    for (const Run run : {Run{1, "x", 3}, Run{0, "y", 40}, Run{0, "w", 3}, Run{1, "z", 40}}) {
        m_story->Reset();
        m_story->SendMessage("go", {run.condition, run.text});
        Ticks(run.ticks);
    }
    EXPECT_THAT(Logged(), ElementsAre("then x 2", "else y", "late else", "else w", "then z 2", "late then"));
}

TEST_F(Commands, ALoopBodySeesTheMessageArguments) {
    Start(R"(story(1) {
        local { @n(0); };
        onmessage("go") {
            loop(1) { log("loop {0}", $0); };
            while (@n < 1) { inc(@n); log("while {0}", $0); };
            foreach(1) { log("foreach {0}", $0); };
            looplist(list(1)) { log("looplist {0}", $0); };
        };
    };)");
    Tick();
    m_story->SendMessage("go", {"a"});
    Tick();
    EXPECT_THAT(Logged(), ElementsAre("loop a", "while a", "foreach a", "looplist a"));
}

TEST_F(Commands, IncAndDecStepIntegersAsIntegersAndAnythingElseAsFloats) {
    struct Case {
        std::string_view local;
        std::string_view command;
        std::string_view result;
        bool error;
    };
    const Case cases[] = {
        {"@v(1)", "inc(@v, 2.5)", "int 3", false},
        {"@v(1)", "inc(@v, 3.5)", "int 5", false},
        {"@v(1)", "dec(@v)", "int 0", false},
        {"@v(10)", "dec(@v, $4)", "int 9", false},
        {"@v(2147483647)", "inc(@v)", "int -2147483648", false},
        {"@v(-2147483647)", "dec(@v, 3)", "int 2147483646", false},
        {"@v(0x10)", "inc(@v)", "float 17", false},
        {"@v(\"2.5\")", "inc(@v, 1)", "float 3.5", false},
        {"@v(1.5)", "dec(@v, 0.25)", "float 1.25", false},
        {"@v(1)", "inc(@v, \"x\")", "int 1", true},
        {"@v(1)", "inc(@v, 3000000000.0)", "int 1", true},
        {"@v(300000000000000000000000000000000000000.0)", "inc(@v, @v)", "float 3E+38", true},
        {"@v(\"abc\")", "inc(@v)", "text abc", true},
        {"@v(list(1))", "dec(@v)", "list [int 1]", true},
        {"@w(1)", "inc(@v)", "missing", false},
    };
    for (const Case& test : cases) {
        RunOnce(test.local, Format("{0}; log(\"next\");", test.command));
        EXPECT_EQ(Local("@v"), test.result) << test.local << " " << test.command;
        EXPECT_THAT(Logged(), ElementsAre("next")) << test.local << " " << test.command;
        EXPECT_EQ(!Errors().empty(), test.error) << test.local << " " << test.command;
    }
    // Client code may store an integer that 32 bits cannot hold; stepping it is a conversion error.
    m_globals = {{"@@big", std::int64_t{3000000000}}};
    RunOnce("", "inc(@@big, 7);");
    EXPECT_EQ(Global("@@big"), "int 3000000000");
    EXPECT_THAT(Errors(), testing::SizeIs(1));
}

TEST_F(Commands, VariablesAreWrittenWhereTheirSigilsSay) {
    m_globals["@@g"] = 4;
    RunOnce("@a(1);", R"(
        @b = @a + 1; assign(@@c, "c"); plain = 5; inc(@@g); dec(@@missing);
        propset("@x", 5); propset("name", 6); propset(format("@{0}", "a"), 7); propset("@@h", 8); propset("copy", @b);
        @z = $3; assign(@y); propset("unset", @nope); propset(@nope, 1); log("next");)");
    EXPECT_THAT(Logged(), ElementsAre("next"));
    EXPECT_EQ(Local("@a"), "int 7");
    EXPECT_EQ(Local("@b"), "int 2");
    EXPECT_EQ(Local("@x"), "missing");
    EXPECT_EQ(Local("@z"), "missing");
    EXPECT_EQ(Local("@y"), "missing");
    EXPECT_EQ(Local("plain"), "missing");
    EXPECT_EQ(Global("@@c"), "text c");
    EXPECT_EQ(Global("@@g"), "int 5");
    EXPECT_EQ(Global("@@missing"), "missing");
    EXPECT_EQ(Global("name"), "int 6");
    EXPECT_EQ(Global("@@h"), "int 8");
    EXPECT_EQ(Global("copy"), "int 2");
    EXPECT_EQ(Global("plain"), "missing");
    EXPECT_EQ(Global("unset"), "missing");
}

TEST_F(Commands, APropSetNameMayComeFromTheArguments) {
    Start(R"(story(1) { onmessage("go") { propset($0, $1); }; };)");
    Tick();
    m_story->SendMessage("go", {"dynamic", 5});
    Tick();
    EXPECT_EQ(Global("dynamic"), "int 5");
}

TEST_F(Commands, WithoutAGlobalMapGlobalsAreNeitherReadNorWritten) {
    m_globals["@@g"] = 4;
    Start(R"(story(1) { onmessage("start") { @@g = 9; propset("name", 1); @a = @@g; inc(@@g); }; };)");
    m_story->SetGlobalVariables(nullptr);
    Tick();
    EXPECT_EQ(Global("@@g"), "int 4");
    EXPECT_EQ(Global("name"), "missing");
    EXPECT_EQ(Local("@a"), "missing");
}

TEST_F(Commands, TerminateLetsTheRestOfTheTickRun) {
    Start(R"(story(1) { onmessage("start") { terminate(); log("still"); wait(10); log("next tick"); }; };)");
    Tick();
    EXPECT_TRUE(m_story->IsTerminated());
    EXPECT_THAT(Logged(), ElementsAre("still"));
}

TEST_F(Commands, ALocalMessageIsSeenOnTheNextTick) {
    Start(R"(story(1) {
        local { @v(2); };
        onmessage("start") { localmessage("ping", 4, @v, $7); log("sent"); };
        onmessage("ping") { log("ping {0} {1} [{2}] {3}", $0, $1, $2, $$); };
    };)");
    EXPECT_THAT(LogsOfTicks(2), ElementsAre(ElementsAre("sent"), ElementsAre("ping 4 2 [] 3")));
}

TEST_F(Commands, AVariableAddedRemovedOrReplacedBetweenTicksIsFoundAfresh) {
    // After the first, whose wait spans the tick of the start as well, an iteration a tick.
    RunOnce("@x(7);", R"(while (1) { @@seen = @x; inc(@x); @y = @x; wait(0); };)");
    Tick();
    EXPECT_EQ(Global("@@seen"), "int 7");
    EXPECT_EQ(Local("@y"), "int 8");

    m_story->LocalVariables().clear();
    m_story->LocalVariables()["@x"] = 40;
    Tick();
    EXPECT_EQ(Global("@@seen"), "int 40");
    EXPECT_EQ(Local("@x"), "int 41");
    EXPECT_EQ(Local("@y"), "int 41");

    // With it gone, the readers keep what they read last and the step does nothing.
    m_story->LocalVariables().erase("@x");
    Tick();
    EXPECT_EQ(Global("@@seen"), "int 40");
    EXPECT_EQ(Local("@x"), "missing");
    EXPECT_EQ(Local("@y"), "int 41");

    m_story->LocalVariables()["@x"] = 3;
    VariableMap others;
    m_story->SetGlobalVariables(&others);
    Tick();
    EXPECT_EQ(Describe(others.at("@@seen")), "int 3");
    EXPECT_EQ(Global("@@seen"), "int 40");
    EXPECT_EQ(Local("@y"), "int 4");
}

TEST_F(Commands, AWhileThatNeverWaitsRereadsItsConditionAndGivesUpTheTick) {
    RunOnce("@n(0); @m(0);", R"(while (@n < 5) { inc(@n); }; log("out {0}", @n); while (1) { inc(@m); };)");
    EXPECT_THAT(Logged(), ElementsAre("out 5"));
    // The five iterations of the first while count against the same budget of the tick.
    EXPECT_EQ(Local("@m"), "int 995");
    Tick();
    EXPECT_EQ(Local("@m"), "int 1995");
}

TEST_F(Commands, LoopsStartAtMostAThousandIterationsATickNestedOnesIncluded) {
    struct Case {
        std::string_view body;
        std::vector<std::string> counts;
        bool ends;
    };
    // 2345 iterations take three ticks; an outer iteration counts as one. Forty outer iterations of thirty inner
    // ones start 31 each: after 32 of them the 33rd starts the 993rd, its inner loop stops at the 1000th with
    // 32 * 30 + 7 counted, and the other 240 follow in the second tick.
    const Case cases[] = {
        {"loop(2345) { inc(@n); };", {"int 1000", "int 2000", "int 2345"}, true},
        {"foreach(7) { loop(2345) { inc(@n); }; };", {"int 999", "int 1999", "int 2345"}, true},
        {"loop(40) { loop(30) { inc(@n); }; };", {"int 967", "int 1200", "int 1200"}, true},
        {"looplist(intlist(@ids)) { while (1) { inc(@n); }; };", {"int 999", "int 1999", "int 2999"}, false},
    };
    for (const Case& test : cases) {
        RunOnce(R"(@n(0); @ids("4,5");)", Format(R"({0} log("done");)", test.body));
        std::vector<std::string> counts{Local("@n")};
        for (int tick = 1; tick < 3; ++tick) {
            Tick();
            counts.push_back(Local("@n"));
        }
        EXPECT_EQ(counts, test.counts) << test.body;
        EXPECT_EQ(Logged().size(), test.ends ? 1u : 0u) << test.body;
    }
}

TEST_F(Commands, ALogFormatIsStoryTextThatCannotFail) {
    RunOnce(R"(@s("{oops}");)",
            R"(log("{0}-{1}", 3, "x"); log("hp {0"); log("{2}", 1); log(@s); log("{0:0.0}", 2.25);)");
    EXPECT_THAT(Logged(), ElementsAre("3-x", "hp {0 []", "{2} [1]", "{oops} []", "2.3"));
    EXPECT_THAT(Errors(), IsEmpty());
}

} // namespace
} // namespace Nimbus::StorySystem
