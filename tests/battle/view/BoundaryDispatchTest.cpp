/*
 * Checks what the presentation does when queued show actions are dealt and when a fixed step
 * passes. The fixture opens a battle, deals once before a test queues its own actions, and adds
 * two effect rows to those already loaded. The tests then queue a death or a summon and call Deal,
 * or use a render manager directly with a chosen fighter. The results are read from the view
 * character, from the particle speeds of an effect and from the manager's list.
 */
#include "battle/model/UserInfo.h"
#include "battle/view/DieGameObjectMgr.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/render/RenderBuffEndMgr.h"
#include "battle/view/render/RenderSkillMgr.h"
#include "engine/effects/NBU3dEffect.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SkillTables.h"
#include "tests/battle/view/ShownBattle.h"
#include "tests/battle/view/ShownEffects.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

/// Effect rows of the test beside the sample's: a ring at the feet, and an end spark that lasts exactly two ticks.
constexpr std::uint32_t Ring = 41;
constexpr std::uint32_t TwoTickSpark = 42;
constexpr std::uint32_t RingEffect = 240010;
constexpr std::uint32_t SparkEffect = 240013;
// Twice the 33 that a tick takes off, so the second tick leaves exactly zero.
constexpr int TwoTicks = 66;

/// A running battle whose show actions and boundaries the test makes itself.
class BoundaryDispatch : public ShownBattle {
protected:
    BoundaryDispatch() {
        SetUp(4);
        EXPECT_TRUE(Open());
        RenderGameObjectMgr::Instance().Deal();
        for (const auto& [id, row] : DBConfigManager::Instance().cfgSkillEffectMgr().ItemTable()) {
            tables.Add(*row);
        }
        tables.Add(CfgSkillEffect{.ID = Ring, .EffectID = RingEffect, .BindPart = -1, .Bind = 0},
                   CfgSkillEffect{.ID = TwoTickSpark, .EffectID = SparkEffect, .Bind = 0, .EffectTime = TwoTicks});
        fighter = shown.Users().CampUsers(FightCamp::Atk)[0];
        character = world.GetFightCharacter(fighter->GetId());
    }

    UserInfo* fighter = nullptr;
    NBFightCharacter* character = nullptr;
};

TEST_F(BoundaryDispatch, ADeathActionStartsTheDeathPresentation) {
    std::vector<EAnimName> played;
    // Collects each animation that is asked for, so the check also fails if another one plays
    // beside the death.
    character->sc()->AnimAction = [&](EAnimName anim) { played.push_back(anim); };
    shown.ShowActionManager().AddDieAction(*fighter, ShowActionState::Add);
    RenderGameObjectMgr::Instance().Deal();
    EXPECT_EQ(DieGameObjectMgr::Instance().ActionCount(), 1u);
    EXPECT_THAT(played, ElementsAre(EAnimName::Dead));
}

TEST_F(BoundaryDispatch, ASummonWhoseBodyWasHiddenComesWhole) {
    // The fighter is hidden as a whole and its body separately; the summon has to undo both.
    character->DisAppear();
    character->sc()->SetVisibleBody(false);
    UserInfo& summoner = *shown.Users().CampUsers(FightCamp::Atk)[1];
    shown.ShowActionManager().AddSummonObjectAction(summoner, fighter->GetId(), ShowActionState::Add);
    RenderGameObjectMgr::Instance().Deal();
    EXPECT_TRUE(character->sc()->Visible());
    EXPECT_TRUE(character->sc()->VisibleBody());
}

TEST_F(BoundaryDispatch, AChangedAttackSpeedReachesTheSkillEffectAtTheBoundary) {
    // A stand-in of the shown fighter, which the model never drives, so that no skill of the battle replaces its
    // effect.
    const auto shared = std::make_shared<UserInfo>(fighter->GetId());
    UserInfo& standIn = *shared;
    standIn.ActualProperty().SetSpeed(OT_Absolute, Fix64::Zero);
    // With the plain speed at zero, 370 thousandths come on top of 1, which gives the 1.37
    // expected below.
    standIn.ActualProperty().SetAtkSpeedPer(OT_Absolute, Fix64(370));
    standIn.ReSetAtkSpeed();
    RenderSkillMgr::Instance().AddAction(standIn, Ring);
    const EffectPtr effect = RenderSkillMgr::Instance().GetAction(standIn)->Effect();
    ASSERT_TRUE(RunUntil([&] { return effect->BDone(); }));
    // A speed that is neither 1 nor 1.37, so an untouched effect can be told from an updated one.
    RenderGameObjectMgr::SetEffectState(effect, 0.25f);

    FixedStep();
    // The signal alone changes nothing yet: the effect keeps 0.25 until the next fixed step.
    shown.FightSignal().setAnimSpeed().Dispatch(&standIn);
    EXPECT_THAT(ParticleSpeeds(*effect), AllAtSpeed(0.25f));
    FixedStep();
    EXPECT_THAT(ParticleSpeeds(*effect), AllAtSpeed(1.37f));
    RenderSkillMgr::Instance().RemoveAction(standIn);
}

TEST_F(BoundaryDispatch, AnEndEffectOfExactlyTwoTicksGoesAtTheSecond) {
    RenderBuffEndMgr& ends = RenderBuffEndMgr::Instance();
    ends.AddAction(*fighter, TwoTickSpark);
    ASSERT_THAT(ends.BuffEndInfos(), SizeIs(1));
    ends.Tick();
    // 66 − 33 = 33 is left here; the next tick brings it to 0, which already counts as over.
    EXPECT_EQ(ends.BuffEndInfos()[0]->m_time, 33u);
    ends.Tick();
    EXPECT_THAT(ends.BuffEndInfos(), IsEmpty());
}

} // namespace
} // namespace Vantor
