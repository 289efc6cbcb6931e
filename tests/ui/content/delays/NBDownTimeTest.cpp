/*
 * Checks the countdown text component: its time stamp, its format, its callbacks, and what becomes
 * of the count when its object is disabled. A running count owns a render timer; each loop takes
 * the seconds passed since the last stamp off the count, writes the text and calls the loop
 * callback, or the completion callback once zero is reached. The clock is frozen at a known time,
 * and a pump drives the timers as frames are stepped. InitDownTime comes before any start, and its
 * flag says whether the timer starts right away.
 */
#include "ui/content/delays/NBDownTime.h"
#include "base/Clock.h"
#include "framework/core/NBTimer.h"
#include "platform/assets/Template.h"
#include "platform/widgets/text/Text.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/content/delays/Registration.h"

namespace Nimbus {
namespace {

using namespace std::chrono;

constexpr float Tenth = 0.1f;

/// Updates the render-frame timers each frame, as the application object does.
class TimerPump final : public Component {
protected:
    // Without this call no timer would ever fire, whatever time the steps add.
    void OnFrame() override { NBTimerManage::renderTimer().Update(); }
};

// Fractions of a second are kept down to the clock's own resolution, and the day is the same in
// every call.
Clock::UtcTime At(int hour, int minute, double second) {
    return time_point_cast<Clock::Duration>(sys_days(year{2026} / December / 29) + hours(hour) + minutes(minute) +
                                            duration_cast<Clock::Duration>(duration<double>(second)));
}

class NBDownTimeTest : public EngineTest {
protected:
    NBDownTimeTest() {
        // Starts on a whole second, so how a later stamp is rounded depends only on the time that
        // the test waits.
        Clock::Freeze(At(1, 0, 0));
        Entity::Create("timers").AddComponent<TimerPump>();
    }
    // The clock is shared by the whole program and would otherwise stay frozen for later tests.
    ~NBDownTimeTest() override { Clock::Thaw(); }

    NBDownTime& MakeCountDown(std::int32_t seconds, bool active = true) {
        Entity& entity = Entity::Create("count");
        // Set before the components are added, so that a countdown made inactive is not enabled
        // before the test shows it.
        entity.SetActive(active);
        entity.AddComponent<Text>();
        NBDownTime& count = entity.AddComponent<NBDownTime>();
        count.m_CountTime = seconds;
        return count;
    }

    void Start(NBDownTime& count) {
        // The flag starts the timer at once. The last argument names the timer, and the component
        // puts its own prefix before it.
        count.InitDownTime(
            NBDownTime::DefaultDelay, -1, [this](std::uint32_t) { ++loops; }, [this] { ++completions; }, true, "test");
    }

    static std::string Shown(const NBDownTime& count) { return count.GetEntity().GetComponent<Text>()->GetText(); }

    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / Tenth)), Tenth); }

    int loops = 0;
    int completions = 0;
};

TEST_F(NBDownTimeTest, TheStampCountsWholeSecondsSinceTwentyNineteenWithHalvesToEven) {
    const sys_days epoch = year{2019} / January / 1;
    // A half goes to the even neighbour: 10.5 gives 10 while 11.5 gives 12. The last pair lies
    // just over a day of 86400 seconds and shows that the count runs on past midnight.
    for (const auto& [second, stamp] : {std::pair{10.5, 10.0}, {11.5, 12.0}, {11.4, 11.0}, {86400.6, 86401.0}}) {
        Clock::Freeze(
            time_point_cast<Clock::Duration>(epoch + duration_cast<Clock::Duration>(duration<double>(second))));
        EXPECT_EQ(NBDownTime::TimeStamp(), stamp) << second;
    }
}

TEST_F(NBDownTimeTest, APanelSetsTheCountItsPausingFormatPeriodRepeatsAndName) {
    RegisterDelayComponents();
    const auto panel = AssetFromJson<Template>(R"({"type": "Template", "components": [
        {"type": "NBDownTime", "m_CountTime": 75, "disableStopTime": true, "m_format": "{1:00}分{2:00}秒",
         "delay": 250, "repeatCount": 12, "timerName": "NBDownTime..shop"}]})");
    const NBDownTime* count = panel->Instantiate().GetComponent<NBDownTime>();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->m_CountTime, 75);
    EXPECT_TRUE(count->disableStopTime);
    // 75 seconds split into 0 hours, 1 minute and 15 seconds. This format uses items 1 and 2 and
    // so leaves the hours out.
    EXPECT_EQ(count->TimeText(75), "01分15秒");
    EXPECT_EQ(count->delay, 250);
    EXPECT_EQ(count->repeatCount, 12);
    EXPECT_EQ(count->timerName, "NBDownTime..shop");
}

