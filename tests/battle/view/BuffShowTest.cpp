/*
 * Drives the presentation of buffs by hand and checks what each fighter then shows. A buff goes
 * through Add to RenderBuffMgr, which keeps one counted effect for buffs with the same look, moves
 * effects that fade to a separate list, and counts see-through buffs in a look that swaps the
 * shaders of the body. End effects go to RenderBuffEndMgr, which takes them off by battle time.
 * Both managers are singletons, so tests that repeat a case call Reset between the rounds. The
 * checks often run a frame first, because a look leaves the scene only with the frame.
 */
#include "battle/buffs/BuffGroupInfo.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/model/UserInfo.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/render/RenderBuffMgr.h"
#include "battle/view/render/RenderBulletMgr.h"
#include "engine/look/ShaderManager.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "tables/records/BuffTables.h"
#include "tests/battle/view/ShownBattle.h"
#include "tests/battle/view/ShownEffects.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

/// The sample's effect rows: a shield that fades, a spark that vanishes, flames 0.2 up that fade, and the end sparks.
constexpr std::uint32_t ShieldRow = 7;
constexpr std::uint32_t SparkRow = 5;
constexpr std::uint32_t FlamesRow = 8;
constexpr std::uint32_t EndRow = 9;
constexpr const char* SeeThroughName = "Nimbus/See Through";

/// Buffs of the sample's effects on the shown fighters, made as the buff engine makes them but outside it.
class BuffShow : public ShownBattle {
protected:
    BuffShow() {
        SetUp(4);
        EXPECT_TRUE(Open());
        Entity& holder = Entity::Create("shaders");
        holder.AddComponent<ShaderManager>().PreLoadShader = {Shader::Find(SeeThroughName)};
        // Gives the new ShaderManager a frame before a see-through buff asks for its shader.
        Step();
        fighter = shown.Users().CampUsers(FightCamp::Atk)[0];
        other = shown.Users().CampUsers(FightCamp::Def)[0];
        body = world.GetFightCharacter(fighter->GetId())->sc();
    }

    // The caster is kept outside the fixture, so it is cleared here; left set, it would go on
    // deciding which effects start paused.
    ~BuffShow() override { shown.BigSkillManage().SetBigSkillCharacter(nullptr); }

    // Makes a buff without showing it. The owner, or the attacker's first fighter if none is
    // given, stands in for both characters that Init takes. The group and the buff are stored in
    // the fixture, so the returned reference stays valid through the test even when the vectors
    // grow: only the shared pointers move.
    BuffInfo& Buff(const CfgSkillBuff& row, CharacterInfo* owner = nullptr) {
        CharacterInfo& on = owner ? *owner : *fighter;
        const auto group = std::make_shared<BuffGroupInfo>();
        group->Init(on, on, groupRow, Fix64::Zero, {}, 0, 0);
        const auto buff = std::make_shared<BuffInfo>();
        buff->Init(*group, on, on, row, {});
        groups.push_back(group);
        made.push_back(buff);
        return *buff;
    }

    // Makes the buff and hands it to the presentation for the same fighter.
    BuffInfo& Add(const CfgSkillBuff& row, CharacterInfo* owner = nullptr) {
        BuffInfo& buff = Buff(row, owner);
        buffs.AddAction(owner ? *owner : *fighter, buff);
        return buff;
    }

    // Returns a copy of the list, empty for a fighter without an entry. An entry taken from it
    // stays readable after the manager has dropped it, which the tests use to check counts and
    // looks after a removal.
    std::vector<RenderBuffMgr::EffectInfoPtr> EffectsOf(const CharacterInfo& owner) const {
        const auto* effects = buffs.BuffEffects().TryGetValue(&owner);
        return effects ? *effects : std::vector<RenderBuffMgr::EffectInfoPtr>{};
    }

    /// The shader of each active renderer of the body.
    std::vector<std::string> Shaders() const {
        std::vector<std::string> names;
        for (Renderer* renderer : body->GameObject()->GetComponentsInChildren<Renderer>()) {
            const std::shared_ptr<Material> material = renderer->SharedMaterial();
            // A renderer without a material or shader still gets an item, so lists taken before
            // and after a look compare position by position.
            names.push_back(material && material->GetShader() ? material->GetShader()->Name() : "");
        }
        return names;
    }

