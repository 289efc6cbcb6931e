/*
 * Checks the count-down of WaitMsgManager, a shared instance that keeps a list of ids and one
 * remaining time for them all. Show adds an id and sets the time, Hide takes ids out, and the
 * state clears when the list is empty or the time runs out. A Show on an idle manager takes one
 * second at once and the rest at whole seconds from there; a Show during a count only sets the
 * time again.
 */
#include "ui/content/waiting/WaitMsgManager.h"
#include "base/crypto/Crypto.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/http/HttpServer.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float Tenth = 0.1f;

class WaitMsgManagerTest : public EngineTest {
protected:
    WaitMsgManagerTest() { CoroutineManager::Init(&Entity::Create("routines").AddComponent<TestHost>()); }

    /// In frames of a tenth of a second.
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / Tenth)), Tenth); }

    WaitMsgManager& waits = WaitMsgManager::Instance();
};

struct CountCase {
    std::uint32_t seconds;
    /// When the state is still wanted, and when it has cleared; negative for never.
    float stillWanted;
    float cleared;
};

TEST_F(WaitMsgManagerTest, ATimeOfNSecondsClearsAfterNMinusOneAndOneClearsAtOnceAndZeroNever) {
    for (const CountCase& count :
         {CountCase{5, 3.8f, 4.2f}, CountCase{2, 0.8f, 1.2f}, CountCase{1, -1, 0}, CountCase{0, 60, -1}}) {
        SCOPED_TRACE(count.seconds);
        // Empties the list whatever the id given, so that the next Show starts a new count. On a
        // running count it would not take its first second at once, and the times in the table
        // would not hold.
        waits.Hide(true, 0);
        waits.Show(7, count.seconds);
        float waited = 0;
        if (count.stillWanted >= 0) {
            Wait(count.stillWanted);
            waited = count.stillWanted;
            EXPECT_TRUE(waits.ShowProcess());
            EXPECT_THAT(waits.SendCmds(), ElementsAre(7U));
        }
        if (count.cleared >= 0) {
            // A time of 5 drops to 4 inside Show and reaches 0 after 4 s. For a time of 1 this
            // wait is 0, so no frame is stepped and Show itself must have cleared the state.
            Wait(count.cleared - waited);
            EXPECT_FALSE(waits.ShowProcess());
            EXPECT_THAT(waits.SendCmds(), IsEmpty());
            EXPECT_EQ(waits.ShowTime(), 0);
        }
    }
}

TEST_F(WaitMsgManagerTest, ASecondShowResetsTheTimeOfTheOneCountDownInsteadOfDoublingItsPace) {
    waits.Show(7, 5);
    waits.Show(8, 5);
    waits.Hide(false, 7);
    EXPECT_TRUE(waits.ShowProcess());
    // The second Show put the time back to 5, and whole seconds 1 and 2 take it to 3. A second
    // count beside the first would have taken more.
    Wait(2.2f);
    EXPECT_THAT(waits.SendCmds(), ElementsAre(8U));
    EXPECT_EQ(waits.ShowTime(), 3);

    // Half way through a second the time is set again; the count goes on at the whole seconds of its start.
    waits.Show(9, 3);
    // Set to 3 at 2.2 s, the time falls at 3, 4 and 5 s. This wait ends at 4.8 s with 1 left, the
    // next at 5.2 s with none.
    Wait(2.6f);
    EXPECT_THAT(waits.SendCmds(), ElementsAre(8U, 9U));
    Wait(0.4f);
    EXPECT_FALSE(waits.ShowProcess());
    EXPECT_THAT(waits.SendCmds(), IsEmpty());
}

TEST_F(WaitMsgManagerTest, HidingTheLastIdClearsAtOnceAndTheNextShowCountsAfresh) {
    waits.Show(7, 5);
    waits.Hide(false, 7);
    EXPECT_FALSE(waits.ShowProcess());
    EXPECT_EQ(waits.ShowTime(), 0);
    // Puts the old count's whole seconds half a second out of step with the new one's, so a count
    // left running would shift the end checked below.
    Wait(1.5f);

    waits.Show(9, 3);
    Wait(1.8f);
    EXPECT_TRUE(waits.ShowProcess());
    Wait(0.4f);
    EXPECT_FALSE(waits.ShowProcess());
}

