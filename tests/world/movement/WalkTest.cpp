/*
 * Tests how the main character reaches a target on this map or another. GotoTarget plans a route
 * over the level entries, starts its first leg and leaves the rest in the shared mNavInfos; after
 * a map switch Goon takes the next leg from there. MainCharMoveTo walks directly without using up
 * that route, and ReviseMove stops the walk, with or without giving the route up. Callbacks and
 * the auto-moving signal are collected in one string, so their order is checked as well.
 */
#include "tables/records/SceneTables.h"
#include "tests/support/engine/Near.h"
#include "tests/support/tables/TestTables.h"
#include "tests/world/movement/MovementFixture.h"
#include "world/movement/MainCharWalkManager.h"
#include "world/scene/SceneSignal.h"

namespace Nimbus {
namespace {

using namespace testing;

constexpr std::uint32_t Field = 1002;
constexpr std::uint32_t Arena = 1003;
// No level entry in the table leads to this map, so a route to it cannot be found.
constexpr std::uint32_t Nowhere = 1077;

class Walking : public MovementFixture {
protected:
    Walking() {
        // The town leads to the field, and the field to the arena; entries are in tenths.
        tables.Add(CfgLevelEntry{.id = 5, .SceneID = Town, .PosX = 15, .PosZ = -45, .TargetID = Field},
                   CfgLevelEntry{.id = 6, .SceneID = Field, .PosX = -23, .PosZ = -57, .TargetID = Arena},
                   CfgLevelEntry{.id = 7, .SceneID = Arena, .PosX = 0, .PosZ = 0, .TargetID = Field});
        WorldModels::Instance().maps.Init();
        // The log gets r for ready and a for arrived, or ? if another character is reported, and +
        // or - when automatic moving goes on or off; "ra-" is thus ready, arrived, off.
        calls->onWalkReady = [this](const CharacterPtr& who) { log += who == trainer ? "r" : "?"; };
        calls->onWalkArrived = [this](const CharacterPtr& who) { log += who == trainer ? "a" : "?"; };
        calls->onWalkUnable = [this](const CharacterPtr&, Vector3 where) { unableAt.push_back(where); };
        SceneSignal::Instance().autoMoving().AddListener([this](bool moving) { log += moving ? "+" : "-"; });
    }

    // The stored route is static and would outlast the fixture, so a later Goon could pick up
    // another test's legs.
    ~Walking() override { MainCharWalkManager::mNavInfos().reset(); }

    const NBMoveWalkAction& Walk() const { return *trainer->WalkAction; }
    bool IsWalking() const { return trainer->MoveActionMgr->CurrentAction() != nullptr; }
    // Changes just the map id of the scene's data; no scene is loaded, so the tests call Goon
    // themselves afterwards.
    void EnterMap(std::uint32_t map) { scene->data.typeID = map; }

