/*
 * Checks that a seeded battle comes out the same, frame by frame, whichever manager computes it.
 * TraceSeries records a battle as a BattleTrace, and FirstDifference names the first frame and
 * field in which two traces part, or returns an empty string. One test compares new managers with
 * a reused one, and a second disturbs a battle on purpose to prove that the comparison notices.
 * The pinned outcomes catch what a comparison between managers cannot: a change that affects them
 * all alike.
 */
#include "battle/skills/SkillInfo.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SkillTables.h"
#include "tests/battle/flow/support/BattleTrace.h"
#include "tests/support/log/LogCapture.h"

#include <gmock/gmock.h>

#include <set>

namespace Vantor {
namespace {

using namespace testing;

// The log is a member and so exists before the constructor's body loads the data; an error during
// loading also fails the test, unless the test takes it.
struct Determinism : Test {
    Determinism() { LoadSampleData(); }
    ~Determinism() override { EXPECT_THAT(log.TakeErrors(), IsEmpty()); }

    LogCapture log;
};

// The one manager is synchronised and queues show actions, as the shown battle's is; the others are hidden ones.
TEST_F(Determinism, NewManagersOnEightThreadsAgreeWithOneThatIsResetBetweenBattles) {
    const std::vector<BattleTrace> fresh = TraceSeededSeries(8);
    FightManage reused(true);
    std::set<std::uint32_t> cast;
    const auto noteSkills = [&] {
        reused.Users().ForEachUser([&](UserInfo& fighter) {
            for (const auto& skill : fighter.SkillStateInfo().GetAllSkill()) {
                // A skill in its cooldown counts too, so a cast that ended between two looks is
                // still noted.
                if (skill->IsRunning() || skill->SkillState() == SkillState::Cool) {
                    cast.insert(skill->SkillId());
                }
            }
        });
    };
    for (std::uint32_t seed = SeededSeriesCount; seed > 0; --seed) {
        const BattleTrace trace =
            TraceSeries(reused, SeededSeries(seed), seed <= 20 ? noteSkills : std::function<void()>());
        // Two traces that are both empty would agree, so a minimum length is required as well.
        EXPECT_GT(trace.frames.size(), 50u) << "series " << seed;
        EXPECT_EQ(trace.FirstDifference(fresh[seed - 1]), "") << "series " << seed;
    }

    // Passive skills are cast only when a correction says so, and most only carry one.
    for (const CfgSkillBase* row : DBConfigManager::Instance().cfgSkillBaseMgr().GetList()) {
        EXPECT_TRUE(cast.contains(row->ID) || row->CorrectID != "0") << "skill " << row->ID << " was never cast";
    }
    // The loop would let 402 pass uncast if it carried a correction, so its cast is required
    // separately.
    EXPECT_TRUE(cast.contains(402));
}

TEST_F(Determinism, TheComparisonNamesTheFrameAndFieldOfADisturbance) {
    const Series series = SeededSeries(1);
    const BattleTrace plain = TraceSeries(series);
    FightManage fight(false);
    // Repeats the series on the second manager and calls disturb in the one given frame; up to
    // there the run must match the plain trace.
    const auto disturbedIn = [&](std::uint32_t frame, auto disturb) {
        return plain.FirstDifference(TraceSeries(fight, series, [&] {
            if (fight.SyncTimeUtils().Frame() == frame) {
                disturb(fight.Users().GetUser(1103)->MovementStateInfo());
            }
        }));
    };
    // A single extra draw moves the random state on, although no fighter has changed yet.
    EXPECT_EQ(disturbedIn(40, [&](MovementStateInfo&) { fight.RandomHelper().Next(2); }), "frame 40: random");
    // The raw value 1 is the smallest step of Fix64, 2^-32, so no smaller shift can exist.
    const Fix64Vector3 nudge(Fix64::FromRaw(1), Fix64::Zero, Fix64::Zero);
    EXPECT_EQ(disturbedIn(75, [&](MovementStateInfo& state) { state.SetPosition(state.Position() + nudge); }),
              "frame 75: movement");
    EXPECT_EQ(plain.FirstDifference(BattleTrace::FromText(plain.ToText())), "");
}

// These change only with the rules or the sample content. A change of the rules needs the same one on the server.
TEST_F(Determinism, PinnedResults) {
    const std::pair<std::uint32_t, const char*> pinned[] = {
        {1, "camp 2 in frame 154, damage 33357, random 3518818799340480104"},
        {2, "camp 1 in frame 358, damage 55918, random 2435556642200839782"},
        {3, "camp 1 in frame 258, damage 44363, random 1576698530917372736"},
        {6, "camp 1 in frame 395, damage 66246, random 826332816158183355"},
        {8, "camp 2 in frame 451, damage 44028, random 8024051973932593435"},
        {17, "camp 2 in frame 272, damage 55266, random 3876806707016115561"},
    };
    for (const auto& [seed, expected] : pinned) {
        FightManage fight(false);
        std::string outcome;
        fight.FightSignal().fightEnd().AddListener([&](FightManage*, std::uint32_t winCamp, std::uint32_t) {
            std::uint32_t damage = 0;
            fight.Users().ForEachUser([&](UserInfo& fighter) { damage += fighter.CombatStatisticInfo().Damage; });
            // The random state reveals an extra or missing draw even if winner, frame and damage
            // stay the same. If the battle never ended, outcome would stay empty and the
            // comparison would fail.
            outcome = Format("camp {0} in frame {1}, damage {2}, random {3}", winCamp, fight.SyncTimeUtils().Frame(),
                             damage, fight.RandomHelper().State().RawValue());
        });
        TraceSeries(fight, SeededSeries(seed));
        EXPECT_EQ(outcome, expected) << "series " << seed;
    }
}

} // namespace
} // namespace Vantor
