/*
 * Checks how RenderSkillMgr shows, fades, caches and resets the effects of skills in a battle that
 * is already open. The fixture adds its own skill rows, and the tests call the manager directly:
 * AddAction makes an entry with an effect and perhaps a weapon effect, and RemoveAction ends it. A
 * fading effect then goes on in Fades until Tick has used up its time, while one that does not
 * fade goes straight to the cache of its effect id. Content can take frames to load, so Show waits
 * for BDone before a test reads particles, materials or objects.
 */
#include "battle/model/UserInfo.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/render/RenderSkillMgr.h"
#include "config/GameConfig.h"
#include "engine/effects/NBU3dEffect.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/assets/Template.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "resources/loading/NBResourceBase.h"
#include "resources/loading/NBResourceManager.h"
#include "tables/records/SkillTables.h"
#include "tests/battle/view/ShownBattle.h"
#include "tests/support/allocations/Allocations.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

const PropertyId TintColor("_TintColor");
constexpr float Near = 1e-5f;

/// Skill rows of the test: a fading one on the mouth with a weapon effect, one placed in the world, one that does
/// not fade, and a weapon row whose skill row is missing.
constexpr std::uint32_t Mouth = 31;
constexpr std::uint32_t World = 32;
constexpr std::uint32_t Steady = 33;
constexpr std::uint32_t WeaponOnly = 34;
constexpr std::uint32_t RingEffect = 240010;
constexpr std::uint32_t ClawEffect = 240011;

CfgSkillEffect Row(std::uint32_t id, std::uint32_t effect, int bindPart, int bind, Vector3 offset, bool fade) {
    CfgSkillEffect row;
    row.ID = id;
    row.EffectID = effect;
    row.BindPart = bindPart;
    row.Bind = bind;
    row.OffsetPosX = static_cast<int>(offset.x);
    row.OffsetPosY = static_cast<int>(offset.y);
    row.OffsetPosZ = static_cast<int>(offset.z);
    row.FadeOut = fade ? 1 : 0;
    return row;
}

/// A running battle with the test's rows beside the sample's, whose fighters the test drives by hand.
class SkillEffects : public ShownBattle {
protected:
    SkillEffects() {
        SetUp(4);
        EXPECT_TRUE(Open());
        for (const auto& [id, row] : DBConfigManager::Instance().cfgSkillEffectMgr().ItemTable()) {
            tables.Add(*row);
        }
        // A weapon effect is found under the skill row's id times ten plus one: 31 leads to 311
        // and 34 to 341. Row 34 itself is left out on purpose of the missing-row test, while World
        // and Steady have no such partner and so show no weapon.
        tables.Add(Row(Mouth, RingEffect, -1, static_cast<int>(ESkeleton::eMouth), {37, -120, 255}, true),
                   Row(Mouth * 10 + 1, ClawEffect, -1, static_cast<int>(ESkeleton::eHeadCenter), {0, 0, 0}, false),
                   Row(World, RingEffect, -1, -1, {150, 40, -75}, false),
                   Row(Steady, RingEffect, -1, 0, {0, 0, 0}, false),
                   Row(WeaponOnly * 10 + 1, ClawEffect, -1, 0, {0, 0, 0}, false));
        fighter = shown.Users().CampUsers(FightCamp::Atk)[0];
        body = world.GetFightCharacter(fighter->GetId())->sc();
    }
    // The caster and the quality are put back here, before the base destructor takes the battle
    // down, because the quality setting lives in a singleton that later tests read as well.
    ~SkillEffects() override {
        shown.BigSkillManage().SetBigSkillCharacter(nullptr);
        GameConfig::instance().SetSpecialEffectsQuality(quality);
    }

    // The manager outlives the test. Its entries, fades and caches are cleared by
    // RenderGameObjectMgr::Reset in the base destructor.
    RenderSkillMgr& skills = RenderSkillMgr::Instance();

    /// Shows the row and waits for its effect's content.
    RenderSkillMgr::InfoPtr Show(UserInfo& who, std::uint32_t row) {
        skills.AddAction(who, row);
        RenderSkillMgr::InfoPtr entry = skills.GetAction(who);
        // A row that gives no entry fails here before the lambda can read it, and the null is
        // still returned, so callers assert on the result before they use it.
        EXPECT_TRUE(entry && RunUntil([&] {
                        return entry->Effect()->BDone() && (!entry->WeaponEffect() || entry->WeaponEffect()->BDone());
                    }));
        return entry;
    }

