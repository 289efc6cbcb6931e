#pragma once

#include "net/transport/TcpPeer.h"

namespace Vantor {

/// The parameters of one battle. Those of a series come with its last battle; the others only move the index.
class BattleEnterJionHandler final : public Nimbus::IPacketHandler {
public:
    void HandPackage(Nimbus::NetPacket& packet) override;
};

/// One side.
class BattleObjectDataHandler_Broad final : public Nimbus::IPacketHandler {
public:
    void HandPackage(Nimbus::NetPacket& packet) override;
};

class BattleObjectDataHandler_Over final : public Nimbus::IPacketHandler {
public:
    void HandPackage(Nimbus::NetPacket& /*packet*/) override {}
};

/// Summon groups.
class BattleSummonObjectDataHandler_Broad final : public Nimbus::IPacketHandler {
public:
    void HandPackage(Nimbus::NetPacket& packet) override;
};

/// The last summon groups of a battle. Those of the last battle start the series.
class BattleSummonObjectDataHandler_Over final : public Nimbus::IPacketHandler {
public:
    void HandPackage(Nimbus::NetPacket& packet) override;
};

/// The server's confirmation of a result; in a recording, the result itself with the ultimates to replay.
class BattleEndHandler final : public Nimbus::IPacketHandler {
public:
    void HandPackage(Nimbus::NetPacket& packet) override;
};

/// The battle's share of the handlers of `GameClient`.
void BindBattleHandlers(Nimbus::TcpPeer1& gameSocket);
/// Drops the shown, hidden and replayed battles at the end of a run, once the workers have stopped.
void ShutDownBattles();

} // namespace Vantor
