/*
 * Checks how RenderDamageMgr shows hit effects. AddAction looks up the hit's row, hangs an effect
 * on the fighter and lists it; Tick counts its time down, and an effect that runs out or is
 * removed goes into a cache for its resource, where the next hit finds it. A cache keeps up to
 * five, and Reset destroys both the shown and the kept. SetState and the current ultimate's caster
 * decide which effects play. The manager is shared, so the fixture resets it after each test.
 */
#include "battle/model/UserInfo.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/render/RenderDamageMgr.h"
#include "config/GameConfig.h"
#include "engine/effects/NBU3dEffect.h"
#include "engine/objects/NBEngine.h"
#include "platform/particles/ParticleSystem.h"
#include "tests/battle/view/ShownBattle.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

/// The sample's hit: effect resource 240001 for 600 ms.
constexpr std::uint32_t Hit = 1;
constexpr std::uint32_t HitResource = 240001;
/// The heavy hit: 240014 for 800 ms, 60 hundredths above the middle of the body.
constexpr std::uint32_t HeavyHit = 6;

class HitEffects : public ShownBattle {
protected:
    HitEffects() {
        SetUp(4);
        EXPECT_TRUE(Open());
        // Deals out what opening the battle has queued, so that it does not mix with the tests'
        // own hits.
        RenderGameObjectMgr::Instance().Deal();
        attackers = shown.Users().CampUsers(FightCamp::Atk);
        fighter = attackers[0];
    }
    ~HitEffects() override { hits.Reset(); }

    void Tick(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            hits.Tick();
        }
    }

    EffectPtr Shown(std::size_t index) const { return hits.Damages().at(index).Effect(); }

    /// Runs frames until the effect has its content.
    bool Loaded(const EffectPtr& effect) {
        return RunUntil([&] { return effect->EffectGo() != nullptr; });
    }

    static float SpeedOf(const NBU3dEffect& effect) {
        const ParticleSystem* particles = effect.GameObject()->GetComponentInChildren<ParticleSystem>();
        // Without particles the answer is -1, which cannot be taken for the 0 of a paused effect.
        return particles ? particles->simulationSpeed : -1;
    }

    RenderDamageMgr& hits = RenderDamageMgr::Instance();
    std::vector<UserInfo*> attackers;
    UserInfo* fighter = nullptr;
};

TEST_F(HitEffects, AHitPlaysForItsRowsTimeOnTheFighterAndIsKept) {
    hits.AddAction(*fighter, HeavyHit);
    ASSERT_THAT(hits.Damages(), SizeIs(1));
    const EffectPtr effect = Shown(0);
    const CharacterPtr sc = world.GetFightCharacter(fighter->GetId())->sc();
    EXPECT_EQ(effect->ID(), 240014U);
    EXPECT_TRUE(effect->Visible());
    EXPECT_EQ(effect->Parent(), sc->GetSkeleton(ESkeleton::eMainObject, NBAvatarPartType::None));
    // The row's 60 hundredths make 0.6, scaled with the fighter.
    EXPECT_NEAR(effect->LocalPosition().y, 0.6f * fighter->Scale().ToFloat(), 1e-4f);
    EXPECT_EQ(hits.ResourceCount(), 1U);

    // 800 ms less 24 ticks of 33 leaves 8, which the 25th does not cover.
    Tick(24);
    ASSERT_THAT(hits.Damages(), SizeIs(1));
    EXPECT_EQ(hits.Damages()[0].Time(), 8U);
    Tick(1);
    EXPECT_THAT(hits.Damages(), IsEmpty());
    EXPECT_EQ(hits.CachedCount(240014), 1U);
    EXPECT_FALSE(effect->Visible());
    EXPECT_EQ(effect->Parent(), nullptr);

    // The next hit of that resource takes the kept one.
    hits.AddAction(*attackers[1], HeavyHit);
    EXPECT_EQ(Shown(0), effect);
    EXPECT_TRUE(effect->Visible());
    EXPECT_EQ(hits.CachedCount(240014), 0U);
}