    // With the absolute speed at zero, the per-mille share alone sets the rate, as one plus the
    // share: 500 plays effects at 1.5, 250 at 1.25 and 0 at the normal speed.
    static void SetAttackSpeed(UserInfo& who, int perMille) {
        who.ActualProperty().SetSpeed(OT_Absolute, Fix64::Zero);
        who.ActualProperty().SetAtkSpeedPer(OT_Absolute, Fix64(perMille));
        who.ReSetAtkSpeed();
    }

    // The effect must still have its object. An effect without active particle systems gives an
    // empty list, which a bare Each matcher accepts, so add Not(IsEmpty()) where particles must
    // exist.
    static std::vector<float> Speeds(const EffectPtr& effect) {
        std::vector<float> speeds;
        for (const ParticleSystem* particles : effect->GameObject()->GetComponentsInChildren<ParticleSystem>()) {
            speeds.push_back(particles->simulationSpeed);
        }
        return speeds;
    }

    UserInfo* fighter = nullptr;
    CharacterPtr body;
    // Read while the fixture is built, before a test body can change the setting, so the
    // destructor restores the value from before the test.
    int quality = GameConfig::instance().SpecialEffectsQuality();
};

TEST_F(SkillEffects, AnEffectHangsOnItsPointWithItsOffsetTimesTheModelScaleAndItsWeaponBeside) {
    // 27/20 = 1.35
    fighter->SetScale(Fix64(27) / Fix64(20));
    skills.AddAction(*fighter, Mouth);
    ASSERT_TRUE(skills.GetAction(*fighter));
    // Faces as the body does, until the point that it hangs on moves.
    const Vector3 ahead = skills.GetAction(*fighter)->Effect()->TransForm()->Rotation() * Vector3(0, 0, 1);
    EXPECT_LT(glm::distance(ahead, body->TransForm()->Rotation() * Vector3(0, 0, 1)), Near);
    const RenderSkillMgr::InfoPtr entry = skills.GetAction(*fighter);
    ASSERT_TRUE(RunUntil([&] { return entry->Effect()->BDone(); }));
    const EffectPtr effect = entry->Effect();
    EXPECT_EQ(effect->ID(), RingEffect);
    EXPECT_EQ(effect->Parent(), body->GetSkeleton(ESkeleton::eMouth));
    const Vector3 local = effect->TransForm()->LocalPosition();
    // The row's 37, -120 and 255 are hundredths, multiplied by the model scale: 0.37 × 1.35 =
    // 0.4995, -1.2 × 1.35 = -1.62 and 2.55 × 1.35 = 3.4425.
    EXPECT_NEAR(local.x, 0.4995f, Near);
    EXPECT_NEAR(local.y, -1.62f, Near);
    EXPECT_NEAR(local.z, 3.4425f, Near);
    // On a bound effect the fighter's scale goes into the offset alone; the effect's own local
    // scale stays at one.
    EXPECT_EQ(effect->TransForm()->LocalScale(), Vector3(1));
    ASSERT_TRUE(entry->WeaponEffect());
    EXPECT_EQ(entry->WeaponEffect()->ID(), ClawEffect);
    EXPECT_EQ(entry->WeaponEffect()->Parent(), body->GetSkeleton(ESkeleton::eHeadCenter));
    EXPECT_TRUE(entry->Fade());
    EXPECT_TRUE(entry->Init());
    // The weapon effect is loaded as well but adds nothing to this count.
    EXPECT_EQ(skills.ResourceCount(), 1u);
}

