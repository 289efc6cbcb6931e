/*
 * Ends a battle in the attackers' favour and checks the cheer of the winners' bodies. EndGame is
 * followed by one FixedStep, after which the render side must report that it has finished. The
 * first test records through each body's animation callback which clips start and in what state;
 * the second looks at a body that was already cheering.
 */
#include "battle/model/UserInfo.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillInfo.h"
#include "tests/battle/view/ClipStates.h"
#include "tests/battle/view/ShownBattle.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

using Winners = ShownBattle;

TEST_F(Winners, CheerFromTheStartOfTheClipAtTheirOwnSpeedAndThenStandReady) {
    SetUp(FightModes::AutoPlay);
    ASSERT_TRUE(Open());
    FixedStep();
    std::map<std::uint32_t, std::optional<ClipState>> cheers;
    std::map<std::uint32_t, std::vector<EAnimName>> played;
    for (const std::uint32_t id : CampIds(FightCamp::Atk)) {
        const UserInfo& fighter = *shown.Users().GetUser(id)->AsUser();
        // A winner in the middle of a skill would be a different case, so the test first makes
        // sure that nobody is acting.
        ASSERT_FALSE(CurSkillOf(fighter) && CurSkillOf(fighter)->SkillState() == SkillState::Action) << id;
        const CharacterPtr sc = world.GetFightCharacter(id)->sc();
        // A slowed body still cheers at speed 1.
        sc->SetAnimationSpeed(0.6f);
        // The body owns its callback, so the callback holds no share of the body.
        sc->AnimAction = [&cheers, &played, body = sc.get(), id](EAnimName anim) {
            played[id].push_back(anim);
            if (anim == EAnimName::Win) {
                // The state is read inside the callback, before another frame can move the clip
                // on, so a time of 0 can be expected exactly.
                cheers[id] = StateOf(*body, EAnimName::Win);
            }
        };
    }
    world.EndGame(FightCamp::Atk);
    FixedStep();
    ASSERT_TRUE(world.IsRenderFinish());
    for (const std::uint32_t id : CampIds(FightCamp::Atk)) {
        // A winner whose cheer was never reported has an empty optional here, which does not equal
        // any ClipState and so fails.
        EXPECT_EQ(cheers[id], (ClipState{true, 1, 0})) << id;
        EXPECT_THAT(played[id], ElementsAre(EAnimName::Win, EAnimName::Fight)) << id;
    }
}

// The cheer is forced: a winner that already cheers starts again from the start of the clip.
TEST_F(Winners, AWinnerAlreadyCheeringCheersAgainFromTheStart) {
    SetUp(FightModes::AutoPlay);
    ASSERT_TRUE(Open());
    FixedStep();
    const CharacterPtr sc = world.GetFightCharacter(CampIds(FightCamp::Atk)[1])->sc();
    ASSERT_TRUE(RunUntil([&] { return StateOf(*sc, EAnimName::Fight).has_value(); }));
    sc->PlayAnimation(EAnimName::Win, 1, false, 0, true);
    RunFrames(9);
    // The clip must have moved on visibly, or a cheer that just went on could not be told from one
    // that started again at 0.
    ASSERT_GT(StateOf(*sc, EAnimName::Win)->time, 0.2f);
    world.EndGame(FightCamp::Atk);
    FixedStep();
    ASSERT_TRUE(world.IsRenderFinish());
    EXPECT_EQ(StateOf(*sc, EAnimName::Win), (ClipState{true, 1, 0}));
}

} // namespace
} // namespace Vantor
