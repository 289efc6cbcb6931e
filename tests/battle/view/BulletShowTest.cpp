#include "battle/model/BulletInfo.h"
#include "battle/model/UserInfo.h"
#include "battle/view/render/RenderBulletMgr.h"
#include "engine/effects/NBU3dEffect.h"
#include "platform/core/Entity.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "resources/loading/NBResourceBase.h"
#include "tests/battle/view/ShownBattle.h"
#include "tests/battle/view/ShownEffects.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

/// The sample's effect rows: a spark that vanishes, and a shield that fades.
constexpr std::uint32_t SparkRow = 5;
// The pool is counted under this id, and the entities of the look carry it in their names.
constexpr std::uint32_t SparkEffect = 240013;
constexpr std::uint32_t FadingRow = 7;

/// Bullets launched by stand-ins for a shown attacker and defender, which run no script and queue no action, so that
/// only the presentation moves them.
class BulletShow : public ShownBattle {
protected:
    BulletShow() {
        SetUp(4);
        EXPECT_TRUE(Open());
        attacker = shown.Users().CampUsers(FightCamp::Atk)[0];
        defender = shown.Users().CampUsers(FightCamp::Def)[0];
        launcher = std::make_shared<UserInfo>(attacker->GetId());
        foe = std::make_shared<UserInfo>(defender->GetId());
        // The quotient is 1.25, the scale expected of the effect of a shot.
        launcher->SetScale(Fix64(5) / Fix64(4));
        Place(*launcher, -2, 1.5);
        // Both stand at the same height and depth, 8 apart along x: the length that the link tests
        // divide by the cell size.
        Place(*foe, 6, 1.5);
        for (const char* offset : {"TraceOffset", "TraceTargetOffset", "TriggerTargetOffset"}) {
            for (const char axis : {'X', 'Y', 'Z'}) {
                // Nine entries, such as TraceOffsetX, all zero: a shot starts exactly at its
                // launcher and aims exactly at its target.
                fixes->Add(offset + std::string(1, axis), Fix64::Zero);
            }
        }
    }

    // The tests may set a caster, which is kept outside the fixture; it must not decide how the
    // bullets of a later battle start.
    ~BulletShow() override { shown.BigSkillManage().SetBigSkillCharacter(nullptr); }

    /// At the height of 0.75.
    static void Place(CharacterInfo& fighter, float x, float z) {
        fighter.MovementStateInfo().SetPosition(Fix64Vector3::FromFloats(x, 0.75f, z));
    }

    /// It flies 0.012 a millisecond.
    BulletInfo& Fire(SkillType kind, CharacterInfo* target, std::uint32_t row = SparkRow,
                     const char* traceAlways = "0") {
        // One row serves as the flying and as the triggered effect, so a test can change the kind
        // of bullet and keep the look.
        const std::string effect = std::to_string(row);
        const auto texts = std::make_shared<SkillTexts>();
        for (const auto& [key, text] :
             std::initializer_list<std::pair<const char*, std::string>>{{"TraceAlways", traceAlways},
                                                                        {"RotateX", "0"},
                                                                        {"TraceDelay", "0"},
                                                                        {"TraceEffect", effect},
                                                                        {"TraceSpeed", "120"},
                                                                        {"TraceThrough", "0"},
                                                                        {"TriggerEffect", effect},
                                                                        {"TriggerType", "0"}}) {
            texts->Add(key, text);
        }
        // The number of bullets fired so far makes the id, so it is unique within a test: 9000,
        // 9001 and so on.
        auto bullet = std::make_shared<BulletInfo>(static_cast<std::uint32_t>(9000 + fired.size()));
        bullet->Star(0, *launcher, target, {}, kind, 1, 1, texts, fixes);
        // The fixture owns the bullet, which keeps the returned reference valid after the
        // presentation has dropped it.
        fired.push_back(bullet);
        return *bullet;
    }

    BulletInfo& Show(SkillType kind, CharacterInfo* target, std::uint32_t row = SparkRow,
                     const char* traceAlways = "0") {
        BulletInfo& bullet = Fire(kind, target, row, traceAlways);
        bullets.AddAction(bullet);
        return bullet;
    }

