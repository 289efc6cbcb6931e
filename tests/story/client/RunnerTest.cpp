/*
 * Runs small story scripts through the client's runner and checks what they log, which stories
 * stay active and how many instances the pool holds. Most tests write a story file, start stories
 * by number and tick by hand, because a started story does nothing until the next tick. Two orders
 * explain many expectations: running stories are ticked from the latest started to the earliest,
 * while RunningStoryIds lists them in the order of their start. Templates survive a test, so a new
 * test needs numbers that no other one uses.
 */
#include "base/Files.h"
#include "base/Format.h"
#include "story/engine/StoryCommandManager.h"
#include "story/engine/StoryConfigManager.h"
#include "story/engine/commands/ClonedCommand.h"
#include "tables/records/SceneTables.h"
#include "tests/story/client/ClientStoryFixture.h"
#include "tests/support/Paths.h"

namespace Nimbus::StorySystem {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Runner = ClientStoryTest;

/// A command whose precondition never holds, as a `Ref` to an object that has gone would throw.
class BrokenCommand final : public CommonCommands::ClonedCommand<BrokenCommand> {
protected:
    bool ExecCommand(StoryInstance& /*instance*/, std::int64_t /*delta*/) override {
        // The exception leaves through the runner's tick, which has to catch it, log it and end
        // this story alone.
        throw std::logic_error("the broken precondition");
    }
};

void RegisterBroken() {
    // The command manager is shared by the whole process, so the static guard registers the
    // factory only on the first call.
    static const bool registered = [] {
        StoryCommandManager::Instance().RegisterCommandFactory(
            "brokencommand", std::make_unique<StoryCommandFactoryHelper<BrokenCommand>>());
        return true;
    }();
    (void)registered;
}

TEST_F(Runner, AStoryThatNoFileOrRowDefinesReportsAndStartsNothing) {
    WriteStories(R"(story(110) { onmessage("start") { log("110"); }; };)");
    runner.StartStory(111);
    EXPECT_THAT(Errors(), ElementsAre("Can't load story config, story:111 !"));
    EXPECT_EQ(runner.ActiveStoryCount(), 0);

    // The file does define story 110, but the scene now has an id without a row, so the lookup
    // fails a step earlier and reports a different message.
    scene->data.typeID = SceneId + 1;
    runner.StartStory(110);
    EXPECT_THAT(Errors(), ElementsAre("Can't find story config, story:110 !"));
    EXPECT_EQ(runner.ActiveStoryCount(), 0);
    Tick();
    EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(Runner, AStoryStartedTwiceRunsTwiceUntilOneStopEndsBoth) {
    WriteStories(R"(story(120) { onmessage("start") { inc(@@starts); wait(1000); }; };)");
    // Globals belong to the runner, not to a story. From 3, the two starts count to 5, and the two
    // restarts after the stop go on to 7. The wait of 1000 ms keeps both instances active between
    // the ticks.
    runner.GlobalVariables()["@@starts"] = 3;
    runner.StartStory(120);
    runner.StartStory(120);
    EXPECT_THAT(log.Take(Log_Type::LT_Info), ElementsAre("StartStory 120", "StartStory 120"));
    Tick();
    EXPECT_EQ(Global("@@starts"), "5");
    EXPECT_EQ(runner.ActiveStoryCount(), 2);

    // Stopping a number that is not running leaves the others alone.
    runner.StopStory(121);
    EXPECT_EQ(runner.ActiveStoryCount(), 2);
    runner.StopStory(120);
    EXPECT_EQ(runner.ActiveStoryCount(), 0);
    // Both idle instances serve the next two starts.
    runner.StartStory(120);
    runner.StartStory(120);
    // The count includes instances in use, so 2 here means that the idle pair was taken again and
    // no third instance was cloned.
    EXPECT_EQ(runner.PooledCount(120), 2u);
    Tick();
    EXPECT_EQ(Global("@@starts"), "7");
}

TEST_F(Runner, ATerminatedStoryLeavesInItsTickAndRunsAgainWithItsLocals) {
    // An instance keeps its locals when it goes back to the pool. The written 4 becomes 5 in the
    // first run, and the reused instance carries on to 6. The text after terminate is still
    // logged, so the command ends the story only once the handler has run out.
    WriteStories(R"(story(130) {
        local { @runs(4); };
        onmessage("start") { inc(@runs); log("run {0}", @runs); terminate(); log("after"); };
    };)");
    runner.StartStory(130);
    Tick();
    EXPECT_THAT(Said(), ElementsAre("run 5", "after"));
    EXPECT_EQ(runner.ActiveStoryCount(), 0);

    runner.StartStory(130);
    Tick();
    EXPECT_THAT(Said(), ElementsAre("run 6", "after"));
    EXPECT_EQ(runner.PooledCount(130), 1u);

    // A cleared pool forgets it, and a fresh clone starts from the written locals.
    runner.ClearStoryInstancePool();
    runner.StartStory(130);
    Tick();
    EXPECT_THAT(Said(), ElementsAre("run 5", "after"));
}

TEST_F(Runner, AStoryStartedDuringATickHearsItsStartOnTheNextTick) {
    // Story 141 counts as active as soon as 140 starts it, but it is not ticked in the pass that
    // is under way. Its line therefore comes one tick later.
    WriteStories(R"(
        story(140) { onmessage("start") { startstory(141); log("140"); }; };
        story(141) { onmessage("start") { log("141"); }; };
    )");
    runner.StartStory(140);
    Tick();
    EXPECT_THAT(Said(), ElementsAre("140"));
    EXPECT_EQ(runner.ActiveStoryCount(), 2);
    Tick();
    EXPECT_THAT(Said(), ElementsAre("141"));
}

TEST_F(Runner, FiredMessagesReachEveryRunningStoryAndAreLostWhenNoneRuns) {
    WriteStories(R"(
        story(150) {
            onmessage("start") { firemessage("ping", 7, "x"); };
            onmessage("ping") { log("150 ping {0} {1}", $0, $1); };
        };
        story(151) { onmessage("ping") { log("151 ping {0}", $0); }; };
    )");
    // No story is running yet, so this message has no receiver. The two ticks after 151 starts
    // show that it was not kept for later.
    runner.SendMessage("ping", {3});
    runner.StartStory(151);
    Tick(2);
    EXPECT_THAT(Said(), IsEmpty());

    runner.StartStory(150);
    // The later story is ticked first, so the earlier one sees the message in the same call, the sender on the next.
    Tick();
    EXPECT_THAT(Said(), ElementsAre("151 ping 7"));
    Tick();
    EXPECT_THAT(Said(), ElementsAre("150 ping 7 x"));
}

TEST_F(Runner, AStoryThatStopsItselfRunsNothingMoreAndStartsCleanLater) {
    WriteStories(R"(story(160) {
        local { @n(0); };
        onmessage("start") { inc(@n); log("before {0}", @n); stopstory(160); log("after"); };
        onmessage("start") { log("other handler"); };
    };)");
    runner.StartStory(160);
    Tick();
    // The later handler runs first; nothing after the stop runs, neither in its handler nor in the other.
    EXPECT_THAT(Said(), ElementsAre("other handler", "before 1"));
    EXPECT_EQ(runner.ActiveStoryCount(), 0);

