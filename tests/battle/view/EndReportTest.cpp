/*
 * Runs a battle for 60 logic frames, ends it for a given winner and checks whether a report goes
 * out and what it holds. EndAsTheParameterSays sets the model's flags, plays and ends the battle,
 * then copies the ultimates and lives out of the model; ExpectTheReport compares a sent report
 * with those copies. The copies must be made before the checks, and in NextWave before the next
 * wave is begun. The last test, which takes no parameters, covers a mode that reports the losers
 * with no life.
 */
#include "battle/model/UserInfo.h"
#include "tests/battle/view/ReportedBattle.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

// Sixty logic frames of 66 ms are 3.96 s of the 90 s, which the report counts as 3 whole seconds.
constexpr std::uint32_t EndFrame = 60;
constexpr std::uint32_t Seconds = 3;
// The sample series' battle and its fighters: battle index 1, then the camp, then the slot.
constexpr std::uint32_t BattleId = 1049;
const std::vector<std::uint32_t> Attackers{1101, 1102, 1103, 1104, 1105, 1106};
const std::vector<std::uint32_t> Defenders{1201, 1202, 1203, 1204, 1205, 1206};

struct Ended {
    std::uint32_t mode;
    std::uint32_t winCamp;
    /// What the model says of the battle.
    bool playBack = false;
    bool history = false;
    bool skip = false;
    /// A multi-wave battle's wave and waves.
    std::uint32_t wave = 0;
    std::uint32_t waves = 0;
    // On by default, so the cases below name it just where no report may go out.
    bool reported = true;
};

void PrintTo(const Ended& ended, std::ostream* out) {
    *out << "mode " << ended.mode << " won by " << ended.winCamp << (ended.playBack ? ", playback" : "")
         << (ended.history ? ", history" : "") << (ended.skip ? ", skipped" : "") << ", wave " << ended.wave << " of "
         << ended.waves;
}

/// What the server should read of a fighter: its life left and its maximum.
using Lives = std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>>;

class EndReport : public ReportedBattle, public WithParamInterface<Ended> {
protected:
    // Its assertions return from this method alone, so a test calls it inside
    // ASSERT_NO_FATAL_FAILURE; otherwise the test would go on with a battle that never ended and
    // with empty copies.
    void EndAsTheParameterSays() {
        const Ended& ended = GetParam();
        SetUp(ended.mode);
        FightModel& model = shown.FightModel();
        model.PlayBack = ended.playBack;
        model.PlayBackHistory = ended.history;
        model.Skip = ended.skip;
        // As the set-up handler sets them aside.
        model.CurBattleTimesTemp = ended.wave;
        model.TotalBattleTimesTemp = ended.waves;
        world.SetIsImitateSceneSwitchComplete(true);
        ASSERT_TRUE(Open());
        ASSERT_TRUE(RunToFrame(EndFrame));
        world.EndGame(ended.winCamp);
        // One fixed step after EndGame the world must have stopped ticking, so the lives read
        // below are final.
        FixedStep();
        ASSERT_FALSE(world.IsTick());
        // A null list leaves ultimates empty, and the report must then carry no steps.
        if (const auto* recorded = shown.FightModel().GetBigSkillActiveInfos(1)) {
            for (const BigSkillActiveInfo& ultimate : *recorded) {
                ultimates.emplace_back(ultimate.Frame, ultimate.ID, ultimate.SkillId);
            }
        }
        for (const std::int32_t camp : FightCamp::Both) {
            for (const UserInfo* fighter : shown.Users().CampUsers(camp)) {
                lives[fighter->GetId()] = {fighter->ActualProperty().Hp().ToUInt(),
                                           fighter->ActualProperty().HpMax().ToUInt()};
            }
        }
        // The errors that these modes log are taken out of the error log and must all be this one;
        // Each also accepts an empty list.
        if (FightModes::IsImitate(ended.mode)) {
            // The small arena's sample content preloads no see-through look.
            EXPECT_THAT(TakeErrors(), Each(HasSubstr("no see-through shader is preloaded")));
        }
    }

    /// Field by field, as the game server reads it.
    void ExpectTheReport(const Report& report, std::uint32_t mode, std::uint32_t winCamp) {
        EXPECT_EQ(report.idbattle(), BattleId);
        EXPECT_EQ(report.dwframeinterval(), 0u);
        // The ultimates of the battle, as the model keeps them: newest first.
        std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> steps;
        for (const auto& step : report.stubattlesteplist()) {
            steps.emplace_back(step.dwframe(), step.idhero(), step.idmagictype());
        }
        EXPECT_THAT(steps, ElementsAreArray(ultimates));
        const auto& result = report.sturesult();
        EXPECT_EQ(result.ubattlemode(), mode);
        EXPECT_EQ(result.ucwincamp(), winCamp);
        EXPECT_EQ(result.dwtotaltime(), Seconds);
        // Both counts are expected to be 1 even for wave 3 of 3, where the model's counters were
        // set to 3.
        EXPECT_EQ(result.nbattletimes(), 1u);
        EXPECT_EQ(result.ncurbattletimes(), 1u);
        EXPECT_EQ(result.dwparam(), 0u);
        EXPECT_EQ(result.dwparam2(), 0u);
        ASSERT_EQ(report.stufightgroup_size(), 2);
        for (const std::int32_t camp : FightCamp::Both) {
            // Camps count from 1 and groups from 0, so camp 1, the attackers, is group 0.
            const auto& group = report.stufightgroup(camp - 1);
            EXPECT_EQ(group.uccamp(), static_cast<std::uint32_t>(camp));
            std::vector<std::uint32_t> ids;
            for (const auto& fighter : group.stfighterlist()) {
                ids.push_back(fighter.idhero());
                // Indexing the map with an unknown id would add a pair of zeros, which a report of
                // 0 and 0 would match; the check of the maximum below catches that.
                EXPECT_EQ(std::pair(fighter.dwcurlife(), fighter.dwmaxlife()), lives[fighter.idhero()])
                    << fighter.idhero();
                EXPECT_GT(fighter.dwmaxlife(), 0u) << fighter.idhero();
            }
            // Comparing whole vectors also fixes the order of the fighters, from slot 1 to slot 6.
            EXPECT_EQ(ids, camp == FightCamp::Atk ? Attackers : Defenders);
        }
        EXPECT_EQ(report.stufightgroup(0).idfightgroup(), Sandbox::PlayerId);
    }

    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> ultimates;
    Lives lives;
};

