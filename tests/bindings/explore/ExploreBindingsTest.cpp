#include "bindings/explore/ExploreBindings.h"
#include "bindings/tables/TableBindings.h"
#include "tests/support/lua/LuaTest.h"
#include "world/explore/NBTreeMapMgr.h"
#include "world/explore/Registration.h"

namespace Nimbus {
namespace {

class ExploreBindings : public LuaTest {
protected:
    ExploreBindings() : LuaTest({BindTables, BindExplore}) { RegisterExploreComponents(); }
    ~ExploreBindings() override { TreeMap::NBTreeMapMgr::DestroyInstance(); }
};

TEST_F(ExploreBindings, ScriptsReadEveryColumnAndTheRoadResourcesAsOneList) {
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
    EXPECT_NE(ErrorOf("CfgExplorationRoad.New().resID = {1, 2}"), "");
}

TEST_F(ExploreBindings, ScriptsDriveTheBoardThroughItsInstance) {
    Entity& root = Entity::Create("CJ");
    TreeMap::NBTreeMapMgr::instance().Init(root, nullptr);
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
    TakeErrors();
}

} // namespace
} // namespace Nimbus
