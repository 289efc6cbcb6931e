/*
 * Checks the change from one round of an imitate battle to the next. ImitateNext puts new
 * defenders on the fighters already shown, takes down the old buff effects, signals a start and
 * holds the battle for 25 fixed steps; after OnImitateEnd, DieGameObjectMgr counts its ticks and
 * then brings the round about itself. The fixture gathers the start and appear signals for the
 * tests to read. A reset, or a world that is not running, keeps the round from coming.
 */
#include "battle/buffs/BuffGroupInfo.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/model/UserInfo.h"
#include "battle/view/DieGameObjectMgr.h"
#include "battle/view/render/RenderBuffMgr.h"
#include "engine/effects/NBU3dEffect.h"
#include "tables/records/BuffTables.h"
#include "tests/battle/view/ShownBattle.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

class Imitate : public ShownBattle {
protected:
    /// Held steps after a new round.
    static constexpr int HeldSteps = 25;

    /// Three defenders, so that every round draws all of them again.
    Imitate() {
        SetUp(FightModes::WideImitate, {1, 2, 3});
        EXPECT_TRUE(Open());
        FixedStep(4);
        // Listening begins after the battle is open, so the lists leave out the signals of that
        // first opening.
        shown.FightSignal().fightStart().AddListener([this](std::uint32_t step) { starts.push_back(step); });
        shown.FightSignal().fightCharacterAppear().AddListener([this](std::uint32_t id) { appeared.push_back(id); });
    }

    std::vector<std::uint32_t> starts;
    std::vector<std::uint32_t> appeared;
};

TEST_F(Imitate, TheNextRoundShowsItsNewDefendersOnTheKeptFighters) {
    const std::vector<std::uint32_t> defenders = CampIds(FightCamp::Def);
    std::map<std::uint32_t, std::pair<NBFightCharacter*, CharacterPtr>> before;
    for (const std::uint32_t id : defenders) {
        // Hidden first, so that being visible afterwards shows the new round's work.
        world.GetFightCharacter(id)->Hide();
        before[id] = {world.GetFightCharacter(id), world.GetFightCharacter(id)->sc()};
    }
    const std::uint32_t attacker = CampIds(FightCamp::Atk)[0];
    const CharacterInfo* attackerInfo = world.GetFightCharacter(attacker)->Info();

    world.ImitateNext();

    ASSERT_THAT(CampIds(FightCamp::Def), UnorderedElementsAreArray(defenders));
    for (const std::uint32_t id : defenders) {
        NBFightCharacter* character = world.GetFightCharacter(id);
        // Character and body must be the same objects as before, while the fighter behind them
        // must be the one the model holds now.
        EXPECT_EQ(character, before[id].first) << id;
        EXPECT_EQ(character->sc(), before[id].second) << id;
        EXPECT_EQ(character->Info(), shown.Users().GetUser(id)) << id;
        EXPECT_TRUE(character->sc()->Visible()) << id;
    }
    EXPECT_EQ(world.GetFightCharacter(attacker)->Info(), attackerInfo);
    EXPECT_EQ(appeared, CampIds(FightCamp::Def));
    EXPECT_THAT(starts, ElementsAre(0));
}

// The attacker's shield of the last round is gone from the screen as its buffs are from the model.
TEST_F(Imitate, ANewRoundTakesTheLastRoundsBuffEffectsDown) {
    constexpr std::uint32_t ShieldRow = 7;
    UserInfo& attacker = *shown.Users().CampUsers(FightCamp::Atk)[0];
    // The buffs keep their rows by reference, as the tables' are.
    const CfgSkillBuffGroup groupRow{};
    const CfgSkillBuff shieldRow{.ID = 31, .EffectId = ShieldRow, .Follow = 1};
    const auto group = std::make_shared<BuffGroupInfo>();
    group->Init(attacker, attacker, groupRow, Fix64::Zero, {}, 0, 0);
    const auto buff = std::make_shared<BuffInfo>();
    buff->Init(*group, attacker, attacker, shieldRow, {});
    RenderBuffMgr& buffs = RenderBuffMgr::Instance();
    buffs.AddAction(attacker, *buff);
    ASSERT_EQ(buffs.BuffEffects().Count(), 1u);
    const EffectPtr shield = (*buffs.BuffEffects().TryGetValue(&attacker))[0]->m_effect;
    // The effect needs its object before the round changes; one that had not loaded would have
    // none either way, and the check after ImitateNext would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return shield->BDone(); }));
    ASSERT_TRUE(shield->GameObject());

    world.ImitateNext();

    EXPECT_FALSE(shield->GameObject());
    EXPECT_EQ(buffs.BuffEffects().Count(), 0u);
    EXPECT_EQ(buffs.Buffs().Count(), 0u);
}

TEST_F(Imitate, ANewRoundHoldsTwentyFiveFixedSteps) {
    const std::uint32_t frame = LogicFrame();
    world.ImitateNext();
    // The count of logic frames is not started anew: it stands still for 25 steps and goes on with
    // the 26th.
    FixedStep(HeldSteps);
    EXPECT_EQ(LogicFrame(), frame);
    FixedStep();
    EXPECT_EQ(LogicFrame(), frame + 1);
}

TEST_F(Imitate, TheDeathsEndSixtyTicksBeforeTheNextRound) {
    DieGameObjectMgr& deaths = DieGameObjectMgr::Instance();
    deaths.OnImitateEnd();
    // Stops one tick short of the full count; the next tick starts the round, and the one after it
    // must not start another.
    for (std::uint32_t tick = 1; tick < DieGameObjectMgr::ImitateTicks; ++tick) {
        deaths.Tick();
    }
    EXPECT_TRUE(starts.empty());
    deaths.Tick();
    EXPECT_THAT(starts, ElementsAre(0));
    deaths.Tick();
    EXPECT_THAT(starts, ElementsAre(0));
}

// A round ends and the battle is reset before its deaths have played out: the battle that starts next on the kept
// set-up runs on, with no round of the old one breaking in.
TEST_F(Imitate, AResetCallsOffTheRoundThatTheDeathsWouldStart) {
    DieGameObjectMgr::Instance().OnImitateEnd();
    Start(world.Reset(false));
    RunFrames(3);
    ASSERT_TRUE(Open());
    // Drops any start signalled by the opening itself, so a later entry would come from the old
    // round.
    starts.clear();
    const std::uint32_t frame = LogicFrame();
    // Two fixed steps go to a logic frame, so the old countdown would have run out by the end. The
    // exact frame count also shows that no steps were held.
    FixedStep(2 * DieGameObjectMgr::ImitateTicks);
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(LogicFrame(), frame + DieGameObjectMgr::ImitateTicks);
}

TEST_F(Imitate, NoRoundFollowsWithoutASetUp) {
    world.SetIsRun(false);
    const std::uint32_t frame = LogicFrame();
    world.ImitateNext();
    // A new round would hold this step; here the next frame runs at once.
    FixedStep();
    EXPECT_EQ(LogicFrame(), frame + 1);
    EXPECT_TRUE(starts.empty());
}

} // namespace
} // namespace Vantor