    // Runs frames until the effect has loaded. The result has to be asserted, since particle
    // speeds and visibility say little about an effect that is still loading.
    bool Loaded(const EffectPtr& effect) {
        return RunUntil([&] { return effect->BDone(); });
    }

    // With follow at 0 the effect is placed in the scene and does not hang on the fighter; with
    // transparent at 1 the buff brings the see-through look.
    static CfgSkillBuff Row(std::uint32_t id, std::uint32_t effectRow, std::uint8_t follow = 1,
                            std::uint8_t transparent = 0) {
        return CfgSkillBuff{.ID = id, .EffectId = effectRow, .Transparent = transparent, .Follow = follow};
    }

    RenderBuffMgr& buffs = RenderBuffMgr::Instance();
    RenderBuffEndMgr& ends = RenderBuffEndMgr::Instance();
    UserInfo* fighter = nullptr;
    UserInfo* other = nullptr;
    CharacterPtr body;
    CfgSkillBuffGroup groupRow;
    const CfgSkillBuff shield = Row(31, ShieldRow);
    const CfgSkillBuff spark = Row(32, SparkRow);
    const CfgSkillBuff flames = Row(33, FlamesRow, 0);
    // Its effect row is 0, so it changes the look of the body and adds no entry to the effects.
    const CfgSkillBuff seeThrough = Row(34, 0, 1, 1);
    // These two lists own what the tests refer to by reference; neither is emptied during a test.
    std::vector<std::shared_ptr<BuffGroupInfo>> groups;
    std::vector<std::shared_ptr<BuffInfo>> made;
};

// Runs the same steps for a look that fades and one that vanishes. The count goes 1, 2, 1 and the
// entry is dropped with the second removal; only then do the two differ, one in the fade list and
// the other gone from the scene.
TEST_F(BuffShow, BuffsOfOneEffectShareItUntilTheLastEnds) {
    struct Case {
        const CfgSkillBuff* row;
        bool fades;
    };
    for (const Case test : {Case{&shield, true}, Case{&spark, false}}) {
        BuffInfo& first = Add(*test.row);
        BuffInfo& second = Add(*test.row);
        ASSERT_THAT(EffectsOf(*fighter), SizeIs(1));
        const RenderBuffMgr::EffectInfoPtr entry = EffectsOf(*fighter)[0];
        EXPECT_EQ(entry->m_times, 2u);
        // Two buffs, yet one resource: the second buff loads nothing of its own.
        EXPECT_THAT(buffs.ResList(), ElementsAre(entry->m_effect->DynResource()));
        EXPECT_EQ((*buffs.Buffs().TryGetValue(fighter))[1]->m_effectId, entry->m_effectId);

        buffs.RemoveAction(*fighter, first);
        EXPECT_EQ(entry->m_times, 1u);
        EXPECT_THAT(EffectsOf(*fighter), SizeIs(1));
        buffs.RemoveAction(*fighter, second);
        Step();
        EXPECT_THAT(EffectsOf(*fighter), IsEmpty());
        EXPECT_THAT(buffs.Fades(), SizeIs(test.fades ? 1 : 0));
        EXPECT_EQ(static_cast<bool>(entry->m_effect->GameObject()), test.fades);
        // Clears the shield that is still fading, so the spark's round starts with an empty fade
        // list.
        buffs.Reset();
    }
}

// The look stays through the sixteen ticks of its fade and is gone from the scene at their end.
TEST_F(BuffShow, AFadedEffectLeavesTheSceneWhenItsFadeIsOver) {
    BuffInfo& buff = Add(shield);
    const EffectPtr effect = EffectsOf(*fighter).at(0)->m_effect;
    ASSERT_TRUE(Loaded(effect));
    // Taken before the removal, as the effect gives up its GameObject at the end; this reference
    // turns false once the entity is destroyed.
    const Nimbus::Ref<Entity> holder = effect->GameObject();
    buffs.RemoveAction(*fighter, buff);
    // A fade lasts 500 and each tick takes 33: 15 × 33 = 495 leaves 5, so the look must still be
    // there, and the sixteenth tick ends it.
    for (int tick = 1; tick <= 15; ++tick) {
        buffs.Tick();
    }
    Step();
    EXPECT_TRUE(holder) << "still fading";
    buffs.Tick();
    Step();
    EXPECT_THAT(buffs.Fades(), IsEmpty());
    EXPECT_FALSE(holder);
    EXPECT_FALSE(effect->GameObject());
}