TEST_F(HitEffects, SixEndingTogetherKeepFiveAndTheOldestComesBackFirst) {
    for (int i = 0; i < 6; ++i) {
        hits.AddAction(*attackers[static_cast<std::size_t>(i)], Hit);
    }
    std::vector<EffectPtr> effects;
    for (std::size_t i = 0; i < 6; ++i) {
        effects.push_back(Shown(i));
    }
    // 600 less 18 ticks leaves 6.
    Tick(18);
    EXPECT_THAT(hits.Damages(), SizeIs(6));
    Tick(1);
    EXPECT_THAT(hits.Damages(), IsEmpty());
    EXPECT_EQ(hits.CachedCount(HitResource), 5U);
    // The walk goes from the last entry to the first, so the first one is the one destroyed.
    EXPECT_FALSE(effects[0]->IsExist());
    EXPECT_TRUE(effects[5]->IsExist());
    // They were kept in the order 5, 4, 3, 2, 1, so number 5 has waited longest and is the first
    // to come back.
    hits.AddAction(*fighter, Hit);
    EXPECT_EQ(Shown(0), effects[5]);
}

TEST_F(HitEffects, RemovingAFightersHitsEndsOnlyThose) {
    hits.AddAction(*fighter, Hit);
    hits.AddAction(*attackers[1], HeavyHit);
    // The fighter's two hits lie on both sides of the other attacker's, so the removal has to step
    // over an entry that stays.
    hits.AddAction(*fighter, HeavyHit);
    hits.RemoveAction(*fighter);
    ASSERT_THAT(hits.Damages(), SizeIs(1));
    EXPECT_EQ(hits.Damages()[0].Character()->Info(), attackers[1]);
    EXPECT_EQ(hits.CachedCount(HitResource), 1U);
    EXPECT_EQ(hits.CachedCount(240014), 1U);
}

TEST_F(HitEffects, ABackFromAPausedOrLiftedShowingPlaysAtSpeedOneOnItsOwnLayer) {
    hits.AddAction(*fighter, Hit);
    const EffectPtr effect = Shown(0);
    ASSERT_TRUE(Loaded(effect));
    const int layer = effect->Layer();
    // With the second argument true everything pauses, the caster's hits included. With both false
    // the current caster's hits play on and the others pause; true and false sets the paused ones
    // playing again.
    hits.SetState(false, true);
    EXPECT_EQ(SpeedOf(*effect), 0);
    // An ultimate lifts the caster's body with all that hangs on it.
    world.GetFightCharacter(fighter->GetId())->sc()->SetLayer(ELayer::Layer_PreGameObject);
    EXPECT_EQ(effect->Layer(), ELayer::Layer_PreGameObject);
    // Going into the cache undoes both changes, so the next fighter to get this effect does not
    // inherit a pause or the caster's layer.
    hits.RemoveAction(*fighter);
    EXPECT_EQ(SpeedOf(*effect), 1);
    EXPECT_EQ(effect->Layer(), layer);
}

TEST_F(HitEffects, AKeptEffectWhoseObjectIsGoneIsPassedOver) {
    hits.AddAction(*fighter, Hit);
    hits.AddAction(*fighter, Hit);
    const EffectPtr gone = Shown(0);
    const EffectPtr kept = Shown(1);
    hits.RemoveAction(*fighter);
    // The effect stays in the cache while its object is gone. The first hit below gets the intact
    // one; the second finds nothing but the dead one left and gets a new effect.
    gone->GameObject()->DestroyNow();
    hits.AddAction(*fighter, Hit);
    EXPECT_EQ(Shown(0), kept);
    hits.AddAction(*fighter, Hit);
    EXPECT_NE(Shown(1), gone);
    EXPECT_TRUE(Shown(1)->IsExist());
}

