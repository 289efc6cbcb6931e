/*
 * Checks what LogicApp sets up when it is created and the order in which its frame runs: timers,
 * stories, timed actions, then the actions posted to the invoker. Each ordering test registers
 * callbacks that append a word to a shared list, steps one frame and compares the list. Other
 * tests cover the limit on posted actions in a frame and the rule that a failing step does not
 * stop the later ones. The fixture switches off the module boot through a static flag, so just the
 * loop runs.
 */
#include "app/LogicApp.h"
#include "app/GameInstance.h"
#include "app/StoryWiring.h"
#include "base/Files.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "framework/actions/ActionProcessor.h"
#include "framework/core/ExecuteActionManager.h"
#include "framework/core/NBTimer.h"
#include "framework/log/Log.h"
#include "platform/core/Folders.h"
#include "story/client/ClientStorySystem.h"
#include "story/engine/StoryCommandManager.h"
#include "story/engine/commands/ClonedCommand.h"
#include "tables/records/SceneTables.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/tables/TestTables.h"
#include "world/scene/NBGameScene.h"

#include <stdexcept>

namespace Nimbus {
namespace {

class LogicAppTest : public EngineTest {
protected:
    // The flag has to be off before the component is added, which is why WithoutBoot does both and
    // the reference is bound in the initializer list.
    LogicAppTest() : app(WithoutBoot()) {}
    // The flag is static and would otherwise stay off for whatever creates a LogicApp next in this
    // process.
    ~LogicAppTest() override { LogicApp::BootsModules = true; }

    /// The loop alone: the boot has its own tests.
    static LogicApp& WithoutBoot() {
        LogicApp::BootsModules = false;
        return Entity::Create("LogicApp").AddComponent<LogicApp>();
    }

    AsyncActionProcessor& Invoker() { return GameInstance::mgrs().gfxInvoker(); }

    /// A timer that fires on the next frame, once.
    void OnNextTimerTick(Action action) {
        // The action is captured by value, since the timer calls it in a later frame, after this
        // function has returned.
        const auto onLoop = [action](std::uint32_t) { action(); };
        NBTimerManage::renderTimer().CreateTimer(1, 1, onLoop, {}, true);
    }