    // The restart takes the same instance, whose @n is still 1, so the next line says 2. The
    // command after the stop must not resume either: a stale position in the old handler would log
    // "after" here.
    runner.StartStory(160);
    EXPECT_EQ(runner.PooledCount(160), 1u);
    Tick();
    EXPECT_THAT(Said(), ElementsAre("other handler", "before 2"));
}

TEST_F(Runner, AStoryStoppedAndRestartedByAnotherIsNotTickedAgainInThatTick) {
    WriteStories(R"(
        story(170) { onmessage("start") { log("170 start"); wait(1000); }; };
        story(171) { onmessage("start") { stopstory(170); startstory(170); log("171"); }; };
    )");
    runner.StartStory(170);
    Tick();
    EXPECT_THAT(Said(), ElementsAre("170 start"));
    // Story 171 starts later and so is ticked before 170. When it restarts 170, that story's turn
    // in the same pass is still to come, and it has to be skipped: "170 start" may appear only on
    // the next tick.
    runner.StartStory(171);
    Tick();
    EXPECT_THAT(Said(), ElementsAre("171"));
    Tick();
    EXPECT_THAT(Said(), ElementsAre("170 start"));
    EXPECT_EQ(runner.PooledCount(170), 1u);
}

TEST_F(Runner, AResetFromLuaDuringATickEndsEveryStoryAtOnce) {
    WriteStories(R"(
        story(180) { onmessage("start") { wait(50); doluafun("ResetStories"); log("after reset"); }; };
        story(181) { onmessage("start") { assign(@@kept, 9); wait(1000); log("181 done"); }; };
    )");
    Run("function ResetStories() "
        "local stories = RenderClientStorySystem.Instance; stories:Reset(); stories:ClearStoryInstancePool() end");
    // Story 181 starts first and so is ticked after 180. It sets @@kept on the first tick, and the
    // Lua reset, called from inside 180's tick, has to end 181 as well and drop that global.
    runner.StartStory(181);
    runner.StartStory(180);
    // The 50 ms wait ends on the fourth tick, so the reset falls in the last of these.
    Tick(4);
    EXPECT_THAT(Said(), IsEmpty());
    EXPECT_EQ(runner.ActiveStoryCount(), 0);
    EXPECT_EQ(Global("@@kept"), "missing");
    EXPECT_EQ(runner.PooledCount(180), 0u);
    // Forty ticks of 33 ms are 1320 ms, longer than the 1000 ms wait in 181, so a story that had
    // survived the reset would log by now.
    Tick(40);
    EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(Runner, AFailingStoryIsLoggedWithItsNumberAndEndsAlone) {
    RegisterBroken();
    WriteStories(R"(
        story(190) { onmessage("start") { brokencommand(); log("not reached"); }; };
        story(191) { onmessage("start") { wait(50); log("191 goes on"); }; };
        story(192) { onmessage("start") { assign(@n, "many"); inc(@n); log("192 has {0}", @n); }; };
    )");
    runner.StartStory(191);
    runner.StartStory(190);
    runner.StartStory(192);
    Tick();
    // Story 192 starts last and is ticked first, so its conversion error takes index 0 and the
    // exception from 190 index 1.
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    // A conversion that fails is logged and the story goes on; a command that throws ends the story.
    EXPECT_THAT(errors[1], HasSubstr("story 190"));
    EXPECT_THAT(errors[1], HasSubstr("the broken precondition"));
    EXPECT_THAT(Said(), ElementsAre("192 has many"));
    // The story with the failed conversion is still listed. Its inc left the text "many" as it
    // was.
    EXPECT_THAT(runner.RunningStoryIds(), ElementsAre(191, 192));
    // The first tick of a story counts no time, so a wait of 50 ms ends on the fourth.
    Tick(2);
    EXPECT_THAT(Said(), IsEmpty());
    Tick();
    EXPECT_THAT(Said(), ElementsAre("191 goes on"));
    EXPECT_EQ(runner.PooledCount(190), 1u);
}

TEST_F(Runner, AStoryWhoseTextOutgrowsTheLimitEndsAndTheOthersGoOn) {
    struct Case {
        std::int32_t storyId;
        std::string_view grows;
        std::string_view error;
    };
    // Three bytes doubled reach 49152; the next doubling, 98304, passes 65536.
    const Case cases[] = {
        {231, "@s = @s + @s;", "story 231 failed and ends: a text of 98304 bytes passes the limit of 65536"},
        {232, R"(@s = format("{0}{0}", @s);)", "story 232 failed and ends: a formatted text passes the limit of 65536"},
    };
    std::string stories = R"(story(230) { onmessage("start") { while (1) { log("230 ticks"); wait(0); }; }; };)";
    for (const Case& test : cases) {
        // Doubled braces come out of Format as single ones, so only {0} and {1} are filled in. The
        // growing statement is passed as an argument, and its own "{0}{0}" reaches the script
        // unchanged. The loop has neither a wait nor an exit, so only the failure at the limit
        // gets the tick to return.
        stories += Format(R"(story({0}) {{ local {{ @s("abc"); }}; onmessage("start") {{ while (1) {{ {1} }}; }}; }};)",
                          test.storyId, test.grows);
    }
    WriteStories(stories);
    for (const Case& test : cases) {
        runner.StartStory(230);
        runner.StartStory(test.storyId);
        Tick();
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr(test.error))) << test.grows;
        EXPECT_THAT(runner.RunningStoryIds(), ElementsAre(230)) << test.grows;
        // Drops the lines logged so far, so that the check below can only be met by ticks made
        // after the failure.
        Said();
        Tick(3);
        EXPECT_THAT(Said(), testing::Contains("230 ticks")) << test.grows;
        // Without this stop, 230 would run twice in the next round and the list of running stories
        // would not match.
        runner.StopStory(230);
    }
}

