/*
 * Puts an exploration board on top of in-memory templates and takes it through its build in the
 * order the tests need. The constructor registers the component types, installs the assets and
 * waits for the scene manager before it binds the board to its root. Build sends rows through
 * their text form into fresh tables; the rooms then arrive over later frames, so AwaitRooms comes
 * before Position.
 */
#include "tests/world/explore/board/BoardFixture.h"

#include "platform/animation/AnimationComponents.h"
#include "tables/format/TxtWriterTabFile.h"
#include "tests/support/content/TestContent.h"

namespace Nimbus {

namespace {

// The templates' own poses are replaced by the board's.
const char* const RoomJson =
    R"({"type": "Template", "name": "Room", "position": [1.5, 0, -2.25], "rotation": [0, 30, 0],
    "components": [{"type": "NBNodeBehavior", "doors": [{"object": "Door0"}, {"object": "Door1"}]},
                   {"type": "NavMeshSourceTag"},
                   {"type": "RoomAppearCtrl", "Chunks": [{"object": "Walls"}], "AppearRange": 2.5,
                    "ShowAnimation": {"asset": "art/rise.json"}, "HideAnimation": {"asset": "art/sink.json"}}],
    "children": [
        {"name": "Walls", "children": [{"name": "North"}, {"name": "South"}]},
        {"name": "Door0", "position": [2.625, 0, 0.5], "rotation": [0, 270, 0],
         "components": [{"type": "NBDoorBehaviour"}]},
        {"name": "Door1", "position": [-2.625, 0, -0.5], "rotation": [0, 90, 0],
         "components": [{"type": "NBDoorBehaviour"}]}]})";

} // namespace

BoardTest::BoardTest() : board(TreeMap::NBTreeMapMgr::instance()), root(Entity::Create("CJ")) {
    RegisterExploreComponents();
    RegisterAnimationComponents();
    InstallAssets({{"scene/100130_room.json", RoomJson},
                   {"scene/100131_road.json", R"({"type": "Template", "name": "Road", "position": [-4, 0, 3],
                       "rotation": [0, 45, 0],
                       "components": [{"type": "NBLinkBehavior"}]})"},
                   {"scene/100132_bare.json", R"({"type": "Template", "name": "Bare"})"},
                   {"scene/100134_sweep.json", R"({"type": "AnimationClip", "tracks": []})"},
                   {"art/rise.json", R"({"type": "AnimationClip", "frameRate": 10, "tracks": []})"},
                   {"art/sink.json", R"({"type": "AnimationClip", "frameRate": 20, "tracks": []})"},
                   {"scene/100133_bridge.json", R"({"type": "Template", "name": "Bridge",
                       "components": [{"type": "NBLinkBehavior", "NormalLength": 2.75, "LineCount": 3, "AppearRange": 4.25,
                           "ShowAnimation": {"asset": "art/rise.json"}, "HideAnimation": {"asset": "art/sink.json"}}],
                       "children": [{"name": "Plank", "layer": 11}, {"name": "Rail"}]})"}});
    StartResources();
    EXPECT_TRUE(StepUntil([] { return ResourceMgr::m_SceneMgr()->Init(); }));
    board.Init(root, ResourceMgr::m_SceneMgr());
}

BoardTest::~BoardTest() {
    // The board is a singleton and would outlive the fixture if it were not destroyed here;
    // `board` must not be used afterwards.
    TreeMap::NBTreeMapMgr::DestroyInstance();
}

void BoardTest::PreloadRoads() {
    // Build makes its roads at once, so a road whose template has not loaded by then gets no
    // object and counts as a resource error.
    for (const std::uint32_t id : {RoadTemplate, BareTemplate, BridgeTemplate}) {
        const ResourcePtr road = ResourceMgr::m_SceneMgr()->Load(id, true);
        EXPECT_TRUE(StepUntil([&] { return road->IsDone; }));
    }
}

void BoardTest::AwaitRooms() {
    Step(3);
    EXPECT_TRUE(StepUntil([&] {
        // Rows from Room() name RoomTemplate, so this one resource stands for them all; a row
        // given another resID is not waited for here.
        const ResourcePtr room = ResourceMgr::m_SceneMgr()->GetResourceById(RoomTemplate);
        return room->IsDone;
    }));
    Step();
}

void BoardTest::Position() {
    // The run can rewrite road_length in the tables held by `roads`: doors 36.75 apart at 3.5 a
    // step give 10.5, stored as 10.
    const RoutineHandle handle = Start(board.RefreshPostion());
    EXPECT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
}

CfgExplorationRoom BoardTest::Room(std::uint32_t id, std::uint8_t floor) {
    return {.id = id, .resID = RoomTemplate, .floor = floor};
}

CfgExplorationRoad BoardTest::Road(std::uint32_t id, std::uint32_t from, std::uint32_t fromDoor, std::uint32_t to,
                                   std::uint32_t toDoor, std::uint32_t length) {
    // With back_flag 1 the board makes an object for the road; a row changed to 2 gets none.
    return {.id = id,
            .start_room = from,
            .end_room = to,
            .back_flag = 1,
            .road_length = length,
            .startDoorIndex = fromDoor,
            .endDoorIndex = toDoor,
            .resID = {RoadTemplate}};
}

/// The rows as the map's text file holds them.
template <class Row>
std::string TableText(const std::vector<Row>& rows) {
    std::string text;
    for (const std::string& title : Row::Titles()) {
        text += title + "\t";
    }
    // Each title leaves a tab behind it, and the last tab becomes the carriage return. Titles()
    // must not be empty, since back() needs a character.
    text.back() = '\r';
    text += "\n";
    for (const Row& row : rows) {
        text += row.WriteItem(TxtWriterTabFile()) + "\r\n";
    }
    return text;
}

void BoardTest::Build(const std::vector<CfgExplorationRoom>& roomRows,
                      const std::vector<CfgExplorationRoad>& roadRows) {
    rooms = std::make_shared<CfgExplorationRoomMgr>();
    rooms->Init(TableText(roomRows), "rooms");
    roads = std::make_shared<CfgExplorationRoadMgr>();
    roads->Init(TableText(roadRows), "roads");
    // The caller's rows went in as text only, so changes the board makes to a row show in
    // `roads->list`, not in the vector passed here.
    board.Crate(rooms, roads, nullptr);
}

Vector3 BoardTest::PositionOfRoom(std::uint32_t id) const {
    const TreeMap::NBNodeBehavior* room = board.GetNodeTransform(id);
    // A room without a node must not read as one at the origin, which is a real result for a room
    // that no road moved.
    return room ? room->GetTransform().Position() : Vector3(Unlimited);
}

} // namespace Nimbus
