#include "framework/mvc/NBFacade.h"
#include "framework/routines/ResUpgrader.h"
#include "tests/framework/flow/FlowFixture.h"

namespace Nimbus {
namespace {

using RoutineTest = FlowTest;

Routine Idle(int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, NothingStartsBeforeInit) {
    CoroutineManager::Init(nullptr);
    EXPECT_FALSE(Vantor::ResUpgrader::RequestResCache()->CurCoroutine);
    EXPECT_THAT(warnings, testing::ElementsAre("CoroutineManager can not use where not Init!"));
}

TEST_F(RoutineTest, ARoutineCanBeStoppedOnAFormerHostAndByItself) {
    const RoutineHandle first = CoroutineManager::StartCoroutine(Idle(9));
    const Routine routine = Idle(9);
    const RoutineHandle second = CoroutineManager::StartCoroutine(routine);
    NewMainHost();
    CoroutineManager::StopCoroutine(first);
    CoroutineManager::StopCoroutine(Idle(9));
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    CoroutineManager::StopCoroutine(routine);
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(RoutineTest, WaitsCallBackLaterAndLetGoOfTheirCallbacks) {
    const auto held = std::make_shared<int>();
    CoroutineHelper::WaitForSeconds(0, [this, held] { trace += 'a'; });
    CoroutineHelper::WaitForIEnumerator(Idle(2), Note('b'));
    CoroutineHelper::WaitForSeconds(60, [held] {});
    EXPECT_EQ(Trace(), "");
    Step();
    EXPECT_EQ(Trace(), "a");
    Step(3);
    EXPECT_EQ(Trace(), "b");
    CoroutineHelper::ForceStopMainCoroutine();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(Yielders::GetWaitForSeconds(0.5f), Yielders::GetWaitForSeconds(0.500005f));
    EXPECT_NE(Yielders::GetWaitForSeconds(0.5f), Yielders::GetWaitForSeconds(0.51f));
}

TEST_F(RoutineTest, ACommandsQueueRunsAcrossALevelLoad) {
    /// Its first attempt times out.
    struct Flaky : RetryOper {
        void Execute() override {
            timeout = 200;
            maxRetry = 3;
            RetryOper::Execute();
            if (retry > 0) {
                Result();
            }
        }
    };
    struct SwitchScene : Command {
        void GetHandle(ValueSpan arguments) override {
            FlowTest& test = *arguments[0].To<FlowTest*>();
            const OperList together{std::make_shared<CoroutineOper>(Idle(3)), test.Event('g')};
            const OperList steps{std::make_shared<DelayOper>(0.3f), test.Event('d'), test.Traced<Flaky>(),
                                 std::make_shared<GroupOper>(together)};
            test.Traced<NBQueue>("switch", steps)->Execute();
        }
    };
    const auto facade = NBFacade::Create<NBFacade>();
    Signal<FlowTest*> signal;
    facade->commandMap().Map<SwitchScene>(signal);
    const RoutineHandle onMain = CoroutineManager::StartCoroutine(Idle(99));
    const RoutineHandle onPrivate = CoroutineManager::StartCoroutine(Idle(99), true);

    signal.Dispatch(this);
    Step(1, 0.1f);
    Engine::Current().DestroyLevel();
    EXPECT_EQ(Trace(), "<");
    EXPECT_FALSE(Entity::Find("CoroutineManager"));
    Step(12, 0.1f);

    EXPECT_EQ(Trace(), "d<<>g>");
    EXPECT_TRUE(onMain.IsRunning());
    EXPECT_FALSE(onPrivate.IsRunning());
    EXPECT_TRUE(CoroutineManager::StartCoroutine(Idle(1), true).IsRunning());
}

} // namespace
} // namespace Nimbus
