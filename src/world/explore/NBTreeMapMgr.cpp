/*
 * Gives callers one object through which to build, lay out and query the exploration board, and
 * passes the work on to the `NBTreeMapBehavior` on the scene root. `Init` has to come before
 * `Crate`. The board is held by a `Ref` that may be empty, so the calls test it first and
 * otherwise fall back to an answer such as null, -1 or an empty container.
 */
#include "world/explore/NBTreeMapMgr.h"

#include "framework/log/front/LogSystem.h"
#include "platform/core/Entity.h"

namespace Nimbus::TreeMap {

namespace {

// The getters below return references, so without a board they need empty containers that outlive
// the call.
const std::vector<std::uint32_t> NoRooms;
const std::map<std::uint32_t, Ref<NBNodeBehavior>> NoNodes;
const OrderedMap<std::uint32_t, Ref<NBLinkBehavior>> NoLinks;

// Gives `RefreshPostion` a routine to return when there is no board.
Routine Nothing() {
    co_return;
}

} // namespace

void NBTreeMapMgr::Init(Entity& root, std::shared_ptr<NBResourceManager> resources) {
    m_RootBehavior = &root.GetOrAddComponent<NBTreeMapBehavior>();
    m_RootBehavior->m_Mgr = this;
    m_Res = std::move(resources);
}

void NBTreeMapMgr::Crate(std::shared_ptr<const CfgExplorationRoomMgr> rooms,
                         std::shared_ptr<const CfgExplorationRoadMgr> roads,
                         std::shared_ptr<const CfgExplorationEventMgr> events) {
    if (!m_RootBehavior || !m_Res) {
        LogSystem::Error("exploration map {0}: the board is built before it has a root and resources", m_MapId);
        return;
    }
    m_RootBehavior->Crate(*m_Res, std::move(rooms), std::move(roads), std::move(events));
}

Routine NBTreeMapMgr::RefreshPostion() {
    return m_RootBehavior ? NBTreeMapBehavior::RefreshPostion(m_RootBehavior) : Nothing();
}

void NBTreeMapMgr::ClearAll() {
    if (m_RootBehavior) {
        m_RootBehavior->ClearAll();
    }
}

bool NBTreeMapMgr::HaveResError() const {
    return !m_RootBehavior || m_RootBehavior->ResError;
}

NBNodeBehavior* NBTreeMapMgr::GetNodeTransform(std::uint32_t roomId) const {
    return m_RootBehavior ? m_RootBehavior->GetNodeBehaviour(roomId) : nullptr;
}

// This is the board's own list, which `Crate` and `ClearAll` empty, so do not call either while
// walking over it.
const std::vector<std::uint32_t>& NBTreeMapMgr::GetAllRooms() const {
    return m_RootBehavior ? m_RootBehavior->m_rooms : NoRooms;
}

const std::map<std::uint32_t, Ref<NBNodeBehavior>>& NBTreeMapMgr::GetAllNodes() const {
    return m_RootBehavior ? m_RootBehavior->m_DisplayNodes : NoNodes;
}

const OrderedMap<std::uint32_t, Ref<NBLinkBehavior>>& NBTreeMapMgr::GetAllLinks() const {
    return m_RootBehavior ? m_RootBehavior->m_DisplayLinks : NoLinks;
}

const CfgExplorationEvent* NBTreeMapMgr::GetEventData(std::uint32_t eventId) const {
    // There is no event table until a `Crate` supplies one; `ClearAll` leaves it in place.
    const bool haveEvents = m_RootBehavior && m_RootBehavior->m_CfgEvents;
    return haveEvents ? m_RootBehavior->m_CfgEvents->GetConfig(eventId) : nullptr;
}

std::vector<const CfgExplorationEvent*> NBTreeMapMgr::GetAllEventData() const {
    const bool haveEvents = m_RootBehavior && m_RootBehavior->m_CfgEvents;
    return haveEvents ? m_RootBehavior->m_CfgEvents->list : std::vector<const CfgExplorationEvent*>();
}

int NBTreeMapMgr::GetLinkId(std::uint32_t roomA, std::uint32_t roomB) const {
    return m_RootBehavior ? m_RootBehavior->GetLinkId(roomA, roomB) : -1;
}

} // namespace Nimbus::TreeMap
