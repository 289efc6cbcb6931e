/*
 * Builds the sample's exploration map from its shipped tables and templates and checks the room
 * layout, the walkable paths and the reveal animations. The fixture loads the road template,
 * creates the rooms and then runs the positioning routine, so each test starts with rooms in their
 * final places. Tests next call StarAnalysis on the navigation mesh manager, which walking and
 * revealing both build on. The board and the mesh manager are singletons that the fixture destroys
 * after each test.
 */
#include "platform/animation/AnimationComponents.h"
#include "platform/core/Folders.h"
#include "platform/core/ThreadPool.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "tables/managers/DBConfigManager.h"
#include "tests/support/engine/Near.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/resources/TestResources.h"
#include "world/explore/NBTreeMapMgr.h"
#include "world/explore/Registration.h"
#include "world/explore/RoomAppearCtrl.h"
#include "world/explore/TreeMapNavMeshManager.h"
#include "world/explore/tables/ExplorationTables.h"

namespace Nimbus {
namespace {

using namespace TreeMap;

/// Exploration map 1 of the sample, from its shipped tables and templates: rooms 1, 2 and 3 in a row along +x, road 1
/// from room 1 to 2 both ways and road 2 from room 2 to 3 one way.
class SampleMap : public LuaTest {
protected:
    SampleMap() : board(NBTreeMapMgr::instance()), mesh(TreeMapNavMeshManager::instance()) {
        // Defines a global Lua table whose three functions do nothing, so a script call to any of
        // them has no effect here.
        Run("CreateRiskRoomCommand = {FixTerrainHeight = function() end, BridgeEvent = function() end,"
            "LayDownRoomEvents = function() end}");
        RegisterRenderComponents();
        RegisterAnimationComponents();
        RegisterPhysicsComponents();
        RegisterNavigationComponents();
        RegisterExploreComponents();
        Folders::SetPackage(BuildPath("sandbox/package"));
        DBConfigManager::ResetAssetsPathNoHead(SourcePath("sandbox/content"));
        StartResources();
        EXPECT_TRUE(StepUntil([] { return ResourceMgr::m_SceneMgr()->Init(); }));
        // The scene's resources bring the road template before the board is built.
        const ResourcePtr road = ResourceMgr::m_SceneMgr()->Load(RoadTemplate, true);
        // Being done is not enough: Res() must also be non-null, as a load can end without a
        // resource.
        EXPECT_TRUE(StepUntil([&] { return road->IsDone && road->Res(); }));
        board.Init(Entity::Create("CJ"), ResourceMgr::m_SceneMgr());
        const ExplorationMapTables map = LoadExplorationMap(1);
        board.Crate(map.rooms, map.roads, map.events);
        EXPECT_TRUE(StepUntil([&] { return board.GetAllRooms().size() == 3; }));
        // Positioning is a routine that runs over several frames and needs all the rooms to exist,
        // hence the wait above. Before it has run, the rooms sit at the origin where they were
        // copied.
        const RoutineHandle positioning = Start(board.RefreshPostion());
        EXPECT_TRUE(StepUntil([&] { return !positioning.IsRunning(); }));
    }
    ~SampleMap() override {
        mesh.Reset();
        TreeMapNavMeshManager::DestroyInstance();
        NBTreeMapMgr::DestroyInstance();
        DBConfigManager::Instance().Restart();
    }

    // The room must be on the board, as the lookup's result is used unchecked.
    Vector3 Centre(std::uint32_t room) const { return board.GetNodeTransform(room)->GetTransform().Position(); }
    // Steps one frame first, so that changes the mesh manager has just made to the roads are in
    // force when the path is sought. A Partial path is one that stops short of the target.
    PathStatus Walk(std::uint32_t from, std::uint32_t to) {
        Step();
        return Navigation::FindPath(Centre(from), Centre(to)).status;
    }

