#include "base/Clock.h"
#include "framework/core/EventManager.h"
#include "framework/core/ExecuteActionManager.h"
#include "framework/core/HardWareManager.h"
#include "framework/core/Loom.h"
#include "framework/core/NBAttrBase.h"
#include "framework/core/NBTimer.h"
#include "framework/core/SignalsSystem.h"
#include "platform/core/ThreadPool.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/log/LogCapture.h"

#include <thread>

namespace Nimbus {
namespace {

using enum EHWEventType;
using testing::ElementsAre;
using testing::HasSubstr;

struct CoreTest : EngineTest {
    Action Note(char letter) {
        return [this, letter] { trace += letter; };
    }

    std::string Poll() {
        Step();
        hub.Breathe();
        return std::exchange(trace, {});
    }

    std::string trace;
    HardWareManager hub;
};

TEST_F(CoreTest, ComponentSingletonsRefuseDuplicatesAndDifferInWhatTheySurvive) {
    struct Local : NBSingletonMonoBehavior<Local> {};
    struct OnDemand : NBSingletonMonoBehaviorAutoCreateNoDestroy<OnDemand> {};
    int announced = 0;
    NBDontDestroyOnLoadMgr::Instance().isDebugger = true;
    NBDontDestroyOnLoadMgr::Instance().dontDestroyOnLoadSignal().AddListener([&](Entity*) { ++announced; });
    const Ref<Local> local = Entity::Create().AddComponent<Local>();
    const Ref<SignalsSystem> kept = Entity::Create().AddComponent<SignalsSystem>();
    const Ref<SignalsSystem> duplicate = Entity::Create("spared").AddComponent<SignalsSystem>();
    EXPECT_EQ(announced, 1);
    const Ref<OnDemand> made = OnDemand::instance();
    Entity::Create("doomed").AddComponent<OnDemand>();
    Step();
    EXPECT_EQ(Local::instance(), local.Get());
    EXPECT_TRUE(SystemObjectEx::IsNullOrDestroyed(duplicate));
    EXPECT_TRUE(Entity::Find("spared"));
    EXPECT_FALSE(Entity::Find("doomed"));

    Engine::Current().DestroyLevel();
    EXPECT_FALSE(Local::isCreatedInstance());
    EXPECT_TRUE(kept && made);
    OnDemand::ReleaseInstance();
    EXPECT_FALSE(made);
    EXPECT_EQ(OnDemand::instance()->GetEntity().Name(), "OnDemand");
}

TEST_F(CoreTest, HubsReachOnlyWhatIsStillRegistered) {
    auto& signals = Entity::Create().AddComponent<SignalsSystem>();
    signals.Register("a", [&](const Value& value) {
        signals.UnRegister("a");
        trace += value.AsText();
    });
    signals.SendEvent("a", "1");
    signals.SendEvent("a", "2");

    EventManager events;
    const GlobalEventHandler handler = [&](EEvent event, ValueSpan) { trace += Format(" {0}", event); };
    events.AddHandler(handler, {EEvent::Begin, EEvent::Begin, EEvent::FightHead_Show_Soul_Explosion});
    events.SendEvent(EEvent::Begin);
    events.DelHandler(EEvent::Begin, handler);
    events.SendEvent(EEvent::Begin);
    events.SendEvent(EEvent::FightHead_Show_Soul_Explosion);
    EXPECT_EQ(trace, "1 0 112");
    EXPECT_THROW(events.SendEvent(EEvent::End), std::out_of_range);
}

TEST_F(CoreTest, AttributesAnnounceChangesAndWrappedListenersCanLeave) {
    NBAttrBase attributes;
    const Action plain = Note('p');
    attributes.AddListener([&](int key, Value value, Value old) { trace += Format("({0},{1},{2})", key, value, old); });
    attributes.AddListener(3, plain);
    attributes.Set(3, 7);
    attributes.Set(3, 7.0);
    attributes.RemoveListener(3, plain);
    attributes.Set(3, 8);
    attributes.Set(4, nullptr);
    attributes.Set(4, nullptr);
    EXPECT_EQ(trace, "p(3,7,)(3,8,7)(4,,)");
    EXPECT_TRUE(attributes.Get(4, 1).IsNothing());
}

TEST_F(CoreTest, ATimerLoopsOnAbsoluteThresholdsAndCompletesAPeriodLater) {
    NBTimerManage& timers = NBTimerManage::renderTimer();
    int tick = 0;
    const std::weak_ptr<NBTimer> timer = timers.CreateTimer(
        100, 3, [&](std::uint32_t passed) { trace += Format("{0}:{1} ", tick, passed); },
        [&] { trace += Format("{0}:end", tick); }, true);
    timers.ClearTimers();
    for (tick = 1; tick <= 11; ++tick) {
        Step(1, 0.04f);
        timers.Update();
    }
    EXPECT_EQ(trace, "3:120 5:80 8:120 10:end");
    EXPECT_TRUE(timer.expired());
}

TEST_F(CoreTest, ATimerWhoseListenerThrowsIsLoggedAndStoppedAndTheOthersTick) {
    LogCapture log;
    NBTimerManage& timers = NBTimerManage::renderTimer();
    const auto noting = [this](char letter) { return [this, letter](std::uint32_t) { trace += letter; }; };
    timers.CreateTimer(10, noting('a'), "first")->Start();
    const NBTimerPtr broken =
        timers.CreateTimer(10, -1, [](std::uint32_t) { throw std::runtime_error("bad"); }, {}, true, "broken");
    broken->onLoopEvent().AddListener(noting('b'));
    timers.CreateTimer(10, noting('c'), "last")->Start();
    for (int frame = 0; frame < 3; ++frame) {
        Step(1, 0.02f);
        timers.Update();
    }
    EXPECT_EQ(trace, "abcacac");
    EXPECT_TRUE(broken->IsComplete());
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Timer name:broken,m_repeatCount:-1,m_delay:10 stopped, its listener failed: bad"));
}

TEST_F(CoreTest, ALongTimerDoesNotWrap) {
    constexpr int Period = 2'000'000'000;
    NBTimer timer(Period, -1);
    timer.onLoopEvent().AddListener([&](std::uint32_t) { trace += 'l'; });
    timer.Start();
    for (int i = 0; i < 4; ++i) {
        timer.OnTick(Period);
        timer.OnTick(1);
    }
    EXPECT_EQ(trace, "llll");
}

TEST_F(CoreTest, TimedActionsFireOneAFrameAndTheNewestOfEqualsFirst) {
    Clock::Freeze(Clock::UtcTime(std::chrono::seconds(100)));
    ExecuteActionManager& actions = ExecuteActionManager::instance();
    actions.AddSubTime(5, Note('c'));
    actions.Update();
    actions.AddTargetTime(30, Note('b'));
    actions.AddTargetTime(30, Note('a'));
    for (int i = 0; i < 6; ++i) {
        Step(1, 1);
        actions.Update();
        trace += '.';
    }
    EXPECT_EQ(trace, "a.b...c..");
}

TEST_F(CoreTest, PostsFromOtherThreadsSurviveALevelLoadAndAFailingNeighbour) {
    Loom::Initialize();
    Engine::Current().DestroyLevel();
    Loom::RunAsync([&] {
        Loom::QueueOnMainThread(Note('d'), 0.3f);
        Loom::QueueOnMainThread([] { throw std::runtime_error("posted"); });
        Loom::QueueOnMainThread([&] { Loom::QueueOnMainThread(Note('b')); });
        Loom::QueueOnMainThread(Note('a'));
        throw std::runtime_error("pooled");
    });
    ThreadPool::WaitUntilIdle();
    for (int i = 0; i < 3; ++i) {
        Step(1, 0.1f);
        trace += '.';
    }
    EXPECT_EQ(trace, "a.b.d.");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pooled"), HasSubstr("posted")));
    EXPECT_TRUE(StepUntil([] { return Loom::numThreads == 0; }));
}

TEST_F(CoreTest, TheInputHubKeepsItsOrderWhileHandlersLeave) {
    LogCapture log;
    const Action victim = Note('v');
    const Action leaver = [&] {
        trace += 'l';
        hub.UnRegEvent(e_HW_MouseDown, 0, victim);
    };
    hub.RegEvent(e_HW_MouseDown, 1, Note('1'));
    for (const Action& handler : {Note('0'), victim, Action(), leaver}) {
        hub.RegEvent(e_HW_MouseDown, 0, handler);
    }
    hub.RegEvent(e_HW_MouseDrag, 0, Note('d'));
    hub.RegEvent(e_HW_MouseUp, 0, Note('u'));
    Input::InjectButton(0, true);
    Input::InjectButton(1, true);
    EXPECT_EQ(Poll(), "l01");
    EXPECT_THAT(log.Take(), ElementsAre("[WARN] HardWareGate, 注册的事件变空了"));
    Input::InjectPointer({50, 50});
    EXPECT_EQ(Poll(), "d");

    hub.SetLock(true);
    hub.SetLock(true);
    hub.SetLock(false);
    Input::InjectButton(0, false);
    EXPECT_EQ(Poll(), "");
    EXPECT_EQ(hub.MouseMoveX(), 0);
}

TEST_F(CoreTest, AfterTwoFingersNothingFiresUntilBothHaveLifted) {
    hub.isTouchDevice = true;
    hub.RegEvent(e_HW_DoubleTouch, 0, Note('2'));
    hub.RegEvent(e_HW_MouseDragOut, 0, Note('o'));
    hub.RegEvent(e_HW_MouseDrag, 0, Note('d'));
    Input::InjectTouch(1, {1, 1}, true);
    Input::InjectTouch(2, {9, 9}, true);
    EXPECT_EQ(Poll(), "2");
    Input::InjectTouch(2, {9, 9}, false);
    Input::InjectTouch(1, {5, 5}, true);
    EXPECT_EQ(Poll(), "");
    Input::InjectTouch(1, {5, 5}, false);
    EXPECT_EQ(Poll(), "o");
}

} // namespace
} // namespace Nimbus
