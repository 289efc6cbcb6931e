/*
 * Flies bullets frame by frame and checks where they are, which way they face and when they stop.
 * Fire fills in the skill cells a test leaves out, takes a bullet from the manager and launches it
 * with Star; StepMovement then carries it along. The hero stands at the origin and the foe ten
 * units away along -Z, so the expected positions can be worked out by hand. The offsets sit in one
 * map shared by the bullets of a test, so an offset is set before the shot that is meant to have
 * it.
 */
#include "battle/model/BulletInfo.h"
#include "tables/records/CharacterTables.h"
#include "tables/records/ModelTables.h"
#include "tests/battle/model/ModelTest.h"

namespace Vantor {
namespace {

struct Bullets : ModelTest {
    Bullets() {
        // Effect 2 aims at the chest, 3 above the ground, which is why shots with TraceEffect 2
        // end at height 3 and those with effect 1 at height 0.
        tables.Add(CfgSkillEffect{.ID = 1}, CfgSkillEffect{.ID = 2, .TargetBind = 2},
                   CfgHeroBase{.id = 5, .lookface = 5}, CfgModelFace{.id = 5, .chestOffset = {0, 3, 0}});
        // The members below, both fighters among them, are built before this body runs, so the foe
        // gets its type only here, once the rows for it are in the tables.
        foe.SetTypeId(5);
        for (const char* offset : {"TraceOffset", "TraceTargetOffset", "TriggerTargetOffset"}) {
            for (const char axis : {'X', 'Y', 'Z'}) {
                fixes->Add(offset + std::string(1, axis), Fix64::Zero);
            }
        }
    }

    /// It flies 0.66 a frame unless the cells say otherwise.
    BulletInfo& Fire(SkillType type, CharacterInfo* target, TestTables::Cells cells = {}, Fix64Vector3 point = {},
                     CharacterInfo* chainStart = nullptr) {
        // insert leaves a key alone that is already there, so a cell passed by the test wins over
        // the default here.
        cells.insert({{"TraceAlways", "0"},
                      {"RotateX", "0"},
                      {"TraceDelay", "0"},
                      {"TraceEffect", "1"},
                      {"TraceSpeed", "100"},
                      {"TraceThrough", "0"},
                      {"TriggerEffect", "1"},
                      {"TriggerType", "0"}});
        const auto texts = std::make_shared<SkillTexts>();
        for (const auto& [key, text] : cells) {
            texts->Add(key, text);
        }
        BulletInfo& bullet = bullets.AddBullet();
        // Set before Star, so that a SortLink beam knows its start from the outset. With none it
        // starts at the hero.
        bullet.MovementStateInfo().SetSortLinkTarget(chainStart);
        bullet.Star(0, hero, target, point, type, 1, 1, texts, fixes);
        return bullet;
    }

    void MoveFoe(Fix64Vector3 to) { foe.MovementStateInfo().SetPosition(to); }
    static bool Flies(const BulletInfo& bullet) { return bullet.MovementStateInfo().IsMoving(); }