TEST_F(SkillEffects, AnUnboundEffectStandsInTheWorldAtTheScaledOffset) {
    fighter->SetScale(Fix64(27) / Fix64(20));
    // It comes from the cache, where it went facing as the fighter did.
    Show(*fighter, Steady);
    // Steady does not fade, so its effect is in the cache at once, and World, which names the same
    // effect id, takes it from there. Parent and rotation left from the first use must not
    // survive.
    skills.RemoveAction(*fighter);
    const RenderSkillMgr::InfoPtr entry = Show(*fighter, World);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Effect()->Parent(), nullptr);
    EXPECT_LT(glm::distance(entry->Effect()->TransForm()->Rotation() * Vector3(0, 0, 1), Vector3(0, 0, 1)), Near);
    const Vector3 place = entry->Effect()->TransForm()->Position();
    // The offset is scaled as for a bound effect, 1.5 × 1.35 = 2.025, but counts from the world's
    // origin and not from the fighter.
    EXPECT_NEAR(place.x, 2.025f, Near);
    EXPECT_NEAR(place.y, 0.54f, Near);
    EXPECT_NEAR(place.z, -1.0125f, Near);
    // Without a parent the effect carries the fighter's scale itself.
    EXPECT_NEAR(entry->Effect()->TransForm()->LocalScale().y, 1.35f, Near);
    EXPECT_FALSE(entry->WeaponEffect());
    EXPECT_FALSE(entry->Fade());
}

TEST_F(SkillEffects, NothingIsShownForEffectZeroOrAMissingRowButAWeaponGoesToTheCache) {
    skills.AddAction(*fighter, 0);
    EXPECT_EQ(skills.ActionCount(), 0u);
    // Row 341 exists and row 34 does not. The weapon effect is made before the missing skill row
    // ends the showing, and with no entry to own it, it lands in the cache.
    skills.AddAction(*fighter, WeaponOnly);
    EXPECT_EQ(skills.ActionCount(), 0u);
    EXPECT_EQ(skills.CachedCount(ClawEffect), 1u);
    EXPECT_EQ(skills.ResourceCount(), 0u);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SkillEffects, AFighterThatIsNotShownIsReported) {
    // This fighter was never added to the fight world, so there is no scene character to hang an
    // effect on. The error must name its id, and no entry may remain.
    const auto stranger = std::make_shared<UserInfo>(9917);
    skills.AddAction(*stranger, Mouth);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("战斗精灵数据错误9917")));
    EXPECT_EQ(skills.ActionCount(), 0u);
}

// One combination of the quality setting and the fighter's role, with whether its skill is
// expected to show.
struct QualityCase {
    int quality;
    bool caster;
    bool boss;
    bool shown;
};

class Qualities : public SkillEffects, public WithParamInterface<QualityCase> {};

TEST_P(Qualities, AtTheLowestQualityOnlyTheCasterAndAreaBossesShowTheirSkills) {
    const QualityCase& test = GetParam();
    GameConfig::instance().SetSpecialEffectsQuality(test.quality);
    if (test.caster) {
        shown.BigSkillManage().SetBigSkillCharacter(fighter);
    }
    const EudType kind = fighter->EudType();
    if (test.boss) {
        fighter->SetEudType(EudType::InviBoss);
    }
    skills.AddAction(*fighter, Steady);
    // The kind is changed just around the call and put back before the check, so the rest of the
    // battle and the teardown see the fighter as it was.
    fighter->SetEudType(kind);
    EXPECT_EQ(skills.GetAction(*fighter) != nullptr, test.shown);
}

// At quality 1 being the caster or being the boss is enough on its own; at quality 2 neither is
// needed.
INSTANTIATE_TEST_SUITE_P(Cases, Qualities,
                         Values(QualityCase{1, false, false, false}, QualityCase{1, true, false, true},
                                QualityCase{1, false, true, true}, QualityCase{2, false, false, true}));

TEST_F(SkillEffects, ASecondSkillEndsTheFirstWhichFadesWhileItsWeaponIsCachedAtOnce) {
    const RenderSkillMgr::InfoPtr first = Show(*fighter, Mouth);
    const RenderSkillMgr::InfoPtr second = Show(*fighter, Steady);
    ASSERT_TRUE(first && second);
    // Mouth's row fades, so its entry moves to the fades and its effect stays visible, although
    // the fighter's current entry is already the second one.
    EXPECT_THAT(skills.Fades(), ElementsAre(first));
    EXPECT_EQ(skills.CachedCount(ClawEffect), 1u);
    EXPECT_FALSE(first->WeaponEffect()->Visible());
    EXPECT_EQ(first->WeaponEffect()->Parent(), nullptr);
    EXPECT_TRUE(first->Effect()->Visible());
    EXPECT_EQ(skills.GetAction(*fighter), second);
    // Both rows use the same effect id and still count as two: the count follows showings, and a
    // fading one has not given up its share yet.
    EXPECT_EQ(skills.ResourceCount(), 2u);
}

