#include "sandbox/tour/ExploreStages.h"

#include "sandbox/tour/BoardWalk.h"
#include "sandbox/tour/SwitchStages.h"

#include "app/GameInstance.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/core/Entity.h"
#include "platform/navigation/Navigation.h"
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
#include <memory>

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
/// The sample's exploration map, whose explored fog the persistent configuration keeps.
constexpr int BoardMap = 1;
constexpr std::size_t Rooms = 3;
constexpr std::size_t Roads = 2;
constexpr std::uint32_t TwoWayRoad = 1;
constexpr std::uint32_t OneWayRoad = 2;
/// From a room's centre to a place on its floor, along the row: out of sight from the middle of the next room.
constexpr Vector3 AlongTheRow{4, 0, 0};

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

/// Out of sight from the middle room, though the trainer saw it as he set out.
Vector3 FarSideOfStart() {
    return RoomCentre(StartRoom) - AlongTheRow;
}

/// Out of sight from the first room, though the trainer saw it as he walked through.
Vector3 FarSideOfMiddle() {
    return RoomCentre(MiddleRoom) + AlongTheRow;
}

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
    auto middle = std::make_shared<ClickWalk>(WalkInto(MiddleRoom));
    auto far = std::make_shared<ClickWalk>(WalkInto(FarRoom));
    auto out = std::make_shared<ClickWalk>(WalkOffTheBoard());
    // On the second visit, across the board again to its way out.
    auto back = std::make_shared<ClickWalks>(std::vector{WalkInto(MiddleRoom), WalkInto(FarRoom), WalkOffTheBoard()});
    return {
        {"board", 120 * Seconds, [walk] { return walk->Arrived() && BoardBuilt() && FogRingsTheTrainer(); },
         [middle] { middle->Click(); }},
        {"road", 60 * Seconds, [middle] { return middle->Arrived() && RoadRevealed(); }, [far] { far->Click(); }},
        // Out by the way in the last room, counting the maps entered so far.
        {"one-way", 60 * Seconds, [far] { return far->Arrived() && WayBackBlocked(); },
         [out, entries, settings] {
             *entries = settings.enteredMaps();
             out->Click();
         }},
        // Out to the town, through the field and back: three more maps entered.
        {"fog kept", 120 * Seconds,
         [out, walk, entries, settings] {
             return out->Arrived() && walk->Arrived() && settings.enteredMaps() == *entries + 3 && BoardBuilt() &&
                    FogKept();
         },
         [back, entries, settings] {
             *entries = settings.enteredMaps();
             back->Click();
         }},
        {"back in town",
         120 * Seconds,
         [back, entries, settings] { return back->Arrived() && BackInTheTown(settings, *entries); },
         {}},
    };
}

} // namespace Nimbus::Tour
