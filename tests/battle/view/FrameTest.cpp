/*
 * Pins down the timing of a running battle as it is stepped with FixedStep. Two fixed steps make
 * one logic frame: the first runs the model and draws walkers ahead of it, the second draws them
 * further and closes the frame. At that boundary queued actions are shown and waiting requests,
 * such as a speed-up or an ultimate, take effect. Several tests therefore make a request between
 * the two steps and look again after the second. FrameCount is 1 between the steps and 0 at the
 * boundary.
 */
#include "battle/model/UserInfo.h"
#include "battle/model/WalkStep.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillInfo.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "platform/core/Time.h"
#include "tests/battle/view/ShownBattle.h"

#include <cmath>

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

class Frames : public ShownBattle {
protected:
    Frames() {
        SetUp(4);
        EXPECT_TRUE(Open());
    }
    // The time scale is global and a speed-up changes it, so it is set back to 1 for later tests.
    ~Frames() override { Time::SetScale(1); }
};

TEST_F(Frames, OneLogicFrameRunsInTheFirstOfEveryTwoFixedSteps) {
    std::vector<std::pair<std::uint32_t, int>> seen;
    for (int step = 0; step < 6; ++step) {
        FixedStep();
        seen.emplace_back(LogicFrame(), world.FrameCount());
    }
    EXPECT_THAT(seen, ElementsAre(Pair(1, 1), Pair(1, 0), Pair(2, 1), Pair(2, 0), Pair(3, 1), Pair(3, 0)));
}

TEST_F(Frames, AFrameIsShownAfterItsSecondSubFrameWithTheModelPositionsLast) {
    NBFightCharacter* walker = nullptr;
    for (int frame = 0; frame < 60 && !walker; ++frame) {
        FixedStep();
        for (NBFightCharacter* character : Visible()) {
            if (!character->Info()->IsDead() && character->Info()->MovementStateInfo().HaveTarget()) {
                walker = character;
            }
        }
        // The second step is skipped once a walker is found, which leaves the loop in the middle
        // of a frame, with its actions still queued.
        if (!walker) {
            FixedStep();
        }
    }
    ASSERT_TRUE(walker);
    ASSERT_FALSE(QueueIsEmpty());
    shown.ShowActionManager().AddPosAction(*walker->Info(), ShowActionState::Add);

    // The second sub-frame draws the walk 66 ms ahead, and then the frame's position is shown.
    FixedStep();
    EXPECT_TRUE(QueueIsEmpty());
    const Vector3 drawn = walker->sc()->Position();
    EXPECT_EQ(drawn.x, walker->Info()->Position().X.ToFloat());
    EXPECT_EQ(drawn.z, walker->Info()->Position().Z.ToFloat());
}

TEST_F(Frames, AWalkIsDrawn33And66MillisecondsAheadOfTheModel) {
    for (int frame = 0; frame < 60; ++frame) {
        FixedStep();
        for (NBFightCharacter* character : Visible()) {
            CharacterInfo& fighter = *character->Info();
            if (fighter.IsDead() || !fighter.MovementStateInfo().HaveTarget()) {
                continue;
            }
            Fix64Vector3 ahead;
            Fix64Vector3 rotate;
            // The expected place is worked out anew from the model: its position plus the clamped
            // walk over 33 ms, since FrameCount() is 1 after a frame's first step.
            WalkStep::WalkByFoundData(fighter, Fix64(33 * world.FrameCount()), ahead, rotate);
            WalkStep::ClampInBound(fighter, false, ahead);
            const Fix64Vector3 expected = fighter.Position() + ahead;
            EXPECT_EQ(character->sc()->Position().x, expected.X.ToFloat());
            EXPECT_EQ(character->sc()->Position().z, expected.Z.ToFloat());
            const float yaw = rotate.Y.ToFloat() + (fighter.MovementStateInfo().IsReverseMove() ? 180.0f : 0.0f);
            // Angles may differ by whole turns. Adding 720 before the remainder keeps it from
            // being negative: a difference of -360 becomes 360, and the remainder 0.
            EXPECT_NEAR(std::fmod(character->sc()->Direction().y - yaw + 720, 360.0f), 0, 0.01f);
            return;
        }
        FixedStep();
    }
    // Without this the test would pass having compared nothing.
    FAIL() << "nobody walked";
}

// The ultimate's caster goes on walking while the battle stands still for its ultimate.
TEST_F(Frames, DuringAnUltimateOnlyItsCasterIsDrawnAhead) {
    std::vector<NBFightCharacter*> walkers;
    for (int frame = 0; frame < 60 && walkers.size() < 2; ++frame) {
        FixedStep();
        // Cleared every frame, so that both walkers belong to the same one.
        walkers.clear();
        for (NBFightCharacter* character : Visible()) {
            if (!character->Info()->IsDead() && character->Info()->MovementStateInfo().HaveTarget()) {
                walkers.push_back(character);
            }
        }
        FixedStep();
    }
    ASSERT_GE(walkers.size(), 2u);
    CharacterInfo& caster = *walkers[0]->Info();
    shown.BigSkillManage().SetBigSkillCharacter(&caster);
    // Both bodies are moved to a marker position; the one still there after the tick has not been
    // drawn.
    const Vector3 away(97, 0, 89);
    for (NBFightCharacter* walker : walkers) {
        walker->sc()->SetPosition(away);
    }
    // Called directly, so that the model does not advance and its positions still hold for the
    // comparison.
    RenderGameObjectMgr::Instance().Tick(Fix64(33));
    shown.BigSkillManage().SetBigSkillCharacter(nullptr);

    Fix64Vector3 ahead;
    Fix64Vector3 rotate;
    WalkStep::WalkByFoundData(caster, Fix64(33), ahead, rotate);
    WalkStep::ClampInBound(caster, false, ahead);
    EXPECT_EQ(walkers[0]->sc()->Position().x, (caster.Position() + ahead).X.ToFloat());
    EXPECT_EQ(walkers[0]->sc()->Position().z, (caster.Position() + ahead).Z.ToFloat());
    EXPECT_EQ(walkers[1]->sc()->Position(), away);
}

