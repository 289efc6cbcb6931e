#include "tests/story/engine/StoryFixture.h"

#include <malloc.h>

namespace Nimbus::StorySystem {
namespace {

using testing::ElementsAre;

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

} // namespace
} // namespace Nimbus::StorySystem