    // Gives null when the bullet has no record, as after its removal.
    EffectPtr EffectOf(const BulletInfo& bullet) const {
        const RenderBulletMgr::VisualPtr visual = bullets.Visual(bullet);
        return visual ? visual->m_effect : nullptr;
    }

    bool Loaded(const EffectPtr& effect) {
        return RunUntil([&] { return effect->BDone(); });
    }

    static std::vector<float> Speeds(const EffectPtr& effect) { return ParticleSpeeds(*effect); }

    RenderBulletMgr& bullets = RenderBulletMgr::Instance();
    UserInfo* attacker = nullptr;
    UserInfo* defender = nullptr;
    std::shared_ptr<UserInfo> launcher;
    std::shared_ptr<UserInfo> foe;
    std::shared_ptr<SkillFixes> fixes = std::make_shared<SkillFixes>();
    std::vector<std::shared_ptr<BulletInfo>> fired;
};

// The tolerance takes up the rounding between the fixed-point positions of the model and the
// floats of the scene.
MATCHER_P3(IsNear, x, y, z, "") {
    return std::abs(arg.x - x) < 1e-3f && std::abs(arg.y - y) < 1e-3f && std::abs(arg.z - z) < 1e-3f;
}

TEST_F(BulletShow, AShotIsShownWhereItsFlightTakesItByTheRenderTimeWhileTheModelStays) {
    BulletInfo& shot = Show(SkillType::Trace, foe.get());
    const EffectPtr effect = EffectOf(shot);
    ASSERT_TRUE(effect);
    EXPECT_THAT(effect->Position(), IsNear(-2, 0.75f, 1.5f));
    EXPECT_THAT(effect->Scale(), IsNear(1.25f, 1.25f, 1.25f));
    EXPECT_NEAR(effect->Direction().y, 90, 0.01);
    ASSERT_TRUE(Loaded(effect));

    // 0.012 × 33 and 0.012 × 66 along x, where it faces.
    bullets.Tick(Fix64(33));
    EXPECT_THAT(effect->Position(), IsNear(-1.604f, 0.75f, 1.5f));
    EXPECT_NEAR(effect->Direction().y, 90, 0.01);
    bullets.Tick(Fix64(66));
    // The time counts from the model's position and not from the last tick: −2 + 0.792 = −1.208.
    // Added up, 33 and 66 would have given −0.812.
    EXPECT_THAT(effect->Position(), IsNear(-1.208f, 0.75f, 1.5f));
    // The flight is only shown; the bullet of the model has not moved.
    EXPECT_EQ(shot.Position(), Fix64Vector3::FromFloats(-2, 0.75f, 1.5f));
    EXPECT_EQ(bullets.ActionCount(), 1);
}

TEST_F(BulletShow, AWalkThatWouldOvershootEndsOnItsPointAndAfterTheEndTheArrivedGo) {
    BulletInfo& walking = Show(SkillType::Trace, foe.get());
    MovementStateInfo& walk = walking.MovementStateInfo();
    // Without its flight function the bullet walks to the target point set below, 0.5 away.
    walk.WalkFun = nullptr;
    walk.SetHaveTarget(true);
    walk.SetIsSkillMove(true);
    walk.SetSkillMoveSpeed(Fix64(12) / Fix64(1000));
    walk.SetTarget(Fix64Vector3::FromFloats(-2, 0.75f, 2));
    // Its foe is 8 away and a tick covers 0.792, so it is still in flight when the battle ends and
    // has to stay.
    BulletInfo& far = Show(SkillType::Trace, foe.get());
    BulletInfo& linkOnce = Show(SkillType::LinkOnce, foe.get());
    BulletInfo& sortLink = Show(SkillType::SortLink, foe.get());

    // 0.792 would pass the point 0.5 away.
    bullets.Tick(Fix64(66));
    EXPECT_THAT(EffectOf(walking)->Position(), IsNear(-2, 0.75f, 2));
    // Arriving does not remove a bullet while the battle runs; the model decides that. Only after
    // the end does a tick take the arrived ones off.
    EXPECT_EQ(bullets.ActionCount(), 4);

    shown.EndGame(FightCamp::Atk);
    bullets.Tick(Fix64(66));
    EXPECT_FALSE(bullets.Visual(walking));
    EXPECT_FALSE(bullets.Visual(linkOnce));
    EXPECT_FALSE(bullets.Visual(sortLink));
    EXPECT_TRUE(bullets.Visual(far));
    EXPECT_EQ(bullets.ActionCount(), 1);

    // Shown again on a longer walk, it is not taken off for its earlier arrival.
    walk.SetTarget(Fix64Vector3::FromFloats(-2, 0.75f, 9));
    // The new point is 7.5 away and the tick covers 0.396. A mark of arrival left from before
    // would remove the bullet here, as the battle is already over.
    bullets.AddAction(walking);
    bullets.Tick(Fix64(33));
    EXPECT_TRUE(bullets.Visual(walking));
}

