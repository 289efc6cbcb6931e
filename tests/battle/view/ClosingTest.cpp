#include "battle/flow/FightCharacterPropertyManage.h"
#include "battle/model/UserInfo.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillInfo.h"
#include "battle/view/HideGameObjectBodyMgr.h"
#include "battle/view/render/RenderBulletMgr.h"
#include "tables/records/SkillTables.h"
#include "tests/battle/view/ShownBattle.h"

#include <set>

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

constexpr int MaxFrames = 1400;

/// Ends battles won by camp 1 while one attacker is in the middle of a skill's action, and notes when the result
/// comes and who cheers.
class Closing : public ShownBattle {
protected:
    Closing() {
        shown.FightSignal().fightResult().AddListener([this](std::uint32_t, std::uint32_t, const SharedFighters&,
                                                             const SharedFighters&) { announced.push_back("result"); });
        shown.FightSignal().dealFightEnd().AddListener(
            [this](std::uint32_t, std::uint32_t) { announced.push_back("dealt"); });
    }

    /// Runs until an attacker acts in a skill of that type, with bullets in flight or none, in the first step of a
    /// logic frame. Null if none ever does.
    UserInfo* RunUntilActing(std::uint8_t skillType, bool bullets) {
        for (int frame = 0; frame < MaxFrames && world.IsTick(); ++frame) {
            FixedStep();
            if ((RenderBulletMgr::Instance().ActionCount() > 0) != bullets) {
                FixedStep();
                continue;
            }
            for (UserInfo* fighter : shown.Users().CampUsers(FightCamp::Atk)) {
                const SkillInfo* skill = CurSkillOf(*fighter);
                if (!fighter->IsDead() && skill && skill->SkillState() == SkillState::Action &&
                    skill->Data().Type == skillType) {
                    return fighter;
                }
            }
            FixedStep();
        }
        return nullptr;
    }

    /// Leaves `actor` with that many milliseconds of its action at an attack speed of 1.25, and everyone else done
    /// with theirs, so that only the actor's time counts.
    void LeaveActing(UserInfo& actor, int milliseconds) {
        shown.Users().ForEachUser([&](UserInfo& fighter) {
            SkillInfo* skill = CurSkillOf(fighter);
            if (skill && skill->SkillState() == SkillState::Action) {
                skill->SetCountTime(skill->ActionCD() - (&fighter == &actor ? Fix64(milliseconds) : Fix64::Zero));
            }
        });
        // 1 + speed / 200 + bonus / 1000.
        actor.ActualProperty().SetSpeed(OT_Absolute, Fix64::Zero);
        actor.ActualProperty().SetAtkSpeedPer(OT_Absolute, Fix64(250));
        actor.ReSetAtkSpeed();
        actor.TickAttr(0);
        ASSERT_EQ(actor.TickAtkSpeed(), Fix64(125) / Fix64::Hundred);
    }

    void NoteCheers() {
        for (const std::uint32_t id : CampIds(FightCamp::Atk)) {
            world.GetFightCharacter(id)->sc()->AnimAction = [this, id](EAnimName anim) {
                if (anim == EAnimName::Win) {
                    cheered.push_back(id);
                }
            };
        }
    }

    /// Frames of 33 ms until the result is announced, in seconds.
    float SecondsUntilTheResult() {
        int frames = 0;
        while (announced.empty() && frames < 300) {
            Step();
            ++frames;
        }
        return static_cast<float>(frames) * FrameSeconds;
    }

    std::vector<std::string> announced;
    std::vector<std::uint32_t> cheered;
};

struct Acting {
    std::uint8_t skillType;
    int milliseconds;
    bool bullets;
    /// When the result comes, and whether the actor keeps its action instead of cheering.
    float seconds;
    bool keepsAction;
};

void PrintTo(const Acting& acting, std::ostream* out) {
    *out << acting.milliseconds << " ms of a type " << int{acting.skillType} << " skill"
         << (acting.bullets ? " with bullets" : "");
}

class ClosingWait : public Closing, public WithParamInterface<Acting> {};