TEST_F(NBDownTimeTest, TheTextIsHoursMinutesAndSecondsOfAtLeastTwoDigits) {
    const NBDownTime& count = MakeCountDown(0);
    EXPECT_EQ(count.TimeText(3661), "01:01:01");
    EXPECT_EQ(count.TimeText(59), "00:00:59");
    // 12 × 3600 + 34 × 60 + 56 = 45296.
    EXPECT_EQ(count.TimeText(45296), "12:34:56");
    // Hours are not wrapped into days, and two digits are a minimum, not a limit.
    EXPECT_EQ(count.TimeText(360000), "100:00:00");
}

TEST_F(NBDownTimeTest, ACountOfFiveShowsThreeAfterTwoSecondsAndCompletesOnceAtZero) {
    NBDownTime& count = MakeCountDown(5);
    Start(count);
    EXPECT_EQ(count.timerName, "NBDownTime..test");
    Wait(1.05f);
    EXPECT_EQ(Shown(count), "00:00:04");
    Wait(1);
    EXPECT_EQ(Shown(count), "00:00:03");
    EXPECT_EQ(loops, 2);
    Wait(3);
    EXPECT_EQ(Shown(count), "00:00:00");
    EXPECT_EQ(completions, 1);
    // Five seconds give four loop calls, not five: the loop that reaches zero calls the completion
    // instead.
    EXPECT_EQ(loops, 4);
    EXPECT_FALSE(count.IsTimerRunning());
    Wait(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(NBDownTimeTest, ACountOfZeroCompletesOnItsFirstLoop) {
    NBDownTime& count = MakeCountDown(0);
    Start(count);
    // Zero does not complete within the start itself. The completion waits for the first loop at 1
    // s, so it is absent at 0.9 s and there at 1.1 s.
    Wait(0.9f);
    EXPECT_EQ(completions, 0);
    Wait(0.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loops, 0);
    EXPECT_EQ(Shown(count), "00:00:00");
}

TEST_F(NBDownTimeTest, DisabledForTenSecondsItRunsOnByTheClockOrPausesWhenAskedTo) {
    for (const auto& [pauses, shown] : {std::pair{false, "00:00:20"}, {true, "00:00:30"}}) {
        SCOPED_TRACE(pauses);
        NBDownTime& count = MakeCountDown(30);
        count.disableStopTime = pauses;
        Start(count);
        count.GetEntity().SetActive(false);
        EXPECT_FALSE(count.IsTimerRunning());
        Wait(10);
        count.GetEntity().SetActive(true);
        // Read without a step in between, so enabling itself has to bring the text up to date: 30
        // − 10 = 20 when the count runs on, 30 when it pauses.
        EXPECT_EQ(Shown(count), shown);
        EXPECT_TRUE(count.IsTimerRunning());
        // Removed so that the next round runs with its own countdown alone.
        count.GetEntity().Destroy();
    }
}

TEST_F(NBDownTimeTest, RunningOnWhileDisabledCountsFromTheMomentOfDisablingNotFromTheLastSecondShown) {
    NBDownTime& count = MakeCountDown(30);
    Start(count);
    Wait(3.05f);
    EXPECT_EQ(Shown(count), "00:00:27");
    // Stamped at 3.6 seconds, which rounds to 4; enabled again at 13.6, which rounds to 14: 27 − 10.
    Wait(0.5f);
    count.GetEntity().SetActive(false);
    Wait(10);
    count.GetEntity().SetActive(true);
    // Counting from the loop at 3 seconds instead would take 14 − 3 = 11 off and show 16.
    EXPECT_EQ(Shown(count), "00:00:17");
}

TEST_F(NBDownTimeTest, ACountThatRanOutWhileDisabledShowsZeroAndCallsNothing) {
    // Run out to exactly zero, and beyond it.
    for (const float disabled : {5.0f, 8.0f}) {
        SCOPED_TRACE(disabled);
        NBDownTime& count = MakeCountDown(5);
        Start(count);
        count.GetEntity().SetActive(false);
        Wait(disabled);
        count.GetEntity().SetActive(true);
        EXPECT_EQ(Shown(count), "00:00:00");
        EXPECT_FALSE(count.IsTimerRunning());
        Wait(2);
        // Running out while disabled is silent: the completion is not made up for on enabling, nor
        // by a later loop.
        EXPECT_EQ(completions, 0);
        count.GetEntity().Destroy();
    }
}

TEST_F(NBDownTimeTest, EnablingAfterASetUpWithoutStartUsesNoStampThatWasNeverTakenAndStartsOneTimer) {
    NBDownTime& count = MakeCountDown(30, false);
    count.InitDownTime(NBDownTime::DefaultDelay, -1, [this](std::uint32_t) { ++loops; }, {}, false, "idle");
    count.GetEntity().SetActive(true);
    // There is no stamp from a disabling to subtract from, so enabling has to leave the full 30
    // rather than take off the whole time since the epoch.
    EXPECT_EQ(Shown(count), "00:00:30");
    Wait(3.05f);
    EXPECT_EQ(Shown(count), "00:00:27");
    // Three loops in three seconds mean one timer; a second one would call the callback more
    // often.
    EXPECT_EQ(loops, 3);
}

TEST_F(NBDownTimeTest, ACountStartedWhileHiddenKeepsItsOneTimerWhenShown) {
    NBDownTime& count = MakeCountDown(30, false);
    Start(count);
    // A start works on an inactive object too, so enabling it later finds a timer already running
    // and must not add another.
    ASSERT_TRUE(count.IsTimerRunning());
    Wait(0.3f);
    count.GetEntity().SetActive(true);
    Wait(3.05f);
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(Shown(count), "00:00:27");
}

TEST_F(NBDownTimeTest, StartingACountSetUpWithoutStartRunsItsTimerFromThen) {
    NBDownTime& count = MakeCountDown(4);
    count.InitDownTime(NBDownTime::DefaultDelay, -1, [this](std::uint32_t) { ++loops; }, {}, false, "later");
    Wait(2);
    EXPECT_FALSE(count.IsTimerRunning());
    EXPECT_EQ(loops, 0);
    // The two seconds before this call take nothing off, as the count begins here: 4 − 1 = 3. The
    // 500 does not bring a second loop within the first second.
    count.StartTime(500, 9);
    EXPECT_TRUE(count.IsTimerRunning());
    Wait(1.05f);
    EXPECT_EQ(Shown(count), "00:00:03");
    EXPECT_EQ(loops, 1);
}

TEST_F(NBDownTimeTest, StartingARunningCountOnlyStoresThePeriodAndTheRepeatCount) {
    NBDownTime& count = MakeCountDown(9);
    Start(count);
    const double stamp = count.recordTimeSpan;
    // At 0.7 s a new stamp would round up a second, and the loop at 1 s would then take nothing off.
    Wait(0.7f);
    count.StartTime(2000, 7);
    EXPECT_EQ(count.delay, 2000);
    EXPECT_EQ(count.repeatCount, 7);
    EXPECT_EQ(count.recordTimeSpan, stamp);
    Wait(0.4f);
    EXPECT_EQ(Shown(count), "00:00:08");
    // Each loop takes one off the stored repeat count, so the new 7 is 6 after the loop at 1 s.
    // That loop came on time, so the longer period did not touch the running timer.
    EXPECT_EQ(count.repeatCount, 6);
    EXPECT_EQ(loops, 1);
}

TEST_F(NBDownTimeTest, ACompletionMayStartTheNextCountDown) {
    NBDownTime& count = MakeCountDown(1);
    int rounds = 0;
    count.InitDownTime(
        NBDownTime::DefaultDelay, -1, {},
        [&] {
            // Only the first completion starts another round; otherwise the countdown would
            // restart for ever. The count is at zero by then, so it is set anew before the start.
            if (++rounds == 1) {
                count.m_CountTime = 2;
                count.StartTime(NBDownTime::DefaultDelay, -1);
            }
        },
        true, "again");
    Wait(1.05f);
    EXPECT_EQ(rounds, 1);
    // The restart comes from within the last loop of the old timer, and ending that timer must not
    // stop the new one.
    EXPECT_TRUE(count.IsTimerRunning());
    Wait(1);
    EXPECT_EQ(Shown(count), "00:00:01");
    Wait(1);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(Shown(count), "00:00:00");
}

} // namespace
} // namespace Nimbus