TEST_F(BulletShow, PlacedBulletsOfOneLookShareOneEffectUntilTheLastGoes) {
    struct Case {
        std::uint32_t row;
        bool fades;
    };
    for (const Case test : {Case{SparkRow, false}, Case{FadingRow, true}}) {
        // Placed bullets with a target and "1" for TraceAlways share: the second gets the effect
        // of the first and the count becomes 2.
        BulletInfo& first = Show(SkillType::FixedPoint, foe.get(), test.row, "1");
        BulletInfo& second = Show(SkillType::FixedPoint, foe.get(), test.row, "1");
        const EffectPtr effect = EffectOf(first);
        EXPECT_EQ(EffectOf(second), effect);
        EXPECT_EQ(bullets.Visual(first)->m_times, 2u);
        EXPECT_EQ(bullets.ActionCount(), 2);

        bullets.RemoveAction(first);
        Step();
        EXPECT_TRUE(effect->GameObject());
        EXPECT_EQ(bullets.Visual(second)->m_times, 1u);
        bullets.RemoveAction(second);
        Step();
        EXPECT_EQ(bullets.ActionCount(), 0);
        EXPECT_EQ(bullets.Fades().size(), test.fades ? 1u : 0u);
        EXPECT_EQ(static_cast<bool>(effect->GameObject()), test.fades);
        // A placed look does not go to the pool: it is destroyed or fades.
        EXPECT_EQ(bullets.Caches().Count(), 0u);
        bullets.Reset();
    }
}

// Only placed bullets that have a target and ask to share do.
TEST_F(BulletShow, OtherBulletsOfOneLookHaveAnEffectEach) {
    // Each case lacks one condition: the first has no target, the second does not ask to share,
    // and the third is not a placed bullet.
    const std::tuple<SkillType, CharacterInfo*, const char*> cases[] = {{SkillType::FixedPoint, nullptr, "1"},
                                                                        {SkillType::FixedPoint, foe.get(), "0"},
                                                                        {SkillType::Trace, foe.get(), "1"}};
    for (const auto& [kind, target, traceAlways] : cases) {
        BulletInfo& first = Show(kind, target, SparkRow, traceAlways);
        BulletInfo& second = Show(kind, target, SparkRow, traceAlways);
        EXPECT_NE(EffectOf(first), EffectOf(second)) << static_cast<int>(kind) << " " << traceAlways;
        EXPECT_EQ(bullets.Visual(first)->m_times, 1u);
        bullets.Reset();
    }
}

