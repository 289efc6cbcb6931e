/*
 * Drives the shared RenderFaceToMgr with fighters of an opened battle and reads the result off the
 * body's yaw. Face puts the body at a start angle, writes the wanted yaw into the fighter's
 * movement state and hands the fighter to the manager. From there only Tick moves the body, and
 * Turn gives null once that fighter has no turn left. Yaws runs a turn to its end, while other
 * tests stop part-way to retarget, kill or reset.
 */
#include "battle/model/UserInfo.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/render/RenderFaceToMgr.h"
#include "tests/battle/view/ShownBattle.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

/// Angles read back from a rotation carry rounding.
constexpr float Slack = 1e-3f;

/// A running battle that stands still, so that only the turns move its fighters.
class Turning : public ShownBattle {
protected:
    Turning() {
        SetUp(4);
        EXPECT_TRUE(Open());
        RenderGameObjectMgr::Instance().Deal();
        fighter = shown.Users().CampUsers(FightCamp::Atk)[0];
        body = world.GetFightCharacter(fighter->GetId())->sc()->TransForm();
    }
    // The manager is a shared instance, so turns left over from one test would otherwise carry
    // over into the next.
    ~Turning() override { turns.Reset(); }

    // The start angle and the target must both be in place before AddAction, because with smooth
    // false the body takes the target within that call.
    void Face(float from, int to, bool smooth) {
        body->SetEulerAngles(Vector3(0, from, 0));
        fighter->MovementStateInfo().SetRotate({Fix64::Zero, Fix64(to), Fix64::Zero});
        turns.AddAction(*fighter, smooth);
    }

    /// The yaw after each tick until the turn has ended.
    std::vector<float> Yaws() {
        std::vector<float> yaws;
        // The limit of 100 ticks makes a turn that never ends fail on its size instead of hanging
        // the test.
        while (turns.Turn(*fighter) && yaws.size() < 100) {
            turns.Tick();
            yaws.push_back(body->EulerAngles().y);
        }
        return yaws;
    }

    RenderFaceToMgr& turns = RenderFaceToMgr::Instance();
    UserInfo* fighter = nullptr;
    Transform* body = nullptr;
};

struct TurnCase {
    float from;
    int to;
    /// 6.6 degrees a tick of 33 ms, the short way round.
    std::vector<float> yaws;
};

class Turns : public Turning, public WithParamInterface<TurnCase> {};

TEST_P(Turns, GoTheShortWayAtTheirRate) {
    const TurnCase& test = GetParam();
    Face(test.from, test.to, true);
    const std::vector<float> yaws = Yaws();
    ASSERT_EQ(yaws.size(), test.yaws.size());
    for (std::size_t i = 0; i < yaws.size(); ++i) {
        EXPECT_NEAR(yaws[i], test.yaws[i], Slack) << "tick " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Turns,
    Values(TurnCase{350, 10, {356.6f, 3.2f, 9.8f, 10}}, TurnCase{10, 350, {3.4f, 356.8f, 350.2f, 350}},
           // A reverse walk gives a negative yaw.
           TurnCase{20, -30, {13.4f, 6.8f, 0.2f, 353.6f, 347.0f, 340.4f, 333.8f, 330}},
           TurnCase{183, 0, {189.6f, 196.2f, 202.8f, 209.4f, 216,    222.6f, 229.2f, 235.8f, 242.4f,
                             249,    255.6f, 262.2f, 268.8f, 275.4f, 282,    288.6f, 295.2f, 301.8f,
                             308.4f, 315,    321.6f, 328.2f, 334.8f, 341.4f, 348,    354.6f, 0}}));

TEST_F(Turning, AQuarterTurnTakesFourteenTicks) {
    Face(0, 90, true);
    const std::vector<float> yaws = Yaws();
    // 90 / 6.6 = 13.6, so 13 full ticks reach 85.8 and the fourteenth covers the remaining 4.2.
    ASSERT_THAT(yaws, SizeIs(14));
    EXPECT_NEAR(yaws[12], 85.8f, Slack);
    EXPECT_NEAR(yaws[13], 90, Slack);
}

TEST_F(Turning, AnAbruptFaceIsSetAtOnceAndEndsTheTurnInProgress) {
    Face(0, 90, true);
    turns.Tick();
    fighter->MovementStateInfo().SetRotate({Fix64::Zero, Fix64(-45), Fix64::Zero});
    turns.AddAction(*fighter, false);
    EXPECT_EQ(turns.Turn(*fighter), nullptr);
    // Yaws read back from 0 up to 360, so -45 shows as 315.
    EXPECT_NEAR(body->EulerAngles().y, 315, Slack);
    turns.Tick();
    EXPECT_NEAR(body->EulerAngles().y, 315, Slack);
}

TEST_F(Turning, ANewFaceRetargetsAndAnotherFightersTurnGoesOn) {
    UserInfo* other = shown.Users().CampUsers(FightCamp::Def)[0];
    Transform* otherBody = world.GetFightCharacter(other->GetId())->sc()->TransForm();
    otherBody->SetEulerAngles(Vector3(0));
    other->MovementStateInfo().SetRotate({Fix64::Zero, Fix64(30), Fix64::Zero});
    turns.AddAction(*other, true);
    Face(0, 90, true);
    turns.Tick();
    fighter->MovementStateInfo().SetRotate({Fix64::Zero, Fix64(0), Fix64::Zero});
    turns.AddAction(*fighter, true);
    turns.Tick();
    // The first tick took this body to 6.6, and one tick back covers exactly that. The other
    // fighter has had two ticks, 2 × 6.6 = 13.2 of its 30 degrees.
    EXPECT_NEAR(body->EulerAngles().y, 0, Slack);
    EXPECT_NEAR(otherBody->EulerAngles().y, 13.2f, Slack);
    EXPECT_NE(turns.Turn(*other), nullptr);
}

TEST_F(Turning, ADeadFighterStopsTurning) {
    Face(0, 90, true);
    turns.Tick();
    fighter->ActualProperty().SetHp(OT_Absolute, Fix64::Zero, 0, nullptr);
    // The tick after the death drops the turn without moving the body, which keeps the 6.6 of the
    // first tick.
    turns.Tick();
    EXPECT_EQ(turns.Turn(*fighter), nullptr);
    EXPECT_NEAR(body->EulerAngles().y, 6.6f, Slack);
}

TEST_F(Turning, AResetDropsEveryTurn) {
    Face(0, 90, true);
    turns.Reset();
    turns.Tick();
    EXPECT_EQ(turns.Count(), 0U);
    EXPECT_NEAR(body->EulerAngles().y, 0, Slack);
}

TEST_F(Turning, AFaceForAFighterThatIsNotShownIsReported) {
    UserInfo stranger(9923);
    turns.AddAction(stranger, true);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("战斗精灵数据错误9923")));
    EXPECT_EQ(turns.Count(), 0U);
}

} // namespace
} // namespace Vantor