/// The fade of a tint whose alpha is 0.9: alpha × time left / 500 after each tick of 33 ms.
TEST_F(SkillEffects, AFadeTakesSixteenTicksAndTheCachedEffectGetsItsTintsBack) {
    const RenderSkillMgr::InfoPtr entry = Show(*fighter, Mouth);
    ASSERT_TRUE(entry);
    Entity& root = *entry->Effect()->GameObject();
    Renderer* tinted = root.GetComponentsInChildren<Renderer>()[0];
    // The clone gives this renderer a material of known tint and leaves the shared one untouched.
    const std::shared_ptr<Material> mine = tinted->SharedMaterial()->Clone();
    mine->SetColor(TintColor, {0.8f, 0.6f, 0.4f, 0.9f});
    tinted->SetOwnMaterial(mine);
    // An inactive child with a material that has no tint shows that the fade records inactive
    // renderers too, and what it saves for one it cannot tint.
    Entity& plain = Entity::Create("plain", &root);
    plain.SetActive(false);
    plain.AddComponent<MeshRenderer>().SetSharedMaterial(Material::Create(ShaderNames::Toon));
    // The child was added last, so its renderer is the last of the full list.
    const std::size_t plainIndex = root.GetComponentsInChildren<Renderer>(Inactive::Include).size() - 1;

    skills.RemoveAction(*fighter);
    ASSERT_THAT(skills.Fades(), ElementsAre(entry));
    ASSERT_EQ(entry->Renders().size(), plainIndex + 1);
    // White fills the place of an untinted renderer, which keeps renderers and saved tints paired
    // by index.
    EXPECT_EQ(entry->RenderAlphas()[plainIndex], Color(1, 1, 1, 1));
    EXPECT_EQ(entry->RenderAlphas()[0], Color(0.8f, 0.6f, 0.4f, 0.9f));
    // Starting the fade gives the renderer a material of its own to write to, so the tint of the
    // one it had, checked after the loop, stays at 0.9.
    const std::shared_ptr<Material> faded = tinted->SharedMaterial();
    EXPECT_NE(faded, mine);

    // After tick 1 there are 467 ms left: 0.9 × 467 / 500 = 0.8406. Tick 7 leaves 269 ms and
    // 0.4842, and tick 15 leaves 5 ms and 0.009.
    const std::map<int, float> alphas{{1, 0.8406f}, {2, 0.7812f}, {7, 0.4842f}, {15, 0.009f}};
    for (int tick = 1; tick <= 15; ++tick) {
        skills.Tick();
        EXPECT_EQ(entry->FadeTime(), 500 - 33 * tick);
        if (alphas.contains(tick)) {
            EXPECT_NEAR(faded->GetColor(TintColor).a, alphas.at(tick), Near) << "tick " << tick;
        }
    }
    EXPECT_EQ(mine->GetColor(TintColor).a, 0.9f);
    // With 5 ms left the fade still runs; the sixteenth tick takes it to -28 and ends it.
    EXPECT_THAT(skills.Fades(), SizeIs(1));
    skills.Tick();
    EXPECT_THAT(skills.Fades(), IsEmpty());
    EXPECT_EQ(skills.CachedCount(RingEffect), 1u);
    // The tint must be back before the effect is cached, or its next showing would start almost
    // invisible.
    EXPECT_EQ(faded->GetColor(TintColor), Color(0.8f, 0.6f, 0.4f, 0.9f));
    EXPECT_FALSE(entry->Effect()->Visible());
}

