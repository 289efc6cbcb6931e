/*
 * Checks the components and calls that hold something back for a time, with game time moved on in
 * tenths of a second. With an application wired in, a Delay hides its object on the first step and
 * joins the list of DelayDisplayManager, which counts it down by scaled time on each fixed step;
 * without one, the object shows itself again after its unscaled time. The manager is a singleton,
 * so the fixture destroys it after each test. The remaining tests cover lists that change during a
 * pass, loading from a template, and delayed coroutine calls.
 */
#include "ui/content/delays/Delay.h"
#include "framework/routines/CoroutineManager.h"
#include "net/transport/NetPacket.h"
#include "platform/assets/Template.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/content/delays/Registration.h"

namespace Nimbus {
namespace {

constexpr float Tenth = 0.1f;

/// Advances the delayed displays each fixed step, as the application object does.
class FixedStepPump final : public Component {
protected:
    // The manager does not advance by itself: without this call, delays on its list would stay
    // hidden for good.
    void OnFixedStep() override { DelayDisplayManager::instance().Update(); }
};

class WithApplication final : public DelayDriver {
public:
    // This answer sends delays to the manager. It counts only while a Wiring made from this driver
    // is alive.
    bool HasApplication() override { return true; }
};

class DelayTest : public EngineTest {
protected:
    DelayTest() {
        CoroutineManager::Init(&Entity::Create("routines").AddComponent<TestHost>());
        Entity::Create("pump").AddComponent<FixedStepPump>();
    }
    // Drops the list along with the instance, so that no entry of this test is left for the next
    // one.
    ~DelayTest() override { DelayDisplayManager::DestroyInstance(); }

    static Delay& MakeDelay(float seconds, float scale) {
        Delay& delay = Entity::Create("effect").AddComponent<Delay>();
        delay.DelayTime = seconds;
        delay.SetTimeScale(scale);
        return delay;
    }

    // Rounds to whole steps, since the division of two floats may land just beside the whole
    // number: 3.9 s becomes 39 steps, not 38.
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / Tenth)), Tenth); }

    WithApplication application;
};

TEST_F(DelayTest, TheObjectShowsOnceTheScaledGameTimeReachesTheDelay) {
    const DelayDriver::Wiring wired(application);
    Delay& delay = MakeDelay(2, 0.5f);
    // A step of zero seconds lets the delay start, hide its object and join the list without using
    // up any of its time.
    Step(1, 0);
    EXPECT_FALSE(delay.GetEntity().IsActiveSelf());
    EXPECT_EQ(DelayDisplayManager::instance().Count(), 1U);
    // At half speed a delay of 2 takes 2 / 0.5 = 4 seconds, so the object is still hidden at 3.9
    // and shown by 4.1.
    Wait(3.9f);
    EXPECT_FALSE(delay.GetEntity().IsActiveSelf());
    Wait(0.2f);
    EXPECT_TRUE(delay.GetEntity().IsActiveSelf());
    EXPECT_EQ(DelayDisplayManager::instance().Count(), 0U);
}

TEST_F(DelayTest, AChangeOfScaleChangesOnlyTheRestOfTheCount) {
    const DelayDriver::Wiring wired(application);
    Delay& delay = MakeDelay(2, 0.5f);
    Step(1, 0);
    Wait(2);
    EXPECT_NEAR(delay.Count, 1, 0.02f);
    // Two seconds at 0.5 have counted 1 of 2. The remaining 1 takes 0.5 s at double speed: hidden
    // after 0.4, shown after 0.6. What was already counted is not scaled again.
    delay.SetTimeScale(2);
    Wait(0.4f);
    EXPECT_FALSE(delay.GetEntity().IsActiveSelf());
    Wait(0.2f);
    EXPECT_TRUE(delay.GetEntity().IsActiveSelf());
}

TEST_F(DelayTest, WithoutTheApplicationTheDelayShowsItselfAfterItsUnscaledTime) {
    // No Wiring is made here, so the delay stays off the manager's list and ignores its scale: it
    // shows after 1.5 s, where the scaled count would need 1.5 / 0.25 = 6 s.
    Delay& delay = MakeDelay(1.5f, 0.25f);
    Step(1, 0);
    EXPECT_EQ(DelayDisplayManager::instance().Count(), 0U);
    Wait(1.4f);
    EXPECT_FALSE(delay.GetEntity().IsActiveSelf());
    Wait(0.2f);
    EXPECT_TRUE(delay.GetEntity().IsActiveSelf());
}

TEST_F(DelayTest, ADestroyedDelayIsDroppedAtTheNextPass) {
    const DelayDriver::Wiring wired(application);
    Delay& kept = MakeDelay(5, 1);
    Delay& gone = MakeDelay(5, 1);
    Step(1, 0);
    gone.GetEntity().Destroy();
    // The destroyed delay leaves the list during a pass of the manager, so at least one fixed step
    // has to go by before the count is right.
    Wait(0.2f);
    EXPECT_EQ(DelayDisplayManager::instance().Count(), 1U);
    DelayDisplayManager::instance().RemoveDelayItem(&kept);
    EXPECT_EQ(DelayDisplayManager::instance().Count(), 0U);
    // A null delay is ignored and does not take up an entry.
    DelayDisplayManager::instance().AddDelayItem(nullptr);
    EXPECT_EQ(DelayDisplayManager::instance().Count(), 0U);
}

