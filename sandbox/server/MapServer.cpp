/*
 * Answers the client's action packets with fixed maps and a fixed clock. AddHandlers registers
 * three sub-commands of one command, and PacketServer calls them one at a time. A request for the
 * city or a map change leads to SendMap, while an entry report just raises a counter. No position
 * is kept per client: the map to leave is the one that the request names.
 */
#include "sandbox/server/MapServer.h"

#include "framework/log/front/LogSystem.h"
#include "net/Protocol.h"
#include "net/messages/Entity.pb.h"
#include "net/messages/ProtoBufHelper.h"

namespace Nimbus::Sandbox {

using entity::protobuff::CAction;
using entity::protobuff::CGameTime;
using entity::protobuff::CMapInfo;
using entity::protobuff::TimeIntervalType;

namespace {

constexpr std::uint16_t ActionCommand = CommandOf(ES_Protocol::CS_First_ReqAllData);

// The message still begins with the sub-command, though Dispatch has already read it into the
// head, so it is cut off before the protobuf data is parsed.
std::string_view BodyOf(const NetPacket& packet) {
    return std::string_view(packet.Message()).substr(sizeof packet.Head.SCommand);
}

void FillTime(entity::protobuff::CTimeData& time) {
    time.set_time(MapServer::TimeOfDay);
    time.set_timeinterval(static_cast<TimeIntervalType>(MapServer::DayPart));
}

} // namespace

void MapServer::AddHandlers(PacketServer& game) {
    game.On(ActionCommand, CAction::GO_CITY, [this](Connection& client, NetPacket&) {
        SendMap(client, m_town);
        SendTime(client);
    });
    game.On(ActionCommand, CAction::CHG_MAP, [this](Connection& client, NetPacket& packet) {
        const std::uint32_t from = ProtoBufHelper::Deserialize<CAction::Info>(BodyOf(packet)).data();
        // From map 1001 this finds 1002, with arrival at y -40. An unknown map is logged and gets
        // no reply, but the connection stays open.
        const auto next = m_next.find(from);
        if (next == m_next.end()) {
            LogSystem::Error("game: map {0} has no transfer point", from);
            return;
        }
        SendMap(client, next->second);
    });
    game.On(ActionCommand, CAction::ENTER_MAP_OK, [this](Connection&, NetPacket&) {
        // The counter is atomic because EnteredCount reads it without the handler lock.
        LogSystem::Info("game: the client entered its map ({0} so far)", ++m_entered);
    });
}

void MapServer::SendMap(Connection& client, const Map& map) const {
    CMapInfo::Default message;
    message.set_idmap(map.id);
    message.set_idtemplatemap(map.templateId);
    message.set_posx(map.posX);
    message.set_posy(map.posY);
    FillTime(*message.mutable_time());
    message.set_weather(Weather);
    client.Send(CommandOf(ES_Protocol::SC_Map_Enter), CMapInfo::DEFAULT, ProtoBufHelper::Serialize(message));
}

void MapServer::SendTime(Connection& client) const {
    CGameTime::GetDataRsp message;
    FillTime(*message.mutable_data());
    client.Send(CommandOf(ES_Protocol::SC_GameTime), CGameTime::GetData, ProtoBufHelper::Serialize(message));
}

} // namespace Nimbus::Sandbox
