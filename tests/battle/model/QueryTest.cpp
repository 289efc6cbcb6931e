/*
 * Tests the queries that pick fighters by camp, shape or property, the sums that measure crowding,
 * and the choice of the best point for an area. The fixture puts a hero and an ally in one camp
 * and four opponents in the other, added so that list order and distance order differ. Its helpers
 * run a query and reduce the result to ids, which the tests compare with lists worked out from the
 * layout. The order in which fighters are added matters, because it is the camp's list order and
 * settles ties.
 */
#include "battle/model/MoveHelper.h"
#include "tests/battle/model/ModelTest.h"

namespace Vantor {
namespace {

using IdList = std::vector<std::uint32_t>;

struct Queries : ModelTest {
    IdList Camp(CampFilter filter, PosType posType = PosType::None) {
        Characters().GetCharactersByCamp(filter, &hero, posType, false, DisType::Target, found);
        return Ids(found);
    }

    /// The ordinary targets, then 0, then the core's.
    IdList Hit(auto query) {
        // No fighter here has id 0, so it can part the two lists: 13, 12, 0, 11 means that 13 and
        // 12 were ordinary targets and 11 was in the core.
        CharacterList targets;
        CharacterList core;
        query(targets, &core);
        IdList ids = Ids(targets);
        ids.push_back(0);
        std::ranges::copy(Ids(core), std::back_inserter(ids));
        return ids;
    }

    IdList Circle(Fix64Vector3 center, double radius, double core, bool ignoreHide = false) {
        return Hit([&](auto& targets, auto* inner) {
            Characters().GetCharactersInCircle(&hero, center, Fix(radius), 1, 0, Fix(core), targets, inner, ignoreHide);
        });
    }

    IdList Rect(Fix64Vector3 start, int heading, double w, double h, double core) {
        return Hit([&](auto& targets, auto* inner) {
            Characters().GetCharactersInRect(&hero, start, Fix64(heading), Fix(w), Fix(h), 1, 0, Fix(core), targets,
                                             inner);
        });
    }

    IdList Fan(int heading, int radius, int angle, int core) {
        return Hit([&](auto& targets, auto* inner) {
            Characters().GetCharactersInFan(&hero, {}, Fix64(heading), Fix64(radius), Fix64(angle), 1, 0, Fix64(core),
                                            targets, inner);
        });
    }