TEST_F(WaitMsgManagerTest, HideDropsTheFirstEqualIdOnlyAndDirectDropsThemAll) {
    waits.Show(7, 30);
    waits.Show(7, 30);
    waits.Show(8, 30);
    waits.Hide(false, 9);
    EXPECT_THAT(waits.SendCmds(), ElementsAre(7U, 7U, 8U));
    waits.Hide(false, 7);
    EXPECT_THAT(waits.SendCmds(), ElementsAre(7U, 8U));
    EXPECT_EQ(waits.ShowTime(), 30);
    waits.Hide(true, 0);
    EXPECT_THAT(waits.SendCmds(), IsEmpty());
    EXPECT_FALSE(waits.ShowProcess());
    EXPECT_EQ(waits.ShowTime(), 0);
}

TEST_F(WaitMsgManagerTest, TheTimeKeepsItsLowSixteenBitsAndTheOneArgumentShowDoesNothing) {
    waits.Show(5);
    EXPECT_FALSE(waits.ShowProcess());
    // 65539 modulo 65536 is 3, and the second taken at once leaves 2.
    waits.Show(7, 65536 + 3);
    EXPECT_EQ(waits.ShowTime(), 2);
    Wait(1.8f);
    EXPECT_TRUE(waits.ShowProcess());
    Wait(0.4f);
    EXPECT_FALSE(waits.ShowProcess());
}

TEST_F(WaitMsgManagerTest, ItAnswersAsAProgressThatIsFinishedWhenNothingIsWanted) {
    IProcessLoad& progress = waits;
    EXPECT_EQ(progress.GetProcessType(), 10);
    EXPECT_EQ(progress.GetProcessText(), "");
    EXPECT_EQ(progress.GetCurRate(), 0);
    EXPECT_EQ(progress.GetWillLoadSceneID(), 0U);
    EXPECT_TRUE(progress.GetFlag());
    EXPECT_TRUE(progress.GetIsFinish());
    waits.Show(7, 0);
    EXPECT_FALSE(progress.GetIsFinish());
}

TEST_F(WaitMsgManagerTest, AReconnectWaitPostsItsNoteToTheWebLogAndWaitsAsAShow) {
    // The handler fills body on a server thread, hence the lock on both sides. Both objects are
    // declared before sink, so that sink is destroyed first.
    std::mutex mutex;
    std::string body;
    HttpServer sink;
    sink.Post("/web", [&](const httplib::Request& request, httplib::Response&) {
        const std::lock_guard lock(mutex);
        body = request.body;
    });
    sink.Start();
    Log::Init(folder.Path(), sink.Url("/web"), "", 12, 34, LogLevel::INFO, 0);

    waits.ShowReconnect(9, 3);
    EXPECT_THAT(waits.SendCmds(), ElementsAre(9U));
    // The count-down takes its first second at once.
    EXPECT_EQ(waits.ShowTime(), 2);
    Wait(1.8f);
    EXPECT_TRUE(waits.ShowProcess());
    Wait(0.4f);
    EXPECT_FALSE(waits.ShowProcess());
    // The post is awaited last, since waiting for it steps frames.
    ASSERT_TRUE(StepUntil([&] {
        const std::lock_guard lock(mutex);
        return !body.empty();
    }));
    httplib::Params form;
    httplib::detail::parse_query_text(body, form);
    EXPECT_EQ(form.find("access_token")->second, "WaitMsgManager");
    const auto record = nlohmann::json::parse(FromBase64(form.find("data")->second));
    EXPECT_EQ(record["info"], "1 LogicApp.instance == null ");
}

} // namespace
} // namespace Nimbus
