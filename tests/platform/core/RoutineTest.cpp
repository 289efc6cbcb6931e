/*
 * Checks at which point of which frame a waiting coroutine goes on, and that its locals are
 * destroyed however it ends. The routines note what they reach together with the frame count, so
 * one list shows both order and time. After waits for one thing and then notes a name; Guard also
 * notes when its own scope is left, which tells a stopped routine from one that still hangs.
 */
#include "base/ScopeExit.h"
#include "platform/core/Time.h"
#include "tests/support/engine/EngineTest.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

class Routines : public EngineTest {
protected:
    void Note(const std::string& what) { trace.push_back(Format("{0}@{1}", what, Time::FrameCount())); }

    // Both arguments are taken by value because they must live in the coroutine, which outlasts
    // the call that made it.
    template <class Awaited>
    Routine After(Awaited awaited, std::string name) {
        co_await awaited;
        Note(name);
    }

    Routine Guard(std::string name, std::function<void()> action) {
        // Runs when the scope is left by its end, by an exception or by the destruction of the
        // waiting coroutine.
        const ScopeExit leave([&] { Note("~" + name); });
        co_await NextFrame();
        action();
        Note(name);
        co_await NextFrame();
        Note("resumed");
    }

    Trace trace;
};

TEST_F(Routines, EachWaitResumesAtItsPoint) {
    // One wait shared by two routines, each with its own clock: "first" starts before frame 1 and
    // is due in frame 3, "second" starts after frame 1 and is due in frame 4.
    const WaitPtr shared = Seconds(0.099f);
    Start(After(FrameEnd(), "end"));
    Start(After(Seconds(0), "zero"));
    Start(After(NextFixedStep(), "fixed"));
    const RoutineHandle first = Start(After(shared, "first"));
    Start(After(first, "handle"));
    Start(After(After(NextFrame(), "inner"), "outer"));
    Step();
    Start(After(shared, "second"));
    Step(3);
    // The routine behind this handle is already over, so the wait is done in the next frame
    // instead of hanging.
    Start(After(first, "ended"));
    Step();
    EXPECT_THAT(trace, ElementsAre("fixed@1", "zero@1", "inner@1", "outer@1", "end@1", "first@3", "handle@3",
                                   "second@4", "ended@5"));
}

TEST_F(Routines, OnlyRealWaitsPassWhileTimeStandsStill) {
    Time::SetScale(0);
    const RoutineHandle scaled = Start(After(Seconds(0.05f), "scaled"));
    Start(After(RealSeconds(0.05f), "real"));
    Step(5);
    EXPECT_THAT(trace, ElementsAre("real@2"));
    scaled.Stop();
}

TEST_F(Routines, EveryWayOfStoppingRunsDestructorsFromOutsideOrMidStep) {
    using Stopper = void (*)(TestHost&, RoutineHandle);
    const Stopper stoppers[] = {
        [](TestHost&, RoutineHandle handle) { handle.Stop(); },
        [](TestHost& host, RoutineHandle) { host.StopAllRoutines(); },
        [](TestHost& host, RoutineHandle) { host.GetEntity().SetActive(false); },
        [](TestHost& host, RoutineHandle) { host.DestroyNow(); },
        [](TestHost&, RoutineHandle) { Engine::Current().DestroyLevel(); },
    };
    for (const Stopper stop : stoppers) {
        for (const bool midStep : {false, true}) {
            // A fresh engine for each round, since some stoppers destroy the host and the trace
            // expects the frame count to start at 0.
            RestartEngine();
            auto& host = Entity::Create().AddComponent<TestHost>();
            RoutineHandle handle;
            // The start runs the chain up to its first wait, so the guard already exists in frame
            // 0. The action takes `handle` by reference because it is assigned only after the
            // guard was made.
            handle = host.StartRoutine(After(Guard("step", [&] { stop(host, handle); }), "outer"));
            if (!midStep) {
                stop(host, handle);
            }
            Step(3);
            EXPECT_FALSE(handle.IsRunning());
            // A routine stopped from its own action is not torn down under its feet: it still
            // notes "step", then goes at its next wait and never reaches "resumed".
            EXPECT_EQ(std::exchange(trace, {}), (midStep ? Trace{"step@1", "~step@1"} : Trace{"~step@0"}));
        }
    }
}

TEST_F(Routines, AnExceptionEndsOnlyItsOwnChain) {
    Start(After(Guard("inner", [] { throw std::runtime_error("boom"); }), "outer"));
    Start(After(NextFrame(), "other"));
    Step(2);
    EXPECT_THAT(trace, ElementsAre("~inner@1", "other@1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(Routines, AStoredRoutineStartsOnceAndOnlyOnAnActiveHost) {
    const Routine stored = After(NextFrame(), "ran");
    auto& host = Entity::Create("asleep").AddComponent<TestHost>();
    host.GetEntity().SetActive(false);
    EXPECT_FALSE(host.StartRoutine(stored));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("asleep")));
    // The refused start above did not use the routine up; this one does, so a further start
    // throws.
    const RoutineHandle handle = Start(stored);
    EXPECT_EQ(stored.Handle(), handle);
    EXPECT_THROW(Start(stored), std::logic_error);
    Step();
    EXPECT_THAT(trace, ElementsAre("ran@1"));
}

} // namespace
} // namespace Nimbus
