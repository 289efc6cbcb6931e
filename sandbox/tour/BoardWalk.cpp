/*
 * Walks the trainer to places by clicking the ground, and tells when he has arrived. The Arrived
 * methods are meant to be polled: a call checks the goal and also drives the walk, by clicking
 * again when he stands still or by sending him to the board. ClickWalks takes its walks in order,
 * each starting to be polled once the one before has arrived.
 */
#include "sandbox/tour/BoardWalk.h"

#include "sandbox/tour/input/TourInput.h"

#include "app/GameInstance.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/render/Camera.h"
#include "world/explore/NBNodeBehavior.h"
#include "world/explore/NBTreeMapMgr.h"
#include "world/explore/TreeMapNavMeshManager.h"
#include "world/movement/MainCharWalkManager.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/Transport.h"

#include <cmath>

namespace Nimbus::Tour {

namespace {

constexpr std::uint32_t Exploration = 4001;
/// The level entry of the board's way out, which its transfer point is known by in the scene.
constexpr std::uint32_t BoardExit = 3;
/// Half a room's floor.
constexpr float RoomHalfSide = 4.5f;

std::optional<Vector3> ExitRing() {
    const ElementPtr exit = GameInstance::scene().GetElementById(BoardExit);
    // The cast also fails on a null element, so an exit that is absent and one of another type
    // both give nothing.
    if (!std::dynamic_pointer_cast<Transport>(exit)) {
        return std::nullopt;
    }
    return exit->Position();
}

/// Once the switch has begun, the trainer is off the board for good.
bool OffTheBoard() {
    const NBGameScene& scene = GameInstance::scene();
    return scene.IsLoading || scene.mainType != SceneMainType::RiskScene;
}

} // namespace

const TreeMap::NBNodeBehavior* Room(std::uint32_t id) {
    return TreeMap::NBTreeMapMgr::instance().GetNodeTransform(id);
}

Vector3 RoomCentre(std::uint32_t id) {
    const TreeMap::NBNodeBehavior* room = Room(id);
    return room ? room->GetTransform().Position() : Vector3(0);
}

// The navigation's room id and the position must agree. Height is ignored: around a centre at x 10
// he must be between 5.5 and 14.5, and likewise in z.
bool StandsIn(std::uint32_t id) {
    const Vector3 trainer = GameInstance::mainChar()->Position();
    const Vector3 centre = RoomCentre(id);
    return TreeMap::TreeMapNavMeshManager::instance().m_CurRoomId == id &&
           std::abs(trainer.x - centre.x) < RoomHalfSide && std::abs(trainer.z - centre.z) < RoomHalfSide;
}

void ClickGround(Vector3 point) {
    Click(Vector2(Camera::Main()->WorldToScreen(point)));
}

ClickWalk::ClickWalk(std::function<std::optional<Vector3>()> place, std::function<bool()> there)
    : m_place(std::move(place)), m_there(std::move(there)) {}

bool ClickWalk::Arrived() {
    // Arrival is kept, so walking on out of the place later does not undo it.
    m_arrived = m_arrived || m_there();
    if (m_arrived) {
        return true;
    }
    const Vector3 trainer = GameInstance::mainChar()->Position();
    // Counts looks in a row at exactly the same position; the slightest movement starts the count
    // afresh.
    m_still = trainer == m_last ? m_still + 1 : 0;
    m_last = trainer;
    if (m_still == StillFrames && m_clicksAgain < ClicksAgain) {
        m_still = 0;
        // Only a click that had a place to go uses up one of the limited repeats. Otherwise the
        // count of still looks starts over and the place is asked for again later.
        m_clicksAgain += Click() ? 1 : 0;
    }
    return false;
}

bool ClickWalk::Click() const {
    const std::optional<Vector3> place = m_place();
    if (place) {
        ClickGround(*place);
    }
    return place.has_value();
}

ClickWalk WalkInto(std::uint32_t room) {
    return {[room] { return RoomCentre(room); }, [room] { return StandsIn(room); }};
}

ClickWalk WalkOffTheBoard() {
    return {&ExitRing, &OffTheBoard};
}

bool ClickWalks::Arrived() {
    // Several walks may finish in one look, and an empty list has arrived at once. Moving on does
    // not click by itself: the next walk is clicked by a call to Click or by its own count of
    // still looks.
    while (m_next < m_walks.size() && m_walks[m_next].Arrived()) {
        ++m_next;
    }
    return m_next == m_walks.size();
}

void ClickWalks::Click() const {
    if (m_next < m_walks.size()) {
        m_walks[m_next].Click();
    }
}

bool WalkOnToTheBoard::Arrived() {
    const NBGameScene& scene = GameInstance::scene();
    if (!scene.isLoadCompate || scene.IsLoading || !GameInstance::mainChar()) {
        return false;
    }
    if (scene.mainType == SceneMainType::RiskScene) {
        // Cleared on arrival so that the same object can serve another trip.
        m_setOut = false;
        return true;
    }
    // The order is given once per trip, though this runs at every look until the board has loaded.
    if (!m_setOut) {
        m_setOut = true;
        // Where the game server puts him on the board: the middle of its first room.
        MainCharWalkManager::GotoTarget(Exploration, Vector3(0));
    }
    return false;
}

} // namespace Nimbus::Tour