// The records of buffs and effects that have ended serve the next ones, counted afresh.
TEST_F(BuffShow, AnEffectShownAgainAfterItsLastBuffEndedCountsItsBuffsFromOne) {
    for (const CfgSkillBuff* row : {&spark, &shield}) {
        BuffInfo& first = Add(*row);
        // A bare address, used for comparison only: it holds no share in the record.
        const RenderBuffMgr::RenderBuffEffectInfo* record = EffectsOf(*fighter).at(0).get();
        buffs.RemoveAction(*fighter, first);
        // Long enough for the shield's fade to finish, so its record is free again; the spark has
        // no fade and needs none of these ticks.
        for (int tick = 0; tick < 16; ++tick) {
            buffs.Tick();
        }
        ASSERT_THAT(buffs.Fades(), IsEmpty());
        BuffInfo& second = Add(*row);
        const RenderBuffMgr::EffectInfoPtr entry = EffectsOf(*fighter).at(0);
        // Without the same record the checks below would prove nothing about leftovers.
        ASSERT_EQ(entry.get(), record) << row->ID;
        EXPECT_EQ(entry->m_times, 1u);
        // A reused record must start with the whole fade time and no renderers from the fade
        // before, or its next fade would be cut short or touch an old look.
        EXPECT_EQ(entry->m_fading.m_fadeTime, EffectFade::FadeTotalTime);
        EXPECT_THAT(entry->m_fading.m_renders, IsEmpty());
        EXPECT_EQ((*buffs.Buffs().TryGetValue(fighter)).at(0)->m_buff.buff.get(), &second);
        buffs.RemoveAction(*fighter, second);
        // A count carried over would show here: had it started at 2, this removal would leave 1
        // and the effect would stay.
        EXPECT_THAT(EffectsOf(*fighter), IsEmpty()) << "its one buff has ended";
        buffs.Reset();
    }
}

TEST_F(BuffShow, ABuffThatStaysInPlaceMovesTheSharedEffectToWhereTheFighterIsNow) {
    // A heading that is unlikely by default, so the effect must have taken it from the body.
    body->SetDirection(Vector3(0, 63, 0));
    Add(flames);
    const EffectPtr effect = EffectsOf(*fighter)[0]->m_effect;
    EXPECT_EQ(effect->Parent(), nullptr);
    EXPECT_NEAR(effect->Direction().y, 63, 0.01);
    const Vector3 root = body->GetSkeleton(ESkeleton::eMainObject)->Position();
    const Vector3 placed = effect->Position();
    // The row's height of 0.2 is multiplied by the fighter's scale before it is added to the root.
    EXPECT_NEAR(placed.y - root.y, 0.2f * fighter->Scale().ToFloat(), 1e-4);
    EXPECT_NEAR(placed.x, root.x, 1e-4);

    // The fighter moves after the effect was placed. The first effect does not follow; the second
    // buff only raises the count to 2 and puts the same effect at the new place.
    body->SetPosition(body->Position() + Vector3(1.25f, 0, -0.5f));
    Add(flames);
    ASSERT_THAT(EffectsOf(*fighter), SizeIs(1));
    EXPECT_EQ(EffectsOf(*fighter)[0]->m_times, 2u);
    EXPECT_NEAR(effect->Position().x, placed.x + 1.25f, 1e-4);
    EXPECT_NEAR(effect->Position().z, placed.z - 0.5f, 1e-4);
    EXPECT_EQ(effect->Parent(), nullptr);
    EXPECT_TRUE(effect->Visible());
}

