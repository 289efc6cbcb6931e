#include "battle/model/FightModes.h"
#include "battle/model/UserInfo.h"
#include "battle/view/render/RenderBigSkillMgr.h"
#include "battle/view/render/RenderBulletMgr.h"
#include "tests/battle/view/ShownBattle.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

constexpr std::uint32_t MultiWave = 262144;
/// Fixed steps in which skills, shots and deaths get under way.
constexpr int BusySteps = 120;

/// The fighters that a kept line is made of, as they were when it was kept.
struct Line {
    std::vector<NBFightCharacter*> characters;
    std::vector<CharacterPtr> bodies;
    std::vector<std::weak_ptr<CharacterInfo>> fighters;
    std::vector<std::weak_ptr<NBFightCharacter>> views;
};

class Lifetime : public ShownBattle {
protected:
    Line Keep() const {
        Line line;
        for (NBFightCharacter* character : Visible()) {
            line.characters.push_back(character);
            line.bodies.push_back(character->sc());
            line.fighters.push_back(character->SharedInfo());
            line.views.push_back(world.GetSharedFightCharacter(character->FighterId()));
        }
        return line;
    }

    /// Each kept fighter that the model names again shows the model's new fighter, and lets the old one go; one that
    /// it does not name, such as a summon of the last battle, still reads its own.
    void ExpectBoundAgain(const Line& line) {
        EXPECT_THAT(Visible(), UnorderedElementsAreArray(line.characters));
        std::size_t bound = 0;
        for (std::size_t i = 0; i < line.characters.size(); ++i) {
            const NBFightCharacter& character = *line.characters[i];
            const UserInfo* named = shown.Users().GetUser(character.FighterId());
            EXPECT_EQ(character.sc(), line.bodies[i]) << character.FighterId();
            if (!named) {
                EXPECT_EQ(character.Info(), line.fighters[i].lock().get()) << character.FighterId();
                continue;
            }
            ++bound;
            EXPECT_EQ(character.Info(), named) << character.FighterId();
            EXPECT_TRUE(line.fighters[i].expired()) << character.FighterId();
        }
        EXPECT_EQ(bound, CampIds(FightCamp::Atk).size() + CampIds(FightCamp::Def).size());
    }

    /// Fixed steps as the application makes them, one a frame.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition) {
        return RunUntil([&] {
            FixedStep();
            return condition();
        });
    }

    [[nodiscard]] bool Finish(const RoutineHandle& routine) {
        return PlayUntil([&] { return !routine.IsRunning(); });
    }
};

TEST_F(Lifetime, AKeptWaveShowsTheNextWavesFighters) {
    SetUp(MultiWave, {1, 2, 3}, {4, 5, 6});
    shown.FightModel().CurBattleTimesTemp = 1;
    shown.FightModel().TotalBattleTimesTemp = 2;
    ASSERT_TRUE(Open());
    FixedStep(BusySteps);
    bool dealt = false;
    shown.FightSignal().dealFightEnd().AddListener([&](std::uint32_t, std::uint32_t) { dealt = true; });
    world.EndGame(FightCamp::Atk);
    ASSERT_TRUE(PlayUntil([&] { return dealt; }));
    const Line line = Keep();
    ASSERT_THAT(line.characters, Not(IsEmpty()));

    ASSERT_TRUE(Finish(Start(world.MultiWaveBattleNext())));
    // The model has let its fighters go; the kept ones still read theirs.
    EXPECT_TRUE(shown.Users().CampUsers(FightCamp::Atk).empty());
    EXPECT_EQ(Visible(), line.characters);
    for (const NBFightCharacter* character : line.characters) {
        EXPECT_EQ(character->Info()->GetId(), character->FighterId());
    }

    // The server's next wave names the same fighters.
    SetUp(MultiWave, {1, 2, 3}, {4, 5, 6});
    shown.FightModel().CurBattleTimesTemp = 2;
    shown.FightModel().TotalBattleTimesTemp = 2;
    ASSERT_TRUE(Open());
    ExpectBoundAgain(line);
    for (const std::uint32_t id : CampIds(FightCamp::Atk)) {
        const NBFightCharacter& character = *world.GetFightCharacter(id);
        EXPECT_NEAR(character.sc()->Position().z, character.Info()->Position().Z.ToFloat(), 1) << id;
    }
    FixedStep(BusySteps);
}

TEST_F(Lifetime, AKeptImitateLineShowsEachRoundsAndTheNextBattlesFighters) {
    SetUp(FightModes::WideImitate, {1, 2, 3, 4, 5, 6}, {1});
    world.SetIsImitateSceneSwitchComplete(true);
    ASSERT_TRUE(Open());
    const std::uint32_t defender = CampIds(FightCamp::Def).at(0);
    NBFightCharacter* kept = world.GetFightCharacter(defender);
    std::vector<std::uint32_t> starts;
    shown.FightSignal().fightStart().AddListener([&](std::uint32_t step) { starts.push_back(step); });

    // Six beat one; the dead defender is hidden, and the next round shows its successor on it.
    ASSERT_TRUE(PlayUntil([&] { return !starts.empty(); }));
    EXPECT_THAT(starts, ElementsAre(0));
    EXPECT_EQ(world.GetFightCharacter(defender), kept);
    EXPECT_EQ(kept->Info(), shown.Users().GetUser(defender));
    EXPECT_FALSE(kept->Info()->IsDead());
    EXPECT_TRUE(kept->sc()->Visible());
    FixedStep(BusySteps);

    // A reset that stays keeps the line, frees the model's fighters, and the next battle shows its own on it.
    const Line line = Keep();
    ASSERT_TRUE(Finish(Start(world.Reset(false))));
    EXPECT_EQ(Visible(), line.characters);
    ASSERT_TRUE(Open());
    ExpectBoundAgain(line);
    FixedStep(BusySteps);
}