    static constexpr std::uint32_t RoadTemplate = 100131;
    NBTreeMapMgr& board;
    TreeMapNavMeshManager& mesh;
};

TEST_F(SampleMap, TheRoomsLieInARowJoinedByRoadsOfThreeSteps) {
    EXPECT_FALSE(board.HaveResError());
    EXPECT_EQ(board.GetAllLinks().size(), 2U);
    // A door 4.5 from each centre, and 3 steps of 3.5 between doors.
    EXPECT_THAT(Centre(1), IsNear(0, 0, 0));
    // Room 2 lies 4.5 + 3 * 3.5 + 4.5 = 19.5 from room 1, and room 3 the same distance further, at
    // 39.
    EXPECT_THAT(Centre(2), IsNear(19.5f, 0, 0));
    EXPECT_THAT(Centre(3), IsNear(39, 0, 0));
    ASSERT_NE(board.GetEventData(201), nullptr);
    EXPECT_EQ(board.GetEventData(201)->npc_name, "守桥人");
}

TEST_F(SampleMap, TheWayBackFromTheLastRoomIsBlockedOnceItsOneWayRoadIsForbidden) {
    mesh.StarAnalysis(1, false);
    EXPECT_EQ(mesh.m_FirstRoodId, 1U);
    // The analysis leaves work to the thread pool; a path sought before that ends could meet an
    // unfinished mesh.
    ThreadPool::WaitUntilIdle();
    EXPECT_EQ(Walk(1, 2), PathStatus::Complete);
    // Road 2 is still blocked from room 1.
    EXPECT_EQ(Walk(1, 3), PathStatus::Partial);
    // Arriving in room 2 opens the road onward to room 3.
    mesh.CalcLinkState(2);
    EXPECT_EQ(Walk(2, 3), PathStatus::Complete);
    mesh.CalcLinkState(3);
    // Forbids the way back over one-way road 2 from room 3. Road 1 goes both ways, so room 1 can
    // still be reached from room 2.
    mesh.SetUnWalkRoad(3);
    EXPECT_EQ(Walk(3, 2), PathStatus::Partial);
    EXPECT_EQ(Walk(2, 1), PathStatus::Complete);
    EXPECT_TRUE(board.GetNodeTransform(1)->ShowState);
}

/// Where each piece was laid, to be found there again once it has come into view.
std::vector<std::pair<Ref<Transform>, Vector3>> Places(const std::vector<RevealMember>& members) {
    std::vector<std::pair<Ref<Transform>, Vector3>> places;
    for (const RevealMember& member : members) {
        // Positions are in world space and read at the time of the call, so this has to run before
        // a show starts moving the pieces.
        for (const Ref<Transform>& piece : member.chunks) {
            places.emplace_back(piece, piece->Position());
        }
    }
    return places;
}

void ExpectInPlace(const std::vector<std::pair<Ref<Transform>, Vector3>>& places) {
    for (const auto& [piece, place] : places) {
        EXPECT_TRUE(piece->GetEntity().IsActiveSelf());
        EXPECT_THAT(piece->Position(), IsNear(place.x, place.y, place.z));
        EXPECT_THAT(piece->LocalScale(), IsNear(1, 1, 1));
    }
}

TEST_F(SampleMap, PlanksAndWallsComeIntoViewWhereTheyWereLaid) {
    mesh.StarAnalysis(1, false);
    LinkAppearCtrl& road = *mesh.GetLink(1)->GetEntity().GetComponent<LinkAppearCtrl>();
    RoomAppearCtrl& room = *board.GetNodeTransform(2)->GetEntity().GetComponent<RoomAppearCtrl>();
    const auto planks = Places(road.Members());
    const auto walls = Places(room.Members());
    // The exact counts also keep the final checks from passing on empty lists.
    ASSERT_EQ(planks.size(), 6U);
    ASSERT_EQ(walls.size(), 4U);
    // The road and the room are shown at the same time, and both must finish before the pieces are
    // compared.
    const RoutineHandle showRoad = Start(mesh.ShowLinkByAnim(mesh.GetLink(1), false));
    const RoutineHandle showRoom = Start(mesh.ShowRoomByAnim(board.GetNodeTransform(2)));
    EXPECT_TRUE(StepUntil([&] { return !showRoad.IsRunning() && !showRoom.IsRunning(); }));
    // The last plank began as the road's show ended.
    Step(20);
    ExpectInPlace(planks);
    ExpectInPlace(walls);
    EXPECT_TRUE(board.GetNodeTransform(2)->ShowState);
}

} // namespace
} // namespace Nimbus
