/*
 * Checks how a battle closes after a win and what a reset stops, drops or keeps. EndGame stops the
 * logic, but while a winner is still in the middle of a skill the rendering goes on and the result
 * waits for it. Reset gives a routine that works across frames, so a test passes it to Start and
 * then runs frames before it looks at the outcome.
 */
#include "battle/model/UserInfo.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillInfo.h"
#include "framework/mvc/DisplayObject.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "tests/battle/view/ShownBattle.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

// Notes the camp and seconds that each of the two closing signals carries, so that tests can
// compare the two lists.
class Ending : public ShownBattle {
protected:
    using Result = std::pair<std::uint32_t, std::uint32_t>;

    Ending() {
        shown.FightSignal().fightResult().AddListener(
            [this](std::uint32_t camp, std::uint32_t seconds, const SharedFighters&, const SharedFighters&) {
                results.emplace_back(camp, seconds);
                if (resetOnResult) {
                    // The reset starts from inside the listener, while the closing that announced
                    // the result is still under way.
                    Start(world.Reset(true));
                }
            });
        shown.FightSignal().dealFightEnd().AddListener(
            [this](std::uint32_t camp, std::uint32_t seconds) { dealt.emplace_back(camp, seconds); });
    }

    /// Runs until an attacker is in the middle of a skill's action, in the first step of a logic frame.
    bool RunUntilAnAttackerActs() {
        // Two fixed steps make one logic frame. Returning between them leaves the battle in the
        // middle of a frame; after 600 frames without a hit the search gives up.
        for (int frame = 0; frame < 600; ++frame) {
            FixedStep();
            for (const UserInfo* fighter : shown.Users().CampUsers(FightCamp::Atk)) {
                const SkillInfo* skill = CurSkillOf(*fighter);
                // More than 300 of the action must be left, so that it doesn't run out in the step
                // WinWhileActing takes after EndGame.
                if (!fighter->IsDead() && skill && skill->SkillState() == SkillState::Action &&
                    skill->ActionCD() - skill->CountTime() > Fix64(300)) {
                    return true;
                }
            }
            FixedStep();
        }
        return false;
    }

    /// Camp 1 wins while one of its fighters acts, so the closing waits.
    void WinWhileActing() {
        SetUp(FightModes::AutoPlay);
        ASSERT_TRUE(Open());
        ASSERT_TRUE(RunUntilAnAttackerActs());
        world.EndGame(FightCamp::Atk);
        FixedStep();
        // The logic has stopped but the rendering has not, which is the state the closing tests
        // start from.
        ASSERT_FALSE(world.IsTick());
        ASSERT_FALSE(world.IsRenderFinish());
    }

    bool resetOnResult = false;
    std::vector<Result> results;
    std::vector<Result> dealt;
};

TEST_F(Ending, TheClosingRendersOnWithAGrowingTimeAndThenAnnouncesTheResult) {
    WinWhileActing();
    FixedStep(3);
    EXPECT_EQ(world.FrameCount(), 3);
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_THAT(results, ElementsAre(Pair(1, shown.GetFightElapseTime())));
    EXPECT_EQ(dealt, results);
}

class Closing : public Ending, public WithParamInterface<std::uint32_t> {};

TEST_P(Closing, WithNobodyActingTheResultFollowsAtOnce) {
    SetUp(FightModes::AutoPlay);
    ASSERT_TRUE(Open());
    FixedStep();
    // Makes sure that nobody acts, as the result would otherwise be held back and not come with
    // the next step. A fighter may have no current skill at all.
    for (const UserInfo* fighter : shown.Users().CampUsers(FightCamp::Atk)) {
        ASSERT_FALSE(CurSkillOf(*fighter) && CurSkillOf(*fighter)->SkillState() == SkillState::Action);
    }
    std::vector<EAnimName> played;
    for (const std::uint32_t id : CampIds(FightCamp::Atk)) {
        world.GetFightCharacter(id)->sc()->AnimAction = [&](EAnimName anim) { played.push_back(anim); };
    }
    // A speed other than 1, so that the check of the time scale shows that the end of the battle
    // sets it back.
    world.SpeedUp(1.5f);
    world.EndGame(GetParam());
    FixedStep();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(results, ElementsAre(Pair(GetParam(), _)));
    EXPECT_EQ(dealt, results);
    EXPECT_TRUE(world.IsRenderFinish());
    // Only winners of camp 1 cheer.
    const auto cheers = std::ranges::count(played, EAnimName::Win);
    EXPECT_EQ(cheers, GetParam() == FightCamp::Atk ? static_cast<long>(CampIds(FightCamp::Atk).size()) : 0);
}

INSTANTIATE_TEST_SUITE_P(Winners, Closing, Values(FightCamp::Atk, FightCamp::Def));

// The reset comes between the two announcements, yet the second must still arrive with the same
// values, and the first must not be repeated.
TEST_F(Ending, AResetFromTheResultListenerStillDealsTheSameResult) {
    resetOnResult = true;
    WinWhileActing();
    ASSERT_TRUE(RunUntil([&] { return !dealt.empty(); }));
    EXPECT_EQ(dealt, results);
    EXPECT_EQ(results.size(), 1u);
    RunFrames(2);
    EXPECT_TRUE(world.GetAllFightCharacterList().empty());
    EXPECT_FALSE(world.IsRun());
    EXPECT_FALSE(world.Center());
}