TEST_F(Runner, ATextOfExactlyTheLimitIsKeptAndOneByteMoreEndsTheStory) {
    // Two bytes doubled fifteen times are 65536.
    WriteStories(R"(story(233) { local { @s("ab"); @n(0); }; onmessage("start") {
        while (@n < 15) { @s = @s + @s; @n = @n + 1; };
        log("kept {0}", @n);
        @s = @s + "x";
        log("never");
    }; };)");
    runner.StartStory(233);
    Tick(3);
    EXPECT_THAT(Said(), ElementsAre("kept 15"));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("a text of 65537 bytes passes the limit of 65536")));
    EXPECT_EQ(runner.ActiveStoryCount(), 0);
}

TEST_F(Runner, ALuaErrorIsTheBridgesAndTheStoryGoesOn) {
    WriteStories(R"(story(195) { onmessage("start") { doluafun("Broken"); log("195 goes on"); wait(1000); }; };)");
    Run(R"(function Broken() error("the broken script") end)");
    runner.StartStory(195);
    Tick();
    EXPECT_THAT(Said(), ElementsAre("195 goes on"));
    // TakeErrors reads the engine console, where the Lua bridge reports. Errors reads the log
    // system and would not show this one.
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("the broken script")));
    EXPECT_THAT(runner.RunningStoryIds(), ElementsAre(195));
}