TEST_F(BuffShow, TwoTransparentBuffsMakeOneLookThatGoesWithTheSecond) {
    // Kept for the comparison at the end: the look has to give each renderer its own shader back,
    // in the same order.
    const std::vector<std::string> before = Shaders();
    ASSERT_THAT(before, Not(IsEmpty()));
    BuffInfo& first = Add(seeThrough);
    BuffInfo& second = Add(seeThrough);
    EXPECT_THAT(Shaders(), Each(StrEq(SeeThroughName)));
    EXPECT_TRUE(buffs.IsAlpha(*fighter));
    const RenderBuffMgr::AlphaPtr look = buffs.Alphas()[fighter];
    EXPECT_EQ(look->m_count, 2u);
    // One saved shader for each renderer, not for each buff: the second buff only raises the count
    // and must not save the see-through shader as the original.
    EXPECT_EQ(look->m_shaders.size(), before.size());
    const std::shared_ptr<Material> material = look->m_shaders[0]->m_render->SharedMaterial();
    EXPECT_EQ(material->GetColor("_InnerColor"), Color(0, 0.8f, 0.98f, 1));
    EXPECT_EQ(material->GetColor("_RimColor"), Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(material->GetFloat("_InnerColorPower"), 1);
    EXPECT_FLOAT_EQ(material->GetFloat("_RimPower"), 2.59f);
    EXPECT_FLOAT_EQ(material->GetFloat("_AlphaPower"), 2.15f);

    buffs.RemoveAction(*fighter, first);
    // The count falls from 2 to 1, so the look stays; the next removal brings it to 0 and restores
    // the shaders.
    EXPECT_THAT(Shaders(), Each(StrEq(SeeThroughName)));
    buffs.RemoveAction(*fighter, second);
    EXPECT_EQ(Shaders(), before);
    EXPECT_FALSE(buffs.IsAlpha(*fighter));
    EXPECT_EQ(buffs.Alphas().Count(), 0u);
}

TEST_F(BuffShow, WhileSeeThroughANewEffectWaitsHiddenUntilTheLookEnds) {
    BuffInfo& look = Add(seeThrough);
    Add(spark);
    const EffectPtr effect = EffectsOf(*fighter)[0]->m_effect;
    // Loading has to be over first, so that the effect is hidden by the look and not merely
    // absent.
    ASSERT_TRUE(Loaded(effect));
    EXPECT_FALSE(effect->Visible());
    buffs.RemoveAction(*fighter, look);
    EXPECT_TRUE(effect->Visible());
}

TEST_F(BuffShow, ASeeThroughLookHidesTheEffectsAlreadyShownUntilItEnds) {
    Add(spark);
    const EffectPtr effect = EffectsOf(*fighter)[0]->m_effect;
    ASSERT_TRUE(Loaded(effect));
    ASSERT_TRUE(effect->Visible());
    // The order is reversed from the test before: here the effect is already visible when the look
    // arrives, and the look has to hide it.
    BuffInfo& look = Add(seeThrough);
    EXPECT_FALSE(effect->Visible());
    buffs.RemoveAction(*fighter, look);
    EXPECT_TRUE(effect->Visible());
}

TEST_F(BuffShow, ADeathEndsEveryEffectAtOnceAndTheLookWhateverItsCount) {
    const std::vector<std::string> before = Shaders();
    Add(seeThrough);
    Add(seeThrough);
    Add(shield);
    Add(shield);
    Add(spark);
    // Index 1 is the spark: the see-through buffs make no entry and the two shields share index 0.
    const EffectPtr vanishing = EffectsOf(*fighter)[1]->m_effect;
    // Without a buff given, the call ends all that the fighter has. The shield counted twice makes
    // a single fade, the spark is destroyed, and the look goes although its count was 2.
    buffs.RemoveAction(*fighter);
    Step();
    EXPECT_THAT(buffs.Fades(), SizeIs(1));
    EXPECT_FALSE(vanishing->GameObject());
    EXPECT_FALSE(buffs.Buffs().ContainsKey(fighter));
    EXPECT_FALSE(buffs.BuffEffects().ContainsKey(fighter));
    EXPECT_FALSE(buffs.IsAlpha(*fighter));
    EXPECT_EQ(Shaders(), before);
}

// Of two see-through buffs, neither ends: the reset takes the look off all the same.
TEST_F(BuffShow, AResetTakesOffALookThatShowsNoEffect) {
    const std::vector<std::string> before = Shaders();
    Add(seeThrough);
    Add(seeThrough);
    Add(shield);
    Add(spark, other);
    // This is the shield, which would fade if its buff ended; a reset takes it out of the scene
    // without a fade.
    const EffectPtr effect = EffectsOf(*fighter)[0]->m_effect;
    buffs.Reset();
    Step();
    EXPECT_EQ(Shaders(), before);
    EXPECT_EQ(buffs.Alphas().Count(), 0u);
    EXPECT_EQ(buffs.Buffs().Count(), 0u);
    EXPECT_EQ(buffs.BuffEffects().Count(), 0u);
    EXPECT_THAT(buffs.ResList(), IsEmpty());
    EXPECT_FALSE(effect->GameObject());
}

TEST_F(BuffShow, DuringAnUltimateOnlyTheCastersOwnEffectsPlayOn) {
    Add(spark);
    Add(spark, other);
    const EffectPtr casters = EffectsOf(*fighter)[0]->m_effect;
    const EffectPtr others = EffectsOf(*other)[0]->m_effect;
    ASSERT_TRUE(Loaded(casters) && Loaded(others));
    shown.BigSkillManage().SetBigSkillCharacter(fighter);

    // The first argument says whether the effects play. When it is false, the second decides
    // whether the caster's own effects stop too: with false they play on, with true they stop like
    // the others.
    buffs.SetState(false, false);
    EXPECT_THAT(ParticleSpeeds(*casters), AllAtSpeed(1));
    EXPECT_THAT(ParticleSpeeds(*others), AllAtSpeed(0));
    buffs.SetState(false, true);
    EXPECT_THAT(ParticleSpeeds(*casters), AllAtSpeed(0));
    buffs.SetState(true, false);
    EXPECT_THAT(ParticleSpeeds(*others), AllAtSpeed(1));
}

TEST_F(BuffShow, AnEffectThatLoadsDuringAnUltimateStartsPausedAndComesBackWithTheRest) {
    shown.BigSkillManage().SetBigSkillCharacter(other);
    Add(spark);
    const EffectPtr effect = EffectsOf(*fighter)[0]->m_effect;
    ASSERT_TRUE(Loaded(effect));
    EXPECT_THAT(ParticleSpeeds(*effect), AllAtSpeed(0));
    // The caster is cleared before the resume, so no ultimate is left to hold the effect back.
    shown.BigSkillManage().SetBigSkillCharacter(nullptr);
    // The effect was never stopped by a SetState call but started paused on its own; the common
    // resume has to reach it all the same.
    RenderGameObjectMgr::Instance().SetState(true, true, false);
    EXPECT_THAT(ParticleSpeeds(*effect), AllAtSpeed(1));
}

struct EndCase {
    std::uint32_t row;
    /// Ticks that it outlives.
    int ticks;
};

class BuffEnds : public BuffShow, public WithParamInterface<EndCase> {};

// After the given number of ticks the effect must still be listed, and one tick more must take it
// off. With 0 the loop is skipped, so the very first tick ends that effect.
TEST_P(BuffEnds, AnEndEffectLivesItsTimeByTheBattleClock) {
    ends.AddAction(*fighter, GetParam().row);
    ASSERT_THAT(ends.BuffEndInfos(), SizeIs(1));
    const EffectPtr effect = ends.BuffEndInfos()[0]->m_effect;
    for (int tick = 0; tick < GetParam().ticks; ++tick) {
        ends.Tick();
    }
    EXPECT_THAT(ends.BuffEndInfos(), SizeIs(1));
    ends.Tick();
    EXPECT_THAT(ends.BuffEndInfos(), IsEmpty());
    Step();
    EXPECT_FALSE(effect->GameObject());
}

// 1000 − 30 × 33 = 10 and 600 − 18 × 33 = 6 are left before the last tick.
INSTANTIATE_TEST_SUITE_P(Rows, BuffEnds, Values(EndCase{2, 30}, EndCase{EndRow, 18}, EndCase{4, 0}));

// A row of 0 is skipped in silence, while an unknown row and an unknown fighter are each reported.
// So four calls give three errors, in the order of the calls.
TEST_F(BuffShow, AnEndEffectOfNothingOrOfAMissingRowOrFighterShowsNothing) {
    UserInfo stranger(9917);
    ends.AddAction(*fighter, 0);
    ends.AddAction(*fighter, 310022);
    ends.AddAction(stranger, EndRow);
    // The buff itself belongs to a shown fighter; only the fighter passed beside it is unknown,
    // and that alone keeps it from being listed.
    buffs.AddAction(stranger, Buff(spark));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CfgSkillEffect 表ID不存在310022"),
                                          HasSubstr("战斗精灵数据错误9917"), HasSubstr("战斗精灵数据错误9917")));
    EXPECT_THAT(ends.BuffEndInfos(), IsEmpty());
    EXPECT_EQ(buffs.Buffs().Count(), 0u);
}