// The actor's time is its action's rest at its attack speed; the wait is at most 2 s, and bullets in flight stretch it
// to 1 s in all. A winner with more than 0.5 s of a skill left after the wait keeps acting, unless it is a plain attack
// (skill type 0).
TEST_P(ClosingWait, LastsAsLongAsTheActionLeftAndTheActorCheersOnlyWhenItIsDone) {
    const Acting& acting = GetParam();
    SetUp(FightModes::AutoPlay);
    ASSERT_TRUE(Open());
    UserInfo* actor = RunUntilActing(acting.skillType, acting.bullets);
    ASSERT_TRUE(actor);
    ASSERT_NO_FATAL_FAILURE(LeaveActing(*actor, acting.milliseconds));
    NoteCheers();
    world.EndGame(FightCamp::Atk);
    FixedStep();
    ASSERT_FALSE(world.IsTick());
    // The end's boundary may have shot more.
    if (!acting.bullets) {
        RenderBulletMgr::Instance().Reset();
    }
    ASSERT_EQ(RenderBulletMgr::Instance().ActionCount() > 0, acting.bullets);
    EXPECT_NEAR(SecondsUntilTheResult(), acting.seconds, 0.09f);
    EXPECT_THAT(announced, ElementsAre("result", "dealt"));
    EXPECT_EQ(std::ranges::count(cheered, actor->GetId()), acting.keepsAction ? 0 : 1);
    // Every other living attacker cheers.
    std::size_t others = 0;
    for (const UserInfo* fighter : shown.Users().CampUsers(FightCamp::Atk)) {
        others += fighter != actor && !fighter->IsDead() ? 1 : 0;
    }
    EXPECT_EQ(cheered.size(), others + (acting.keepsAction ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(Actions, ClosingWait,
                         Values(
                             // 5 s at 1.25 is 4 s: the wait stops at 2 s and leaves 2 s.
                             Acting{1, 5000, false, 2, true}, Acting{0, 5000, false, 2, false},
                             // 3.25 s at 1.25 leaves 0.6 s after 2 s; 3 s leaves 0.4 s.
                             Acting{1, 3250, false, 2, true}, Acting{1, 3000, false, 2, false},
                             // 1 s at 1.25 is 0.8 s, and the bullets keep the closing to 1 s in all.
                             Acting{1, 1000, false, 0.8f, false}, Acting{1, 1000, true, 1, false},
                             // Bullets after a full wait add nothing.
                             Acting{1, 5000, true, 2, true}));

TEST_F(Closing, BulletsInFlightAloneHoldTheResultForASecond) {
    SetUp(FightModes::AutoPlay);
    ASSERT_TRUE(Open());
    UserInfo* actor = RunUntilActing(1, true);
    ASSERT_TRUE(actor);
    ASSERT_NO_FATAL_FAILURE(LeaveActing(*actor, 0));
    world.EndGame(FightCamp::Atk);
    FixedStep();
    EXPECT_NEAR(SecondsUntilTheResult(), 1, 0.09f);
}

TEST_F(Closing, ALostBattleWaitsForNothing) {
    SetUp(FightModes::AutoPlay);
    ASSERT_TRUE(Open());
    UserInfo* actor = RunUntilActing(1, true);
    ASSERT_TRUE(actor);
    ASSERT_NO_FATAL_FAILURE(LeaveActing(*actor, 5000));
    world.EndGame(FightCamp::Def);
    FixedStep();
    EXPECT_THAT(announced, ElementsAre("result", "dealt"));
    EXPECT_TRUE(world.IsRenderFinish());
}

TEST_F(Closing, HiddenBodiesShowAgainAtTheEnd) {
    SetUp(FightModes::AutoPlay);
    ASSERT_TRUE(Open());
    FixedStep();
    const std::uint32_t id = CampIds(FightCamp::Atk)[2];
    HideGameObjectBodyMgr::Instance().AddAction(*shown.Users().GetUser(id), std::vector<std::string>{"0", "-1"});
    HideGameObjectBodyMgr::Instance().Tick();
    const CharacterPtr body = world.GetFightCharacter(id)->sc();
    ASSERT_FALSE(body->Visible());
    world.EndGame(FightCamp::Def);
    FixedStep();
    EXPECT_TRUE(body->Visible());
}

/// A property update as it reached the fight views, with the logic frame of the clock then.
struct Released {
    CharacterPropertyUpdateInfo info;
    std::uint32_t clockFrame;
    bool running;
};

// Each logic frame's updates reach the views in the next logic frame's first step; the last frame's come at the end,
// before the result, so that the last victim's bar empties and its death is announced.
TEST_F(Closing, TheViewsGetEachFramesUpdatesAFrameLaterAndTheLastOnesAtTheEnd) {
    SetUp(FightModes::AutoPlay);
    ASSERT_TRUE(Open());
    std::vector<Released> released;
    shown.FightSignal().characterUpdateProperty().AddListener(
        [&](CharacterPropertyUpdateInfo info) { released.push_back({info, LogicFrame(), world.IsTick()}); });
    std::uint32_t endFrame = 0;
    std::size_t releasedAtResult = 0;
    shown.FightSignal().fightEnd().AddListener(
        [&](FightManage*, std::uint32_t, std::uint32_t) { endFrame = LogicFrame(); });
    shown.FightSignal().fightResult().AddListener([&](std::uint32_t, std::uint32_t, const SharedFighters&,
                                                      const SharedFighters&) { releasedAtResult = released.size(); });
    for (int step = 0; step < 2 * MaxFrames && world.IsTick(); ++step) {
        FixedStep();
    }
    ASSERT_FALSE(world.IsTick());
    ASSERT_TRUE(RunUntil([&] { return releasedAtResult > 0; }));
    ASSERT_GT(endFrame, 0u);

    std::set<std::uint32_t> framesReleasedAtTheEnd;
    for (const Released& update : released) {
        if (update.running) {
            EXPECT_EQ(update.info.frame + 1, update.clockFrame);
        } else {
            framesReleasedAtTheEnd.insert(update.info.frame);
        }
    }
    EXPECT_THAT(framesReleasedAtTheEnd, ElementsAre(endFrame));

    // The last death: its bar reaches 0 and its kill is told, both before the result.
    const auto kill = std::ranges::find_if(
        released, [](const Released& update) { return update.info.updateType == CharacterPropertyUpdateType::Kill; });
    ASSERT_NE(kill, released.end());
    const auto lastKill = std::ranges::find_if(released.rbegin(), released.rend(), [](const Released& update) {
        return update.info.updateType == CharacterPropertyUpdateType::Kill;
    });
    EXPECT_EQ(lastKill->info.frame, endFrame);
    const std::uint32_t victim = lastKill->info.val;
    EXPECT_TRUE(shown.Users().GetUser(victim)->IsDead());
    const auto emptied = std::ranges::find_if(released, [&](const Released& update) {
        return update.info.id == victim && update.info.updateType == CharacterPropertyUpdateType::Blood &&
               update.info.val == 0;
    });
    ASSERT_NE(emptied, released.end());
    EXPECT_LT(emptied - released.begin(), static_cast<std::ptrdiff_t>(releasedAtResult));
    EXPECT_LT(lastKill.base() - released.begin() - 1, static_cast<std::ptrdiff_t>(releasedAtResult));
}

} // namespace
} // namespace Vantor
