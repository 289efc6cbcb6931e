#pragma once

#include "platform/core/Entity.h"
#include "resources/loading/NBResourceManager.h"
#include "resources/loading/ResourceMgr.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/resources/TestResources.h"
#include "world/explore/NBTreeMapMgr.h"
#include "world/explore/Registration.h"

namespace Nimbus {

/// Room and road templates among the scene resources, and a board on the root "CJ". A room's door 0 lies on its +x
/// side and door 1 on its -x side, each facing into the room; its one part "Walls" has two pieces.
class BoardTest : public LuaTest {
protected:
    enum : std::uint32_t {
        RoomTemplate = 100130,
        RoadTemplate = 100131,
        BareTemplate = 100132,
        /// Three lanes of planks, 2.75 a step.
        BridgeTemplate = 100133,
        /// A clip, where a template belongs.
        NoTemplate = 100134,
        Unknown = 999
    };

    BoardTest();
    ~BoardTest() override;

    /// Loads the road templates, as the scene's resources do before the board is built.
    void PreloadRoads();
    /// Steps until every room that was asked for has arrived or failed.
    void AwaitRooms();
    /// Runs the positioning routine to its end.
    void Position();

    static CfgExplorationRoom Room(std::uint32_t id, std::uint8_t floor = 1);
    static CfgExplorationRoad Road(std::uint32_t id, std::uint32_t from, std::uint32_t fromDoor, std::uint32_t to,
                                   std::uint32_t toDoor, std::uint32_t length);

    void Build(const std::vector<CfgExplorationRoom>& rooms, const std::vector<CfgExplorationRoad>& roads);

    Vector3 PositionOfRoom(std::uint32_t id) const;

    TreeMap::NBTreeMapMgr& board;
    Entity& root;
    std::shared_ptr<CfgExplorationRoomMgr> rooms;
    std::shared_ptr<CfgExplorationRoadMgr> roads;
};

} // namespace Nimbus
