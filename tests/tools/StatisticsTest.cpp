#include "tools/Statistics.h"

#include "framework/log/Log.h"
#include "tests/support/engine/EngineTest.h"

#include <limits>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct StatisticsTest : EngineTest {
    StatisticsTest() {
        EngineLog::SetPrinting(false);
        Log::Init(folder.Path(), "", "Default", 1, 1, LogLevel::DEBUG, eConsole);
        Statistics::init = false;
        Statistics::url.clear();
        Forget();
    }

    ~StatisticsTest() override {
        Statistics::init = false;
        Statistics::url.clear();
    }

    /// Every report, one after another.
    static void ReportAll() {
        Statistics::ReportEnterApp(2.25f);
        Statistics::ReportEnterCreateRole(7.0f);
        Statistics::ReportEnterScene(0.01f, 10203);
        Statistics::ReportFirstEnterScene(-1.5f, 7);
        Statistics::ReportFps(29, 4051);
    }

    static void Forget() { Statistics::SendRequest("", {}); }
};

TEST_F(StatisticsTest, InitNeedsAnAddressAndAPlayerAboveZeroAndALaterCallWithoutThemKeepsIt) {
    struct Case {
        const char* address;
        std::int64_t playerId;
        bool speaks;
    };
    const Case cases[] = {
        {"http://stats.test/game", 0, false},
        {"http://stats.test/game", -3, false},
        {"", 41, false},
        {"http://stats.test/game", 1, true},
    };
    for (const Case& item : cases) {
        Forget();
        Statistics::init = false;
        Statistics::Init(item.address, item.playerId);
        EXPECT_EQ(Statistics::init, item.speaks) << item.address << " " << item.playerId;
        EXPECT_EQ(Statistics::url, item.address);
        ReportAll();
        EXPECT_EQ(Statistics::LastRequest().eventName, item.speaks ? "fps" : "") << item.playerId;
    }
    Statistics::Init("", 0);
    EXPECT_TRUE(Statistics::init);
    EXPECT_EQ(Statistics::url, "");
}

TEST_F(StatisticsTest, EachReportNamesItsEventAndRoundsTheSecondsUp) {
    Statistics::Init("http://stats.test/game", 52);
    struct Case {
        std::function<void()> report;
        const char* eventName;
        Statistics::Fields fields;
    };
    const Case cases[] = {
        {[] { Statistics::ReportEnterApp(2.25f); }, "enterApp", {{"cost_time", "3"}}},
        {[] { Statistics::ReportEnterCreateRole(7.0f); }, "enterCreateRole", {{"cost_time", "7"}}},
        {[] { Statistics::ReportEnterScene(0.01f, 10203); }, "enterScene", {{"cost_time", "1"}, {"scene_id", "10203"}}},
        {[] { Statistics::ReportFirstEnterScene(-1.5f, 7); },
         "firstEnterScene",
         {{"cost_time", "-1"}, {"scene_id", "7"}}},
        {[] { Statistics::ReportFps(29, 4051); }, "fps", {{"fps", "29"}, {"scene_id", "4051"}}},
        // The lowest whole count that the text can hold.
        {[] { Statistics::ReportEnterApp(-9.223372e18f); }, "enterApp", {{"cost_time", "-9223372036854775808"}}},
    };
    for (const Case& item : cases) {
        Forget();
        item.report();
        EXPECT_EQ(Statistics::LastRequest().eventName, item.eventName);
        EXPECT_EQ(Statistics::LastRequest().fields, item.fields) << item.eventName;
    }
}

TEST_F(StatisticsTest, ATimeWithoutWholeSecondsIsLoggedAndNotReported) {
    Statistics::Init("http://stats.test/game", 52);
    Statistics::ReportEnterApp(std::numeric_limits<float>::quiet_NaN());
    Statistics::ReportEnterScene(std::numeric_limits<float>::infinity(), 3);
    Statistics::ReportEnterCreateRole(1e30f);
    // 2 to the 63rd, one above the highest count.
    Statistics::ReportFirstEnterScene(9.223372e18f, 3);
    EXPECT_THAT(Statistics::LastRequest().eventName, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("enterApp"), HasSubstr("enterScene"), HasSubstr("enterCreateRole"),
                                          HasSubstr("firstEnterScene")));
}

TEST_F(StatisticsTest, BugReportsAreKeptNowhere) {
    Statistics::Init("http://stats.test/game", 52);
    Statistics::ReportBug("a bug");
    Statistics::ReportBug(52, 3, "nick", "another");
    EXPECT_THAT(Statistics::bugs, IsEmpty());
    EXPECT_EQ(Statistics::ReportBugCount, 1);
    EXPECT_THAT(Statistics::LastRequest().eventName, IsEmpty());
}

} // namespace
} // namespace Nimbus