    LogicApp& app;
};

TEST_F(LogicAppTest, SetsUpTheClientWhenItIsCreated) {
    EXPECT_EQ(LogicApp::instance(), &app);
    EXPECT_EQ(NBEngine::objRoot(), &app.GetTransform());
    Transform* tempRoot = NBEngine::tempRoot();
    // The root for temporary objects must exist but be inactive itself.
    ASSERT_NE(tempRoot, nullptr);
    EXPECT_EQ(tempRoot->GetEntity().Name(), "[TempObj]");
    EXPECT_FALSE(tempRoot->GetEntity().IsActiveSelf());
    const std::shared_ptr<SceneCharacter>& hero = GameInstance::mainChar();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(GameInstance::scene().mainChar, hero);
    EXPECT_TRUE(hero->IsMainChar());
}

TEST_F(LogicAppTest, TicksTimersThenTimedActionsThenTheInvokerInOneFrame) {
    std::vector<std::string> order;
    // Registered in the reverse of the expected order, so the result can only come from the loop
    // and not from the order of registration.
    Invoker().QueueAction(Action([&] { order.push_back("invoker"); }));
    // A target time just before the current one is already due, so the action runs in the coming
    // frame.
    ExecuteActionManager::instance().AddTargetTime(ExecuteActionManager::GetCurTime() - 1,
                                                   [&] { order.push_back("timed"); });
    OnNextTimerTick([&] { order.push_back("timer"); });
    Step();
    EXPECT_THAT(order, testing::ElementsAre("timer", "timed", "invoker"));
}

/// Notes that a story ran it.
class NoteCommand final : public StorySystem::CommonCommands::ClonedCommand<NoteCommand> {
public:
    // The command is made by a factory from the story text, so the test cannot pass it a list; it
    // is reached through this static pointer instead, which must be set before the story runs.
    static inline std::vector<std::string>* order = nullptr;

protected:
    bool ExecCommand(StorySystem::StoryInstance& /*instance*/, std::int64_t /*delta*/) override {
        order->push_back("story");
        return false;
    }
};

class TheGameScene final : public GameWorld {
public:
    NBScene* Scene() override { return &GameInstance::scene(); }
};

TEST_F(LogicAppTest, TicksTheStoriesAfterTheTimersAndBeforeTheTimedActions) {
    using StorySystem::RenderClientStorySystem;
    // The same number ties the pieces together: the row in the scene table, the scene's type, the
    // story's name in the script and the argument of StartStory.
    constexpr std::uint32_t SceneId = 1207;
    StorySystem::StoryCommandManager::Instance().RegisterCommandFactory(
        "note", std::make_unique<StorySystem::StoryCommandFactoryHelper<NoteCommand>>());
    TestTables tables;
    // The row names a folder, and the story text is written to Story.dsl inside it. Both must be
    // in place before StartStory.
    tables.Add(CfgSceneInfo{.id = SceneId, .StoryDslFile = "Story/Frame"});
    WriteFile(DBConfigManager::Instance().GetAbsolutePath("Story/Frame/Story.dsl"),
              R"(story(1207) { onmessage("start") { note(); }; };)");
    TheGameScene world;
    // Connects the test's own world to the port for this scope, since no ClientWiring is used
    // here.
    const GameWorld::Wiring wiring{world};
    GameInstance::scene().data.typeID = SceneId;
    std::vector<std::string> order;
    NoteCommand::order = &order;
    // The scene switch starts a scene's first story through its port.
    ClientSceneStory().StartStory(1207);
    // As above, the timed action is registered before the timer, so registration order cannot
    // explain the result.
    ExecuteActionManager::instance().AddTargetTime(ExecuteActionManager::GetCurTime() - 1,
                                                   [&] { order.push_back("timed"); });
    OnNextTimerTick([&] { order.push_back("timer"); });
    Step();
    EXPECT_THAT(order, testing::ElementsAre("timer", "story", "timed"));
    // The story system is shared, so the running story and its pooled instances are cleared. The
    // pointer to the local list is then reset before the list goes out of scope.
    ClientSceneStory().Reset();
    ClientSceneStory().ClearStoryInstancePool();
    EXPECT_EQ(RenderClientStorySystem::Instance().ActiveStoryCount(), 0);
    NoteCommand::order = nullptr;
}

TEST_F(LogicAppTest, RunsAtMostSoManyPostedActionsInAFrame) {
    // Two frames must be enough for 5000 actions: the first runs exactly MaxGfxActionsPerFrame,
    // the second the rest. The test therefore holds only while that limit lies between 2500 and
    // 5000.
    constexpr int Posted = 5000;
    std::atomic<int> ran = 0;
    std::thread poster([&] {
        for (int i = 0; i < Posted; ++i) {
            Invoker().QueueAction(Action([&] { ++ran; }));
        }
    });
    // Joining first puts the whole batch in the queue before the frame, so the count after one
    // Step is exact. Posting from another thread also exercises the queue across threads.
    poster.join();
    Step();
    EXPECT_EQ(ran, LogicApp::MaxGfxActionsPerFrame);
    Step();
    EXPECT_EQ(ran, Posted);
}

TEST_F(LogicAppTest, AFailingStepIsLoggedByNameAndTheLaterStepsStillRun) {
    LogCapture log;
    Log::Init(Folders::Writable(), "", Log::defaultLogSystem, 1, 1, LogLevel::DEBUG, eConsole);
    int invoked = 0;
    int timed = 0;
    // Three kinds of work share one frame here: a timer that throws, a timed action that throws
    // and a posted action that must still run.
    OnNextTimerTick([] { throw std::runtime_error("broken timer"); });
    ExecuteActionManager::instance().AddTargetTime(ExecuteActionManager::GetCurTime() - 1, [&] {
        ++timed;
        throw std::runtime_error("broken timed action");
    });
    Invoker().QueueAction(Action([&] { ++invoked; }));
    Step();
    EXPECT_EQ(timed, 1);
    EXPECT_EQ(invoked, 1);
    // The two failures take different routes. The timer's exception ends up in the framework log,
    // while the timed action's leaves its manager and is reported by the loop on the engine log
    // with the name of the step.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken timer")));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                  testing::AllOf(testing::HasSubstr("LogicApp step ExecuteActionManager.Update failed"),
                                                 testing::HasSubstr("broken timed action"))));
    // Within the invoker a failing action is logged and the one queued behind it still runs, which
    // takes invoked from 1 to 2.
    Invoker().QueueAction(Action([] { throw std::runtime_error("broken action"); }));
    Invoker().QueueAction(Action([&] { ++invoked; }));
    Step(2);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken action")));
    EXPECT_EQ(invoked, 2);
    Log::Init(Folders::Writable(), "", "", 1, 1, LogLevel::DEBUG, eConsole);
}

} // namespace
} // namespace Nimbus
