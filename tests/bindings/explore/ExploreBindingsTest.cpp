/*
 * Runs scripts against the bound exploration tables, the board manager and the reveal controls.
 * The table test parses small tab-separated texts, the board test asks an empty board for things
 * it does not have, and the animation test starts two routines in Lua and steps the engine from
 * C++ until both have ended. Scripts reach the board and the navigation mesh manager as shared
 * instances, so these must be destroyed for the next test to start fresh.
 */
#include "bindings/explore/ExploreBindings.h"
#include "bindings/tables/TableBindings.h"
#include "engine/objects/NBEngine.h"
#include "framework/routines/CoroutineManager.h"
#include "tests/support/lua/LuaTest.h"
#include "world/explore/LinkAppearCtrl.h"
#include "world/explore/NBLinkBehavior.h"
#include "world/explore/NBTreeMapMgr.h"
#include "world/explore/Registration.h"
#include "world/explore/RoomAppearCtrl.h"
#include "world/explore/TreeMapNavMeshManager.h"

namespace Nimbus {
namespace {

class ExploreBindings : public LuaTest {
protected:
    ExploreBindings() : LuaTest({BindTables, BindExplore}) { RegisterExploreComponents(); }
    ~ExploreBindings() override { TreeMap::NBTreeMapMgr::DestroyInstance(); }
};

TEST_F(ExploreBindings, ScriptsReadEveryColumnAndTheRoadResourcesAsOneList) {
    // Lua counts from 1 and the columns from 0, so resID[2] is resID_5_1 and resID[4] is
    // resID_5_3. Assigning the list writes through to the columns, where the fifth value lands in
    // resID_5_4.
    Run(R"(
        assert(CfgExplorationRoom._KEY_floor == "floor" and CfgExplorationEvent._KEY_pox_y == "pox_y")
        assert(CfgExplorationRoad._KEY_resID_5_4 == "resID_5_4")
        local rooms = CfgExplorationRoomMgr.New()
        rooms:Init("id\tfloor\tdoor_2\r\n11\t3\t907\r\n", "rooms")
        local room = rooms:GetConfig(11)
        assert(room.floor == 3 and room.door_2 == 907 and room:GetKey1() == 11)
        local roads = CfgExplorationRoadMgr.New()
        roads:Init("id\tresID_5_1\tresID_5_3\r\n21\t7101\t7103\r\n", "roads")
        local road = roads.list[1]
        assert(road.resID[2] == 7101 and road.resID[4] == 7103 and road.resID_5_3 == 7103)
        road.resID = {1, 2, 3, 4, 5}
        assert(road.resID_5_4 == 5)
    )");
    // The list has to have all five entries; a shorter one is a script error, not a partial write.
    EXPECT_NE(ErrorOf("CfgExplorationRoad.New().resID = {1, 2}"), "");
}

TEST_F(ExploreBindings, ScriptsDriveTheBoardThroughItsInstance) {
    Entity& root = Entity::Create("CJ");
    TreeMap::NBTreeMapMgr::instance().Init(root, nullptr);
    // With no rooms or links, lookups answer with fixed values: -1 for a link id, 100 for the
    // state of no link, nil for an event. An analysis of the unknown room 7 leaves the current
    // room at 0.
    Run(R"(
        local board = Nimbus.TreeMap.NBTreeMapMgr.instance
        board.m_MapId = 4017
        assert(board.m_MapId == 4017)
        assert(not board:HaveResError() and board:GetLinkId(1, 2) == -1 and #board:GetAllRooms() == 0)
        assert(board:GetEventData(3) == nil)
        local mesh = Nimbus.TreeMap.TreeMapNavMeshManager.instance
        assert(mesh:GetLinkState(nil) == 100 and mesh:GetLink(5) == nil)
        mesh:StarAnalysis(7, false)
        assert(mesh.m_CurRoomId == 0)
    )");
    // The scripts name the map on the board itself, which the scene-enter step reads.
    EXPECT_EQ(TreeMap::NBTreeMapMgr::instance().m_MapId, 4017U);
    // Takes whatever the calls on the empty board have reported, without checking it.
    TakeErrors();
}

TEST_F(ExploreBindings, ScriptsRunTheRevealAnimationsAndSetTheRevealMargins) {
    // The routines started by the script need this manager, so it comes first.
    CoroutineManager::Init(Entity::Create("routines").AddComponent<CoroutineBehaviour>());
    // The road's behaviour keeps a pointer to this row, so the row has to live until the routines
    // have ended.
    CfgExplorationRoad row{.id = 7, .road_length = 2};
    Entity& roadObject = Entity::Create("Road");
    roadObject.AddComponent<TreeMap::NBLinkBehavior>().Data = &row;
    Entity::Create("Plank", &roadObject).SetLayer(ELayer::Layer_Ground);
    TreeMap::LinkAppearCtrl& road = roadObject.AddComponent<TreeMap::LinkAppearCtrl>();
    // Init comes after the plank is attached, so that the road already has its child.
    road.Init();
    Entity& roomObject = Entity::Create("Room");
    roomObject.AddComponent<TreeMap::NBNodeBehavior>();
    TreeMap::RoomAppearCtrl& room = roomObject.AddComponent<TreeMap::RoomAppearCtrl>();
    // The script supplies the BridgeEvent that the reveal calls and counts the calls. A value
    // written to AppearRange is kept as it is, while SetRange(-2) ends at 1. The two routines are
    // globals, as the polling below asks for them by name.
    Run(R"(
        local road, room = ...
        reports = 0
        CreateRiskRoomCommand = {BridgeEvent = function() reports = reports + 1 end}
        assert(road.AppearRange == 3)
        road.AppearRange = 4.5
        assert(road.AppearRange == 4.5)
        road:SetRange(-2)
        assert(road.AppearRange == 1)
        room:SetRange(2)
        assert(room.AnimationTime == 0 and room.ShowAnimation == nil)
        local mesh = Nimbus.TreeMap.TreeMapNavMeshManager.instance
        hiding = Routine.Start(mesh:HideLinkByAnim(road.link, true))
        showing = Routine.Start(room:ShowRoomByAnim())
    )",
        road, room);
    EXPECT_TRUE(StepUntil([&] { return !Run<bool>("return hiding.IsRunning or showing.IsRunning"); }));
    // Two steps of two planks.
    EXPECT_EQ(Run<int>("return reports"), 4);
    EXPECT_TRUE(road.GetForbid());
    EXPECT_TRUE(roomObject.GetComponent<TreeMap::NBNodeBehavior>()->ShowState);
    // The fixture destroys only the board manager, so the mesh manager used here is destroyed by
    // the test.
    TreeMap::TreeMapNavMeshManager::DestroyInstance();
}

} // namespace
} // namespace Nimbus