TEST_F(BulletShow, AFadeTakesSixteenTicksAndEndsAtNoAlpha) {
    BulletInfo& shot = Show(SkillType::Trace, foe.get(), FadingRow);
    const EffectPtr effect = EffectOf(shot);
    ASSERT_TRUE(Loaded(effect));
    bullets.RemoveAction(shot);
    ASSERT_THAT(bullets.Fades(), SizeIs(1));
    // A reference into the record of the fade, read only while that fade is still listed.
    const EffectFade& fade = bullets.Fades()[0]->m_fading;
    ASSERT_THAT(fade.m_renders, Not(IsEmpty()));
    // The alpha that the fade started from; each later value is a share of it.
    const float saved = fade.m_renderAlphas[0].a;
    const auto alpha = [&] { return fade.m_renders[0]->SharedMaterial()->GetColor("_TintColor").a; };

    bullets.Tick(Fix64(33));
    // The fade lasts 500 and a tick takes 33, so 467 are left after the first.
    EXPECT_NEAR(alpha(), saved * 467 / 500, 1e-5);
    for (int tick = 2; tick <= 15; ++tick) {
        bullets.Tick(Fix64(33));
    }
    // After fifteen ticks 500 − 495 = 5 are left; the sixteenth goes past zero and ends the fade.
    EXPECT_NEAR(alpha(), saved * 5 / 500, 1e-5);
    EXPECT_THAT(bullets.Fades(), SizeIs(1));
    bullets.Tick(Fix64(33));
    EXPECT_THAT(bullets.Fades(), IsEmpty());
    Step();
    EXPECT_FALSE(effect->GameObject());
}

TEST_F(BulletShow, ShotsGoBackToTheirPoolResumedAndTheSixthIsDestroyed) {
    std::vector<EffectPtr> effects;
    for (int i = 0; i < 6; ++i) {
        effects.push_back(EffectOf(Show(SkillType::Trace, foe.get())));
    }
    ASSERT_TRUE(Loaded(effects[0]));
    // The shots are paused before they go back, so the speed of 1 below shows that the pool takes
    // them in resumed.
    bullets.SetState(false, false);
    EXPECT_THAT(Speeds(effects[0]), AllAtSpeed(0));
    // They go back in the order they were fired, so the first five fill the pool and the last
    // finds no room.
    for (int i = 0; i < 6; ++i) {
        bullets.RemoveAction(*fired[i]);
    }
    Step();
    EXPECT_EQ(bullets.Caches().Count(), 5u);
    EXPECT_FALSE(effects[5]->GameObject());
    EXPECT_THAT(Speeds(effects[0]), AllAtSpeed(1));
    EXPECT_FALSE(effects[0]->Visible());
    EXPECT_EQ(effects[0]->Parent(), nullptr);

    // The oldest comes out first, seen again; placed bullets never take one.
    const EffectPtr reused = EffectOf(Show(SkillType::Trace, foe.get()));
    EXPECT_EQ(reused, effects[0]);
    EXPECT_TRUE(reused->Visible());
    EXPECT_NE(EffectOf(Show(SkillType::FixedPoint, foe.get())), effects[1]);
    // One of the five was taken by the new shot; the placed bullet made an effect of its own and
    // left the pool alone.
    EXPECT_EQ(bullets.Caches().Count(), 4u);
}

TEST_F(BulletShow, ALinkStretchesEachPartToItsLengthOverItsCell) {
    BulletInfo& link = Show(SkillType::Link, foe.get());
    const RenderBulletMgr::VisualPtr visual = bullets.Visual(link);
    EXPECT_EQ(visual->m_self, world.GetSharedFightCharacter(attacker->GetId()));
    EXPECT_EQ(visual->m_target, world.GetSharedFightCharacter(defender->GetId()));
    ASSERT_TRUE(Loaded(visual->m_effect));
    // The parts are added after the load, so the test calls OnEffectDone itself to have them
    // stretched before a tick.
    Entity& part = Entity::Create("part", visual->m_effect->GameObject());
    part.AddComponent<EffectScaleAdapter>().CellSize = 4;
    Entity& broken = Entity::Create("broken", visual->m_effect->GameObject());
    // A length cannot be divided by a cell of zero: the part is reported and keeps its scale.
    broken.AddComponent<EffectScaleAdapter>().CellSize = 0;

    // Once loaded it is stretched at once, over the whole 8: 8 / 4.
    bullets.OnEffectDone(visual->m_effect);
    EXPECT_NEAR(part.GetTransform().LocalScale().z, 2, 1e-4);
    // The far end has come 0.01 × 33 nearer: (8 − 0.33) / 4.
    bullets.Tick(Fix64(33));
    EXPECT_NEAR(part.GetTransform().LocalScale().z, 1.9175f, 1e-4);
    EXPECT_EQ(broken.GetTransform().LocalScale(), Vector3(1));
    // One error for each attempt: one from OnEffectDone and one from the tick.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("美术bug：连接飞行道具单位大小要大于0"),
                                          HasSubstr("美术bug：连接飞行道具单位大小要大于0")));
}