    UserInfo& hero = AddFighter({.id = 2});
    UserInfo& foe = AddDefender(At(0, -10));
    BulletManager& bullets = Characters().BulletMgr();
    std::shared_ptr<SkillFixes> fixes = std::make_shared<SkillFixes>();
};

TEST_F(Bullets, AShotWaitsOutItsDelayAndOnlyAHomingOneFollows) {
    (*fixes)["TraceOffsetZ"] = Fix64::Half;
    // The scale doubles the offset of 0.5, so shots leave from 1 in front of the hero.
    hero.SetScale(Fix64::Two);
    BulletInfo& straight = Fire(SkillType::Trace, &foe, {{"TraceDelay", "100"}});
    BulletInfo& homing = Fire(SkillType::BuffTrace, &foe, {{"TraceAlways", "1"}, {"TraceEffect", "2"}});
    // The point, 0.5 away, is nearer than that offset of 1, so this shot starts at the hero
    // himself.
    EXPECT_EQ(Fire(SkillType::Trace, nullptr, {}, At(0, -0.5)).Position(), hero.Position());
    EXPECT_EQ(ControllerOf(hero).bulletScripts, 3);
    MoveFoe(At(5, -5));
    StepMovement();
    EXPECT_THAT(straight.Position(), IsAboutAt(At(0, -1)));
    StepMovement();
    // Two frames make 132 ms, of which the delay takes 100. The other 32 ms already count as
    // flight, 0.01 a millisecond: -1 - 0.32 = -1.32.
    EXPECT_THAT(straight.Position(), IsAboutAt(At(0, -1.32)));
    StepMovement(15);
    EXPECT_THAT(straight.Position(), IsAboutAt(At(0, -10)));
    EXPECT_THAT(homing.Position(), IsAboutAt(At(5, 3, -5)));
    EXPECT_FALSE(Flies(straight) || Flies(homing));
}

TEST_F(Bullets, ABulletTakesItsParentsCampAndDiceAndOneHp) {
    BulletInfo& bullet = Fire(SkillType::Trace, &foe);
    EXPECT_EQ(bullet.CampId(), FightCamp::Atk);
    EXPECT_EQ(bullet.RandomHelper(), &random);
    EXPECT_EQ(bullet.ActualProperty().Hp(), Fix64::One);
    EXPECT_EQ(bullet.ActualProperty().HpMax(), Fix64::One);
    EXPECT_EQ(bullet.Parent(), &hero);
    EXPECT_EQ(bullet.Target(), &foe);
}

TEST_F(Bullets, ABulletKeptPastTheResetHasLostItsLinks) {
    // The shared pointer keeps the bullet alive after the manager has let go of it, so its links
    // can still be read.
    const auto held = SharedFrom(&Fire(SkillType::Trace, &foe));
    bullets.Reset();
    EXPECT_EQ(held->Parent(), nullptr);
    EXPECT_EQ(held->Target(), nullptr);
    EXPECT_FALSE(held->MovementStateInfo().WalkFun);
}

TEST_F(Bullets, AShotFliesThroughOnceAndNeverInABigBossBattle) {
    const TestTables::Cells cells{{"TraceThrough", "1"}, {"TraceSpeed", "5000"}};
    BulletInfo& through = Fire(SkillType::Trace, &foe, cells);
    // The boss joins between the two shots and is there for the whole flight of both, so what sets
    // them apart is the moment of firing.
    AddFighter({.camp = 2, .kind = EudType::BigBoss});
    BulletInfo& stopped = Fire(SkillType::Trace, &foe, cells);
    StepMovement(20);
    // At speed 5000 a frame covers 33, and 20 frames would cover 660. So -110 is where the flight
    // ends, 100 past the foe, and not a point on the way.
    EXPECT_THAT(through.Position().Z, IsAbout(-110));
    EXPECT_THAT(stopped.Position().Z, IsAbout(-10));
}

TEST_F(Bullets, ALobFollowsItsParabola) {
    BulletInfo& level = Fire(SkillType::Trace, &foe, {{"TraceAlways", "2"}});
    BulletInfo& rising = Fire(SkillType::Trace, &foe, {{"TraceAlways", "3"}, {"TraceEffect", "2"}});
    // Half this distance, squared, is 1e-10, less than the smallest Fix64 step of about 2.3e-10.
    // The divisor for a is then zero, and a has to come out as zero too.
    BulletInfo& tiny = Fire(SkillType::Trace, nullptr, {{"TraceAlways", "2"}}, At(0.00002, 0));
    EXPECT_EQ(rising.ParaHeight(), Fix64(7));
    EXPECT_GT(tiny.ParaDis(), Fix64::Zero);
    EXPECT_EQ(tiny.ParaA(), Fix64::Zero);
    StepMovement();
    // The apex of 5 lies halfway, at 5, so a = -5 / 5² = -0.2. After one frame the lob is 5 - 0.66
    // = 4.34 short of it.
    EXPECT_THAT(level.Position(), IsAboutAt(At(0, 5 - 0.2 * 4.34 * 4.34, -0.66)));
    // The slope there is 2 × 0.2 × 4.34 = 1.736, whose arctangent is 60.06 degrees; a climb is
    // negative.
    EXPECT_THAT(level.MovementStateInfo().Rotate().X, IsAbout(-60.06, 0.01));
    StepMovement(15);
    EXPECT_THAT(rising.Position(), IsAboutAt(At(0, 3, -10)));
    EXPECT_FALSE(Flies(level));

    // Launched at height 2 toward height 3: the apex of 7 lies 5 above the launch and 4 above the end, so
    // r = root(5 / 4), the centre is (r - 1) × 5 / (1 + r) and a = -5 / (5 + centre)².
    (*fixes)["TraceOffsetY"] = Fix64::Two;
    BulletInfo& raised = Fire(SkillType::Trace, &foe, {{"TraceAlways", "3"}, {"TraceEffect", "2"}});
    EXPECT_EQ(raised.Position().Y, Fix64::Two);
    EXPECT_EQ(raised.ParaHeight(), Fix64(7));
    EXPECT_THAT(raised.ParaA(), IsAbout(-0.179443, 1e-5));
    StepMovement(16);
    EXPECT_THAT(raised.Position(), IsAboutAt(At(0, 3, -10)));
}

TEST_F(Bullets, BeamsRetractHoldOrChain) {
    UserInfo& second = AddDefender(At(4, -10));
    BulletInfo& retracting = Fire(SkillType::Link, &foe);
    BulletInfo& holding = Fire(SkillType::LinkOnce, &foe);
    BulletInfo& chained = Fire(SkillType::SortLink, &second, {}, {}, &foe);
    BulletInfo& unstarted = Fire(SkillType::SortLink, &foe);
    // The far end comes back by one frame's flight: 10 - 0.66 = 9.34.
    EXPECT_THAT(retracting.LinkMoveFun(Fix64(66)), IsAboutAt(At(0, -9.34)));
    MoveFoe(At(8, 0));
    StepMovement(12);
    // The beam keeps to the line it was fired along, though the foe has moved, and stops 2.5 from
    // the hero. Those 7.5 units take 12 frames, as 11 cover only 7.26.
    EXPECT_THAT(retracting.TargetPos(), IsAboutAt(At(0, -2.5)));
    EXPECT_FALSE(Flies(retracting));
    // This one turns with the foe, now straight along +X.
    EXPECT_EQ(holding.MovementStateInfo().Rotate().Y, Fix64(90));
    EXPECT_EQ(chained.Position(), At(8, 0));
    EXPECT_EQ(chained.TargetPos(), At(4, -10));
    // It faces from the start of the chain to its target, along (-4, -10).
    EXPECT_THAT(chained.MovementStateInfo().Rotate().Y, IsAbout(201.8, 0.3));
    EXPECT_EQ(unstarted.Position(), hero.Position());
    // The foe is the target of the holding beam but only the start of the chained one, whose
    // target still lives.
    Kill(foe);
    StepMovement();
    EXPECT_FALSE(Flies(holding));
    EXPECT_TRUE(Flies(chained));
}

TEST_F(Bullets, PlacedBulletsStayFollowOrEndWithTheirOwner) {
    (*fixes)["TriggerTargetOffsetX"] = Fix64::One;
    BulletInfo& placed = Fire(SkillType::FixedPoint, nullptr, {{"TriggerType", "3"}}, At(2, 2));
    BulletInfo& following = Fire(SkillType::FixedPoint, &foe, {{"TraceAlways", "1"}});
    MoveFoe(At(4, 4));
    StepMovement();
    // The offset counts along the world's X, although the bullet faces 180: 2 + 1 = 3, where a
    // turned offset would give 1.
    EXPECT_EQ(placed.Position(), At(3, 2));
    EXPECT_EQ(placed.MovementStateInfo().Rotate().Y, Fix64(180));
    EXPECT_EQ(following.Position(), At(5, 4));
    Kill(hero);
    EXPECT_THAT(bullets.Bullets().GetTempList(), ElementsAre(&following));
    EXPECT_EQ(shown.Take(ShowActionType::Bullet).back().State, ShowActionState::Remove);
    EXPECT_EQ(ControllerOf(hero).bulletScripts, 1);
}

TEST_F(Bullets, APreviewChangesNothingButItsOwnDelay) {
    // The end of this path is 0.5 away, within one frame's flight of 0.66, and the preview must
    // not use up its TraceThrough.
    Fire(SkillType::Trace, nullptr, {{"TraceThrough", "1"}}, At(0, -0.5));
    for (const SkillType type :
         {SkillType::Trace, SkillType::Link, SkillType::LinkOnce, SkillType::SortLink, SkillType::FixedPoint}) {
        for (const char* variant : {"0", "1", "2"}) {
            Fire(type, &foe, {{"TraceAlways", variant}, {"TraceDelay", "100"}});
        }
    }
    StepMovement();
    // Moved after the step, so that a preview of a bullet that follows the foe has a new place to
    // lead to.
    MoveFoe(At(3, 3));
    // ShowDelay is left out on purpose: it is the one value the preview may change. TickDelay,
    // which the real flight goes by, is compared.
    const auto stateOf = [](const BulletInfo& b) {
        return std::tuple(b.Position(), b.MovementStateInfo().Rotate(), b.TargetPos(), b.TraceThrough(), b.TickDelay(),
                          b.Offset(), b.TargetOffset(), b.ParaHeight(), b.ParaA(), b.MovementStateInfo().WalkFun);
    };
    for (BulletInfo* bullet : bullets.Bullets().GetTempList()) {
        const auto before = stateOf(*bullet);
        Fix64Vector3 addPos;
        Fix64Vector3 rotate;
        // The copy keeps the function alive through the call, even if the call were to replace
        // WalkFun.
        if (const auto move = bullet->MovementStateInfo().WalkFun) {
            move(*bullet, Fix64(33), addPos, rotate, false);
        }
        EXPECT_TRUE(stateOf(*bullet) == before) << "bullet " << bullet->GetId();
    }
    EXPECT_EQ(bullets.GetBulletInfo(1)->TraceThrough(), 1);
    // Ids go 1, 3, 4, so 3 is the second bullet fired.
    EXPECT_EQ(bullets.GetBulletInfo(3)->ShowDelay(), Fix64(67));
}

TEST_F(Bullets, BadParametersLeaveAWholeBulletThatStaysPut) {
    EXPECT_FALSE(Flies(Fire(SkillType::Trace, &foe, {{"TraceEffect", "9"}})));
    BulletInfo& bullet = Fire(SkillType::Trace, &foe, {{"TraceSpeed", "fast"}});
    EXPECT_FALSE(Flies(bullet) || bullet.IsDead());
    Fire(SkillType::Link, nullptr);
    // One error for each shot, in firing order: no row for effect 9, an unreadable speed, a
    // missing target. The bullets are still counted as three below.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("CfgSkillEffect 表找不到对应id9技能id0", HasSubstr("TraceSpeed"),
                                              HasSubstr("目标不能为空")));
    EXPECT_EQ(ControllerOf(hero).bulletScripts, 3);
}

