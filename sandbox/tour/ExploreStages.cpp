#include "sandbox/tour/ExploreStages.h"

#include "sandbox/tour/SwitchStages.h"
#include "sandbox/tour/input/TourInput.h"

#include "app/GameInstance.h"
#include "engine/scene/SceneCharacter.h"
#include "net/GameClient.h"
#include "platform/core/Entity.h"
#include "platform/navigation/Navigation.h"
#include "platform/render/Camera.h"
#include "world/explore/LinkAppearCtrl.h"
#include "world/explore/NBTreeMapMgr.h"
#include "world/explore/RoomAppearCtrl.h"
#include "world/explore/TreeMapNavMeshManager.h"
#include "world/fog/FOWLogic.h"
#include "world/fog/FOWRender.h"
#include "world/fog/FOWSystem.h"
#include "world/fog/FogConfig.h"
#include "world/scene/NBGameScene.h"

#include <algorithm>
#include <map>
#include <memory>

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
/// The transfer point of each map on the way, as the level entries list them.
constexpr std::uint32_t Exploration = 4001;
const std::map<std::uint32_t, std::uint32_t> TransferPoints{{1001, 1}, {1002, 2}, {Exploration, 3}};
/// The sample's exploration map, whose explored fog the persistent configuration keeps.
constexpr int BoardMap = 1;
constexpr std::size_t Rooms = 3;
constexpr std::size_t Roads = 2;
/// The rooms in a row along x: the trainer starts in the first, walks the two-way road into the middle one and on
/// by the one-way road into the last, which he has not seen before.
constexpr std::uint32_t StartRoom = 1;
constexpr std::uint32_t MiddleRoom = 2;
constexpr std::uint32_t FarRoom = 3;
constexpr std::uint32_t TwoWayRoad = 1;
constexpr std::uint32_t OneWayRoad = 2;
/// Half a room's floor.
constexpr float RoomHalfSide = 4.5f;
/// From a room's centre to a place on its floor, along the row: out of sight from the middle of the next room.
constexpr Vector3 AlongTheRow{4, 0, 0};

/// Steps on the transfer point of each map that the trainer enters, as its trigger reports it to the game server,
/// until the exploration map is loaded.
class WalkOnToTheBoard {
public:
    bool Arrived() {
        const NBGameScene& scene = GameInstance::scene();
        if (!scene.isLoadCompate || !GameInstance::mainChar()) {
            return false;
        }
        if (scene.mainType == SceneMainType::RiskScene) {
            return true;
        }
        Leave(scene.data.ID);
        return false;
    }

    /// Once for each map, until the trainer has been elsewhere.
    void Leave(std::uint32_t map) {
        const auto point = TransferPoints.find(map);
        if (point != TransferPoints.end() && map != m_left) {
            m_left = map;
            GameClient::SendEnterTransPoint(point->second, map);
        }
    }

private:
    std::uint32_t m_left = 0;
};

/// The fog is drawn, and only the trainer's surroundings are clear of it.
bool FogRingsTheTrainer() {
    const FOWSystem* fog = FOWSystem::Existing();
    const std::vector<Ref<FOWRender>>& renders = FOWLogic::instance().Renders();
    if (!fog || !fog->texture() || renders.empty() || !renders.front() || !renders.front()->IsActive()) {
        return false;
    }
    const TreeMap::NBNodeBehavior* far = TreeMap::NBTreeMapMgr::instance().GetNodeTransform(FarRoom);
    return far && fog->IsVisible(GameInstance::mainChar()->Position()) &&
           !fog->IsExplored(far->GetTransform().Position());
}

const TreeMap::NBNodeBehavior* Room(std::uint32_t id) {
    return TreeMap::NBTreeMapMgr::instance().GetNodeTransform(id);
}

Vector3 RoomCentre(std::uint32_t id) {
    const TreeMap::NBNodeBehavior* room = Room(id);
    return room ? room->GetTransform().Position() : Vector3(0);
}

/// Out of sight from the middle room, though the trainer saw it as he set out.
Vector3 FarSideOfStart() {
    return RoomCentre(StartRoom) - AlongTheRow;
}

/// Out of sight from the first room, though the trainer saw it as he walked through.
Vector3 FarSideOfMiddle() {
    return RoomCentre(MiddleRoom) + AlongTheRow;
}

/// Clicks the middle of a room's floor, as a player would to walk there.
void ClickRoom(std::uint32_t id) {
    Click(Vector2(Camera::Main()->WorldToScreen(RoomCentre(id))));
}

bool StandsIn(std::uint32_t id) {
    const Vector3 trainer = GameInstance::mainChar()->Position();
    const Vector3 centre = RoomCentre(id);
    return TreeMap::TreeMapNavMeshManager::instance().m_CurRoomId == id &&
           std::abs(trainer.x - centre.x) < RoomHalfSide && std::abs(trainer.z - centre.z) < RoomHalfSide;
}

/// Clicks a room's floor until the trainer has walked into it. A click while he stands still may have gone to the
/// story's line that the map's entry shows, which closes on it.
class WalkInto {
public:
    explicit WalkInto(std::uint32_t room) : m_room(room) {}

