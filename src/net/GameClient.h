#pragma once

#include "base/Trackable.h"
#include "framework/singleton/Singleton.h"

#include <cstdint>

namespace Nimbus {

/// The requests that the client's own code sends to the game server; the scripts send all others. The login reads
/// `Instance` before it enters the game, which binds the client's own handlers.
class GameClient final : public NBSingleton<GameClient>, public Trackable {
public:
    static GameClient& Instance() { return instance(); }
    void init() {}

    /// The four steps of the login.
    static void SendReqRole();
    static void SendReqItem();
    static void SendReqMagic();
    static void SendReqOther();

    /// The server reads `process` as an action number.
    static void SendEnterScene(std::int16_t process);
    static void SendEnterZhuChengScene();
    /// Locks the UI. The server hears only the map.
    static void SendEnterTransPoint(std::uint32_t transPointId, std::uint32_t mapId);
    static void SendEnterTransComplete();
    static void SendEnterIns(std::uint32_t templateId);
    static void SendCreateBattle(std::uint32_t templateId);
    /// 1 shows the other players; anything else hides them.
    static void SendEnterHideOther(std::uint8_t show);

    /// Scripts call these two, but they send nothing.
    static void SendTeamEnterFight(std::uint32_t /*templateId*/) {}
    static void SendToBattle() {}

private:
    friend class NBSingleton<GameClient>;
    GameClient();
};

} // namespace Nimbus
