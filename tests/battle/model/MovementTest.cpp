/*
 * Checks how fighters walk, how a step is cut at the arena's edges and how a free place near a
 * target is found. MoveHelper gives the hero a target, StepMovement advances it, and WalkStep is
 * also called directly for single steps and crossings. Expectations are positions worked out by
 * hand, exact raw values where the order of rounding matters, and the results of SearchEveryPoint,
 * a plain search which the real one must match point for point. The normal arena reaches from -9
 * to 9 in X and from -12 to 12 in Z.
 */
#include "battle/model/BulletInfo.h"
#include "battle/model/MoveHelper.h"
#include "battle/model/WalkStep.h"
#include "tests/battle/model/ModelTest.h"

namespace Vantor {
namespace {

struct Movement : ModelTest {
    /// The grid search, one point after another.
    Fix64Vector3 SearchEveryPoint(Fix64Vector3 target, Fix64 range) {
        const Fix64Vector3 start = hero.Position();
        // The ring that still reaches the farthest edge: from (2, -3) that is max(11, 15) = 15.
        const Fix64 reach = std::max(Fix64::Abs(start.X) + Fix64(9), Fix64::Abs(start.Z) + Fix64(12));
        Fix64Vector3 best = target;
        // Starts at zero, so a crowded point has to beat zero before it replaces the target as the
        // fallback.
        Fix64 bestSum;
        for (Fix64 r; r <= reach; r += Fix64::Half) {
            // Runs through 0, 0.5, -0.5, 1, -1 and so on, ending after -r. The order matters
            // because the first free point wins, and so does the first of several equal sums.
            for (Fix64 dx; dx <= r; dx = dx > Fix64::Zero ? -dx : Fix64::Half - dx) {
                for (Fix64 dz = -r; dz <= r; dz += Fix64::Half) {
                    const Fix64Vector3 point = start + Fix64Vector3(dx, Fix64::Zero, dz);
                    // Keeps just the rim of the square of half-width r; its inside was covered by
                    // the smaller rings.
                    if ((Fix64::Abs(dx) < r && Fix64::Abs(dz) < r) || !context.Bounds().Contains(point, false) ||
                        !MoveHelper::DudgeInRange(point, target, range, true)) {
                        continue;
                    }
                    const Fix64 sum = Characters().GetCharactersInCircle(&hero, nullptr, point, Fix(3.5));
                    // Nobody else counts within 3.5 of this point, so it is free and the search
                    // ends.
                    if (sum == Fix64::Zero) {
                        return point;
                    }
                    // Must come before bestSum is raised, or the comparison would never find a
                    // larger sum.
                    best = sum > bestSum ? point : best;
                    bestSum = std::max(sum, bestSum);
                }
            }
        }
        // With no free point this is the one with the largest sum, or the target itself if no
        // point was in bounds and in range.
        return best;
    }