    bool Arrived() {
        if (StandsIn(m_room)) {
            return true;
        }
        const Vector3 trainer = GameInstance::mainChar()->Position();
        m_still = trainer == m_last ? m_still + 1 : 0;
        m_last = trainer;
        if (m_still == StillFrames) {
            m_still = 0;
            ClickRoom(m_room);
        }
        return false;
    }

private:
    static constexpr int StillFrames = 30;

    std::uint32_t m_room;
    Vector3 m_last{0};
    int m_still = 0;
};

/// No piece of the board is still playing its clip.
bool AtRest() {
    return Entity::Find("AnimationHelper") == nullptr;
}

bool AllPieces(const std::vector<TreeMap::RevealMember>& members, bool shown) {
    return std::ranges::all_of(members, [shown](const TreeMap::RevealMember& member) {
        return std::ranges::all_of(member.chunks, [shown](const Ref<Transform>& piece) {
            return piece && piece->GetEntity().IsActiveSelf() == shown;
        });
    });
}

TreeMap::LinkAppearCtrl* RoadReveal(std::uint32_t id) {
    const TreeMap::NBLinkBehavior* link = TreeMap::TreeMapNavMeshManager::instance().GetLink(id);
    return link ? link->GetEntity().GetComponent<TreeMap::LinkAppearCtrl>() : nullptr;
}

/// The trainer has walked into the middle room: the road behind him and the room have come into view, and the
/// fog he left lies lighter over the room he came from.
bool RoadRevealed() {
    const FOWSystem* fog = FOWSystem::Existing();
    const TreeMap::NBNodeBehavior* middle = Room(MiddleRoom);
    TreeMap::RoomAppearCtrl* room = middle ? middle->GetEntity().GetComponent<TreeMap::RoomAppearCtrl>() : nullptr;
    TreeMap::LinkAppearCtrl* road = RoadReveal(TwoWayRoad);
    return fog && room && road && StandsIn(MiddleRoom) && AtRest() && middle->ShowState &&
           AllPieces(room->Members(), true) && AllPieces(road->Members(), true) && fog->IsExplored(FarSideOfStart()) &&
           !fog->IsVisible(FarSideOfStart());
}

/// The trainer has gone on into the last room, and the one-way road behind him has sunk and is closed: there is no
/// way back to the middle room.
bool WayBackBlocked() {
    TreeMap::LinkAppearCtrl* road = RoadReveal(OneWayRoad);
    if (!road || !StandsIn(FarRoom) || !AtRest()) {
        return false;
    }
    const NavPath back = Navigation::FindPath(GameInstance::mainChar()->Position(), RoomCentre(MiddleRoom));
    return road->GetForbid() && road->ForbidObj().GetEntity().IsActiveSelf() && AllPieces(road->Members(), false) &&
           back.status != PathStatus::Complete;
}

bool BoardBuilt() {
    const TreeMap::NBTreeMapMgr& board = TreeMap::NBTreeMapMgr::instance();
    return !board.HaveResError() && board.GetAllRooms().size() == Rooms && board.GetAllLinks().size() == Roads;
}

/// The cache holds what the trainer explored of the board, under its map, and the fog drawn from it shows the
/// middle room explored, out of his sight, though he is back in the first.
bool FogKept() {
    const FogConfig& config = FogConfig::instance();
    const std::optional<IniBytes>& explored = config.FogDatas();
    const FOWSystem* fog = FOWSystem::Existing();
    return config.FogDataId() == BoardMap && explored &&
           std::ranges::any_of(*explored, [](auto texel) { return texel != 0; }) && fog && fog->texture() &&
           fog->IsVisible(GameInstance::mainChar()->Position()) && fog->IsExplored(RoomCentre(MiddleRoom)) &&
           fog->IsExplored(FarSideOfMiddle()) && !fog->IsVisible(FarSideOfMiddle());
}

} // namespace

std::vector<Stage> ExploreStages(const TourSettings& settings) {
    auto walk = std::make_shared<WalkOnToTheBoard>();
    auto entries = std::make_shared<int>(0);
    auto middle = std::make_shared<WalkInto>(MiddleRoom);
    auto far = std::make_shared<WalkInto>(FarRoom);
    // By the board's transfer point, counting the maps entered so far.
    const auto leave = [walk, entries, settings] {
        *entries = settings.enteredMaps();
        walk->Leave(Exploration);
    };
    return {
        {"board", 120 * Seconds, [walk] { return walk->Arrived() && BoardBuilt() && FogRingsTheTrainer(); },
         [] { ClickRoom(MiddleRoom); }},
        {"road", 60 * Seconds, [middle] { return middle->Arrived() && RoadRevealed(); }, [] { ClickRoom(FarRoom); }},
        {"one-way", 60 * Seconds, [far] { return far->Arrived() && WayBackBlocked(); }, leave},
        // Out to the town, through the field and back: three more maps entered.
        {"fog kept", 120 * Seconds,
         [walk, entries, settings] {
             // The walk goes on each frame, wherever the trainer is.
             const bool inTheBoard = walk->Arrived();
             return inTheBoard && settings.enteredMaps() >= *entries + 3 && BoardBuilt() && FogKept();
         },
         leave},
        {"back in town", 60 * Seconds, [entries, settings] { return BackInTheTown(settings, *entries); }, {}},
    };
}

} // namespace Nimbus::Tour