TEST_F(Lifetime, AResetFromTheResultListenerLeavesTheResultAndItsFightersWhole) {
    using Result = std::pair<std::uint32_t, std::uint32_t>;
    SetUp(4);
    ASSERT_TRUE(Open());
    FixedStep(BusySteps);
    std::vector<Result> ended;
    std::vector<Result> results;
    std::vector<Result> dealt;
    SharedFighters held;
    std::vector<std::pair<std::uint32_t, Fix64>> before;
    std::vector<std::pair<std::uint32_t, Fix64>> after;
    const auto read = [](const SharedFighters& atk, const SharedFighters& def) {
        std::vector<std::pair<std::uint32_t, Fix64>> read;
        for (const SharedFighters* camp : {&atk, &def}) {
            for (const std::shared_ptr<UserInfo>& fighter : *camp) {
                read.emplace_back(fighter->GetId(), fighter->ActualProperty().Hp());
            }
        }
        return read;
    };
    shown.FightSignal().fightEnd().AddListener(
        [&](FightManage*, std::uint32_t camp, std::uint32_t seconds) { ended.emplace_back(camp, seconds); });
    shown.FightSignal().fightResult().AddListener(
        [&](std::uint32_t camp, std::uint32_t seconds, const SharedFighters& atk, const SharedFighters& def) {
            results.emplace_back(camp, seconds);
            before = read(atk, def);
            held = atk;
            Start(world.Reset(true));
        });
    // A later listener reads the lists after the battle they belong to has been reset.
    shown.FightSignal().fightResult().AddListener(
        [&](std::uint32_t, std::uint32_t, const SharedFighters& atk, const SharedFighters& def) {
            EXPECT_TRUE(shown.Users().CampUsers(FightCamp::Atk).empty());
            after = read(atk, def);
        });
    shown.FightSignal().dealFightEnd().AddListener(
        [&](std::uint32_t camp, std::uint32_t seconds) { dealt.emplace_back(camp, seconds); });

    world.EndGame(FightCamp::Atk);
    ASSERT_TRUE(PlayUntil([&] { return !dealt.empty(); }));
    ASSERT_THAT(ended, ElementsAre(Pair(FightCamp::Atk, _)));
    EXPECT_EQ(results, ended);
    EXPECT_EQ(dealt, ended);
    EXPECT_THAT(before, Not(IsEmpty()));
    EXPECT_EQ(after, before);
    RunFrames(3);
    EXPECT_TRUE(world.GetAllFightCharacterList().empty());
    ASSERT_THAT(held, Not(IsEmpty()));
    const std::weak_ptr<UserInfo> attacker = held[0];
    held.clear();
    EXPECT_TRUE(attacker.expired());
}

TEST_F(Lifetime, ClosingTheWindowMidBattleLetsTheWholeBattleGo) {
    SetUp(4);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(PlayUntil([] { return RenderBulletMgr::Instance().ActionCount() > 0; }));
    world.PauseGame(true);
    Start(world.MoveForward());
    const Line line = Keep();
    ASSERT_THAT(line.characters, Not(IsEmpty()));

    // The program ends its engine with the battle in flight, and then the battle's objects in a fresh one.
    RestartEngine();
    FightWorldSystem::DestroyInstance();
    FightManage::DestroyInstance();
    for (std::size_t i = 0; i < line.views.size(); ++i) {
        EXPECT_TRUE(line.views[i].expired()) << i;
        EXPECT_TRUE(line.fighters[i].expired()) << i;
    }
    EXPECT_EQ(RenderBulletMgr::Instance().ActionCount(), 0);
    EXPECT_EQ(RenderBigSkillMgr::Instance().ActionCount(), 0u);
}

/// When a second start comes: while the battle runs, or once its end has been shown.
class SecondStart : public Lifetime, public WithParamInterface<bool> {};

TEST_P(SecondStart, IsRefusedUntilTheBattleIsReset) {
    const bool ended = GetParam();
    SetUp(4);
    std::vector<std::uint32_t> created;
    shown.FightSignal().createFightCharacter().AddListener(
        [&](UserInfo* fighter, const FightObjectEudData&, const CfgHeroBase&) { created.push_back(fighter->GetId()); });
    bool dealt = false;
    shown.FightSignal().dealFightEnd().AddListener([&](std::uint32_t, std::uint32_t) { dealt = true; });
    ASSERT_TRUE(Open());
    const std::vector<std::uint32_t> opening = created;
    FixedStep(BusySteps);
    if (ended) {
        world.EndGame(FightCamp::Def);
        ASSERT_TRUE(PlayUntil([&] { return dealt; }));
    }
    const std::vector<std::uint32_t> before = created;
    const std::vector<NBFightCharacter*> visible = Visible();
    const std::uint32_t frame = LogicFrame();
    warnings.clear();

    world.StartGame();
    RunFrames(30);
    FixedStep(4);
    EXPECT_EQ(created, before);
    EXPECT_EQ(Visible(), visible);
    EXPECT_EQ(world.IsTick(), !ended);
    EXPECT_EQ(LogicFrame(), ended ? frame : frame + 2);
    EXPECT_THAT(warnings, Contains(HasSubstr("StartGame")));

    // After a reset the same set-up starts afresh.
    ASSERT_TRUE(Finish(Start(world.Reset(false))));
    created.clear();
    ASSERT_TRUE(Open());
    EXPECT_EQ(created, opening);
}

INSTANTIATE_TEST_SUITE_P(Moments, SecondStart, Values(false, true));

} // namespace
} // namespace Vantor
