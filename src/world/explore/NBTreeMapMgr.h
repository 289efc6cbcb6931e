#pragma once

#include "base/Trackable.h"
#include "framework/singleton/Singleton.h"
#include "world/explore/NBTreeMapBehavior.h"

namespace Nimbus::TreeMap {

/// The entry point of the scene flow and the scripts to the board of an exploration map. One for the process; the
/// board itself lives on the scene's root object and goes with the scene.
class NBTreeMapMgr final : public NBSingleton<NBTreeMapMgr>, public Trackable {
public:
    /// Takes the board on `root`, adding one when there is none.
    void Init(Entity& root, std::shared_ptr<NBResourceManager> resources);
    /// Without `Init`, it logs and builds nothing.
    void Crate(std::shared_ptr<const CfgExplorationRoomMgr> rooms, std::shared_ptr<const CfgExplorationRoadMgr> roads,
               std::shared_ptr<const CfgExplorationEventMgr> events);
    /// Not started; the caller runs it. Without a board it ends at once.
    Routine RefreshPostion();
    void ClearAll();
    /// Also true when there is no board.
    bool HaveResError() const;

    NBNodeBehavior* GetNodeTransform(std::uint32_t roomId) const;
    const std::vector<std::uint32_t>& GetAllRooms() const;
    const std::map<std::uint32_t, Ref<NBNodeBehavior>>& GetAllNodes() const;
    const OrderedMap<std::uint32_t, Ref<NBLinkBehavior>>& GetAllLinks() const;
    const CfgExplorationEvent* GetEventData(std::uint32_t eventId) const;
    std::vector<const CfgExplorationEvent*> GetAllEventData() const;
    int GetLinkId(std::uint32_t roomA, std::uint32_t roomB) const;

    NBTreeMapBehavior* RootBehavior() const { return m_RootBehavior.Get(); }

    std::shared_ptr<NBResourceManager> m_Res;
    /// Set by the scripts before the switch into the map's scene.
    std::uint32_t m_MapId = 0;

private:
    Ref<NBTreeMapBehavior> m_RootBehavior;
};

} // namespace Nimbus::TreeMap
