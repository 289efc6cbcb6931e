/*
 * Follows the look that RenderBigSkillMgr gives a casting fighter: a raised layer, a body 1.2
 * times its model scale and an aura effect. Most tests use Cast, which names the caster in
 * BigSkillManage and then adds the action, and read the outcome with Look and Speeds. ResetLayer,
 * RemoveAction and Reset are then checked for what they take back and what they leave. One test
 * goes the whole way instead, from a battle that is played until an ultimate is ready to the end
 * of that ultimate.
 */
#include "battle/model/UserInfo.h"
#include "battle/skills/SkillInfo.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/render/RenderBigSkillMgr.h"
#include "battle/view/render/RenderSkillMgr.h"
#include "engine/effects/NBU3dEffect.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/particles/ParticleSystem.h"
#include "resources/loading/NBResourceManager.h"
#include "tests/battle/view/ShownBattle.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

constexpr float Near = 1e-5f;
/// A sample skill row that stays on the caster's feet.
constexpr std::uint32_t CastRing = 10;

/// A running battle whose ultimates the test starts by hand: two attackers with model scales of 1.35 and 0.85.
class Ultimates : public ShownBattle {
protected:
    // The scales are built as fractions, 27 / 20 = 1.35 and 17 / 20 = 0.85, and they differ so
    // that a look put back with the other fighter's scale shows up.
    Ultimates() {
        SetUp(4);
        EXPECT_TRUE(Open());
        first = shown.Users().CampUsers(FightCamp::Atk)[0];
        second = shown.Users().CampUsers(FightCamp::Atk)[1];
        GiveScale(*first, Fix64(27) / Fix64(20));
        GiveScale(*second, Fix64(17) / Fix64(20));
    }
    ~Ultimates() override { shown.BigSkillManage().SetBigSkillCharacter(nullptr); }

    // Model and body must get the same scale, because the tests expect the body to come back to
    // the model's value once the look is off.
    void GiveScale(UserInfo& who, Fix64 scale) {
        who.SetScale(scale);
        Body(who)->SetScale(Vector3(scale.ToFloat()));
    }

    CharacterPtr Body(const UserInfo& who) { return world.GetFightCharacter(who.GetId())->sc(); }

    /// Casts as the fight world does when the ultimate starts.
    RenderBigSkillMgr::InfoPtr Cast(UserInfo& who) {
        // The caster is named first, since ResetLayer spares only the fighter that is set here.
        shown.BigSkillManage().SetBigSkillCharacter(&who);
        ultimates.AddAction(who);
        return ultimates.GetAction(who);
    }

    // May be empty while the effect's content is still loading, and Each accepts an empty list, so
    // wait for BDone before checking the speeds.
    static std::vector<float> Speeds(const EffectPtr& effect) {
        std::vector<float> speeds;
        for (const ParticleSystem* particles : effect->GameObject()->GetComponentsInChildren<ParticleSystem>()) {
            speeds.push_back(particles->simulationSpeed);
        }
        return speeds;
    }

    /// The body's layer and its scale in x.
    std::pair<int, float> Look(const UserInfo& who) {
        const CharacterPtr body = Body(who);
        return {body->Layer(), body->Scale().x};
    }

    RenderBigSkillMgr& ultimates = RenderBigSkillMgr::Instance();
    UserInfo* first = nullptr;
    UserInfo* second = nullptr;
};

TEST_F(Ultimates, TheCasterIsLiftedEnlargedOnceAndGetsItsAuraAtTheMiddleOfItsBody) {
    const RenderBigSkillMgr::InfoPtr entry = Cast(*first);
    ASSERT_TRUE(entry);
    EXPECT_EQ(Look(*first).first, ELayer::Layer_PreGameObject);
    EXPECT_NEAR(Look(*first).second, 1.62f, Near);
    const EffectPtr aura = entry->Effect();
    EXPECT_EQ(aura->ID(), RenderBigSkillMgr::AuraEffect);
    EXPECT_EQ(aura->Parent(), Body(*first)->GetSkeleton(ESkeleton::eCapsuleHalf));
    EXPECT_EQ(aura->TransForm()->LocalPosition(), Vector3(0));
    EXPECT_EQ(aura->Layer(), ELayer::Layer_PreGameObject);
    // Parent, position and layer hold before the content is there; after loading, the particles'
    // own entity must have taken over the raised layer too.
    ASSERT_TRUE(RunUntil([&] { return aura->BDone(); }));
    EXPECT_EQ(aura->EffectGo()->GetComponentInChildren<ParticleSystem>()->GetEntity().Layer(),
              ELayer::Layer_PreGameObject);

    // A second ultimate of the same fighter: 1.35 × 1.2, not × 1.44, and one aura.
    const RenderBigSkillMgr::InfoPtr again = Cast(*first);
    EXPECT_NEAR(Look(*first).second, 1.62f, Near);
    EXPECT_EQ(ultimates.ActionCount(), 1u);
    EXPECT_NE(again->Effect(), aura);
    // The replaced aura's object is gone one frame later. The handle kept by the test stays valid
    // and then reports no object.
    RunFrames(1);
    EXPECT_FALSE(aura->GameObject());
}