TEST_P(EndReport, GoesOutAtTheEndOnlyWhenTheServerHasNoOtherWayToLearnTheResult) {
    ASSERT_NO_FATAL_FAILURE(EndAsTheParameterSays());
    const Ended& ended = GetParam();
    const std::vector<Report> reports = ReportsSoFar();
    if (!ended.reported) {
        EXPECT_THAT(reports, IsEmpty());
        return;
    }
    ASSERT_EQ(reports.size(), 1u);
    ExpectTheReport(reports[0], ended.mode, ended.winCamp);
}

constexpr std::uint32_t Normal = 4;
constexpr std::uint32_t WaveMode = 262144;
constexpr std::uint32_t OtherWaveMode = 2097152;

// The unreported cases fall into three groups: modes that send nothing with no flag set, flags put
// on a mode that reports without them, and waves. In mode 262144 a win at wave 2 of 3 sends
// nothing, while a defeat at wave 2 or a win at wave 3 is reported.
INSTANTIATE_TEST_SUITE_P(
    Modes, EndReport,
    Values(Ended{.mode = Normal, .winCamp = FightCamp::Atk}, Ended{.mode = Normal, .winCamp = FightCamp::Def},
           Ended{.mode = FightModes::AutoPlay, .winCamp = FightCamp::Atk, .reported = false},
           Ended{.mode = 64, .winCamp = FightCamp::Atk, .reported = false},
           Ended{.mode = 128, .winCamp = FightCamp::Def, .reported = false},
           Ended{.mode = 2048, .winCamp = FightCamp::Atk, .reported = false},
           Ended{.mode = 1048576, .winCamp = FightCamp::Atk, .reported = false},
           Ended{.mode = Normal, .winCamp = FightCamp::Atk, .playBack = true, .reported = false},
           Ended{.mode = Normal, .winCamp = FightCamp::Def, .history = true, .reported = false},
           Ended{.mode = Normal, .winCamp = FightCamp::Atk, .skip = true, .reported = false},
           Ended{.mode = FightModes::Imitate, .winCamp = FightCamp::Atk, .reported = false},
           Ended{.mode = FightModes::WideImitate, .winCamp = FightCamp::Def, .reported = false},
           // A won wave before the last waits for the next one; a lost one and the last one are reported.
           Ended{.mode = WaveMode, .winCamp = FightCamp::Atk, .wave = 2, .waves = 3, .reported = false},
           Ended{.mode = OtherWaveMode, .winCamp = FightCamp::Atk, .wave = 1, .waves = 2, .reported = false},
           Ended{.mode = WaveMode, .winCamp = FightCamp::Def, .wave = 2, .waves = 3},
           Ended{.mode = WaveMode, .winCamp = FightCamp::Atk, .wave = 3, .waves = 3},
           Ended{.mode = OtherWaveMode, .winCamp = FightCamp::Atk, .wave = 2, .waves = 2}));

// A fixture type of its own, since a suite's parameters run every TEST_P of its fixture; under
// EndReport this test would also get the cases above.
class NextWave : public EndReport {};

TEST_P(NextWave, ReportsTheWonWaveBeforeItsReset) {
    ASSERT_NO_FATAL_FAILURE(EndAsTheParameterSays());
    ASSERT_TRUE(RunUntil([&] { return world.IsRenderFinish(); }));
    Start(world.MultiWaveBattleNext());
    // The lives it is compared with were copied before MultiWaveBattleNext, so the report has to
    // carry the state in which the wave ended.
    const std::vector<Report> reports = ReportsSoFar();
    ASSERT_EQ(reports.size(), 1u);
    ExpectTheReport(reports[0], GetParam().mode, FightCamp::Atk);
}

INSTANTIATE_TEST_SUITE_P(Waves, NextWave,
                         Values(Ended{.mode = WaveMode, .winCamp = FightCamp::Atk, .wave = 1, .waves = 3},
                                Ended{.mode = OtherWaveMode, .winCamp = FightCamp::Atk, .wave = 1, .waves = 2}));

// Modes 2, 32 and 256 report the losers with no life left.
TEST_F(ReportedBattle, SomeModesReportTheLosersDead) {
    SetUp(32);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(RunToFrame(EndFrame));
    world.EndGame(FightCamp::Def);
    FixedStep();
    const std::vector<Report> reports = ReportsSoFar();
    ASSERT_EQ(reports.size(), 1u);
    // The defenders win, so group 0, the attackers, are the losers: each must be reported at 0.
    for (const auto& fighter : reports[0].stufightgroup(0).stfighterlist()) {
        EXPECT_EQ(fighter.dwcurlife(), 0u) << fighter.idhero();
    }
    for (const auto& fighter : reports[0].stufightgroup(1).stfighterlist()) {
        EXPECT_EQ(fighter.dwcurlife(), shown.Users().GetUser(fighter.idhero())->ActualProperty().Hp().ToUInt());
    }
}

} // namespace
} // namespace Vantor