TEST_F(Frames, ASpeedUpWaitsForTheBoundaryAndTheLastOneWins) {
    FixedStep();
    world.SpeedUp(1.5f);
    // Replaces the waiting 1.5, which never reaches the time scale.
    world.SpeedUp(0.75f);
    EXPECT_EQ(Time::Scale(), 1);
    FixedStep();
    EXPECT_EQ(Time::Scale(), 0.75f);
    FixedStep(2);
    EXPECT_EQ(Time::Scale(), 0.75f);
}

TEST_F(Frames, APauseHoldsTheModelUntilResumed) {
    // Three steps end in the middle of frame 2. The ten paused ones change nothing, and after the
    // resume the first step closes frame 2 and the second runs frame 3, back at a count of 1.
    FixedStep(3);
    const std::uint32_t frame = LogicFrame();
    world.PauseGame(true);
    FixedStep(10);
    EXPECT_EQ(LogicFrame(), frame);
    EXPECT_EQ(world.FrameCount(), 1);
    world.PauseGame(false);
    FixedStep(2);
    EXPECT_EQ(LogicFrame(), frame + 1);
    EXPECT_EQ(world.FrameCount(), 1);
}

TEST_F(Frames, UltimatesStartAtTheBoundaryInTheOrderOfTheirLastRequest) {
    std::vector<UserInfo*> ready;
    for (int frame = 0; frame < 900 && ready.size() < 2; ++frame) {
        FixedStep(2);
        ready.clear();
        for (UserInfo* fighter : shown.Users().CampUsers(FightCamp::Atk)) {
            const SkillInfo* ultimate = fighter->SkillStateInfo().BigSkillInfo();
            if (!fighter->IsDead() && ultimate && ultimate->ActiveSkillState()) {
                ready.push_back(fighter);
            }
        }
        // The requests below need a battle with no ultimate under way, so the search goes on while
        // there is one.
        if (shown.BigSkillManage().BigSkillCharacter()) {
            ready.clear();
        }
    }
    ASSERT_EQ(ready.size(), 2u);
    UserInfo& first = *ready[0];
    UserInfo& second = *ready[1];
    const std::uint32_t firstSkill = first.SkillStateInfo().BigSkillInfo()->SkillId();
    const std::uint32_t secondSkill = second.SkillStateInfo().BigSkillInfo()->SkillId();

    FixedStep();
    world.StarBigSkill(first, firstSkill);
    world.StarBigSkill(second, secondSkill);
    // Asking again moves the first fighter behind the second: at the boundary the second casts and
    // the first stays in the waiting list.
    world.StarBigSkill(first, firstSkill);
    EXPECT_FALSE(shown.BigSkillManage().BigSkillCharacter());
    FixedStep();
    EXPECT_EQ(shown.BigSkillManage().BigSkillCharacter(), &second);
    EXPECT_THAT(shown.BigSkillManage().BigSkillCharacterCache().GetList(), ElementsAre(&first));
}

TEST_F(Frames, APauseStopsEveryAnimationAndAResumeGivesBackTheAttackSpeed) {
    ASSERT_TRUE(RunUntil([&] {
        return std::ranges::all_of(Visible(), [](NBFightCharacter* character) {
            // PlayingSpeed gives an optional, so this asks whether there is a speed at all; a
            // speed of 0 passes too.
            return character->sc()->IsDone() && PlayingSpeed(*character->sc());
        });
    }));
    world.PauseGame(true);
    for (NBFightCharacter* character : Visible()) {
        EXPECT_EQ(PlayingSpeed(*character->sc()), 0.0f) << character->FighterId();
    }
    world.PauseGame(false);
    for (NBFightCharacter* character : Visible()) {
        EXPECT_EQ(PlayingSpeed(*character->sc()), character->Info()->AsUser()->AtkSpeed().ToFloat())
            << character->FighterId();
    }
}

TEST_F(Frames, AChangedAttackSpeedReachesTheAnimationAtTheBoundary) {
    ASSERT_TRUE(RunUntil([&] { return PlayingSpeed(*Visible()[0]->sc()).has_value(); }));
    NBFightCharacter& character = *Visible()[0];
    UserInfo& fighter = *character.Info()->AsUser();
    character.sc()->SetAnimationSpeed(0.25f);
    FixedStep();
    shown.FightSignal().setAnimSpeed().Dispatch(&fighter);
    EXPECT_EQ(PlayingSpeed(*character.sc()), 0.25f);
    FixedStep();
    EXPECT_EQ(PlayingSpeed(*character.sc()), fighter.AtkSpeed().ToFloat());
}

class Stopped : public ShownBattle {};

// Built on ShownBattle itself, since the Frames fixture has the battle open before a test starts.
// The early request is dropped, not kept: two boundaries later the scale is still 1.
TEST_F(Stopped, RequestsBeforeTheBattleRunsAreIgnored) {
    SetUp(4);
    world.SpeedUp(2);
    ASSERT_TRUE(Open());
    FixedStep(4);
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace Vantor