TEST_F(SkillEffects, TheLastTickOfAFadeNeverGoesBelowNothing) {
    const RenderSkillMgr::InfoPtr entry = Show(*fighter, Mouth);
    ASSERT_TRUE(entry);
    skills.RemoveAction(*fighter);
    const std::shared_ptr<Material> faded = entry->Renders()[0]->SharedMaterial();
    const std::vector<Color> saved{{0.8f, 0.6f, 0.4f, 0.9f}};
    // The sixteenth tick leaves -28 ms.
    EffectFade::Apply({entry->Renders()[0]}, saved, -28);
    // Unclamped, the alpha would be 0.9 × -28 / 500 = -0.0504.
    EXPECT_EQ(faded->GetColor(TintColor), Color(0.8f, 0.6f, 0.4f, 0));
    // The alpha is worked out from the saved tint and not from the current one, so it can rise
    // again from zero to 0.9 × 467 / 500.
    EffectFade::Apply({entry->Renders()[0]}, saved, 467);
    EXPECT_NEAR(faded->GetColor(TintColor).a, 0.8406f, Near);
}

// Fades start several times a second, each on whichever record is free: the lists of a cleared fade serve the next.
TEST_F(SkillEffects, AFadeStartsInTheRoomOfOneThatWasClearedWithoutAllocating) {
    const RenderSkillMgr::InfoPtr entry = Show(*fighter, Mouth);
    ASSERT_TRUE(entry);
    Entity& root = *entry->Effect()->GameObject();
    // A second renderer makes the lists longer than the effect alone would need.
    Entity::Create("plain", &root).AddComponent<MeshRenderer>();
    const std::vector<Renderer*> renderers = root.GetComponentsInChildren<Renderer>(Inactive::Include);
    // Untinted, so that no material is copied.
    for (Renderer* renderer : renderers) {
        renderer->SetSharedMaterial(Material::Create(ShaderNames::Toon));
    }
    EffectFade first;
    first.Start(*entry->Effect());
    first.Clear();
    EffectFade second;
    // Counted from here, so that the set-up and the first fade, which may allocate, stay out of
    // the difference.
    const std::size_t before = AllocationCount();
    second.Start(*entry->Effect());
    EXPECT_EQ(AllocationCount() - before, 0u);
    ASSERT_EQ(second.m_renders.size(), renderers.size());
    EXPECT_EQ(second.m_renders.back().Get(), renderers.back());
    EXPECT_THAT(second.m_renderAlphas, Each(Color(1, 1, 1, 1)));
    // The second fade has taken over the room; the cleared one must not see the new entries.
    EXPECT_THAT(first.m_renders, IsEmpty());
}

/// Scripts can write the renderers and their tints apart; a renderer without a saved tint keeps its own.
TEST_F(SkillEffects, AFadeWithFewerSavedTintsThanRenderersFadesOnlyThoseItHas) {
    const RenderSkillMgr::InfoPtr entry = Show(*fighter, Mouth);
    ASSERT_TRUE(entry);
    skills.RemoveAction(*fighter);
    ASSERT_THAT(entry->Renders(), Not(IsEmpty()));
    const std::shared_ptr<Material> faded = entry->Renders()[0]->SharedMaterial();
    const Color before = faded->GetColor(TintColor);
    // The same renderer stands twice in the list, and with no tint saved the first tick must leave
    // its colour alone.
    entry->SetRenders({entry->Renders()[0], entry->Renders()[0]});
    entry->SetRenderAlphas({});
    skills.Tick();
    EXPECT_EQ(faded->GetColor(TintColor), before);
    entry->SetRenderAlphas({Color(0.2f, 0.3f, 0.4f, 0.6f)});
    skills.Tick();
    // Two ticks have passed, so 500 - 66 = 434 ms are left: the tick without tints used up time
    // too. The renderer's second place has no tint and must not undo what the first one wrote.
    EXPECT_NEAR(faded->GetColor(TintColor).a, 0.6f * 434 / 500, Near);
}

TEST_F(SkillEffects, AFadeStandsStillWhileTheBattleClockIsStopped) {
    ASSERT_TRUE(Show(*fighter, Mouth));
    skills.RemoveAction(*fighter);
    shown.SyncTimeUtils().Stop();
    // Twenty ticks would be more than the sixteen that a running fade needs.
    for (int tick = 0; tick < 20; ++tick) {
        skills.Tick();
    }
    EXPECT_EQ(skills.Fades()[0]->FadeTime(), 500);
    shown.SyncTimeUtils().Run();
    skills.Tick();
    // One tick takes just its own 33 ms; the ticks made while the clock stood still are not caught
    // up.
    EXPECT_EQ(skills.Fades()[0]->FadeTime(), 467);
}

