/*
 * Builds an exploration board from table rows, then lays it out. `Crate` clears the old board,
 * requests the room templates, whose copies join as they arrive, and makes the road objects before
 * it returns. `RefreshPostion` waits a frame, lets `Bind` note which road sits at which door, and
 * lets `Connect` hang roads on their start doors and bring end rooms into place. A room that is
 * absent when `Bind` runs gets no slots, so call it once the rooms have arrived.
 */
#include "world/explore/NBTreeMapBehavior.h"

#include "framework/log/front/LogSystem.h"
#include "platform/assets/Template.h"
#include "resources/loading/NBResourceManager.h"

#include <algorithm>
#include <cmath>

namespace Nimbus::TreeMap {

namespace {

/// Rows whose flag is above this get no road object.
constexpr std::uint32_t HighestBuiltFlag = 1;
/// Far beyond any board, and well inside the row's field.
constexpr float MostSteps = 65535;

// The larger ground offset, not the diagonal, with height left out: (3, 9, -4) gives 4.
float FlatReach(Vector3 offset) {
    return std::max(std::abs(offset.x), std::abs(offset.z));
}

template <class T>
T* Lookup(const std::map<std::uint32_t, Ref<T>>& objects, std::uint32_t id) {
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : found->second.Get();
}

} // namespace

void NBTreeMapBehavior::ClearAll() {
    ResError = false;
    // Pending room loads hold the number they were started with: a load from build 3 finds 4 here
    // when it arrives and does nothing.
    ++m_build;
    for (auto& [id, room] : m_DisplayNodes) {
        if (room) {
            room->GetEntity().DestroyNow();
        }
    }
    for (auto& [id, road] : m_DisplayLinks) {
        if (road) {
            road->GetEntity().DestroyNow();
        }
    }
    m_rooms.clear();
    m_DisplayNodes.clear();
    m_DisplayLinks = {};
    m_roomLinks.clear();
}

void NBTreeMapBehavior::Crate(const NBResourceManager& resources, std::shared_ptr<const CfgExplorationRoomMgr> rooms,
                              std::shared_ptr<const CfgExplorationRoadMgr> roads,
                              std::shared_ptr<const CfgExplorationEventMgr> events) {
    // The old objects go before the row tables are replaced, because their `Data` points into
    // those rows. This also sets the build number captured below.
    ClearAll();
    m_roomRows = std::move(rooms);
    m_roadRows = std::move(roads);
    const unsigned build = m_build;
    for (const CfgExplorationRoom* row : m_roomRows ? m_roomRows->list : CfgExplorationRoomMgr::Rows()) {
        resources.Load(row->resID, true,
                       AssetLoaded(this,
                                   [this, build, row](const AssetPtr& asset) {
                                       if (build == m_build) {
                                           AddRoom(asset, *row);
                                       }
                                   }),
                       LoadFailed(this, [this, build](EDownLoadError, const std::string&) {
                           if (build == m_build) {
                               ResError = true;
                           }
                       }));
    }
    for (const CfgExplorationRoad* row : m_roadRows ? m_roadRows->list : CfgExplorationRoadMgr::Rows()) {
        if (row->back_flag > HighestBuiltFlag) {
            continue;
        }
        // A row may name several templates, with 0 for an unused place. The first that yields a
        // road object is kept; a later one counts only when those before it failed.
        for (const std::uint32_t resourceId : row->resID) {
            if (resourceId != 0) {
                // The board lays road lengths into the shared rows, which the table itself holds as its own.
                AddRoad(resources, resourceId, const_cast<CfgExplorationRoad&>(*row));
            }
        }
    }
    m_CfgEvents = std::move(events);
}

// The cast is unchecked, so callers first make sure that the asset is a `Template`. The copy's own
// position and rotation are reset to the root's.
Entity& NBTreeMapBehavior::CopyUnderRoot(const std::shared_ptr<Asset>& asset) {
    const auto& source = static_cast<const Template&>(*asset);
    Entity& copy = source.Instantiate(&GetEntity());
    copy.GetTransform().SetLocalPosition(Vector3(0));
    copy.GetTransform().SetLocalRotation(Quaternion(1, 0, 0, 0));
    return copy;
}

// Runs when a template arrives, so `m_rooms` need not follow table order. A failure sets
// `ResError` and loses this room alone.
void NBTreeMapBehavior::AddRoom(const std::shared_ptr<Asset>& asset, const CfgExplorationRoom& row) {
    if (!std::dynamic_pointer_cast<Template>(asset)) {
        LogSystem::Error("exploration room {0}: resource {1} is no template", row.id, row.resID);
        ResError = true;
        return;
    }
    Entity& copy = CopyUnderRoot(asset);
    NBNodeBehavior* room = copy.GetComponent<NBNodeBehavior>();
    if (!room) {
        LogSystem::Error("exploration room {0}: template {1} has no room component", row.id, row.resID);
        copy.DestroyNow();
        ResError = true;
        return;
    }
    room->Data = &row;
    m_rooms.push_back(row.id);
    m_DisplayNodes[row.id] = room;
}

void NBTreeMapBehavior::AddRoad(const NBResourceManager& resources, std::uint32_t resourceId, CfgExplorationRoad& row) {
    const ResourcePtr resource = resources.Load(resourceId, true);
    const AssetPtr asset = resource ? resource->Res() : nullptr;
    if (!std::dynamic_pointer_cast<Template>(asset)) {
        ResError = true;
        return;
    }
    Entity& copy = CopyUnderRoot(asset);
    NBLinkBehavior* road = copy.GetComponent<NBLinkBehavior>();
    if (!road) {
        LogSystem::Warn("exploration road {0}: template {1} has no road component", row.id, resourceId);
        copy.DestroyNow();
        return;
    }
    if (m_DisplayLinks.contains(row.id)) {
        LogSystem::Warn("exploration road {0}: a second road object, from template {1}, is dropped", row.id,
                        resourceId);
        copy.DestroyNow();
        return;
    }
    road->Data = &row;
    m_DisplayLinks.TryAdd(row.id, road);
}

NBNodeBehavior* NBTreeMapBehavior::GetNodeBehaviour(std::uint32_t roomId) const {
    return Lookup(m_DisplayNodes, roomId);
}

NBDoorBehaviour* NBTreeMapBehavior::GetDoorBehaviour(std::uint32_t roomId, std::size_t doorIndex) const {
    const NBNodeBehavior* room = GetNodeBehaviour(roomId);
    return room ? room->GetDoor(doorIndex) : nullptr;
}

NBLinkBehavior* NBTreeMapBehavior::GetLink(std::uint32_t roadId) const {
    const Ref<NBLinkBehavior>* road = m_DisplayLinks.Find(roadId);
    return road ? road->Get() : nullptr;
}

// Compares rows, not room objects, so it works before the rooms have loaded. For road 3 from room
// 10 to 20, both (10, 20) and (20, 10) give 3.
int NBTreeMapBehavior::GetLinkId(std::uint32_t roomA, std::uint32_t roomB) const {
    for (const auto& [id, road] : m_DisplayLinks) {
        const CfgExplorationRoad* row = road ? road->Data : nullptr;
        if (!row) {
            continue;
        }
        const bool forth = row->start_room == roomA && row->end_room == roomB;
        const bool back = row->start_room == roomB && row->end_room == roomA;
        if (forth || back) {
            return static_cast<int>(id);
        }
    }
    return -1;
}

// Static and given a `Ref`, so that the routine can notice after the wait that the board is gone.
Routine NBTreeMapBehavior::RefreshPostion(Ref<NBTreeMapBehavior> board) {
    // By then every copied door has recorded its starting rotation.
    co_await NextFrame();
    if (!board) {
        co_return;
    }
    board->Bind();
    // Each start room once, in road order, which decides which road places a room. With roads 1 to
    // 2, 1 to 3 and 2 to 3, room 1 goes first and places 2 and 3; the last road then has to fit
    // room 3.
    std::vector<std::uint32_t> startRooms;
    for (const auto& [id, road] : board->m_DisplayLinks) {
        if (road && road->Data && std::ranges::find(startRooms, road->Data->start_room) == startRooms.end()) {
            startRooms.push_back(road->Data->start_room);
        }
    }
    for (const std::uint32_t roomId : startRooms) {
        board->Connect(roomId);
    }
}

void NBTreeMapBehavior::Bind() {
    for (const auto& [id, road] : m_DisplayLinks) {
        if (road && road->Data) {
            Record(road->Data->start_room, road->Data->startDoorIndex, road);
            Record(road->Data->end_room, road->Data->endDoorIndex, road);
        }
    }
}

// An end whose room or door does not exist is left out. The resize keeps slots already filled, and
// when two roads name the same door the later one holds the slot.
void NBTreeMapBehavior::Record(std::uint32_t roomId, std::size_t doorIndex, const Ref<NBLinkBehavior>& road) {
    const NBNodeBehavior* room = GetNodeBehaviour(roomId);
    if (!room || doorIndex >= room->doors.size()) {
        return;
    }
    std::vector<Ref<NBLinkBehavior>>& slots = m_roomLinks[roomId];
    slots.resize(room->doors.size());
    slots[doorIndex] = road;
}

void NBTreeMapBehavior::Connect(std::uint32_t roomId) {
    const NBNodeBehavior* room = GetNodeBehaviour(roomId);
    const auto slots = m_roomLinks.find(roomId);
    if (!room || slots == m_roomLinks.end()) {
        return;
    }
    // A copy: attaching moves objects, whose callbacks may touch the board.
    const std::vector<Ref<NBLinkBehavior>> roads = slots->second;
    for (std::size_t door = 0; door < roads.size(); ++door) {
        NBLinkBehavior* road = roads[door].Get();
        NBDoorBehaviour* start = room->GetDoor(door);
        // The slots also hold roads that end at this room; those are laid from their own start
        // room.
        if (!road || !road->Data || road->Data->start_room != roomId || !start) {
            continue;
        }
        // The start is attached first, because `ConnectEnd` measures the gap from the start join.
        road->StartJoin().AttachTo(*start);
        ConnectEnd(*road);
    }
}

// The caller has checked `road.Data`. The first road to reach a room moves it and sets `isMatch`;
// later roads leave the room alone and change their own length, so the first join is not pulled
// apart.
void NBTreeMapBehavior::ConnectEnd(NBLinkBehavior& road) {
    NBNodeBehavior* end = GetNodeBehaviour(road.Data->end_room);
    NBDoorBehaviour* door = end ? end->GetDoor(road.Data->endDoorIndex) : nullptr;
    if (!door) {
        return;
    }
    if (!end->isMatch) {
        road.CalcJoinPoint();
        door->AttachTo(road.EndJoin());
        end->isMatch = true;
        return;
    }
    // The end room stays where another road put it, and this road is laid to reach it in whole steps.
    const Vector3 gap = door->GetTransform().Position() - road.StartJoin().GetTransform().Position();
    // Halves go to the even neighbour.
    const float steps = std::nearbyint(FlatReach(gap) / road.NormalLength);
    // With `NormalLength` 2, a reach of 7.4 gives 3.7 and so 4 steps, and a reach of 5 gives 2.5
    // and so 2. A `NormalLength` of 0 gives infinity or NaN, which becomes 0 here instead of
    // reaching the cast.
    road.Data->road_length = std::isfinite(steps) ? static_cast<std::uint32_t>(std::clamp(steps, 0.0f, MostSteps)) : 0;
    road.CalcJoinPoint();
}

} // namespace Nimbus::TreeMap