TEST_F(Ending, AResetStopsTheClosingForGood) {
    WinWhileActing();
    Start(world.Reset(true));
    // Gives a closing that outlived the reset time to announce its result. The rendering must
    // count as finished all the same, though no result was sent.
    RunFrames(120);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(dealt.empty());
    EXPECT_TRUE(world.IsRenderFinish());
}

TEST_F(Ending, AResetStopsTheEndOfABossDialogue) {
    SetUp(4);
    ASSERT_TRUE(Open());
    std::vector<std::uint32_t> starts;
    shown.FightSignal().fightStart().AddListener([&](std::uint32_t step) { starts.push_back(step); });
    // The reset starts before any frame has run, so the fight's start that follows the dialogue is
    // still to come and has to be called off.
    world.BossDialogEnd();
    Start(world.Reset(true));
    RunFrames(10);
    EXPECT_FALSE(world.IsTick());
    EXPECT_TRUE(starts.empty());
}

TEST_F(Ending, AResetPutsThePacingBack) {
    SetUp(4);
    ASSERT_TRUE(Open());
    FixedStep();
    world.SpeedUp(2);
    world.PauseGame(true);
    bool done = false;
    // A coroutine lambda reads its captures through the lambda object, so it is kept in a variable
    // that outlives the routine and not called as a temporary.
    const auto waitForReset = [&]() -> Routine {
        co_await world.IsResetOk();
        done = true;
    };
    Start(world.Reset(true));
    Start(waitForReset());
    RunFrames(10);
    EXPECT_TRUE(done);
    EXPECT_FALSE(world.IsTick());
    EXPECT_FALSE(world.IsPause());
    EXPECT_EQ(Time::Scale(), 1);

    // The counters stay where they were: the first step of the next battle renders and completes the frame.
    SetUp(4);
    ASSERT_TRUE(Open());
    FixedStep();
    EXPECT_EQ(LogicFrame(), 0u);
    EXPECT_EQ(world.FrameCount(), 0);
    FixedStep();
    EXPECT_EQ(LogicFrame(), 1u);
}

TEST_F(Ending, AResetThatStaysWaitsForTheFrameAndThenDropsTheSetUpToo) {
    SetUp(4);
    ASSERT_TRUE(Open());
    Start(world.Reset(false));
    EXPECT_TRUE(shown.FightModel().GetBattleData(1, FightCamp::Atk));

    // The kept set-up starts again; a logic frame is under way when the next reset comes.
    ASSERT_TRUE(Open());
    // Stands in for a logic frame in progress. The reset holds off while the flag is set: after
    // three frames the battle data is still there, and once the flag is cleared two frames are
    // enough to drop it together with the fighters.
    shown.SetFrameTick(true);
    Start(world.Reset(false));
    RunFrames(3);
    EXPECT_TRUE(shown.FightModel().GetBattleData(1, FightCamp::Atk));
    shown.SetFrameTick(false);
    RunFrames(2);
    EXPECT_FALSE(shown.FightModel().GetBattleData(1, FightCamp::Atk));
    EXPECT_TRUE(world.GetAllFightCharacterList().empty());
}

// A battle mode, the argument given to Reset, and whether the fighters are still shown afterwards.
struct Keeping {
    std::uint32_t mode;
    bool outScene;
    bool keeps;
};

class Kept : public ShownBattle, public WithParamInterface<Keeping> {};

TEST_P(Kept, TheFightersStayOnlyForTheNextRoundOrWave) {
    const Keeping keeping = GetParam();
    SetUp(keeping.mode);
    world.SetIsImitateSceneSwitchComplete(true);
    ASSERT_TRUE(Open());
    const std::vector<NBFightCharacter*> before = Visible();
    std::vector<CharacterPtr> bodies;
    // Refs, so that a destroyed bar can be told from a living one after the reset.
    std::vector<Nimbus::Ref<Entity>> bars;
    for (NBFightCharacter* character : before) {
        bodies.push_back(character->sc());
        ASSERT_NE(character->sc()->HeadFace(), nullptr) << character->FighterId();
        bars.emplace_back(&character->sc()->HeadFace()->GetEntity());
    }
    std::vector<std::uint32_t> gone;
    shown.FightSignal().fightCharacterDisappear().AddListener([&](std::uint32_t id, bool died) {
        // Leaving through a reset is not a death, so the signal must say so.
        EXPECT_FALSE(died);
        gone.push_back(id);
    });
    Start(world.Reset(keeping.outScene));
    RunFrames(3);
    if (keeping.keeps) {
        // The same character objects in the same order, not new ones made for the same fighters.
        EXPECT_EQ(Visible(), before);
        EXPECT_TRUE(gone.empty());
        EXPECT_THAT(bars, Each(IsTrue()));
        return;
    }
    // No bar is left over the arena without its fighter.
    EXPECT_THAT(bars, Each(IsFalse()));
    EXPECT_TRUE(Visible().empty());
    EXPECT_EQ(gone.size(), before.size());
    // The test's own pointers keep the bodies alive. They must be out of the scene and no longer
    // lead back to their characters.
    for (const CharacterPtr& body : bodies) {
        EXPECT_THAT(scene->charList, Not(Contains(body)));
        EXPECT_FALSE(body->Data().AsObject<NBFightCharacter>());
    }
}

// WideImitate keeps its fighters only when Reset gets false, mode 262144 keeps them even with
// true, and mode 4 lets them go even with false.
INSTANTIATE_TEST_SUITE_P(Modes, Kept,
                         Values(Keeping{FightModes::WideImitate, false, true},
                                Keeping{FightModes::WideImitate, true, false}, Keeping{4, false, false},
                                Keeping{262144, true, true}));

} // namespace
} // namespace Vantor