TEST_F(SkillEffects, AFourthHiddenEffectIsDestroyedAndTheOldestIsReusedFirst) {
    std::vector<EffectPtr> effects;
    for (UserInfo* who : shown.Users().CampUsers(FightCamp::Atk)) {
        if (effects.size() < 4) {
            effects.push_back(Show(*who, Steady)->Effect());
        }
    }
    // Effects are returned in the order they were shown, so the fourth one meets a cache that
    // already holds three. The loop also reaches fighters that show nothing, for whom the call
    // changes nothing here.
    for (UserInfo* who : shown.Users().CampUsers(FightCamp::Atk)) {
        skills.RemoveAction(*who);
    }
    // A frame passes so that the destroyed object is really gone when it is checked.
    RunFrames(1);
    EXPECT_EQ(skills.CachedCount(RingEffect), 3u);
    EXPECT_FALSE(effects[3]->GameObject());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(effects[i]->GameObject());
        EXPECT_FALSE(effects[i]->Visible());
        EXPECT_EQ(effects[i]->Parent(), nullptr);
    }
    skills.AddAction(*fighter, Steady);
    // The cache is a queue: the effect that went in first comes out first.
    EXPECT_EQ(skills.GetAction(*fighter)->Effect(), effects[0]);
    EXPECT_TRUE(effects[0]->Visible());
    EXPECT_EQ(skills.CachedCount(RingEffect), 2u);
}

TEST_F(SkillEffects, ACachedEffectWhoseObjectIsGoneIsPassedOver) {
    const EffectPtr gone = Show(*fighter, Steady)->Effect();
    skills.RemoveAction(*fighter);
    // The object is destroyed behind the cache's back, while the cache still lists the effect.
    gone->Destroy(true);
    RunFrames(1);
    skills.AddAction(*fighter, Steady);
    EXPECT_NE(skills.GetAction(*fighter)->Effect(), gone);
    EXPECT_TRUE(skills.GetAction(*fighter)->Effect()->GameObject());
    // The dead effect is dropped from the cache while the search passes over it, and the new one
    // has not been put there yet.
    EXPECT_EQ(skills.CachedCount(RingEffect), 0u);
}

TEST_F(SkillEffects, TheEffectsPlayAtTheAttackSpeedStopInAPauseAndComeBack) {
    SetAttackSpeed(*fighter, 500);
    // Content that is still loading at the set-up gets the speed when it comes.
    for (const std::uint32_t id : {RingEffect, ClawEffect}) {
        // Unloading forces the next showing to load again, so the set-up meets effects that have
        // no particles yet.
        NBEngine::resMgr()->GetResourceById(id)->Unload(false);
    }
    skills.AddAction(*fighter, Mouth);
    EXPECT_FALSE(skills.GetAction(*fighter)->Effect()->BDone());
    EXPECT_FALSE(skills.GetAction(*fighter)->WeaponEffect()->BDone());
    // The first showing is ended while its content is still loading; the one after it must get its
    // speed all the same.
    skills.RemoveAction(*fighter);
    const RenderSkillMgr::InfoPtr entry = Show(*fighter, Mouth);
    ASSERT_TRUE(entry);
    EXPECT_THAT(Speeds(entry->Effect()), Each(1.5f));
    EXPECT_THAT(Speeds(entry->WeaponEffect()), Each(1.5f));
    world.PauseGame(true);
    EXPECT_THAT(Speeds(entry->Effect()), Each(0.0f));
    EXPECT_THAT(Speeds(entry->WeaponEffect()), Each(0.0f));
    world.PauseGame(false);
    // The end of a pause brings back the fighter's rate, not speed 1.
    EXPECT_THAT(Speeds(entry->Effect()), Each(1.5f));
    SetAttackSpeed(*fighter, 250);
    // Passes the changed attack speed on to effects that are already playing.
    skills.ReSetSpeed(*fighter);
    EXPECT_THAT(Speeds(entry->Effect()), Each(1.25f));
    EXPECT_THAT(Speeds(entry->WeaponEffect()), Each(1.25f));

    // A cached effect has its content: the set-up itself gives the speed.
    skills.RemoveAction(*fighter);
    skills.AddAction(*fighter, Steady);
    ASSERT_TRUE(skills.GetAction(*fighter)->Effect()->BDone());
    EXPECT_THAT(Speeds(skills.GetAction(*fighter)->Effect()), Each(1.25f));
}