TEST_F(Runner, DoLuaFunHandsTenEntriesWhateverTheCount) {
    // Twelve arguments and then two: those past the tenth are dropped, and entries that were not
    // given read as nil in Lua. Story 201 also takes the function's name from a local variable
    // instead of a literal.
    WriteStories(R"(
        story(200) { onmessage("start") { doluafun("Keep", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12); }; };
        story(201) { local { @keeper("Keep"); }; onmessage("start") { doluafun(@keeper, 5.5, "b"); }; };
    )");
    Run("function Keep(entries) kept = entries end");
    runner.StartStory(200);
    Tick();
    EXPECT_EQ(Run<int>("return kept[1]"), 1);
    EXPECT_EQ(Run<int>("return kept[10]"), 10);
    EXPECT_TRUE(Run<bool>("return kept[11] == nil"));
    runner.StartStory(201);
    Tick();
    EXPECT_FLOAT_EQ(Run<float>("return kept[1]"), 5.5f);
    EXPECT_EQ(Run<std::string>("return kept[2]"), "b");
    EXPECT_TRUE(Run<bool>("return kept[3] == nil and kept[10] == nil"));
}

TEST_F(Runner, APreloadedStoryWaitsIdleAndServesTheFirstStart) {
    WriteStories(R"(story(220) { local { @n(1); }; onmessage("start") { inc(@n); log("220 run {0}", @n); }; };)");
    runner.PreloadStoryInstance(220);
    EXPECT_EQ(runner.ActiveStoryCount(), 0);
    EXPECT_EQ(runner.PooledCount(220), 1u);
    Tick();
    EXPECT_THAT(Said(), IsEmpty());
    runner.StartStory(220);
    // Still 1 after the start, so the preloaded instance was used and no second one cloned. It
    // starts from the written local, 1, and logs 2.
    EXPECT_EQ(runner.PooledCount(220), 1u);
    Tick();
    EXPECT_THAT(Said(), ElementsAre("220 run 2"));
}

TEST_F(Runner, AStoryLoadedFromOneSceneServesTheNextSceneToo) {
    WriteStories(R"(story(210) { onmessage("start") { log("the first scene's"); }; };)");
    runner.StartStory(210);
    Tick();
    EXPECT_THAT(Said(), ElementsAre("the first scene's"));

    // The switch ends the stories and empties the pool; the next scene's file defines the same number.
    runner.Reset();
    runner.ClearStoryInstancePool();
    tables.Add(CfgSceneInfo{.id = SceneId + 1, .StoryDslFile = "Story/Next"});
    WriteFile(DBConfigManager::Instance().GetAbsolutePath("Story/Next/Story.dsl"),
              R"(story(210) { onmessage("start") { log("the next scene's"); }; };
                 story(211) { onmessage("start") { log("only the next scene's"); }; };)");
    scene->data.typeID = SceneId + 1;
    // Number 210 is already known from the first scene's file, and that template is kept although
    // the pool was emptied. Number 211 is new and is read from the next scene's file. A number
    // shared by two scenes thus runs the text that was loaded first.
    runner.StartStory(210);
    runner.StartStory(211);
    Tick();
    // Story 211 was started last, so its line comes first.
    EXPECT_THAT(Said(), ElementsAre("only the next scene's", "the first scene's"));
    EXPECT_EQ(runner.PooledCount(210), 1u);
}

TEST_F(Runner, TheTownsStoryLoadsWithEveryCommandKnown) {
    // The test loads the file into a store of its own, under scene 0, and starts nothing. The
    // empty error list is what shows that the commands were recognised.
    StoryConfigManager store;
    store.LoadStory(SourcePath("sandbox/content/config/story/town/story.dsl"), 0);
    EXPECT_TRUE(store.ExistStory(1, 0));
    EXPECT_THAT(Errors(), IsEmpty());
}

} // namespace
} // namespace Nimbus::StorySystem
