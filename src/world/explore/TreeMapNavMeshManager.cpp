/*
 * Keeps the walkable mesh of an exploration board, and the blockers and reveal states of its rooms
 * and roads, in step with the room the player is in. StarAnalysis files the roads under both of
 * their rooms, builds a first mesh around the current room at once, then starts a background
 * rebuild that takes in the other rooms. SetWalkRoad only has sources collected; they reach a mesh
 * at the next BuildNow or UpdateNavmesh. Each background job carries a number that must still
 * equal m_request when it finishes. Moves between rooms go through CalcLinkState, which reads
 * m_CurRoomId to learn which room is being left.
 */
#include "world/explore/TreeMapNavMeshManager.h"

#include "framework/log/front/LogSystem.h"
#include "framework/routines/CoroutineManager.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Entity.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "world/explore/NBTreeMapMgr.h"
#include "world/explore/NavMeshSourceTag.h"
#include "world/explore/RoomAppearCtrl.h"

namespace Nimbus::TreeMap {

namespace {

constexpr std::string_view FixTerrainHeight = "CreateRiskRoomCommand.FixTerrainHeight";
/// The road that the map's first room is taken from.
constexpr std::uint32_t FirstRoadIndex = 1;
/// A road with this flag may not be walked back from its end room.
constexpr std::uint32_t OneWay = 0;

NBTreeMapMgr& Board() {
    return NBTreeMapMgr::instance();
}

const CfgExplorationRoom* RowOf(std::uint32_t roomId) {
    const NBNodeBehavior* room = Board().GetNodeTransform(roomId);
    return room ? room->Data : nullptr;
}

RoomAppearCtrl* RevealOf(std::uint32_t roomId) {
    const NBNodeBehavior* room = roomId == 0 ? nullptr : Board().GetNodeTransform(roomId);
    return room ? room->GetEntity().GetComponent<RoomAppearCtrl>() : nullptr;
}

const CfgExplorationRoad* RowOf(LinkAppearCtrl& road) {
    const NBLinkBehavior* link = road.link();
    return link ? link->Data : nullptr;
}

/// Whether the road may not be walked back out of `roomId`.
bool ClosesBehind(LinkAppearCtrl& road, std::uint32_t roomId) {
    // Only the end room of a one-way road closes: for a road from room 3 to room 5 with back_flag
    // 0 this is true for 5 and false for 3.
    const CfgExplorationRoad* row = RowOf(road);
    return row && row->end_room == roomId && row->back_flag == OneWay;
}

} // namespace

void TreeMapNavMeshManager::Reset() {
    m_FirstRoodId = 0;
    if (m_Instance) {
        m_Instance->GetEntity().Destroy();
    }
    m_Instance = nullptr;
    m_NavMesh.reset();
    m_Sources.clear();
    m_Colliders.clear();
    m_RoomRoadCtrl.clear();
    NavMeshSourceTag::ClearCollected();
    m_CurRoomId = 0;
    // Counted on, not set back to zero: a job started before the reset could otherwise carry the
    // same number as a later one and put its old mesh to use.
    ++m_request;
    m_heightRefreshAsked = false;
}

NavSurface* TreeMapNavMeshManager::Surface() const {
    return m_Instance.Get();
}

void TreeMapNavMeshManager::Register() {
    if (m_Instance) {
        m_Instance->GetEntity().Destroy();
    }
    // An empty mesh, so that the surface has one from the start; it stays in place if the first
    // build throws.
    m_NavMesh = std::make_shared<NavMesh>(m_DefaultBuildSettings, Vector3(0), std::vector<NavMesh::Layer>());
    m_Instance = &Entity::Create("[ExplorationNavMesh]").AddComponent<NavSurface>();
    m_Instance->mesh = m_NavMesh;
}

void TreeMapNavMeshManager::Use(std::shared_ptr<NavMesh> mesh) {
    m_NavMesh = std::move(mesh);
    if (m_Instance) {
        m_Instance->mesh = m_NavMesh;
    }
}

Bounds TreeMapNavMeshManager::QuantizedBounds(std::uint8_t floor) const {
    // Both corners start at the origin, so the box contains it even when all rooms lie to one
    // side. Rooms at x = 10 and x = 30 give min 0 and max 30, hence a centre of 15 and a size of
    // 30 + 100 = 130 along x.
    Vector3 min(0);
    Vector3 max(0);
    for (const auto& [id, room] : Board().GetAllNodes()) {
        if (room && room->Data && (floor == 0 || room->Data->floor == floor)) {
            const Vector3 position = room->GetTransform().Position();
            min = glm::min(min, position);
            max = glm::max(max, position);
        }
    }
    return Bounds((min + max) * 0.5f, max - min + Vector3(m_BoundOut));
}

void TreeMapNavMeshManager::StarAnalysis(std::uint32_t curRoom, bool /*calTriangle*/) {
    const CfgExplorationRoom* current = RowOf(curRoom);
    if (!current) {
        LogSystem::Error("exploration walkable mesh: room {0} has no row on the board", curRoom);
        return;
    }
    // Rebuilds of an earlier analysis are not put to use.
    ++m_request;
    Register();
    m_Colliders.clear();
    const std::uint8_t floor = current->floor;
    m_Bounds = QuantizedBounds(floor);
    std::vector<std::uint32_t> others;
    for (const std::uint32_t id : std::vector(Board().GetAllRooms())) {
        const NBNodeBehavior* room = Board().GetNodeTransform(id);
        if (!room || !room->Data || (floor != 0 && room->Data->floor != floor)) {
            continue;
        }
        RoomAppearCtrl* reveal = RevealOf(id);
        if (id != curRoom) {
            others.push_back(id);
        }
        if (reveal) {
            id == curRoom ? reveal->ShowChunks() : reveal->HideChunks();
        }
        // Indexing makes the entry, so a room of the floor without box colliders is still listed,
        // with an empty vector.
        std::vector<Ref<BoxCollider>>& colliders = m_Colliders[id];
        for (BoxCollider* collider : room->GetEntity().GetComponentsInChildren<BoxCollider>()) {
            colliders.emplace_back(collider);
        }
    }
    // Has to run before SetWalkRoad, which finds a room's roads in the index filled here.
    PrepareRoads(floor);
    SetWalkRoad(curRoom);
    BuildNow();
    // Collected only after the blocking build, so that build does not wait for these rooms; the
    // background rebuild below takes them in.
    for (const std::uint32_t id : others) {
        SetWalkRoad(id);
    }
    UpdateNavmesh(true);
    CalcLinkState(curRoom);
}

void TreeMapNavMeshManager::PrepareRoads(std::uint8_t floor) {
    m_RoomRoadCtrl.clear();
    // A copy: laying a road makes objects, whose callbacks may reach the board.
    for (const auto& [id, link] : OrderedMap(Board().GetAllLinks())) {
        if (!link || !link->Data) {
            continue;
        }
        LinkAppearCtrl& road = link->GetEntity().GetOrAddComponent<LinkAppearCtrl>();
        road.Init();
        const CfgExplorationRoad& row = *link->Data;
        const CfgExplorationRoom* start = RowOf(row.start_room);
        link->GetEntity().SetActive(start && start->floor == floor);
        road.HideChunks();
        road.SetObstacle(true);
        // The same road is filed under both rooms, so either end finds it, and a change made from
        // one room is seen from the other.
        m_RoomRoadCtrl[row.start_room].emplace_back(&road);
        m_RoomRoadCtrl[row.end_room].emplace_back(&road);
        if (row.road_index == FirstRoadIndex) {
            m_FirstRoodId = row.start_room;
        }
    }
}

// Returns a copy without the roads whose objects are gone. Callers can dereference each entry as
// they start, and their loops do not depend on m_RoomRoadCtrl staying unchanged. A room without
// roads gives an empty vector and adds no entry to the index.
std::vector<Ref<LinkAppearCtrl>> TreeMapNavMeshManager::RoadsOf(std::uint32_t roomId) const {
    const auto found = m_RoomRoadCtrl.find(roomId);
    std::vector<Ref<LinkAppearCtrl>> roads;
    if (found != m_RoomRoadCtrl.end()) {
        for (const Ref<LinkAppearCtrl>& road : found->second) {
            if (road) {
                roads.push_back(road);
            }
        }
    }
    return roads;
}

void TreeMapNavMeshManager::BuildNow() {
    NavMeshSourceTag::Collect(m_Sources);
    try {
        // When the build throws, Use is not reached and the mesh in place before stays.
        Use(NavMesh::Build(m_Sources, m_Bounds, m_DefaultBuildSettings));
    } catch (const std::exception& error) {
        LogSystem::Error("exploration walkable mesh: {0}", error.what());
    }
}

void TreeMapNavMeshManager::UpdateNavmesh(bool refreshHeight) {
    NavMeshSourceTag::Collect(m_Sources);
    const unsigned request = ++m_request;
    // The wish for a height refresh outlives the rebuild that brought it. If rebuild 4 asks for
    // one and rebuild 5, which does not, overtakes it, the script still runs when 5 is put to use.
    m_heightRefreshAsked = m_heightRefreshAsked || refreshHeight;
    try {
        CoroutineManager::StartCoroutine(
            AwaitRebuild(NavMesh::BuildInBackground(m_Sources, m_Bounds, m_DefaultBuildSettings), request));
    } catch (const std::exception& error) {
        LogSystem::Error("exploration walkable mesh: {0}", error.what());
    }
}

Routine TreeMapNavMeshManager::AwaitRebuild(std::shared_ptr<NavMesh::Job> job, unsigned request) {
    // The job is held by value in the routine, so it lives through the wait. The manager's state
    // is read only afterwards, because a reset or a newer rebuild may have come in between.
    co_await job;
    TreeMapNavMeshManager& self = instance();
    std::shared_ptr<NavMesh> mesh = job->Result();
    if (request != self.m_request || !mesh) {
        co_return;
    }
    self.Use(std::move(mesh));
    // Cleared before the script is called, so a refresh that the script itself asks for is kept
    // for the next rebuild.
    if (std::exchange(self.m_heightRefreshAsked, false)) {
        LuaScriptManager::instance().GuardedCall(FixTerrainHeight);
    }
}

void TreeMapNavMeshManager::SetWalkRoad(std::uint32_t roomID) {
    const NBNodeBehavior* room = Board().GetNodeTransform(roomID);
    NavMeshSourceTag* tag = room ? room->GetEntity().GetComponent<NavMeshSourceTag>() : nullptr;
    if (tag) {
        tag->LocalCollect();
    }
    for (const Ref<LinkAppearCtrl>& road : RoadsOf(roomID)) {
        road->NavSource().LocalCollect();
    }
}

void TreeMapNavMeshManager::SetUnWalkRoad(std::uint32_t roomID) {
    for (const Ref<LinkAppearCtrl>& road : RoadsOf(roomID)) {
        // Forbids the road, whereas CalcLinkState only puts up its obstacle.
        if (ClosesBehind(*road, roomID)) {
            road->SetForbid(true);
        }
    }
}

void TreeMapNavMeshManager::SetNeighboursActive(std::uint32_t roomId, bool active) {
    std::vector<std::uint32_t> rooms{roomId};
    for (const Ref<LinkAppearCtrl>& road : RoadsOf(roomId)) {
        if (const CfgExplorationRoad* row = RowOf(*road)) {
            // The far end of the road: for a road from 3 to 5, room 5 gets 3 and room 3 gets 5.
            // Two roads to one neighbour list it twice, which just repeats the same SetState.
            rooms.push_back(row->start_room == roomId ? row->end_room : row->start_room);
        }
    }
    for (const std::uint32_t id : rooms) {
        if (RoomAppearCtrl* reveal = RevealOf(id)) {
            reveal->SetState(active);
        }
    }
}

// Leaves the old room completely before entering the new one, and that order matters. Going from 3
// to 5, the road between them and both rooms are first switched off as part of room 3, then on
// again as part of room 5. The other way round, the shared road would end up off. With m_CurRoomId
// at 0 there is no room to leave, and the first room is shown directly instead.
void TreeMapNavMeshManager::CalcLinkState(std::uint32_t roomId) {
    if (m_CurRoomId != 0) {
        const std::uint32_t left = m_CurRoomId;
        for (const Ref<LinkAppearCtrl>& road : RoadsOf(left)) {
            if (ClosesBehind(*road, left)) {
                road->SetObstacle(true);
            }
            road->SetState(false);
        }
        SetNeighboursActive(left, false);
    } else if (RoomAppearCtrl* reveal = RevealOf(roomId)) {
        reveal->SetShowState(true);
    }
    m_CurRoomId = roomId;
    for (const Ref<LinkAppearCtrl>& road : RoadsOf(roomId)) {
        if (ClosesBehind(*road, roomId)) {
            road->SetObstacle(true);
        }
        road->SetState(true);
    }
    SetNeighboursActive(roomId, true);
}

void TreeMapNavMeshManager::SetLinkState(std::uint32_t linkId, bool state) {
    const NBLinkBehavior* link = GetLink(linkId);
    if (LinkAppearCtrl* road = link ? link->GetEntity().GetComponent<LinkAppearCtrl>() : nullptr) {
        road->SetShowState(state);
    }
}

void TreeMapNavMeshManager::SetRoomState(std::uint32_t roomId, bool state) {
    if (RoomAppearCtrl* reveal = RevealOf(roomId)) {
        reveal->SetShowState(state);
    }
}

void TreeMapNavMeshManager::SetLinkObstacle(std::uint32_t roomId, bool obs) {
    for (const Ref<LinkAppearCtrl>& road : RoadsOf(roomId)) {
        road->SetObstacle(obs);
    }
}

void TreeMapNavMeshManager::SetLinkForbidState(std::uint32_t linkId, bool over) {
    const NBLinkBehavior* link = GetLink(linkId);
    if (!link) {
        return;
    }
    LinkAppearCtrl* road = link->GetEntity().GetComponent<LinkAppearCtrl>();
    if (!road) {
        // Lets a road be forbidden even before PrepareRoads has given it a reveal; Init runs here
        // only for a component just added.
        road = &link->GetEntity().AddComponent<LinkAppearCtrl>();
        road->Init();
    }
    road->SetForbid(!over);
}

NBLinkBehavior* TreeMapNavMeshManager::GetLink(std::uint32_t linkId) const {
    const NBTreeMapBehavior* board = Board().RootBehavior();
    return board ? board->GetLink(linkId) : nullptr;
}

int TreeMapNavMeshManager::GetLinkState(NBLinkBehavior* link) const {
    const LinkAppearCtrl* road = link ? link->GetEntity().GetComponent<LinkAppearCtrl>() : nullptr;
    return road ? road->GetState() : NoLinkState;
}

} // namespace Nimbus::TreeMap