TEST_F(BulletShow, ALinkThatHasSettledGoesOnlyAfterTheEnd) {
    // This one is 8 long and its far end still moves with the time, so it has not settled and
    // outlasts the end of the battle.
    BulletInfo& reaching = Show(SkillType::Link, foe.get());
    // It has the defender's id but stands 2.5 from the launcher, short enough for the far end to
    // stay where it is.
    const auto near = std::make_shared<UserInfo>(defender->GetId());
    Place(*near, 0.5f, 1.5f);
    BulletInfo& link = Show(SkillType::Link, near.get());
    const EffectPtr effect = EffectOf(link);
    ASSERT_TRUE(Loaded(effect));
    Entity::Create("part", effect->GameObject()).AddComponent<EffectScaleAdapter>().CellSize = 5;
    // 2.5 apart, the far end comes no nearer: 2.5 / 5 at every tick.
    bullets.Tick(Fix64(33));
    bullets.Tick(Fix64(66));
    EXPECT_TRUE(bullets.Visual(link));
    shown.EndGame(FightCamp::Atk);
    bullets.Tick(Fix64(33));
    EXPECT_FALSE(bullets.Visual(link));
    EXPECT_TRUE(bullets.Visual(reaching)) << "a link never arrives";
}

TEST_F(BulletShow, ALinkWithoutItsEndsIsReportedAndNeverStretched) {
    // No shown fighter has this id, so a link from it lacks its near end while its target is still
    // found.
    launcher = std::make_shared<UserInfo>(9917);
    BulletInfo& unshownEnd = Show(SkillType::Link, foe.get());
    BulletInfo& noTarget = Show(SkillType::LinkOnce, nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("目标不能为空")));
    // Both links come from the unknown launcher, so its error may appear more than once; the
    // matcher asks only that each message is there.
    EXPECT_THAT(TakeErrors(), IsSupersetOf({HasSubstr("策划bug：战斗精灵数据错误9917"),
                                            HasSubstr(Format("策划bug：连接飞行道具对象为空{0}", noTarget.GetId()))}));
    EXPECT_FALSE(bullets.Visual(unshownEnd)->m_self);
    EXPECT_TRUE(bullets.Visual(unshownEnd)->m_target);
    EXPECT_FALSE(bullets.Visual(noTarget)->m_target);
    ASSERT_TRUE(Loaded(EffectOf(unshownEnd)));
    Entity& part = Entity::Create("part", EffectOf(unshownEnd)->GameObject());
    part.AddComponent<EffectScaleAdapter>().CellSize = 4;
    // A link stays where the model puts it.
    unshownEnd.MovementStateInfo().SetPosition(Fix64Vector3::FromFloats(-1.25f, 0.5f, 2));
    bullets.Tick(Fix64(33));
    // With one end missing there is no length, so the part keeps its scale although its cell size
    // is valid.
    EXPECT_EQ(part.GetTransform().LocalScale(), Vector3(1));
    EXPECT_THAT(EffectOf(unshownEnd)->Position(), IsNear(-1.25f, 0.5f, 2));
}

TEST_F(BulletShow, AnEffectThatLoadsDuringAnUltimateStartsPaused) {
    // The caster has the same id as the launcher, and the shot still starts paused.
    shown.BigSkillManage().SetBigSkillCharacter(attacker);
    const EffectPtr effect = EffectOf(Show(SkillType::Trace, foe.get()));
    ASSERT_TRUE(Loaded(effect));
    EXPECT_THAT(Speeds(effect), AllAtSpeed(0));
}