    // Members are built in the order declared, so the opponents join their camp as 14, 11, 13, 12.
    // Moving a declaration changes the order of the expected lists and the winner of ties.
    UserInfo& hero = AddFighter({.id = 1});
    UserInfo& ally = AddFighter({.id = 2, .at = At(5, 5)});
    // Listed out of order; their distances are 6, 2, 5 and about 4.1.
    UserInfo& foe14 = AddFighter({.id = 14, .camp = 2, .at = At(0, -6), .hp = 400, .atk = 20, .def = 1, .slot = 2});
    UserInfo& foe11 = AddFighter({.id = 11, .camp = 2, .at = At(0, -2), .hp = 900, .atk = 40, .def = 2, .slot = 1});
    UserInfo& foe13 = AddFighter({.id = 13, .camp = 2, .at = At(-3, -4), .hp = 200, .atk = 30, .def = 4, .slot = 4});
    UserInfo& foe12 = AddFighter({.id = 12, .camp = 2, .at = At(1, -4), .hp = 400, .atk = 10, .def = 3, .slot = 3});
    TargetList found;
};

TEST_F(Queries, CampCodesAndFilters) {
    foe13.SetStateFlag(OT_AddBit, CST_Hide);
    foe12.SetStateFlag(OT_AddBit, CST_Banishment);
    ally.SetStateFlag(OT_AddBit, CST_Hide);
    Kill(AddDefender());
    // Type 0 gives the opponents without the hidden 13 and the banished 12, yet the hidden ally is
    // still found on the next line. Types 1 and 5 list 13 again but not 12. The defender killed
    // above is in none of the lists.
    EXPECT_THAT(Camp({.campId = 1, .campType = 0}), ElementsAre(14, 11));
    EXPECT_THAT(Camp({.campId = 2, .campType = 0}), ElementsAre(2));
    EXPECT_THAT(Camp({.campId = 2, .campType = 1}), ElementsAre(1, 14, 11, 13));
    EXPECT_THAT(Camp({.campId = 1, .campType = 4}), ElementsAre(2));
    EXPECT_THAT(Camp({.campId = 1, .campType = 5}), ElementsAre(2, 14, 11, 13));
    EXPECT_THAT(Camp({.campId = 1, .campType = 3}, PosType::First), ElementsAre(1, 2, 11));

    const std::uint32_t jobs[] = {7};
    // Nobody has job 7 yet, and the filter then gives way instead of leaving an empty list.
    EXPECT_THAT(Camp({.jobId = jobs, .campId = 1}), ElementsAre(14, 11));
    foe11.SetJobId(7);
    foe14.SetSex(2);
    EXPECT_THAT(Camp({.jobId = jobs, .campId = 1}), ElementsAre(11));
    // Only 11 has the job and only 14 the sex, so nobody meets both. The sex decides and the job
    // gives way.
    EXPECT_THAT(Camp({.jobId = jobs, .sex = 2, .campId = 1}), ElementsAre(14));
    // The asker's own 40 does not count, and being hidden does not rule 13 out, so its 30 wins.
    EXPECT_EQ(Characters().GetMaxAtkFriend(foe11), &foe13);
}

TEST_F(Queries, EachTrimmingQueryKeepsItsOwnAndHandsThemBackNearestFirst) {
    // This leaves 11 with 450 of 900: still the highest HP of the four, but the lowest share. It
    // thus wins both MaxLife and MinLifePer, which keeps the two measures apart.
    Hurt(foe11, 450);
    foe13.SetPower(OT_Relative, Fix64(5), 0);
    using M = CharacterManager;
    // The number to keep is the length of the expected list. 14 and 12 tie at 400 HP: MinLife
    // takes 12 as its second and MaxLife takes 14. What is kept comes out by distance, so MinDef
    // gives 11 before 14 although 14 has the lower defence.
    const std::pair<M::TrimmingQuery, IdList> cases[] = {
        {&M::GetNearCharactersByCamp, {11, 12}},
        {&M::GetFarCharactersByCamp, {13, 14}},
        {&M::GetPreCharactersByCamp, {14}},
        {&M::GetAfterCharactersByCamp, {13}},
        {&M::GetMinLifeCharactersByCamp, {12, 13}},
        {&M::GetMaxLifeCharactersByCamp, {11, 14}},
        {&M::GetMinLifePerCharactersByCamp, {11}},
        {&M::GetMaxLifePerCharactersByCamp, {14}},
        {&M::GetMinAtkCharactersByCamp, {12, 14}},
        {&M::GetMaxAtkCharactersByCamp, {11, 13}},
        {&M::GetMinDefCharactersByCamp, {11, 14}},
        {&M::GetMaxDefCharactersByCamp, {12, 13}},
        {&M::GetMaxPowerCharactersByCamp, {13}},
        // Rolls of 0, 0.085 and 0.511 remove the entries 0, 0 and 1.
        {&M::GetRandomCharactersByCamp, {13}},
    };
    // The loop variable has to be a reference into the array, since its address gives the index
    // shown on a failure.
    for (const auto& c : cases) {
        (Characters().*c.first)({.campId = 1}, c.second.size(), hero, found);
        EXPECT_EQ(Ids(found), c.second) << "case " << &c - cases;
    }
    // The random query cuts four fighters down to one with three draws. From 14, 11, 13, 12 it
    // removes entry 0, then entry 0 again, then entry 1 of 13 and 12. The last two are 0.085 × 3
    // and 0.511 × 2, rounded down.
    EXPECT_THAT(TakeDraws(), ElementsAre(0, 0, 1));
}

TEST_F(Queries, TheStrongestLivingFriendIsTheEarliestOfEquals) {
    // The camp is listed 14, 11, 13, 12.
    Set(foe13, CharacterPropertyType::Atk, 40);
    EXPECT_EQ(Characters().GetMaxAtkFriend(foe14), &foe11);
    // The asker is left out, so 13 wins with the same 40.
    EXPECT_EQ(Characters().GetMaxAtkFriend(foe11), &foe13);
    Kill(foe11);
    Kill(foe13);
    // Only 12 is left beside the asker, whose own 20 would have beaten its 10.
    EXPECT_EQ(Characters().GetMaxAtkFriend(foe14), &foe12);
    // An attack of 0 is above the start of -1.
    Set(foe12, CharacterPropertyType::Atk, 0);
    EXPECT_EQ(Characters().GetMaxAtkFriend(foe14), &foe12);
    Kill(foe12);
    EXPECT_EQ(Characters().GetMaxAtkFriend(foe14), nullptr);
}

TEST_F(Queries, ASegmentTouchesACircleByItsEndsOrByItsLine) {
    const struct {
        Fix64Vector3 from, to, center;
        double radius;
        bool touches;
    } cases[] = {
        // Along x: only the distance across counts, and the centre must lie between the ends.
        {At(-3, 2), At(4, 2), At(0.5, 0), 2.5, true},
        {At(-3, 2), At(4, 2), At(0.5, 0), 1.9, false},
        {At(-3, 2), At(4, 2), At(5, 2), 0.9, false},
        // Slanted, as 2x = 3z: the centre lies on it, or 2.77 away from it.
        {At(-3, -2), At(3, 2), At(1.5, 1), 1, true},
        {At(-3, -2), At(3, 2), At(2, -2), 1.5, false},
        // Steep, as 6x = z + 8, through the centre between its ends.
        {At(0, -8), At(1, -2), At(0.5, -5), 1, true},
        // Along z only an end counts.
        {At(1, -4), At(1, 4), At(1.5, 0), 1, false},
        {At(1, -4), At(1, 4), At(1.5, 4.5), 1, true},
    };
    for (const auto& c : cases) {
        // The first two cases differ only in radius: the line runs 2 from the centre, which 2.5
        // covers and 1.9 does not. In the third the line, if extended, would pass through the
        // centre, but the nearer end is 1 away and the radius is 0.9.
        EXPECT_EQ(CharacterManager::DudgeLineInCircle(c.from, c.to, c.center, Fix(c.radius)), c.touches) << &c - cases;
    }
}

TEST_F(Queries, TiesGoByTheWrappedDifferenceOfIds) {
    // Both entries have the same distance, so the ids decide. 1 - 0xF0000000 wraps to 0x10000001,
    // which is positive as a signed number, so 1 sorts after the far larger id.
    found = {{&hero, {}}, {&AddFighter({.id = 0xF0000000}), {}}};
    CharacterManager::SortCharactersByDis(found);
    EXPECT_THAT(Ids(found), ElementsAre(0xF0000000, 1));
    EXPECT_TRUE(SameBattleObject()(&context.CreateCampUser(1), &context.CreateCampUser(2)));
}

TEST_F(Queries, Shapes) {
    foe12.SetStateFlag(OT_AddBit, CST_Hide);
    // 13 stands exactly 5 away and 11 exactly 2, so the edge belongs to the circle and to the
    // core. The hidden 12 is found here and dropped by the next call, which sets ignoreHide.
    EXPECT_THAT(Circle({}, 5, 2), ElementsAre(13, 12, 0, 11));
    EXPECT_THAT(Circle({}, 5, 0, true), ElementsAre(11, 13, 0));
    EXPECT_THAT(Rect({}, -180, 2, 5, 0.5), ElementsAre(12, 0, 11));
    // The rectangle runs from z = -3 toward -z. 13 is 3 off its axis and still inside, so the
    // width of 3.5 reaches that far to one side.
    EXPECT_THAT(Rect(At(0, -3), 180, 3.5, 5, 0), ElementsAre(14, 13, 12, 0));
    // 12 lies 14 degrees off the heading, so the 20 degrees apply to either side. The core of 5 is
    // an angle too: 12 is only 4.1 away and still not in it.
    EXPECT_THAT(Fan(180, 5, 20, 5), ElementsAre(12, 0, 11));
    EXPECT_THAT(Fan(-130, 9, 20, 0), ElementsAre(13, 0));
}

TEST_F(Queries, AFighterOnTheCircleIsInsideButAddsNoCrowding) {
    // Fighter 11 stands exactly 2 away, fighter 12 at a squared distance of 17.
    EXPECT_THAT(Circle({}, 2, 0), ElementsAre(11, 0));
    // These two sum the squared distances of the opponents strictly inside, so at a radius of 2.01
    // fighter 11 adds its 4.
    EXPECT_EQ(Characters().GetCharactersInCircle(&hero, nullptr, {}, Fix64(2)), Fix64::Zero);
    EXPECT_EQ(Characters().GetCharactersInCircleByNow(&hero, {}, Fix64(2)), Fix64::Zero);
    EXPECT_EQ(Characters().GetCharactersInCircleByNow(&hero, {}, Fix(2.01)), Fix64(4));
    Fix64 nearest = Fix64::MaxValue;
    EXPECT_EQ(Characters().GetEnemysCountInCircle(&hero, {}, 1, Fix64(2), nearest), 1);
    EXPECT_EQ(nearest, Fix64(4));
    nearest = Fix64::MaxValue;
    // Round (0, -6) all four lie within 4, with 11 at exactly that distance. 14 stands on the
    // centre, hence the nearest of 0.
    EXPECT_EQ(Characters().GetEnemysCountInCircle(&hero, At(0, -6), 1, Fix64(4), nearest), 4);
    EXPECT_EQ(nearest, Fix64::Zero);
}

TEST_F(Queries, TheBestPointForALoneOpponentIsAFreeSpotInReachOfIt) {
    // The references to the fixture's four opponents must not be used after this, because their
    // fighters have been removed.
    Characters().UserMgr().RemoveUserByCamp(2);
    UserInfo& lone = AddFighter({.id = 9, .camp = 2, .at = At(6, 5)});
    const Fix64Vector3 point = Characters().GetMaxEnemyPos(hero, 1, Fix64(3), false);
    EXPECT_TRUE(MoveHelper::DudgeInRange(point, lone.Position(), Fix(2.5), true)) << testing::PrintToString(point);
    Kill(lone);
    EXPECT_EQ(Characters().GetMaxEnemyPos(hero, 1, Fix64(3), false), Fix64Vector3::Zero);
}

TEST_F(Queries, ABigBossIsItsDisc) {
    Characters().UserMgr().RemoveUserByCamp(2);
    AddFighter({.id = 9, .camp = 2, .at = At(8, 8), .kind = EudType::BigBoss});
    // These two calls pin the near edge of the disc: it is more than 6.9 and at most 7 from the
    // origin.
    EXPECT_THAT(Circle({}, 7, 1), ElementsAre(9, 0));
    EXPECT_THAT(Circle({}, 6.9, 0), ElementsAre(0));
    EXPECT_THAT(Rect({}, 180, 8, 8, 0), ElementsAre(9, 0));
    EXPECT_THAT(Rect({}, 180, 8, 30, 0), ElementsAre(0));
    EXPECT_THAT(Fan(180, 7, 10, 5), ElementsAre(0, 9));
    EXPECT_THAT(Fan(140, 13, 20, 5), ElementsAre(9, 0));
    // A side that only passes through the disc is missed when its start has the same x as the centre.
    EXPECT_THAT(Fan(140, 20, 20, 0), ElementsAre(0));
    EXPECT_THAT(Fan(90, 20, 20, 0), ElementsAre(0));
    EXPECT_EQ(Characters().GetMaxEnemyPos(hero, 1, Fix64(2), false), At(0, -6.5));

    EXPECT_TRUE(CharacterManager::DudgeLineInCircle(At(-5, 1), At(5, 1), {}, Fix64(2)));
    EXPECT_FALSE(CharacterManager::DudgeLineInCircle(At(1, -5), At(1, 5), {}, Fix64(2)));
}

TEST_F(Queries, CrowdingAndTheBestPointForAnArea) {
    foe11.MovementStateInfo().SetHaveTarget(true);
    foe11.MovementStateInfo().SetTarget(At(1, 0));
    // 11 adds 4 and 12 adds 17, while 13 on the edge adds nothing. The next query takes 11 at the
    // point it is heading for, (1, 0), which adds 1. The third names 11 as its second argument and
    // gets it at its present place again.
    EXPECT_EQ(Characters().GetCharactersInCircleByNow(&hero, {}, Fix64(5)), Fix64(4 + 17));
    EXPECT_EQ(Characters().GetCharactersInCircle(&hero, nullptr, {}, Fix64(5)), Fix64(1 + 17));
    EXPECT_EQ(Characters().GetCharactersInCircle(&hero, &foe11, {}, Fix64(5)), Fix64(4 + 17));

    // All four lie within 3 of the first point, and none is near it. Within 2.1, (0, -4) has three.
    EXPECT_EQ(Characters().GetMaxEnemyPos(hero, 1, Fix64(3), false), At(-1, -4));
    EXPECT_EQ(Characters().GetMaxEnemyPos(hero, 1, Fix(2.1), false), At(0, -4));
    // With the last argument true, both answers are places where an opponent stands. From 12's
    // place an area of 3 reaches 11, 12 and 14. An area of 1 reaches no second opponent from any
    // of the four, and the first listed, 14, is taken.
    EXPECT_EQ(Characters().GetMaxEnemyPos(hero, 1, Fix64(3), true), At(1, -4));
    EXPECT_EQ(Characters().GetMaxEnemyPos(hero, 1, Fix64(1), true), At(0, -6));
}

// No area of 1.5 reaches both. Of the points that reach one, the first whose nearest opponent is farthest wins:
// (1, -5), a squared 2 from (0, -4), comes after (0, -5) at 1, and (5, -9) at 2 again does not beat it.
TEST_F(Queries, AmongPointsThatReachOneTheFarthestFromItWins) {
    Characters().UserMgr().RemoveUserByCamp(2);
    AddFighter({.id = 9, .camp = 2, .at = At(0, -4)});
    AddFighter({.id = 10, .camp = 2, .at = At(6, -10)});
    EXPECT_EQ(Characters().GetMaxEnemyPos(hero, 1, Fix(1.5), false), At(1, -5));
}

} // namespace

} // namespace Vantor