TEST_F(Bullets, ThePoolServesFromTheNextFrameOnAndOnlyThisBattle) {
    std::vector<BulletInfo*> fired;
    // Bullets removed in this frame are not handed out again in it, so the 21 shots give 21
    // different objects.
    for (int i = 0; i < 21; ++i) {
        fired.push_back(&Fire(SkillType::Trace, &foe));
        bullets.RemoveBullet(fired.back()->GetId());
    }
    EXPECT_THAT(Ids(std::span(fired).first(3)), ElementsAre(1, 3, 4));
    fired[0]->SetBloodSuckNum(Fix64(5));
    fired[0]->SetStateFlag(OT_AddBit, CST_Hide);
    AdvanceClock();
    BulletInfo& reused = Fire(SkillType::FixedPoint, nullptr, {{"TraceAlways", "2"}});
    ASSERT_EQ(&reused, fired[0]);
    EXPECT_EQ(reused.BloodSuckNum(), Fix64::Zero);
    EXPECT_EQ(reused.StateFlag(), 0);
    StepMovement();
    // The same shot stays at the origin at the end of this test, when it comes from a new object.
    // Movement here thus marks a bullet out of this battle's pool.
    EXPECT_THAT(reused.Position(), IsAboutAt(At(0, 0.66)));
    // Removed bullets come back oldest first, and the pool keeps 20 of them: the last of the 21 is
    // not seen again.
    for (int i = 1; i < 21; ++i) {
        EXPECT_EQ(&Fire(SkillType::Trace, &foe) == fired[i], i < 20);
    }

    // Put back first, so that the pool has a bullet in it for Reset to drop.
    bullets.RemoveBullet(reused.GetId());
    bullets.Reset();
    AdvanceClock();
    BulletInfo& fresh = Fire(SkillType::FixedPoint, nullptr, {{"TraceAlways", "2"}});
    StepMovement();
    EXPECT_EQ(fresh.GetId(), 1U);
    EXPECT_EQ(fresh.Position(), Fix64Vector3::Zero);
}

} // namespace

} // namespace Vantor