TEST_F(HitEffects, DuringAnUltimateOnlyTheCastersHitsPlay) {
    UserInfo* caster = attackers[1];
    hits.AddAction(*fighter, Hit);
    hits.AddAction(*caster, Hit);
    hits.AddAction(*attackers[2], Hit);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(Loaded(Shown(i)));
    }
    // The caster has to be set before SetState, which decides by it which entries play on.
    shown.BigSkillManage().SetBigSkillCharacter(caster);
    hits.SetState(false, false);
    // Each entry is decided alone: the one after the caster's pauses too.
    EXPECT_EQ(SpeedOf(*Shown(0)), 0);
    EXPECT_EQ(SpeedOf(*Shown(1)), 1);
    EXPECT_EQ(SpeedOf(*Shown(2)), 0);
    // A pause of the whole battle pauses the caster's too.
    hits.SetState(false, true);
    EXPECT_EQ(SpeedOf(*Shown(1)), 0);
    shown.BigSkillManage().SetBigSkillCharacter(nullptr);
    hits.SetState(true, false);
    EXPECT_EQ(SpeedOf(*Shown(0)), 1);
    EXPECT_EQ(SpeedOf(*Shown(2)), 1);
}

TEST_F(HitEffects, AHitThatLoadsDuringAnUltimateStartsPaused) {
    shown.BigSkillManage().SetBigSkillCharacter(attackers[1]);
    hits.AddAction(*fighter, Hit);
    // No SetState is called here: the effect is paused by the time its content has arrived, from
    // the caster alone.
    ASSERT_TRUE(Loaded(Shown(0)));
    EXPECT_EQ(SpeedOf(*Shown(0)), 0);
    shown.BigSkillManage().SetBigSkillCharacter(nullptr);
}

TEST_F(HitEffects, NothingIsShownForNoEffectAMissingRowOrAFighterThatIsNotShown) {
    UserInfo stranger(9931);
    // Effect 0 is passed over without an error, while the unknown fighter and the missing row log
    // one each, in that order.
    hits.AddAction(*fighter, 0);
    hits.AddAction(stranger, Hit);
    hits.AddAction(*fighter, 9937);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("战斗精灵数据错误9931"), HasSubstr("CfgSkillEffect 表ID不存在9937")));
    EXPECT_THAT(hits.Damages(), IsEmpty());
    EXPECT_EQ(hits.ResourceCount(), 0U);
}

TEST_F(HitEffects, AResetDestroysTheShownAndTheKeptAndLetsTheResourcesGo) {
    hits.AddAction(*fighter, Hit);
    hits.AddAction(*fighter, HeavyHit);
    const EffectPtr kept = Shown(1);
    ASSERT_TRUE(Loaded(kept));
    // Puts both effects into the cache; the next hit takes one back, which leaves one shown and
    // one kept for the reset.
    hits.RemoveAction(*fighter);
    hits.AddAction(*fighter, Hit);
    const EffectPtr running = Shown(0);
    hits.Reset();
    EXPECT_THAT(hits.Damages(), IsEmpty());
    EXPECT_EQ(hits.CachedCount(240014), 0U);
    EXPECT_EQ(hits.ResourceCount(), 0U);
    EXPECT_FALSE(running->IsExist());
    EXPECT_FALSE(kept->IsExist());
    // Another holder of the same asset still gets it.
    const EffectPtr other = NBU3dEffect::Create(240014);
    EXPECT_TRUE(Loaded(other));
    other->Destroy();
}

struct QualityCase {
    int quality;
    bool hits;
};

class HitQualities : public HitEffects, public WithParamInterface<QualityCase> {};

TEST_P(HitQualities, HitsNeedAQualityAboveTwo) {
    GameConfig::instance().SetSpecialEffectsQuality(GetParam().quality);
    // Queued through the action list and carried out by Deal, unlike the direct AddAction calls
    // above; the quality is set first, so it holds for both steps.
    shown.ShowActionManager().AddDamageAction(*fighter, Hit, ShowActionState::Add);
    RenderGameObjectMgr::Instance().Deal();
    EXPECT_EQ(hits.Damages().size(), GetParam().hits ? 1U : 0U);
    // The configuration is shared, so the tests that follow need 3 back, a quality at which hits
    // are shown.
    GameConfig::instance().SetSpecialEffectsQuality(3);
}

// The two values lie on either side of the limit.
INSTANTIATE_TEST_SUITE_P(Cases, HitQualities, Values(QualityCase{2, false}, QualityCase{3, true}));

} // namespace
} // namespace Vantor
