#include "base/Format.h"
#include "framework/script/ScriptableDataFile.h"
#include "story/engine/StoryMessageHandler.h"
#include "tests/story/engine/StoryFixture.h"

namespace Nimbus::StorySystem {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Instance = StoryTest;

TEST_F(Instance, PreparingAHandlerResetsItAndQueuesItsCommandsFromTheFirst) {
    Start(R"(story(1) { };)");
    ScriptableDataFile parsed;
    ASSERT_TRUE(parsed.LoadFromString(R"(onmessage("a") { log("one"); wait(100); log("two"); };)", "handler.dsl"));
    StoryMessageHandler handler;
    handler.Load(parsed.ScriptableDatas().front()->First());
    handler.Trigger(*m_story, {});
    handler.Tick(*m_story, Step);
    ASSERT_TRUE(handler.IsTriggered());
    EXPECT_THAT(Logged(), ElementsAre("one"));
    handler.Prepare();
    EXPECT_FALSE(handler.IsTriggered());
    handler.Tick(*m_story, Step);
    EXPECT_THAT(Logged(), ElementsAre("one"));
}

TEST_F(Instance, AStoryWrittenWithoutANumberIsStory0) {
    ScriptableDataFile parsed;
    ASSERT_TRUE(parsed.LoadFromString(R"(script { onmessage("a") { log("a"); }; };)", "bare.dsl"));
    StoryInstance story;
    ASSERT_TRUE(story.Init(*parsed.ScriptableDatas().front()));
    EXPECT_EQ(story.StoryId(), 0);
    story.SendMessage("a", {});
    story.Tick(1000);
    EXPECT_THAT(Logged(), ElementsAre("a"));
}

TEST_F(Instance, AMessageWithoutHandlerIsDroppedButTakesItsTick) {
    Start(R"(story(1) { onmessage("a") { log("a"); }; };)");
    m_story->SendMessage("x", {});
    m_story->SendMessage("a", {});
    EXPECT_THAT(LogsOfTicks(3), ElementsAre(IsEmpty(), IsEmpty(), ElementsAre("a")));
}

TEST_F(Instance, AMessageForABusyHandlerBlocksTheQueueUntilItIsIdle) {
    Start(R"(story(1) {
        onmessage("a") { log("a {0}", $0); wait(50); };
        onmessage("b") { log("b"); };
    };)");
    Tick();
    m_story->SendMessage("a", {1});
    m_story->SendMessage("a", {2});
    m_story->SendMessage("b", {});
    // A wait of 50 runs three ticks of 33 ms, and the second "a" is seen on the tick after it ends. It holds "b"
    // back only while it is itself at the head.
    EXPECT_THAT(LogsOfTicks(7), ElementsAre(ElementsAre("a 1"), IsEmpty(), IsEmpty(), ElementsAre("a 2"),
                                            ElementsAre("b"), IsEmpty(), IsEmpty()));
}

TEST_F(Instance, AnIdleHandlerTakesTheMessageThatABusyOneOfTheSameIdCannot) {
    Start(R"(story(1) {
        onmessage("a") { log("first"); wait(100); };
        onmessage("a") { log("second"); wait(0); };
    };)");
    Tick();
    m_story->SendMessage("a", {});
    Tick();
    // The later handler runs first.
    EXPECT_THAT(Logged(), ElementsAre("second", "first"));
    m_story->SendMessage("a", {});
    EXPECT_THAT(LogsOfTicks(6),
                ElementsAre(IsEmpty(), ElementsAre("second"), IsEmpty(), IsEmpty(), IsEmpty(), IsEmpty()));
}

TEST_F(Instance, AHandlerReadsTheArgumentCountAndTheArguments) {
    Start(R"(story(1) {
        onmessage("start") { log("start {0}", $$); };
        onmessage("pair") { log("{0}|{1}|{2}|{3}", $$, $0, $1, $2); };
        onmessage(pair, 1) { log("colon {0}", $$); };
    };)");
    Tick();
    EXPECT_THAT(Logged(), ElementsAre("start 0"));
    m_story->SendMessage("pair", {"x", 7});
    m_story->SendMessage("pair:1", {});
    EXPECT_THAT(LogsOfTicks(2), ElementsAre(ElementsAre("2|x|7|"), ElementsAre("colon 0")));
}

TEST_F(Instance, TheStartHandlerRunsOnTheFirstTickWithNoElapsedTime) {
    Start(R"(story(1) { onmessage("start") { wait(0); log("waited"); }; };)");
    Tick(500);
    Tick(0);
    EXPECT_THAT(Logged(), IsEmpty());
    // Only a positive delta counts, and it is seen at the execution after it.
    Tick(40);
    EXPECT_THAT(Logged(), IsEmpty());
    Tick(40);
    EXPECT_THAT(Logged(), ElementsAre("waited"));
}

