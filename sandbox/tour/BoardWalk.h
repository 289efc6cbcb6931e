#pragma once

#include "base/Vector.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Nimbus::TreeMap {
class NBNodeBehavior;
}

namespace Nimbus::Tour {

/// The rooms of the sample's board, in a row along x: the trainer starts in the first, walks the two-way road into
/// the middle one and on by the one-way road into the last, where the way out of the map lies.
inline constexpr std::uint32_t StartRoom = 1;
inline constexpr std::uint32_t MiddleRoom = 2;
inline constexpr std::uint32_t FarRoom = 3;

/// Null before the board has the room.
const TreeMap::NBNodeBehavior* Room(std::uint32_t id);
/// The middle of the room's floor; the origin before the board has the room.
Vector3 RoomCentre(std::uint32_t id);
/// Whether the trainer stands on the room's floor, and it is the walkable mesh's current room.
bool StandsIn(std::uint32_t id);
/// Clicks the ground there, as a player would to walk there.
void ClickGround(Vector3 point);

/// Clicks a place on the ground, and again, a few times at most, each time the trainer has stood still for a second,
/// until he has got where the clicks lead, which then holds for good. A click while he stands still may have gone to
/// the story's line that the map's entry shows, which closes on it.
class ClickWalk {
public:
    /// `place` may have no place yet, and then nothing is clicked.
    ClickWalk(std::function<std::optional<Vector3>()> place, std::function<bool()> there);

    bool Arrived();
    /// Clicks the place at once, as the trainer is sent on; false while it has no place yet.
    bool Click() const;

private:
    static constexpr int StillFrames = 30;
    /// A click that a story line took is made again, a few times at most, so that clicks that do not walk the
    /// trainer fail the stage.
    static constexpr int ClicksAgain = 3;

    std::function<std::optional<Vector3>()> m_place;
    std::function<bool()> m_there;
    bool m_arrived = false;
    Vector3 m_last{0};
    int m_still = 0;
    int m_clicksAgain = 0;
};

/// Into the middle of the room.
ClickWalk WalkInto(std::uint32_t room);
/// Onto the ring of the board's way out, until its trigger has had the trainer taken off the board.
ClickWalk WalkOffTheBoard();

/// Walks one after another.
class ClickWalks {
public:
    explicit ClickWalks(std::vector<ClickWalk> walks) : m_walks(std::move(walks)) {}

    bool Arrived();
    /// Clicks the place of the walk under way at once.
    void Click() const;

private:
    std::vector<ClickWalk> m_walks;
    std::size_t m_next = 0;
};

/// Walks the trainer from the map he stands on onto the board by the game's own walk across maps, which steps on the
/// transfer point of each map on the way, whose trigger reports it to the game server.
class WalkOnToTheBoard {
public:
    /// Sets out once from the first map that is not the board.
    bool Arrived();

private:
    bool m_setOut = false;
};

} // namespace Nimbus::Tour
