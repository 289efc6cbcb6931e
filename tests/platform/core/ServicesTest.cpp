/*
 * Covers the services around the engine: worker threads, the log, input, stored preferences and
 * file addresses. Work and events from outside are queued and take effect when the engine steps,
 * so the tests inject first, step, and then look. Restarting the engine stands for quitting and
 * starting again, which must stop the workers and keep the preferences.
 */
#include "base/Files.h"
#include "platform/core/Device.h"
#include "platform/core/Folders.h"
#include "platform/core/Input.h"
#include "platform/core/Preferences.h"
#include "platform/core/ThreadPool.h"
#include "tests/support/engine/EngineTest.h"

#include <atomic>
#include <thread>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Services = EngineTest;

TEST_F(Services, AWorkersExceptionReachesSubscribersOnTheMainThread) {
    // With a single worker the jobs run one after another, so their order is fixed and they can
    // fill the vector without a lock. The throwing job goes first to show that the worker outlives
    // it.
    ThreadPool::SetThreadLimit(1);
    std::vector<int> order;
    ThreadPool::Queue([] { throw std::runtime_error("boom"); });
    for (int i = 0; i < 3; ++i) {
        ThreadPool::Queue([&order, i] { order.push_back(i); });
    }
    ThreadPool::WaitUntilIdle();
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
    // The worker is done, but its error waits for the main thread's next step.
    EXPECT_THAT(TakeErrors(), ElementsAre());
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("runtime_error: boom"));
}

TEST_F(Services, QuittingJoinsTheWorkers) {
    std::atomic<int> stage = 0;
    ThreadPool::Queue([&] {
        stage = 1;
        while (!ThreadPool::IsStopping()) {
            std::this_thread::yield();
        }
        stage = 2;
    });
    // Makes sure that the job is running before the engine quits; a job still in the queue would
    // prove nothing about joining.
    ASSERT_TRUE(StepUntil([&] { return stage == 1; }));
    RestartEngine();
    EXPECT_EQ(stage, 2);
}

TEST_F(Services, ASubscriberThatLogsDoesNotRecurse) {
    // It logs in answer to each message, so if it were also told of its own warning this would
    // never end.
    EngineLog::Subscribe([](const std::string&, const std::string&, LogKind) { EngineLog::Warning("echo"); });
    EngineLog::Warning("first");
    Step();
    EXPECT_THAT(warnings, ElementsAre("first", "echo"));
}

TEST_F(Services, AClickWithinOneFrameIsSeenWhereItHappened) {
    Input::InjectPointer({10, 20});
    Input::InjectButton(0, true);
    Input::InjectButton(0, false);
    // Four events in one frame are spread out so that none is lost: the press shows in the first
    // frame, the release in the second, still at (10, 20), and the last move in the third.
    Input::InjectPointer({50, 20});
    Step();
    EXPECT_TRUE(Input::ButtonWentDown(0) && Input::IsButtonHeld(0));
    Step();
    EXPECT_TRUE(Input::ButtonWentUp(0));
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));
    Step();
    EXPECT_FALSE(Input::ButtonWentUp(0) || Input::IsButtonHeld(99));
    // The pointer moved from 10 to 50, and the axis gives a tenth of that: 40 / 10 = 4.
    EXPECT_FLOAT_EQ(Input::AxisValue("Mouse X"), 4);
}

TEST_F(Services, TheFirstTouchActsAsThePointer) {
    Input::InjectTouch(7, {1, 1}, true);
    Input::InjectTouch(8, {9, 9}, true);
    Step();
    EXPECT_TRUE(Input::ButtonWentDown(0));
    Input::InjectTouch(8, {9, 9}, false);
    // The same finger reported down again is a move, not a second press.
    Input::InjectTouch(7, {4, 1}, true);
    Step();
    EXPECT_TRUE(Input::IsButtonHeld(0));
    EXPECT_EQ(Input::PointerDelta(), Vector2(3, 0));
    // A lifted finger stays in the list for one frame, so that its end can be seen.
    EXPECT_EQ(Input::Touches().at(1).phase, TouchPhase::Ended);
    Input::InjectTouch(7, {4, 1}, false);
    Step();
    EXPECT_TRUE(Input::ButtonWentUp(0));
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Services, TapsInOneLongFrameAreEachAClick) {
    for (const int finger : {1, 2, 3}) {
        Input::InjectTouch(finger, Vector2(finger, 0), true);
        Input::InjectTouch(finger, Vector2(finger, 0), false);
    }
    // The three taps take six frames, one for each press and one for each release.
    for (const int finger : {1, 2, 3}) {
        Step();
        EXPECT_TRUE(Input::ButtonWentDown(0)) << finger;
        Step();
        EXPECT_TRUE(Input::ButtonWentUp(0)) << finger;
        EXPECT_EQ(Input::PointerPosition(), Vector2(finger, 0));
    }
}

TEST_F(Services, ALaterFingerWithThePointersOldIdDoesNotPress) {
    Input::InjectTouch(1, {1, 1}, true);
    Input::InjectTouch(2, {9, 9}, true);
    Input::InjectTouch(1, {1, 1}, false);
    // Finger 2 is still down when the id 1 comes back, so the new finger 1 is a plain touch and
    // must not take over as the pointer.
    Input::InjectTouch(1, {5, 5}, true);
    Input::InjectTouch(1, {6, 6}, true);
    Step(4);
    EXPECT_EQ(Input::Touches().size(), 2u);
    EXPECT_FALSE(Input::IsButtonHeld(0));
}

TEST_F(Services, PreferencesOutlastTheRun) {
    const std::string id = Device::Id();
    // The key holds a line break, an equals sign and letters outside ASCII, and the text below
    // holds quotes, any of which a careless file format would break on.
    Preferences::SetInt("等级\n=", -3);
    Preferences::SetFloat("volume", 1);
    Preferences::SetText("name", "\"界\"");
    RestartEngine();
    EXPECT_EQ(Preferences::GetInt("等级\n="), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetText("name"), "\"界\"");
    // A value of another kind counts as absent, so the given default comes back.
    EXPECT_EQ(Preferences::GetInt("name", 5), 5);
    EXPECT_EQ(Device::Id(), id);
}

TEST_F(Services, DamagedPreferencesAreSetAside) {
    const std::string path = Folders::Writable() + "/preferences.json";
    // Cut short, or a value nested so deep that writing it back out would overrun the stack.
    const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& damaged : {std::string("{\"a\": 1"), "{\"a\": 1, \"deep\": " + nested + "}"}) {
        SCOPED_TRACE(damaged.substr(0, 20));
        RestartEngine();
        // Written after the restart, or the quitting engine could write over it. The file is not
        // read until the first use below.
        WriteFile(path, damaged);
        EXPECT_FALSE(Preferences::Has("a"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path)));
        EXPECT_EQ(ReadFile(path + ".damaged"), damaged);
        Preferences::SetInt("b", 2);
        // Setting the file aside must leave preferences that can be changed and saved again.
        EXPECT_TRUE(Preferences::Save());
    }
}

TEST_F(Services, AddressesBecomePlainPaths) {
    EXPECT_EQ(Folders::ToFilePath("File:///a/b"), "/a/b");
    // The scheme is matched in any case, and "!assets/" after the installation leads into its
    // package folder. Without the slash, as below, it is just part of a file name.
    EXPECT_EQ(Folders::ToFilePath("fILE://" + Folders::Installation() + "!assets/x"), folder / "package/x");
    EXPECT_EQ(Folders::ToFilePath("/a/b!assets.txt"), "/a/b!assets.txt");
}

} // namespace
} // namespace Nimbus