// The record of a skill that has ended serves the next one, which gets its own first set-up.
TEST_F(SkillEffects, ASkillShownOnTheRecordOfAnEndedOneIsSetUpAfresh) {
    SetAttackSpeed(*fighter, 500);
    // A bare address is kept for the comparison, so the test itself holds no share in the record
    // when it ends and is taken again.
    const RenderSkillMgr::RenderSkillInfo* ended = Show(*fighter, Steady).get();
    skills.RemoveAction(*fighter);
    skills.AddAction(*fighter, Steady);
    const RenderSkillMgr::InfoPtr entry = skills.GetAction(*fighter);
    ASSERT_EQ(entry.get(), ended) << "the record is reused";
    ASSERT_TRUE(entry->Effect()->BDone());
    EXPECT_TRUE(entry->Init());
    EXPECT_FALSE(entry->Fade());
    EXPECT_FALSE(entry->WeaponEffect());
    EXPECT_EQ(entry->FadeTime(), RenderSkillMgr::FadeTotalTime);
    EXPECT_THAT(Speeds(entry->Effect()), AllOf(Not(IsEmpty()), Each(1.5f))) << "the cache gave it back at speed 1";
}

// A look made to play its particles at half speed keeps that for a fighter at the normal attack speed; at any other
// speed the fighter's rate replaces it.
TEST_F(SkillEffects, AtTheNormalAttackSpeedAnEffectPlaysAtItsOwnSpeeds) {
    // This effect stays on show throughout, so the cache is empty and the later ones must be made
    // from the changed look.
    const RenderSkillMgr::InfoPtr first = Show(*fighter, Steady);
    ASSERT_TRUE(first);
    const auto look = std::dynamic_pointer_cast<Template>(NBEngine::resMgr()->GetResourceById(RingEffect)->Res());
    ASSERT_TRUE(look);
    for (ParticleSystem* particles : look->Root().GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        particles->simulationSpeed = 0.5f;
    }
    // The first fighter of the camp is the one still showing, so the next two are used.
    const std::vector<UserInfo*> others = shown.Users().CampUsers(FightCamp::Atk);
    SetAttackSpeed(*others[1], 0);
    SetAttackSpeed(*others[2], 500);
    // At 0 the look's own 0.5 stays. At 500 the result is 1.5 and not 0.5 × 1.5 = 0.75, because
    // the rate replaces the look's speed.
    for (const auto& [who, speed] : {std::pair(others[1], 0.5f), std::pair(others[2], 1.5f)}) {
        skills.AddAction(*who, Steady);
        const RenderSkillMgr::InfoPtr entry = skills.GetAction(*who);
        ASSERT_NE(entry->Effect(), first->Effect());
        // Made at once from the loaded look, so the set-up sees its particles.
        ASSERT_TRUE(entry->Effect()->BDone());
        EXPECT_THAT(Speeds(entry->Effect()), AllOf(Not(IsEmpty()), Each(speed))) << speed;
    }
}

TEST_F(SkillEffects, DuringAnUltimateTheCastersEffectsAreLiftedAndSetLayerPutsThemBack) {
    shown.BigSkillManage().SetBigSkillCharacter(fighter);
    const RenderSkillMgr::InfoPtr entry = Show(*fighter, Mouth);
    ASSERT_TRUE(entry);
    // The layer from before the lift is kept in the entry, and SetLayer with false goes back to
    // it.
    const int recorded = entry->OldEffectLayer();
    EXPECT_NE(recorded, ELayer::Layer_PreGameObject);
    EXPECT_EQ(entry->Effect()->Layer(), ELayer::Layer_PreGameObject);
    EXPECT_EQ(entry->WeaponEffect()->Layer(), ELayer::Layer_PreGameObject);
    // The lift has to reach the entities below the root as well, since the particles sit on them.
    EXPECT_EQ(entry->Effect()->GameObject()->GetComponentInChildren<ParticleSystem>()->GetEntity().Layer(),
              ELayer::Layer_PreGameObject);
    // Lifting an effect that is already lifted changes nothing and must not overwrite the recorded
    // layer, which the next call relies on.
    skills.SetLayer(*fighter, true);
    EXPECT_EQ(entry->Effect()->Layer(), ELayer::Layer_PreGameObject);
    skills.SetLayer(*fighter, false);
    EXPECT_EQ(entry->Effect()->Layer(), recorded);
    EXPECT_EQ(entry->WeaponEffect()->Layer(), recorded);
    // Others' skills keep their layer.
    UserInfo& other = *shown.Users().CampUsers(FightCamp::Atk)[1];
    // The first fighter is still set as the caster here, so the lift goes by fighter and not by
    // whether an ultimate is running.
    EXPECT_EQ(Show(other, Steady)->Effect()->Layer(), recorded);
}

