#include "tests/story/engine/StoryFixture.h"

#include <malloc.h>

namespace Nimbus::StorySystem {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Counts in a loop with a condition over a variable, branches, sends itself messages that carry a text, and adds
/// a local while it runs.
constexpr std::string_view Guard = R"(
story(1) {
    local { @n(0); @hp(7); @name("guard"); };
    onmessage("start") {
        while (@hp > 0) {
            inc(@n);
            if (@n > 2) { @n = 0; localmessage("turn", 1, @name); };
            wait(40);
        };
        log("down {0}", @last);
    };
    onmessage("turn") { @hp = @hp - $0; @last = format("{0} at {1}, a text too long to be kept in place", $1, @hp); };
};)";

std::size_t BytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

using Ownership = StoryTest;

TEST_F(Ownership, StoriesDroppedAfterARunAndARestartGiveBackAllTheyTook) {
    m_store.LoadStoryText(Guard, "guard.dsl", 0);
    const auto runAndDrop = [&] {
        std::vector<std::unique_ptr<StoryInstance>> stories;
        for (int i = 0; i < 40; ++i) {
            stories.push_back(m_store.NewStoryInstance(1, 0));
            stories.back()->SetGlobalVariables(&m_globals);
            stories.back()->Start();
        }
        for (int tick = 0; tick < 30; ++tick) {
            m_time += Step;
            for (const auto& story : stories) {
                story->Tick(m_time);
            }
            if (tick == 10) {
                stories.front()->Reset();
                stories.front()->Start();
            }
        }
    };
    // The first round makes what lasts as long as the program, and the allocator keeps a few freed blocks at hand.
    runAndDrop();
    const std::size_t before = BytesInUse();
    for (int round = 0; round < 10; ++round) {
        runAndDrop();
    }
    // A clone of about 4 KB that kept one block for each of its 400 runs would leave far more.
    EXPECT_LT(static_cast<std::ptrdiff_t>(BytesInUse()) - static_cast<std::ptrdiff_t>(before), 4096);
}

TEST_F(Ownership, ClonesOfTwoStoresThatShareVariableNamesKeepTheirOwnValues) {
    Start(Guard);
    StoryConfigManager otherStore;
    otherStore.LoadStoryText(R"(story(1) {
        local { @n(100); @hp(1); };
        onmessage("start") { inc(@n); @hp = @n; log("other {0} {1}", @n, @hp); };
    };)",
                             "other.dsl", 0);
    const auto other = otherStore.NewStoryInstance(1, 0);
    other->Start();
    other->Tick(m_time);
    // The guard's first iteration counts its own @n and keeps its own @hp.
    Tick();
    EXPECT_THAT(Logged(), ElementsAre("other 101 101"));
    EXPECT_EQ(Local("@n"), "int 1");
    EXPECT_EQ(Local("@hp"), "int 7");
}

TEST_F(Ownership, AStoppedAndRestartedStoryRunsItsHandlersFromTheFirstCommandAgain) {
    Start(Guard);
    // An iteration starts on the tick its wait finishes: the third "inc" comes on the 7th tick, its message is sent
    // on the 8th and handled on the 9th.
    Ticks(12);
    EXPECT_EQ(Local("@hp"), "int 6");
    m_story->Reset();
    m_story->Start();
    Ticks(12);
    // The loop starts from its top, counting on from the @n that the first run left: its third "inc" is now the
    // second of this run, on the 4th tick, and the turn it sends is handled on the 6th.
    EXPECT_EQ(Local("@hp"), "int 5");
    EXPECT_EQ(Local("@last"), "text guard at 5, a text too long to be kept in place");
}

TEST_F(Ownership, TwoClonesKeepTheirOwnPlaceInNestedLoopsWhenOneIsRestarted) {
    m_store.LoadStoryText(R"(story(1) {
        local { @k(0); };
        onmessage("start") {
            foreach(10, 20) { @v = $$; loop(2) { inc(@k); log("{0} {1} {2}", @who, @v, $$); wait(0); }; };
            log("{0} done {1}", @who, @k);
        };
    };)",
                          "nested.dsl", 0);
    const std::unique_ptr<StoryInstance> a = m_store.NewStoryInstance(1, 0);
    const std::unique_ptr<StoryInstance> b = m_store.NewStoryInstance(1, 0);
    a->LocalVariables()["@who"] = "a";
    b->LocalVariables()["@who"] = "b";
    a->Start();
    b->Start();
    const auto logsOfTicks = [&](int count) {
        std::vector<std::vector<std::string>> logs;
        for (int i = 0; i < count; ++i) {
            m_time += Step;
            a->Tick(m_time);
            b->Tick(m_time);
            logs.push_back(Logged());
        }
        return logs;
    };
    // A wait(0) entered on a story's first tick, with no elapsed time, takes two more ticks; later ones one more.
    EXPECT_THAT(logsOfTicks(3),
                ElementsAre(ElementsAre("a 10 0", "b 10 0"), IsEmpty(), ElementsAre("a 10 1", "b 10 1")));
    // Stopped in its inner loop's wait, the first starts over from the first value and counts on from its @k.
    a->Reset();
    a->Start();
    EXPECT_THAT(logsOfTicks(6),
                ElementsAre(ElementsAre("a 10 0", "b 20 0"), ElementsAre("b 20 1"), ElementsAre("a 10 1", "b done 4"),
                            ElementsAre("a 20 0"), ElementsAre("a 20 1"), ElementsAre("a done 6")));
}

TEST_F(Ownership, AValueKeepsWhatItTookAcrossAResetAndIntoAClone) {
    Start(R"(story(1) { onmessage("set") { @x = $0; }; };)");
    // A fresh clone's argument has no value, so the assignment does nothing.
    m_story->SendMessage("set", {});
    Ticks(2);
    EXPECT_EQ(Local("@x"), "missing");
    m_story->SendMessage("set", {5});
    Tick();
    EXPECT_EQ(Local("@x"), "int 5");

    // Without the argument the value keeps the 5 it took, after a reset as in a clone of the story.
    m_story->LocalVariables()["@x"] = 1;
    m_story->Reset();
    m_story->Start();
    m_story->SendMessage("set", {});
    Ticks(2);
    EXPECT_EQ(Local("@x"), "int 5");
    const std::unique_ptr<StoryInstance> clone = m_story->Clone();
    clone->LocalVariables()["@x"] = 2;
    clone->SendMessage("set", {});
    clone->Tick(m_time + Step);
    EXPECT_EQ(Describe(clone->LocalVariables()["@x"]), "int 5");
    m_story->SendMessage("set", {8});
    Tick();
    EXPECT_EQ(Local("@x"), "int 8");
    clone->SendMessage("set", {});
    clone->Tick(m_time + Step);
    EXPECT_EQ(Describe(clone->LocalVariables()["@x"]), "int 5");
}

} // namespace
} // namespace Nimbus::StorySystem
