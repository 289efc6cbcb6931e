#include "platform/core/Unsaved.h"
#include "tests/support/disk/Damage.h"
#include "tests/support/engine/EngineTest.h"

#include <cerrno>
#include <thread>

namespace Nimbus {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct UnsavedTest : EngineTest {
    static std::system_error Error(int code, const char* file) {
        return {code, std::generic_category(), std::string("cannot write ") + file};
    }

    CountedDiskFullNotice notice;
};

TEST_F(UnsavedTest, EachFailureIsLoggedOnceAndAFullDiskToldOnceUntilNothingWaits) {
    Unsaved::Failed("a.json", Error(ENOSPC, "a.json"));
    Unsaved::Failed("a.json", Error(ENOSPC, "a.json"));
    Unsaved::Failed("b.ini", Error(EDQUOT, "b.ini"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("a.json"), HasSubstr("No space left on device")),
                                          AllOf(HasSubstr("b.ini"), HasSubstr("quota"))));
    // In the next frame, as from any other thread.
    EXPECT_EQ(notice.shown, 0);
    Step(3);
    EXPECT_EQ(notice.shown, 1);

    // Saved once, a failure is logged again; but b.ini still waits, so the player is not told again.
    Unsaved::Saved("a.json");
    EXPECT_FALSE(Unsaved::Waits("a.json"));
    EXPECT_TRUE(Unsaved::Waits("b.ini"));
    Unsaved::Failed("a.json", Error(ENOSPC, "a.json"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a.json")));
    Step();
    EXPECT_EQ(notice.shown, 1);

    // Once everything was saved, a full disk is news again; another error never tells of a full disk.
    Unsaved::Saved("a.json");
    Unsaved::Saved("b.ini");
    Unsaved::Failed("c.log", Error(EACCES, "c.log"));
    Step();
    EXPECT_EQ(notice.shown, 1);
    Unsaved::Failed("d.log", Error(ENOSPC, "d.log"));
    Step();
    EXPECT_EQ(notice.shown, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("c.log"), HasSubstr("d.log")));
}

TEST_F(UnsavedTest, AFailureOnAnotherThreadAloneIsToldAndStillWaitsAfterOneOnTheMainThread) {
    std::thread([] { Unsaved::Failed("w.log", Error(ENOSPC, "w.log")); }).join();
    Step();
    EXPECT_EQ(notice.shown, 1);
    int tries = 0;
    Unsaved::Failed("m.json", Error(ENOSPC, "m.json"), [&tries] { return ++tries > 0; });
    EXPECT_TRUE(Unsaved::Waits("w.log"));
    Step(1, 5.1f);
    EXPECT_EQ(tries, 1);
    EXPECT_FALSE(Unsaved::Waits("m.json"));
    // The log file still waits, so the player is not told again.
    EXPECT_TRUE(Unsaved::Waits("w.log"));
    Unsaved::Failed("n.ini", Error(ENOSPC, "n.ini"));
    Step();
    EXPECT_EQ(notice.shown, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("w.log"), HasSubstr("m.json"), HasSubstr("n.ini")));

    // A new run of the engine starts afresh.
    RestartEngine();
    EXPECT_FALSE(Unsaved::Waits("w.log"));
}

TEST_F(UnsavedTest, ASaveIsTriedAgainEveryFiveSecondsOfRealTimeUntilItSucceeds) {
    int tries = 0;
    Unsaved::Failed("p.json", Error(ENOSPC, "p.json"), [&tries] { return ++tries == 2; });
    Step(1, 4.9f);
    EXPECT_EQ(tries, 0);
    Step(1, 0.2f);
    EXPECT_EQ(tries, 1);
    EXPECT_TRUE(Unsaved::Waits("p.json"));
    Step(1, 4.85f);
    EXPECT_EQ(tries, 1);
    Step(1, 0.2f);
    EXPECT_EQ(tries, 2);
    EXPECT_FALSE(Unsaved::Waits("p.json"));
    Step(1, 11.3f);
    EXPECT_EQ(tries, 2);
    TakeErrors();

    // A save that succeeds on its own is no longer retried; a newer retry replaces the one before.
    int first = 0;
    int second = 0;
    Unsaved::Failed("q.ini", Error(ENOSPC, "q.ini"), [&first] { return ++first > 0; });
    Unsaved::Failed("q.ini", Error(ENOSPC, "q.ini"), [&second] { return ++second > 0; });
    Unsaved::Failed("r.ini", Error(ENOSPC, "r.ini"), [&first] { return ++first > 0; });
    Unsaved::Saved("r.ini");
    Step(1, 5.3f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("q.ini"), HasSubstr("r.ini")));
}

} // namespace
} // namespace Nimbus