TEST_F(SkillEffects, AnEffectCachedFromAnUltimateComesBackAtSpeedOneOnItsRecordedLayer) {
    SetAttackSpeed(*fighter, 500);
    shown.BigSkillManage().SetBigSkillCharacter(fighter);
    const RenderSkillMgr::InfoPtr entry = Show(*fighter, Steady);
    ASSERT_TRUE(entry);
    const int recorded = entry->OldEffectLayer();
    ASSERT_THAT(Speeds(entry->Effect()), Each(1.5f));
    // Steady does not fade, so the effect is cached within this call, and layer and speed are put
    // back on the way in. The entry held here still gives access to it.
    skills.RemoveAction(*fighter);
    EXPECT_EQ(entry->Effect()->Layer(), recorded);
    EXPECT_THAT(Speeds(entry->Effect()), Each(1.0f));

    shown.BigSkillManage().SetBigSkillCharacter(nullptr);
    UserInfo& other = *shown.Users().CampUsers(FightCamp::Atk)[1];
    skills.AddAction(other, Steady);
    const RenderSkillMgr::InfoPtr reused = skills.GetAction(other);
    ASSERT_EQ(reused->Effect(), entry->Effect());
    // Had the effect been cached while lifted, the new entry would record the lifted layer as the
    // one to return to.
    EXPECT_EQ(reused->OldEffectLayer(), recorded);
    EXPECT_EQ(reused->Effect()->Layer(), recorded);
}

TEST_F(SkillEffects, AResetDestroysEveryEffectAndForgetsEverything) {
    // Sets up one effect in each state that a reset must reach: a fading one with its weapon
    // already cached, one on show, and one from another fighter in the cache.
    const RenderSkillMgr::InfoPtr fading = Show(*fighter, Mouth);
    skills.RemoveAction(*fighter);
    const RenderSkillMgr::InfoPtr shownNow = Show(*fighter, Steady);
    UserInfo& other = *shown.Users().CampUsers(FightCamp::Atk)[1];
    const RenderSkillMgr::InfoPtr cached = Show(other, World);
    skills.RemoveAction(other);
    ASSERT_TRUE(fading && shownNow && cached);
    const std::shared_ptr<NBResourceBase> resource = shownNow->Effect()->DynResource();
    ASSERT_TRUE(resource && resource->Res());
    // Holding the asset here keeps it alive, so that the comparison at the end tells whether the
    // same one comes back.
    const AssetPtr asset = resource->Res();

    RenderGameObjectMgr::Instance().Reset();
    RunFrames(1);
    for (const EffectPtr& effect : {fading->Effect(), fading->WeaponEffect(), shownNow->Effect(), cached->Effect()}) {
        EXPECT_FALSE(effect->GameObject());
    }
    EXPECT_EQ(skills.ActionCount(), 0u);
    EXPECT_THAT(skills.Fades(), IsEmpty());
    EXPECT_EQ(skills.CachedCount(RingEffect) + skills.CachedCount(ClawEffect), 0u);
    EXPECT_EQ(skills.ResourceCount(), 0u);
    // Only the handle's own hold goes: the bundle keeps the asset for others, and the next showing gets it back.
    EXPECT_FALSE(resource->Res());
    const EffectPtr again = NBU3dEffect::Create(RingEffect, Vector3(0));
    EXPECT_TRUE(RunUntil([&] { return again->BDone(); }));
    EXPECT_EQ(resource->Res(), asset);
    // Created outside the manager, so the test has to destroy it itself.
    again->Destroy(true);
}

} // namespace
} // namespace Vantor