TEST_F(BulletShow, AResetLeavesNothingAndLetsTheResourcesGo) {
    Show(SkillType::Trace, foe.get());
    BulletInfo& cached = Show(SkillType::Trace, foe.get());
    BulletInfo& fading = Show(SkillType::Trace, foe.get(), FadingRow);
    // The three bullets stand for the three states that a reset has to clear: in flight, in the
    // pool and fading.
    const EffectPtr shownEffect = EffectOf(*fired[0]);
    ASSERT_TRUE(Loaded(shownEffect));
    bullets.RemoveAction(cached);
    bullets.RemoveAction(fading);
    // One entry for each bullet shown, although two of them have the same look.
    ASSERT_EQ(bullets.ResList().size(), 3u);
    // Held here so that its state can be read after the manager has let it go.
    const std::shared_ptr<NBResourceBase> resource = bullets.ResList()[0];

    bullets.Reset();
    Step();
    EXPECT_EQ(bullets.ActionCount(), 0);
    EXPECT_THAT(bullets.Fades(), IsEmpty());
    EXPECT_EQ(bullets.Caches().Count(), 0u);
    EXPECT_THAT(bullets.ResList(), IsEmpty());
    EXPECT_FALSE(shownEffect->GameObject());
    EXPECT_FALSE(resource->Res());
    // Cleared as well, so that the next effect of this look waits for a new load and does not take
    // the empty resource for a finished one.
    EXPECT_FALSE(resource->IsDone);
    // The next battle's effect of the same look still loads.
    const EffectPtr again = EffectOf(Show(SkillType::Trace, foe.get()));
    EXPECT_TRUE(Loaded(again));
    EXPECT_TRUE(again->GameObject());
}

// The record of a bullet that has gone serves the next one, with nothing of the last one's left in it.
TEST_F(BulletShow, ARecordReusedAfterAPausedLinkOrAFadeKeepsNoneOfTheirEndsPauseOrTints) {
    BulletInfo& link = Show(SkillType::Link, foe.get());
    // Compared by address only, to prove that the shot below gets this very record.
    const RenderBulletMgr::RenderBulletInfo* linkRecord = bullets.Visual(link).get();
    ASSERT_TRUE(Loaded(EffectOf(link)));
    // A part to stretch, so that the record really holds adapters before it is given up.
    Entity::Create("part", EffectOf(link)->GameObject()).AddComponent<EffectScaleAdapter>().CellSize = 4;
    bullets.Tick(Fix64(33));
    ASSERT_TRUE(bullets.Visual(link)->m_scaleAdapters);
    // Pauses the record before its bullet goes; the next one must start with m_state true.
    bullets.SetState(false, false);
    bullets.RemoveAction(link);
    // Stays where its flight is: no end to stretch to, no parts to stretch, playing.
    BulletInfo& shot = Show(SkillType::Trace, foe.get());
    const RenderBulletMgr::VisualPtr visual = bullets.Visual(shot);
    ASSERT_EQ(visual.get(), linkRecord) << "the record is reused";
    EXPECT_FALSE(visual->m_self);
    EXPECT_FALSE(visual->m_target);
    EXPECT_FALSE(visual->m_scaleAdapters);
    EXPECT_TRUE(visual->m_state);
    EXPECT_EQ(visual->m_times, 1u);
    EXPECT_NE(visual->m_effect, nullptr);

    // A second fade on a record that has faded once saves its own tints and starts whole.
    const auto fadeOnce = [&] {
        BulletInfo& fading = Show(SkillType::Trace, foe.get(), FadingRow);
        const EffectPtr effect = EffectOf(fading);
        EXPECT_TRUE(Loaded(effect));
        Renderer* renderer = effect->GameObject()->GetComponentsInChildren<Renderer>(Inactive::Include).at(0);
        Color tint = renderer->SharedMaterial()->GetColor("_TintColor");
        tint.a = 0.6f;
        renderer->SharedMaterial()->SetColor("_TintColor", tint);
        // The removal saves the tints, so the test sets its alpha before this call.
        bullets.RemoveAction(fading);
        const EffectFade& fade = bullets.Fades().at(0)->m_fading;
        // Renderers left from the first fade would make this count too high in the second round.
        EXPECT_EQ(fade.m_renders.size(),
                  effect->GameObject()->GetComponentsInChildren<Renderer>(Inactive::Include).size());
        bullets.Tick(Fix64(33));
        // 0.6 × 467 / 500 = 0.5604; a record that kept its spent time would show less.
        EXPECT_NEAR(renderer->SharedMaterial()->GetColor("_TintColor").a, 0.6f * 467 / 500, 1e-5);
        for (int tick = 2; tick <= 16; ++tick) {
            bullets.Tick(Fix64(33));
        }
        EXPECT_THAT(bullets.Fades(), IsEmpty());
    };
    fadeOnce();
    fadeOnce();
}

