#pragma once

#include "base/OrderedMap.h"
#include "platform/core/Routine.h"
#include "world/explore/NBLinkBehavior.h"
#include "world/explore/NBNodeBehavior.h"

#include <map>

namespace Nimbus {
class Asset;
class NBResourceManager;
} // namespace Nimbus

namespace Nimbus::TreeMap {

class NBTreeMapMgr;

/// The board on its root object: it owns the room and road objects that it copies, and finds them by id.
class NBTreeMapBehavior final : public Component {
public:
    /// Drops the board and builds it anew from the rows. Room templates that are still loading join when they arrive,
    /// unless another build or `ClearAll` has come first.
    void Crate(const NBResourceManager& resources, std::shared_ptr<const CfgExplorationRoomMgr> rooms,
               std::shared_ptr<const CfgExplorationRoadMgr> roads,
               std::shared_ptr<const CfgExplorationEventMgr> events);
    /// Destroys the room and road objects at once.
    void ClearAll();
    /// Lays each road from a door of its start room and brings its end room to the road's far end.
    static Routine RefreshPostion(Ref<NBTreeMapBehavior> board);

    NBNodeBehavior* GetNodeBehaviour(std::uint32_t roomId) const;
    NBDoorBehaviour* GetDoorBehaviour(std::uint32_t roomId, std::size_t doorIndex) const;
    NBLinkBehavior* GetLink(std::uint32_t roadId) const;
    /// The first road, in road order, between the two rooms either way; -1 when there is none.
    int GetLinkId(std::uint32_t roomA, std::uint32_t roomB) const;

    bool ResError = false;
    NBTreeMapMgr* m_Mgr = nullptr;
    /// May be null.
    std::shared_ptr<const CfgExplorationEventMgr> m_CfgEvents;
    /// In the order the objects were made.
    std::vector<std::uint32_t> m_rooms;
    std::map<std::uint32_t, Ref<NBNodeBehavior>> m_DisplayNodes;
    OrderedMap<std::uint32_t, Ref<NBLinkBehavior>> m_DisplayLinks;
    /// One slot for each door of the room, holding the road laid from or to it.
    std::map<std::uint32_t, std::vector<Ref<NBLinkBehavior>>> m_roomLinks;

private:
    void AddRoom(const std::shared_ptr<Asset>& asset, const CfgExplorationRoom& row);
    void AddRoad(const NBResourceManager& resources, std::uint32_t resourceId, CfgExplorationRoad& row);
    void Bind();
    void Record(std::uint32_t roomId, std::size_t doorIndex, const Ref<NBLinkBehavior>& road);
    void Connect(std::uint32_t roomId);
    void ConnectEnd(NBLinkBehavior& road);
    Entity& CopyUnderRoot(const std::shared_ptr<Asset>& asset);

    /// Tells a room load of this build from a late one of an earlier build.
    unsigned m_build = 0;
    /// The rows that the objects point at.
    std::shared_ptr<const CfgExplorationRoomMgr> m_roomRows;
    std::shared_ptr<const CfgExplorationRoadMgr> m_roadRows;
};

} // namespace Nimbus::TreeMap