TEST_F(Instance, AHandlerWithoutCommandsIsIdleAgainInTheTickItIsTriggered) {
    Start(R"(story(1) { onmessage("e") {}; onmessage("z") { log("z"); }; };)");
    Tick();
    m_story->SendMessage("e", {});
    m_story->SendMessage("e", {});
    m_story->SendMessage("z", {});
    EXPECT_THAT(LogsOfTicks(3), ElementsAre(IsEmpty(), IsEmpty(), ElementsAre("z")));
}

TEST_F(Instance, AResetStopsTheRunAndKeepsTheLocals) {
    Start(R"(story(1) {
        local { @n(0); };
        onmessage("start") { inc(@n); log("run {0}", @n); wait(100); log("late"); };
    };)");
    Ticks(2);
    EXPECT_THAT(Logged(), ElementsAre("run 1"));
    m_story->SetIsTerminated(true);
    m_story->Reset();
    EXPECT_FALSE(m_story->IsTerminated());
    // The handler is idle at once, so the new "start" runs on the first tick.
    m_story->Start();
    Tick();
    EXPECT_THAT(Logged(), ElementsAre("run 2"));
    // The new wait began with no elapsed time: 0, 33, 66, 99 and 132 ms have passed before its executions.
    Ticks(4);
    EXPECT_THAT(Logged(), IsEmpty());
    Tick();
    EXPECT_THAT(Logged(), ElementsAre("late"));
}

TEST_F(Instance, ARunningCommandKeepsTheVariablesItReadFirstAndALoopRereadsThem) {
    Start(R"(story(1) {
        local { @t(100); @go(1); };
        onmessage("start") { wait(@t); log("waited"); };
        onmessage("start") { while (@go) { log("lap {0}", $$); wait(0); }; log("out"); };
    };)");
    Tick();
    EXPECT_THAT(Logged(), ElementsAre("lap 0"));
    m_story->LocalVariables()["@t"] = 0;
    m_story->LocalVariables()["@go"] = 0;
    EXPECT_THAT(LogsOfTicks(5),
                ElementsAre(IsEmpty(), ElementsAre("out"), IsEmpty(), IsEmpty(), ElementsAre("waited")));
}

TEST_F(Instance, AHandlerThatSendsItselfItsMessageFromAWaitingBranchRunsAgainOnceIdle) {
    Start(R"(story(1) {
        local { @n(0); };
        onmessage("start") { localmessage("again", 1); };
        onmessage("again") {
            inc(@n);
            log("again {0} {1}", $0, @n);
            if (@n < 3) { localmessage("again", @n + 1); wait(0); log("waited {0}", @n); };
            log("end {0}", @n);
        };
    };)");
    // Each pass: the if chooses on its first tick, sends and waits on the next, ends its wait on the third and
    // finishes on the fourth; the message it sent waits at the head meanwhile and triggers the fifth.
    EXPECT_THAT(LogsOfTicks(12),
                ElementsAre(IsEmpty(), ElementsAre("again 1 1"), IsEmpty(), ElementsAre("waited 1"),
                            ElementsAre("end 1"), ElementsAre("again 2 2"), IsEmpty(), ElementsAre("waited 2"),
                            ElementsAre("end 2"), ElementsAre("again 3 3"), ElementsAre("end 3"), IsEmpty()));
}

TEST_F(Instance, ManyHandlersOfOneMessageRunLastDeclaredFirstAndEachResumesItsOwnWait) {
    // Nine handlers, past several growths of the list that keeps them; the i-th waits 33 * i ms.
    std::string handlers;
    for (int i = 0; i < 9; ++i) {
        handlers += Format(R"(onmessage("go") {{ log("{0} a"); wait({1}); log("{0} b"); }};)", i, 33 * i);
    }
    Start(Format("story(1) {{ {0} }};", handlers));
    Tick();
    m_story->SendMessage("go", {});
    // A wait of 33 * i ms ends at its execution i + 2, whose earlier deltas add up to 33 * (i + 1).
    EXPECT_THAT(LogsOfTicks(11), ElementsAre(ElementsAre("8 a", "7 a", "6 a", "5 a", "4 a", "3 a", "2 a", "1 a", "0 a"),
                                             ElementsAre("0 b"), ElementsAre("1 b"), ElementsAre("2 b"),
                                             ElementsAre("3 b"), ElementsAre("4 b"), ElementsAre("5 b"),
                                             ElementsAre("6 b"), ElementsAre("7 b"), ElementsAre("8 b"), IsEmpty()));
}

} // namespace
} // namespace Nimbus::StorySystem