/// Takes delays off the list when its object is shown, as a script may.
class DropsADelayWhenShown final : public Component {
public:
    std::vector<Delay*> dropped;

protected:
    // Runs inside the manager's pass, because showing the object is what enables this component.
    // The list therefore shrinks while it is being walked.
    void OnEnabled() override {
        for (Delay* delay : dropped) {
            DelayDisplayManager::instance().RemoveDelayItem(delay);
        }
    }
};

/// Counted by the application, with scripts that take delays off the list.
class DelaysTakenOff : public DelayTest {
protected:
    DelaysTakenOff() { ComponentType::Register<DropsADelayWhenShown>(); }

    // Held as a member so that it lasts for the whole test. The driver belongs to the base class,
    // so it is built before this wiring and destroyed after it.
    const DelayDriver::Wiring wired{application};
};

TEST_F(DelaysTakenOff, ADelayTakenOffTheListByAShownObjectCostsNoOtherDelayItsTurn) {
    Delay& first = MakeDelay(1, 1);
    Delay& dropped = MakeDelay(5, 1);
    Delay& dropping = MakeDelay(1, 1);
    Delay& last = MakeDelay(5, 1);
    dropping.GetEntity().AddComponent<DropsADelayWhenShown>().dropped = {&dropped};
    Step(1, 0);
    Wait(1.2f);
    EXPECT_TRUE(first.GetEntity().IsActiveSelf());
    EXPECT_TRUE(dropping.GetEntity().IsActiveSelf());
    // Four delays joined: two were shown at 1 s and one was taken off by a script, which leaves 4
    // − 3 = 1.
    EXPECT_EQ(DelayDisplayManager::instance().Count(), 1U) << "the last one still counts";
    // This brings the time to 5.2 s, past the 5 s of both long delays, yet only the one still on
    // the list may show.
    Wait(4);
    EXPECT_TRUE(last.GetEntity().IsActiveSelf());
    EXPECT_FALSE(dropped.GetEntity().IsActiveSelf());
}

TEST_F(DelaysTakenOff, ADelayTakenOffTheListIsNeverShownEvenWhenItsTimeComesInThatPass) {
    Delay& kept = MakeDelay(3, 1);
    // Due at the same moment as the delay that takes it off, so the pass must notice the removal
    // before it shows this one.
    Delay& cancelled = MakeDelay(1, 1);
    Delay& dropping = MakeDelay(1, 1);
    // The last entry takes itself and the one before it off, so the walk goes on at an index past the new end.
    dropping.GetEntity().AddComponent<DropsADelayWhenShown>().dropped = {&dropping, &cancelled};
    Step(1, 0);
    Wait(1.2f);
    EXPECT_TRUE(dropping.GetEntity().IsActiveSelf());
    EXPECT_FALSE(cancelled.GetEntity().IsActiveSelf());
    EXPECT_EQ(DelayDisplayManager::instance().Count(), 1U);
    const float countWhenTakenOff = cancelled.Count;
    Wait(2);
    EXPECT_TRUE(kept.GetEntity().IsActiveSelf());
    EXPECT_FALSE(cancelled.GetEntity().IsActiveSelf());
    EXPECT_EQ(cancelled.Count, countWhenTakenOff) << "not counted after it was taken off";
}

TEST_F(DelayTest, AnEffectTemplateSetsItsDelayAndScale) {
    // The template names its component by type, so the type is registered before the template is
    // loaded.
    RegisterDelayComponents();
    const auto effect = AssetFromJson<Template>(R"({"type": "Template", "components": [
        {"type": "Delay", "DelayTime": 2.5, "TimeScale": 0.75, "Count": 0.5}]})");
    const Delay* delay = effect->Instantiate().GetComponent<Delay>();
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->DelayTime, 2.5f);
    EXPECT_EQ(delay->TimeScale, 0.75f);
    EXPECT_EQ(delay->Count, 0.5f);
}

TEST_F(DelayTest, TheEffectsLearnWhetherAnObjectStillWaitsForItsDelay) {
    const DelayDriver::Wiring wired(application);
    DelayedDisplayByDelay answer;
    Delay& delay = MakeDelay(1, 1);
    Entity& plain = Entity::Create("plain");
    // True even before the first step, when the object is not hidden yet and no time has been
    // counted.
    EXPECT_TRUE(answer.HasDelay(delay.GetEntity()));
    EXPECT_FALSE(answer.HasDelay(plain));
    Step(1, 0);
    Wait(1.1f);
    EXPECT_FALSE(answer.HasDelay(delay.GetEntity()));
}

TEST_F(DelayTest, TheDelayedCallsRunOnceAfterTheirSeconds) {
    int calls = 0;
    std::shared_ptr<NetPacket> heard;
    auto packet = std::make_shared<NetPacket>(PacketHead{}, "body");
    Start(DelayToInvoke::DelayToInvokeDo([&calls] { ++calls; }, 0.7f));
    Start(DelayToInvoke::DelayToInvokeDo1([&heard](std::shared_ptr<NetPacket> got) { heard = std::move(got); }, packet,
                                          0.3f));
    // The packet is due at 0.3 s and the plain call at 0.7 s, so the checks at 0.2, 0.4 and 0.8 s
    // fall between the two and after both.
    Wait(0.2f);
    EXPECT_FALSE(heard);
    Wait(0.2f);
    EXPECT_EQ(heard, packet);
    EXPECT_EQ(calls, 0);
    Wait(0.4f);
    EXPECT_EQ(calls, 1);
    Wait(2);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Nimbus