    UserInfo& hero = AddAttacker();
    MovementStateInfo& movement = hero.MovementStateInfo();
};

TEST_F(Movement, AWalkEndsOnItsTargetWithTheStance) {
    // The last argument makes it a reverse walk: the hero moves towards positive X but faces -90
    // instead of 90 degrees.
    MoveHelper::WalkTo(hero, At(1, 0), false, true);
    StepMovement(3);
    EXPECT_THAT(hero.Position(), IsAboutAt(At(0.99, 0)));
    EXPECT_EQ(movement.Rotate().Y, Fix64(-90));
    // A step covers 0.33, so the fourth would reach 1.32; it is cut to land on the target itself.
    StepMovement();
    EXPECT_THAT(hero.Position(), IsAboutAt(At(1, 0)));
    EXPECT_FALSE(movement.IsMoving());
    EXPECT_THAT(shown.TakeAnimations(), ElementsAre(EAnimName::Run, EAnimName::Fight));

    // Facing one's own position gives no direction, and nothing is shown.
    MoveHelper::FaceTo(hero, hero.Position(), true, true);
    EXPECT_THAT(shown.actions, IsEmpty());
    MoveHelper::FaceTo(hero, hero.Position() + At(0, -4, -3), true, false);
    // 38.66 degrees is the arc tangent of 4 / 5, the drop over the full length of (0, -4, -3).
    EXPECT_THAT(movement.Rotate().X, IsAbout(38.66, 0.3));
}

TEST_F(Movement, AStopShowsTheStanceOnlyAfterAnOrdinaryWalk) {
    const struct {
        bool skillMove, woundShowing;
        std::size_t stances;
    } cases[] = {{false, false, 1}, {true, false, 0}, {false, true, 0}};
    for (const auto& c : cases) {
        MoveHelper::WalkTo(hero, At(3, 3), c.skillMove, false);
        movement.SetInImpactShow(c.woundShowing);
        // Drops the animation of the walk itself, so the count below covers what the stop shows.
        shown.TakeAnimations();
        MoveHelper::StopMove(hero);
        EXPECT_EQ(shown.TakeAnimations().size(), c.stances) << &c - cases;
        EXPECT_FALSE(movement.IsSkillMove());
        EXPECT_FALSE(movement.HaveTarget());
    }

    // A reverse walk turns every heading it is given, until it stops.
    MoveHelper::WalkTo(hero, At(3, 3), false, true);
    movement.SetRotate(Fix64Vector3::Yaw(Fix64(90)));
    EXPECT_EQ(movement.Rotate().Y, Fix64(-90));
    MoveHelper::StopMove(hero);
    movement.SetRotate(Fix64Vector3::Yaw(Fix64(90)));
    EXPECT_EQ(movement.Rotate().Y, Fix64(90));

    // Height does not count.
    EXPECT_TRUE(MoveHelper::DudgeInRange(At(0, 0), At(3, 4), Fix64(5), true));
    EXPECT_FALSE(MoveHelper::DudgeInRange(At(0, 0), At(3, 4), Fix64(5), false));
    EXPECT_TRUE(MoveHelper::DudgeInRange(At(0, 0), At(3, 9, 4), Fix(5.01), false));
}

// A cut step keeps its direction and ends at the first edge it meets: from (8, 11) to (10, 15) the
// line reaches Z = 12 at X = 8.5, before X = 9. Ending on an edge is allowed, and a start beyond
// an edge is left uncut. The boss's circle has radius 6 around (0, -13), so its rim crosses the
// middle line at -7 and -19; steps stopped by it end 0.1 short, at -6.9 and -18.9. From -6 to -9
// nothing is cut, though the step crosses the rim, as it ends within the edges.
TEST_F(Movement, StepsAreCutAtTheEdges) {
    struct Case {
        bool boss;
        Fix64Vector3 from, to, end;
    };
    // The last touches the boss's circle at (6, -13), which is meeting it, so the edge cuts the step.
    const Case cases[] = {
        {false, At(8.9, 0), At(9.2, 0), At(9, 0)},    {false, At(8, 1), At(9, 1), At(9, 1)},
        {false, At(-8, 0), At(-10, 4), At(-9, 2)},    {false, At(8, 11), At(10, 15), At(8.5, 12)},
        {false, At(0, -11), At(4, -13), At(2, -12)},  {false, At(10, 0), At(11, 0), At(11, 0)},
        {true, At(0, 3), At(0, 5), At(0, 5)},         {true, At(0, -6), At(0, -12.5), At(0, -6.9)},
        {true, At(0, -6), At(0, -9), At(0, -9)},      {true, At(0, -9), At(0, -20), At(0, -12)},
        {true, At(0, -14), At(0, -20), At(0, -18.9)}, {true, At(6, -10), At(6, -14), At(6, -12)},
    };
    for (const Case& c : cases) {
        movement.SetPosition(c.from);
        Fix64Vector3 step = c.to - c.from;
        // Shortens the step in place and returns false if it had to, true if the step was left as
        // it was.
        WalkStep::ClampInBound(hero, c.boss, step);
        EXPECT_THAT(c.from + step, IsAboutAt(c.end)) << "case " << &c - cases;
    }

    // A fighter on an edge that steps outward stays where it is.
    movement.SetPosition(At(-9, 0));
    Fix64Vector3 outward = At(-1, 2);
    EXPECT_FALSE(WalkStep::ClampInBound(hero, false, outward));
    EXPECT_EQ(outward, Fix64Vector3::Zero);

    Fix64Vector3 cross;
    EXPECT_TRUE(WalkStep::GetCrossBoundPoint(context.Bounds(), At(1, 1), At(9, 3), false, cross));
    // An end on the right edge is reported as a crossing, but the point is not written, so it
    // keeps the origin it was created with.
    EXPECT_EQ(cross, Fix64Vector3::Zero);
    // The boss arena is narrower: the line to (-14, 6) meets its left edge halfway, at X = -7.
    context.Bounds().InitBound(true);
    EXPECT_TRUE(WalkStep::GetCrossBoundPoint(context.Bounds(), At(0, 0), At(-14, 6), false, cross));
    EXPECT_EQ(cross, At(-7, 3));
}

// Most tenths have no exact binary form, so points built from them make a change in rounding
// visible.
Fix64 Tenths(int tenths) {
    return Fix64(tenths) / Fix64::Ten;
}

// The expected raw values were worked out in whole-number arithmetic: a product rounds down, a quotient to the
// nearest, and a root to the nearest.
TEST_F(Movement, AWalkStepIsTheUnitWayTimesTheStep) {
    movement.SetPosition(At(1, 2));
    movement.SetTarget(At(5, -3));
    // Makes the skill speed of 1 / 7 count for this walk.
    movement.SetIsSkillMove(true);
    movement.SetSkillMoveSpeed(Fix64::One / Fix64(7));
    Fix64Vector3 step;
    Fix64Vector3 rotate;
    // 33 / 7 = 4.714 of a way of root 41 = 6.403: the way times (1 / 6.403), then times the step.
    EXPECT_FALSE(WalkStep::WalkByFoundData(hero, Fix64(33), step, rotate));
    EXPECT_EQ(step.X.RawValue(), 12648639780);
    EXPECT_EQ(step.Z.RawValue(), -15810799726);
    EXPECT_EQ(step.Y, Fix64::Zero);
    EXPECT_THAT(rotate.Y, IsAbout(141.34, 0.3));

    // 45 / 7 is about 6.43, more than the way of 6.403. The walk arrives, and the step is the
    // whole way rather than a rounded product.
    EXPECT_TRUE(WalkStep::WalkByFoundData(hero, Fix64(45), step, rotate));
    EXPECT_THAT(step, IsAboutAt(At(4, -5)));
}

// The first crossing, near (0.2, -8.1), lies on neither of the given segments: both are extended
// to full lines. The last pair of lines is parallel, which gives no point instead of a division by
// zero.
TEST_F(Movement, CrossingsRoundInTheirOwnPlaces) {
    const std::optional<Fix64Vector3> cross =
        WalkStep::GetCrossPoint({Tenths(15), {}, Tenths(-77)}, {Tenths(66), {}, Tenths(-61)},
                                {Tenths(-3), {}, Tenths(-58)}, {Tenths(-26), {}, Tenths(48)});
    ASSERT_TRUE(cross);
    // Both quotients are taken once, of the whole difference.
    EXPECT_EQ(cross->X.RawValue(), 862043228);
    EXPECT_EQ(cross->Z.RawValue(), -34821964325);
    EXPECT_FALSE(WalkStep::GetCrossPoint(At(0, 0), At(1, 2), At(3, 3), At(4, 5)));

    // The unit vector of the segment is each difference divided by the length.
    const WalkStep::ArcCrossings arc = WalkStep::GetLineIntersectArc(
        {Tenths(64), {}, Tenths(-108)}, {Tenths(-100), {}, Tenths(33)}, ArenaBounds::BossCenter, Fix64(6));
    ASSERT_TRUE(arc.entry && arc.exit);
    // The entry is the crossing nearer to the segment's start, here the one with the larger X,
    // since the segment runs towards negative X.
    EXPECT_EQ(arc.entry->X.RawValue(), 20828318888);
    EXPECT_EQ(arc.entry->Z.RawValue(), -40660125307);
    EXPECT_EQ(arc.exit->X.RawValue(), 11879284380);
    EXPECT_EQ(arc.exit->Z.RawValue(), -32966138323);
}

TEST_F(Movement, TheRectangleHoldsItsEdges) {
    const Fix64Vector3 min = At(-9, -12);
    const Fix64Vector3 max = At(9, 12);
    const struct {
        Fix64Vector3 from, to;
        std::optional<Fix64Vector3> cross;
    } cases[] = {
        // Ending on an edge: the point itself, but on the right edge the untouched origin.
        {At(0, 0), At(-9, 3), At(-9, 3)},
        {At(0, 0), At(9, 3), At(0, 0)},
        {At(0, 0), At(3, 12), At(3, 12)},
        {At(0, 0), At(3, -12), At(3, -12)},
        {At(0, 0), At(3, 11), std::nullopt},
        // Starting on an edge and leaving: where it starts.
        {At(9, 0), At(10, 2), At(9, 0)},
        {At(-9, 0), At(-10, 2), At(-9, 0)},
        {At(0, 12), At(2, 13), At(0, 12)},
        {At(0, -12), At(2, -13), At(0, -12)},
        {At(9.5, 0), At(10, 2), std::nullopt},
        {At(0, -12.5), At(0, -13), std::nullopt},
    };
    for (const auto& c : cases) {
        // The comparison is exact, with no tolerance, so a crossing on an edge must have precisely
        // the edge's coordinate.
        EXPECT_EQ(WalkStep::GetLineIntersectRect(c.from, c.to, min, max), c.cross) << &c - cases;
    }
}

TEST_F(Movement, ABulletIsNeverCutAndAFighterOutsideABattleMeetsTheFirstArena) {
    BulletInfo& bullet = Characters().BulletMgr().AddBullet();
    bullet.SetBelongContextInfo(&context);
    bullet.MovementStateInfo().SetPosition(At(8.9, 0));
    Fix64Vector3 step = At(0.3, 0);
    // The step would carry a fighter past the edge at 9, yet the bullet keeps all of it.
    EXPECT_TRUE(WalkStep::ClampInBound(bullet, false, step));
    EXPECT_EQ(step, At(0.3, 0));

    context.Bounds().InitBound(true);
    // Without a context the hero is held by the edge at 9, although the arena of this battle was
    // just switched to the narrower one.
    hero.SetBelongContextInfo(nullptr);
    movement.SetPosition(At(8.9, 0));
    EXPECT_FALSE(WalkStep::ClampInBound(hero, false, step));
    EXPECT_THAT(hero.Position() + step, IsAboutAt(At(9, 0)));
    // Ends on the edge itself, so it passes uncut.
    step = At(0.1, 0);
    EXPECT_TRUE(WalkStep::ClampInBound(hero, false, step));
    // The hero gets its context back before the fixture is torn down.
    hero.SetBelongContextInfo(&context);
}

TEST_F(Movement, TheGridSearchSkipsOnlyWhatCannotCount) {
    const auto somewhere = [&] {
        // X is drawn in a statement of its own because the evaluation order of function arguments
        // is not fixed; drawn inside the call, the two coordinates could come out differently
        // elsewhere. The ranges, -10 to 9.75 and -13 to 12.99, reach a little beyond the edges, so
        // outside positions are covered too.
        const Fix64 x = Fix64(random.Next(80) - 40) / Fix64(4);
        return Fix64Vector3(x, Fix64::Zero, Fix64(random.Next(2600) - 1300) / Fix64::Hundred);
    };
    for (int i = 0; i < 9; ++i) {
        AddDefender(somewhere());
    }
    for (int i = 0; i < 60; ++i) {
        movement.SetPosition(somewhere());
        const Fix64Vector3 target = somewhere();
        // Runs from 0 to 6. A range of 0 mostly leaves no grid point, which tests the fallback to
        // the target.
        const Fix64 range(i % 7);
        // Stops at the first mismatch and prints the round that failed.
        ASSERT_EQ(MoveHelper::GetVacancyPosition(hero, target, range, false), SearchEveryPoint(target, range)) << i;
    }
}

TEST_F(Movement, AWalkIntoRangeSearchesOnEveryEleventhCall) {
    UserInfo& foe = AddDefender(At(0, -10));
    const auto go = [&] { return MoveHelper::GotoVacancyPosition(hero, &foe, foe.Position(), Fix64(5), false); };
    EXPECT_FALSE(go());
    // The nearest grid point within 5 of the foe, counted from the origin; a distance of exactly 5
    // is in range.
    EXPECT_EQ(movement.Target(), At(0, -5));
    foe.MovementStateInfo().SetPosition(At(0, 10));
    // The first call above has searched. The next ten keep the old target although the foe has
    // moved, and the eleventh searches again and finds (0, 5).
    for (int call = 1; call <= 11; ++call) {
        go();
        EXPECT_EQ(movement.Target(), At(0, call < 11 ? -5 : 5));
    }
    // A ban on moving also ends the walk already under way.
    hero.SetStateFlag(OT_AddBit, CST_BanMove);
    EXPECT_FALSE(go());
    EXPECT_FALSE(movement.IsMoving());
    // A negative range counts as reached from anywhere, so the call succeeds at once.
    EXPECT_TRUE(MoveHelper::GotoVacancyPosition(hero, &foe, foe.Position(), Fix64::MinusOne, false));
}

// A reach of 0.3 leaves one column of the grid, the searcher's own, and in it one point: the foe's, where only the
// foe stands, at no distance, so nothing crowds it.
TEST_F(Movement, AReachNarrowerThanTheGridStillSearchesItsOneColumn) {
    // The two stand 5.5 apart, eleven grid steps of 0.5, so a grid point falls exactly on the foe.
    movement.SetPosition(At(1.5, 2));
    UserInfo& foe = AddDefender(At(1.5, -3.5));
    EXPECT_FALSE(MoveHelper::GotoVacancyPosition(hero, &foe, foe.Position(), Fix(0.3), false));
    EXPECT_TRUE(movement.IsMoving());
    EXPECT_EQ(movement.Target(), At(1.5, -3.5));
}

TEST_F(Movement, PlacesOnACircle) {
    UserInfo& foe = AddDefender(At(0, -10));
    const auto around = [&](int radius, std::uint8_t side) {
        return MoveHelper::GetVacancyPosition(hero, foe, Fix64(radius), Fix64(radius), side, false, true);
    };
    // Side 2 lies on the line from the foe towards the hero.
    EXPECT_THAT(around(4, 2), IsAboutAt(At(0, -6)));
    // Behind it the arena ends after 2 units, which 40 degrees to the side is a radius of 2.5.
    EXPECT_THAT(Fix64Vector3::Distance(around(2'000'000'000, 1), foe.Position()), IsAbout(2.5));
    // Here a negative radius is refused: an error is logged, and the foe's own position comes
    // back.
    EXPECT_EQ(around(-1, 2), foe.Position());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("闪烁类技能不能配置无限距离"));
    EXPECT_THAT(MoveHelper::GetVacancyPosition(hero, At(3, 3), Fix64(2), Fix64(2), 0), IsAboutAt(At(3, 1)));

    foe.MovementStateInfo().SetPosition(At(0, -13));
    // 3.0642 and 2.5712 are 4 * cos 40° and 4 * sin 40°. The foe itself stands beyond the edge at
    // -12, but the place found is within it.
    EXPECT_THAT(around(4, 1), IsAboutAt(At(-3.0642, -13 + 2.5712)));
    foe.SetEudType(EudType::BigBoss);
    // Next to the big boss the radius of 3 gives way to the circle of 6: the place is 6.1 from its
    // centre, the same 0.1 outside the rim at which a step is stopped.
    EXPECT_THAT(around(3, 1), IsAboutAt(At(0, -6.9)));
}

} // namespace

} // namespace Vantor