TEST_F(Ultimates, DuringAnUltimateOnlyTheCasterKeepsTheLookAndAfterItNobodyDoes) {
    const RenderBigSkillMgr::InfoPtr earlier = Cast(*first);
    // With the first fighter still the caster, this must not take its look off; the call after the
    // second cast does.
    ultimates.ResetLayer();
    const RenderBigSkillMgr::InfoPtr later = Cast(*second);
    ultimates.ResetLayer();
    // The pair is compared exactly, without Near, so a scale that comes back with a rounding error
    // fails.
    EXPECT_EQ(Look(*first), std::pair(ELayer::Layer_GameObject, 1.35f));
    EXPECT_EQ(earlier->Effect()->Layer(), ELayer::Layer_GameObject);
    EXPECT_EQ(Look(*second).first, ELayer::Layer_PreGameObject);
    EXPECT_NEAR(Look(*second).second, 1.02f, Near);

    shown.BigSkillManage().SetBigSkillCharacter(nullptr);
    ultimates.ResetLayer();
    // The second call finds the looks already off and must change nothing, neither scaling a body
    // down again nor dropping an entry.
    ultimates.ResetLayer();
    EXPECT_EQ(Look(*first), std::pair(ELayer::Layer_GameObject, 1.35f));
    EXPECT_EQ(Look(*second), std::pair(ELayer::Layer_GameObject, 0.85f));
    EXPECT_EQ(later->Effect()->Layer(), ELayer::Layer_GameObject);
    // Taking the look off lowers the aura's layer but keeps its object, and both entries stay
    // counted.
    EXPECT_TRUE(later->Effect()->GameObject());
    EXPECT_EQ(ultimates.ActionCount(), 2u);
}

TEST_F(Ultimates, TakingTheLookOffPutsTheFightersSkillEffectsBackOnTheirLayer) {
    shown.BigSkillManage().SetBigSkillCharacter(first);
    RenderSkillMgr::Instance().AddAction(*first, CastRing);
    const RenderSkillMgr::InfoPtr skill = RenderSkillMgr::Instance().GetAction(*first);
    ASSERT_TRUE(skill);
    ASSERT_EQ(skill->Effect()->Layer(), ELayer::Layer_PreGameObject);
    // No ultimate was added for this fighter, so RemoveAction must put the skill effect's layer
    // back even without an entry of its own to remove.
    ultimates.RemoveAction(*first);
    EXPECT_EQ(skill->Effect()->Layer(), skill->OldEffectLayer());
    EXPECT_EQ(ultimates.ActionCount(), 0u);
}

// The attack speed bonus is in thousandths on top of 1, so 370 gives 1 + 370 / 1000 = 1.37 and 0
// gives the plain speed 1.
struct SpeedCase {
    int perMille;
    float speed;
};

class AuraSpeeds : public Ultimates, public WithParamInterface<SpeedCase> {};