TEST_F(BuffShow, EndEffectsPauseWithTheBattleAndThoseLoadedDuringAnUltimateComeBack) {
    shown.BigSkillManage().SetBigSkillCharacter(other);
    // The caster's comes first, so that a rule carried on along the list would let the other play too.
    ends.AddAction(*other, EndRow);
    ends.AddAction(*fighter, EndRow);
    const EffectPtr casters = ends.BuffEndInfos()[0]->m_effect;
    const EffectPtr frozen = ends.BuffEndInfos()[1]->m_effect;
    ASSERT_TRUE(Loaded(frozen) && Loaded(casters));
    // It loaded while another fighter was the caster, so it started paused without a SetState
    // call.
    EXPECT_THAT(ParticleSpeeds(*frozen), AllAtSpeed(0));

    RenderGameObjectMgr::Instance().SetState(true, true, false);
    EXPECT_THAT(ParticleSpeeds(*frozen), AllAtSpeed(1));
    // The fighter's spark stops again and the caster's plays on, so each effect is judged by its
    // own fighter.
    RenderGameObjectMgr::Instance().SetState(false, true, true);
    EXPECT_THAT(ParticleSpeeds(*frozen), AllAtSpeed(0));
    EXPECT_THAT(ParticleSpeeds(*casters), AllAtSpeed(1));
}

