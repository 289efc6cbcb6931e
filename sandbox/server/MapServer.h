#pragma once

#include "sandbox/server/PacketServer.h"

#include <atomic>
#include <cstdint>
#include <map>

namespace Nimbus::Sandbox {

/// The maps of the game server: it puts the player in the town when asked for the city, takes him through a transfer
/// point to the map beside the one he stands on, and counts the client's reports that a map has been entered. Any
/// thread.
class MapServer {
public:
    /// A map of the sample and where one arrives on it, in tenths of world units.
    struct Map {
        std::uint32_t id = 0;
        std::uint32_t templateId = 0;
        std::int32_t posX = 0;
        std::int32_t posY = 0;
    };

    static constexpr std::uint32_t Town = 1001;
    static constexpr std::uint32_t Field = 1002;
    static constexpr std::uint32_t Exploration = 4001;
    /// The game clock that the server sends: the time of day, and the day part (dusk).
    static constexpr std::uint32_t TimeOfDay = 64800;
    static constexpr int DayPart = 1;
    static constexpr std::uint32_t Weather = 2;

    void AddHandlers(PacketServer& game);

    /// The "enter map OK" reports received.
    int EnteredCount() const { return m_entered; }

private:
    void SendMap(Connection& client, const Map& map) const;
    void SendTime(Connection& client) const;

    /// Where each map's one transfer point leads.
    const std::map<std::uint32_t, Map> m_next{
        {Town, {Field, Field, 0, -40}}, {Field, {Exploration, Exploration, 0, 0}}, {Exploration, {Town, Town, 0, -45}}};
    const Map m_town{Town, Town, 0, -45};
    std::atomic<int> m_entered = 0;
};

} // namespace Nimbus::Sandbox