TEST_P(AuraSpeeds, TheAuraPlaysAtTheCastersAttackSpeedStopsInAPauseAndComesBack) {
    const SpeedCase& test = GetParam();
    // The general speed is set to zero so that only the attack speed bonus counts, and
    // ReSetAtkSpeed follows once both values are in place.
    first->ActualProperty().SetSpeed(OT_Absolute, Fix64::Zero);
    first->ActualProperty().SetAtkSpeedPer(OT_Absolute, Fix64(test.perMille));
    first->ReSetAtkSpeed();
    // The aura's content comes after the set-up, which its load then completes.
    NBEngine::resMgr()->GetResourceById(RenderBigSkillMgr::AuraEffect)->Unload(false);
    const RenderBigSkillMgr::InfoPtr entry = Cast(*first);
    // Init stays false until the content has loaded, so the aura's speed is set late here, while
    // the second cast below has it at once.
    EXPECT_FALSE(entry->Init());
    ASSERT_TRUE(RunUntil([&] { return entry->Effect()->BDone(); }));
    EXPECT_TRUE(entry->Init());
    EXPECT_THAT(Speeds(entry->Effect()), Each(test.speed));
    world.PauseGame(true);
    EXPECT_THAT(Speeds(entry->Effect()), Each(0.0f));
    // The speed has to return to the caster's own value, not to 1, which the 1.37 case tells
    // apart.
    world.PauseGame(false);
    EXPECT_THAT(Speeds(entry->Effect()), Each(test.speed));

    // Content that is at hand comes with the aura, and the set-up is done at once.
    const RenderBigSkillMgr::InfoPtr again = Cast(*first);
    ASSERT_TRUE(again->Effect()->BDone());
    EXPECT_TRUE(again->Init());
    EXPECT_THAT(Speeds(again->Effect()), Each(test.speed));
}

INSTANTIATE_TEST_SUITE_P(Cases, AuraSpeeds, Values(SpeedCase{0, 1.0f}, SpeedCase{370, 1.37f}));

TEST_F(Ultimates, AResetTakesEveryLookOffAndDestroysTheAuras) {
    const RenderBigSkillMgr::InfoPtr entry = Cast(*first);
    ASSERT_TRUE(entry);
    ultimates.Reset();
    // The aura's object goes away with the next frame, while the entry held by the test still
    // allows asking for it.
    RunFrames(1);
    EXPECT_EQ(Look(*first), std::pair(ELayer::Layer_GameObject, 1.35f));
    EXPECT_FALSE(entry->Effect()->GameObject());
    EXPECT_EQ(ultimates.ActionCount(), 0u);
    // A kept fighter's next ultimate starts from its model scale.
    Cast(*first);
    EXPECT_NEAR(Look(*first).second, 1.62f, Near);
}

TEST_F(Ultimates, AnUltimateAskedForIsShownAtTheBoundaryAndItsLookComesOffWhenItEnds) {
    UserInfo* caster = nullptr;
    // The loop ends with the first attacker found ready, or without a caster after 900 rounds,
    // which the assertion below catches.
    for (int frame = 0; frame < 900 && !caster; ++frame) {
        FixedStep(2);
        for (UserInfo* fighter : shown.Users().CampUsers(FightCamp::Atk)) {
            const SkillInfo* ultimate = fighter->SkillStateInfo().BigSkillInfo();
            if (!caster && !fighter->IsDead() && ultimate && ultimate->ActiveSkillState()) {
                caster = fighter;
            }
        }
    }
    ASSERT_TRUE(caster);
    // The model scale is read before the ultimate starts and serves both checks: times 1.2 during
    // it and exactly as it was after it.
    const float scale = caster->Scale().ToFloat();
    world.StarBigSkill(*caster, caster->SkillStateInfo().BigSkillInfo()->SkillId());
    // Each poll also moves the battle on by a fixed step, as the ultimate starts at a boundary and
    // not within StarBigSkill.
    ASSERT_TRUE(RunUntil([&] {
        FixedStep();
        return world.BigSkillState();
    }));
    ASSERT_EQ(shown.BigSkillManage().BigSkillCharacter(), caster);
    EXPECT_EQ(Look(*caster).first, ELayer::Layer_PreGameObject);
    EXPECT_NEAR(Look(*caster).second, scale * 1.2f, Near);
    ASSERT_TRUE(ultimates.GetAction(*caster));

    ASSERT_TRUE(RunUntil([&] {
        FixedStep();
        return !world.BigSkillState();
    }));
    // The end is reported in a logic frame and shown at the boundary after it.
    FixedStep(2);
    EXPECT_EQ(Look(*caster), std::pair(ELayer::Layer_GameObject, scale));
    // The entry outlives the look, so the count stays at 1 after the ultimate has ended.
    EXPECT_EQ(ultimates.ActionCount(), 1u);
}

TEST_F(Ultimates, ACasterThatIsNotShownIsReportedAndGetsNoLook) {
    const auto stranger = std::make_shared<UserInfo>(9917);
    ultimates.AddAction(*stranger);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("战斗精灵数据错误9917")));
    EXPECT_EQ(ultimates.ActionCount(), 0u);
}

} // namespace
} // namespace Vantor