    TestTables tables;
    std::shared_ptr<MoveCallBack> calls = std::make_shared<MoveCallBack>();
    std::string log;
    std::vector<Vector3> unableAt;
};

TEST_F(Walking, ATargetOnTheCurrentMapIsWalkedToDirectlyWithTheCallbacksAndStopDistance) {
    MainCharWalkManager::GotoTarget(Town, {2.5f, 0, -3.5f}, 2, calls, EAnimName::Walk);
    EXPECT_THAT(Walk().ToPos, IsNear(2.5f, Ground({2.5f, 0, -3.5f}).y, -3.5f));
    EXPECT_EQ(Walk().Speed, PlayerSpeed);
    EXPECT_EQ(Walk().Acceleration, 180);
    EXPECT_EQ(Walk().AngularSpeed, 360);
    EXPECT_EQ(Walk().StanDis, 2);
    // Every leg runs, whatever the caller asked for.
    EXPECT_EQ(Walk().MoveAniName, EAnimName::Run);
    // The ready callback comes at once; the agent was not on yet, so the walk does not count as automatic.
    EXPECT_EQ(log, "r");
    ASSERT_NE(Walk().CallBack, nullptr);
    EXPECT_NE(Walk().CallBack, calls);
    ASSERT_TRUE(FrameUntil([&] { return !IsWalking(); }));
    // Arrival reports the end of automatic moving even though no + was sent for this walk.
    EXPECT_EQ(log, "ra-");
    EXPECT_THAT(unableAt, IsEmpty());
}

TEST_F(Walking, ARouteWalksToEachEntryInTenthsAndOnlyTheLastLegCallsBack) {
    const Vector3 target(-1.25f, 0, -6.5f);
    MainCharWalkManager::GotoTarget(Arena, target, 1, calls);
    EXPECT_THAT(Walk().ToPos, IsNear(1.5f, Ground({1.5f, 0, -4.5f}).y, -4.5f));
    // The caller's stop distance of 1 is kept for the last leg; an entry has to be walked right up
    // to.
    EXPECT_EQ(Walk().StanDis, 0);
    EXPECT_EQ(Walk().CallBack, nullptr);
    EXPECT_EQ(log, "r");
    ASSERT_TRUE(MainCharWalkManager::mNavInfos());
    // The first leg is already taken out; the field's entry to the arena and the final target
    // remain.
    EXPECT_EQ(MainCharWalkManager::mNavInfos()->mTargets.size(), 2u);

    // The switch stops the walk where it is and keeps the route; each completed switch goes on.
    MainCharWalkManager::ReviseMove(false);
    EnterMap(Field);
    MainCharWalkManager::Goon();
    EXPECT_THAT(Walk().ToPos, IsNear(-2.3f, Ground({-2.3f, 0, -5.7f}).y, -5.7f));
    EXPECT_EQ(Walk().CallBack, nullptr);
    EnterMap(Arena);
    MainCharWalkManager::Goon();
    EXPECT_THAT(Walk().ToPos, IsNear(target.x, Ground(target).y, target.z));
    EXPECT_EQ(Walk().StanDis, 1);
    EXPECT_NE(Walk().CallBack, nullptr);
    EXPECT_THAT(MainCharWalkManager::mNavInfos()->mTargets, IsEmpty());
    EXPECT_THAT(unableAt, IsEmpty());
    // With nothing left, a further switch starts nothing.
    trainer->MoveActionMgr->Clear();
    MainCharWalkManager::Goon();
    EXPECT_FALSE(IsWalking());
}

TEST_F(Walking, NoRouteOrNoWaypointHereEndsInTheUnableCallback) {
    const Vector3 target(3.25f, 0, 4.75f);
    MainCharWalkManager::GotoTarget(Nowhere, target, 0, calls);
    EXPECT_FALSE(IsWalking());
    // The target itself stands on another map.
    EXPECT_THAT(unableAt, ElementsAre(target));
    EXPECT_EQ(log, "");
    MainCharWalkManager::Goon();
    EXPECT_FALSE(IsWalking());
}

TEST_F(Walking, TheCallersCallbacksAreWrappedOnceHoweverOftenTheObjectIsUsed) {
    for (int walk = 0; walk < 3; ++walk) {
        MainCharWalkManager::GotoTarget(Town, {2.5f, 0, -3.5f}, 0, calls);
    }
    MainCharWalkManager::MainCharMoveTo({-1.5f, 0, -5.5f}, 4, 160, 360, 0, calls);
    // The plain walk does not call the ready handler, so the log stays at three.
    EXPECT_EQ(log, "rrr");
    // Called by hand, the caller's own handler must add a single r; wrappers stacked on the object
    // by the earlier walks would show here as extra signs.
    calls->onWalkReady(trainer);
    EXPECT_EQ(log, "rrrr");
    ASSERT_TRUE(FrameUntil([&] { return !IsWalking(); }));
    // The plain walk only calls the caller's arrival.
    EXPECT_EQ(log, "rrrra");
}

TEST_F(Walking, AWalkThatStartsWhileMovingIsAutomaticUntilItArrivesOrAPlainWalkCutsIn) {
    trainer->MoveTo({-1, 0, -5}, 3);
    // Whether a walk counts as automatic depends on the agent being on when GotoTarget is called,
    // so the character has to be moving already.
    Frame(2);
    ASSERT_TRUE(trainer->MoveActionMgr->Enabled());
    MainCharWalkManager::GotoTarget(Arena, {0.5f, 0, -4}, 0, calls);
    EXPECT_TRUE(player->IsAutoFindRold);
    EXPECT_EQ(log, "r+");

    MainCharWalkManager::MainCharMoveTo({-1.5f, 0, -5.5f}, 4.5f, 150, 270, 0.25f, nullptr, EAnimName::Walk);
    EXPECT_FALSE(player->IsAutoFindRold);
    EXPECT_EQ(log, "r+-");
    EXPECT_THAT(Walk().ToPos, IsNear(-1.5f, Ground({-1.5f, 0, -5.5f}).y, -5.5f));
    EXPECT_EQ(Walk().Speed, 4.5f);
    EXPECT_EQ(Walk().Acceleration, 150);
    EXPECT_EQ(Walk().AngularSpeed, 270);
    EXPECT_EQ(Walk().StanDis, 0.25f);
    EXPECT_EQ(Walk().MoveAniName, EAnimName::Walk);

    // The route stays stored, and the next map's leg is walked.
    EnterMap(Field);
    MainCharWalkManager::Goon();
    EXPECT_THAT(Walk().ToPos, IsNear(-2.3f, Ground({-2.3f, 0, -5.7f}).y, -5.7f));
}

TEST_F(Walking, ABreakingStopGivesTheRouteUp) {
    MainCharWalkManager::GotoTarget(Arena, {0.5f, 0, -4}, 0, calls);
    MainCharWalkManager::ReviseMove(true);
    EXPECT_FALSE(IsWalking());
    // The route object itself stays, but emptied, so Goon finds no leg to walk.
    ASSERT_TRUE(MainCharWalkManager::mNavInfos());
    const NavigateInfo& route = *MainCharWalkManager::mNavInfos();
    EXPECT_EQ(route.targetMapId, 0u);
    EXPECT_THAT(route.mTargets, IsEmpty());
    EXPECT_EQ(route.m_moveCallBack, nullptr);
    EnterMap(Field);
    MainCharWalkManager::Goon();
    EXPECT_FALSE(IsWalking());
}

} // namespace
} // namespace Nimbus