/// A record that has faded one look fades the next from that look's own tint, never from the first one's.
TEST_F(BulletShow, AReusedRecordFadesItsNewLookFromItsOwnTint) {
    // Shows one fading bullet with the given tint, lets its fade run out, and returns the address
    // of its record with the tint seen after the first tick.
    const auto fade = [&](Color tint) {
        BulletInfo& shot = Show(SkillType::Trace, foe.get(), FadingRow);
        const RenderBulletMgr::RenderBulletInfo* record = bullets.Visual(shot).get();
        const EffectPtr effect = EffectOf(shot);
        EXPECT_TRUE(Loaded(effect));
        Renderer* renderer = effect->GameObject()->GetComponentsInChildren<Renderer>(Inactive::Include).at(0);
        renderer->SharedMaterial()->SetColor("_TintColor", tint);
        bullets.RemoveAction(shot);
        bullets.Tick(Fix64(33));
        const Color shown = renderer->SharedMaterial()->GetColor("_TintColor");
        for (int tick = 2; tick <= 16; ++tick) {
            bullets.Tick(Fix64(33));
        }
        EXPECT_THAT(bullets.Fades(), IsEmpty());
        return std::pair(record, shown);
    };
    const auto [first, firstShown] = fade({0.8f, 0.6f, 0.4f, 0.9f});
    EXPECT_NEAR(firstShown.a, 0.9f * 467 / 500, 1e-5);
    // Each channel differs from the first tint, so a saved colour left in the record would show.
    const auto [second, secondShown] = fade({0.2f, 0.3f, 0.55f, 0.35f});
    ASSERT_EQ(second, first) << "the record is reused";
    // Red and blue keep the values just set; only alpha falls, here to 0.35 × 467 / 500 = 0.3269.
    EXPECT_NEAR(secondShown.r, 0.2f, 1e-6);
    EXPECT_NEAR(secondShown.b, 0.55f, 1e-6);
    EXPECT_NEAR(secondShown.a, 0.35f * 467 / 500, 1e-5);
}

TEST_F(BulletShow, AShotThatIsShownAgainGivesItsFirstLookBackToThePoolFirst) {
    BulletInfo& shot = Show(SkillType::Trace, foe.get());
    const EffectPtr first = EffectOf(shot);
    bullets.AddAction(shot);
    // The old look goes into the pool before a new one is asked for, so it comes straight out
    // again and the pool ends empty. In the other order a second effect would be made and the
    // first would stay behind.
    EXPECT_EQ(EffectOf(shot), first);
    EXPECT_TRUE(first->Visible());
    EXPECT_EQ(bullets.ActionCount(), 1);
    EXPECT_EQ(bullets.Caches().Count(SparkEffect), 0u);
    // No second look of the shot is left in the scene.
    Step();
    const std::string name = "Effect_" + std::to_string(SparkEffect) + "_";
    // Inactive entities are counted too, since a look that waits in the pool is hidden and would
    // otherwise be missed.
    const auto looks = std::ranges::count_if(Entity::FindAll<Transform>(Inactive::Include), [&](const Transform* node) {
        return node->GetEntity().Name().starts_with(name);
    });
    EXPECT_EQ(looks, 1);
}

TEST_F(BulletShow, PausingTheBattleStopsTheShotsInFlightAndResumingLetsThemGoOn) {
    const EffectPtr effect = EffectOf(Show(SkillType::Trace, foe.get()));
    ASSERT_TRUE(Loaded(effect));
    // Goes through the battle itself, unlike the tests that call SetState, so it also covers the
    // way from the world to the bullets.
    world.PauseGame(true);
    EXPECT_THAT(Speeds(effect), AllAtSpeed(0));
    world.PauseGame(false);
    EXPECT_THAT(Speeds(effect), AllAtSpeed(1));
}

} // namespace
} // namespace Vantor