TEST_F(BuffShow, TheBattlesResetEmptiesEveryOneOfThesePresentations) {
    Add(seeThrough);
    Add(shield);
    BuffInfo& fading = Add(shield, other);
    // Leaves this shield in its fade, so the reset meets a look, a running effect, a fading one
    // and an end effect together.
    buffs.RemoveAction(*other, fading);
    ends.AddAction(*fighter, EndRow);
    RenderGameObjectMgr::Instance().Reset();
    EXPECT_EQ(buffs.Buffs().Count() + buffs.BuffEffects().Count() + buffs.Alphas().Count(), 0u);
    EXPECT_THAT(buffs.Fades(), IsEmpty());
    EXPECT_THAT(ends.BuffEndInfos(), IsEmpty());
    EXPECT_THAT(ends.ResList(), IsEmpty());
    EXPECT_EQ(RenderBulletMgr::Instance().ActionCount(), 0);
}

TEST_F(BuffShow, TheSampleBattleShowsBulletsBuffEffectsAndASeeThroughLook) {
    bool bullets = false;
    bool effects = false;
    bool look = false;
    // The flags stay set once raised, as the three need not be seen in the same step. The limit of
    // 4000 steps and the end of the battle keep a missing one from running on for ever.
    for (int step = 0; step < 4000 && !(bullets && effects && look) && !shown.IsEnd(); ++step) {
        FixedStep();
        Step();
        bullets = bullets || RenderBulletMgr::Instance().ActionCount() > 0;
        look = look || buffs.Alphas().Count() > 0;
        for (const auto& list : buffs.BuffEffects().GetTempList()) {
            // A fighter's list can be there and hold nothing, so only a list with an entry counts.
            effects = effects || !list.empty();
        }
    }
    EXPECT_TRUE(bullets);
    EXPECT_TRUE(effects);
    EXPECT_TRUE(look);
}

} // namespace
} // namespace Vantor
