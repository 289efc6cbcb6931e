/*
 * Gives Lua scripts the byte buffer, packets, network services, peers and game requests. BindNet
 * runs one helper per group, going from raw data up to the calls that send it. Bytes cross the
 * border as Lua strings, so the lambdas below adapt functions that fill a buffer or accept a
 * missing body. Where C++ overloads share a name, each is registered separately under that name
 * and selected by its arguments. Sending from a script ends in either a peer, a NetworkHelper
 * function or one of the GameClient requests.
 */
#include "bindings/net/NetBindings.h"

#include "lua/Binder.h"
#include "net/GameClient.h"
#include "net/NetworkHelper.h"

namespace Nimbus {

namespace {

using Lua::Overload;
using OptionalBytes = std::optional<std::string_view>;

// Lua names are case-sensitive, and the spellings follow the C++ members exactly: readBytes and
// ReadBytes are two different functions, and WriteLong pairs with readLong. Tidying the case would
// break scripts.
void BindByteBuffer(Lua::Binder& lua) {
    // Overload states the parameter types because the plain address of an overloaded function is
    // ambiguous. Allocate is registered twice in this way, once for an int and once for a string;
    // writeBytes and readBytes have three forms each.
    lua.Class<ByteBuffer>("ByteBuffer")
        .Static("Allocate", Overload<int>(&ByteBuffer::Allocate))
        .Static("Allocate", Overload<std::string>(&ByteBuffer::Allocate))
        .Property("target", &ByteBuffer::Target)
        .Method("writeByte", &ByteBuffer::writeByte)
        .Method("writeShort", &ByteBuffer::writeShort)
        .Method("writeUShort", &ByteBuffer::writeUShort)
        .Method("writeInt", &ByteBuffer::writeInt)
        .Method("writeUint", &ByteBuffer::writeUint)
        .Method("WriteLong", &ByteBuffer::WriteLong)
        .Method("WriteUlong", &ByteBuffer::WriteUlong)
        .Method("WriteFloat", &ByteBuffer::WriteFloat)
        .Method("writeDouble", &ByteBuffer::writeDouble)
        .Method("writeString", &ByteBuffer::writeString)
        .Method("write", &ByteBuffer::write)
        .Method("writeBytes", Overload<std::string_view>(&ByteBuffer::writeBytes))
        .Method("writeBytes", Overload<std::string_view, int>(&ByteBuffer::writeBytes))
        .Method("writeBytes", Overload<std::string_view, int, int>(&ByteBuffer::writeBytes))
        .Method("readByte", &ByteBuffer::readByte)
        .Method("readShort", &ByteBuffer::readShort)
        .Method("readUShort", &ByteBuffer::readUShort)
        .Method("readInt", &ByteBuffer::readInt)
        .Method("readUint", &ByteBuffer::readUint)
        .Method("readLong", &ByteBuffer::readLong)
        .Method("readUlong", &ByteBuffer::readUlong)
        .Method("readFloat", &ByteBuffer::readFloat)
        .Method("readDouble", &ByteBuffer::readDouble)
        .Method("readString", &ByteBuffer::readString)
        .Method("readBytes", Overload<>(&ByteBuffer::readBytes))
        .Method("readBytes", Overload<int>(&ByteBuffer::readBytes))
        .Method("readBytes", Overload<int, int>(&ByteBuffer::readBytes))
        // A Lua string cannot change, so the filled one is the result.
        .Method("ReadBytes",
                [](ByteBuffer& buffer, std::string destination, int start, int count) {
                    // The destination came in by value, so the bytes are written into the lambda's
                    // own copy. A script that ignores the return value loses what was read, as the
                    // string it passed stays unchanged.
                    buffer.ReadBytes(destination, start, count);
                    return destination;
                })
        .Method("ReadableBytes", &ByteBuffer::ReadableBytes)
        .Method("ToArray", &ByteBuffer::ToArray)
        .Method("GetCapacity", &ByteBuffer::GetCapacity)
        .Method("SetReaderIndex", &ByteBuffer::SetReaderIndex)
        .Method("MarkReaderIndex", &ByteBuffer::MarkReaderIndex)
        .Method("ResetReaderIndex", &ByteBuffer::ResetReaderIndex)
        .Method("MarkWriterIndex", &ByteBuffer::MarkWriterIndex)
        .Method("ResetWriterIndex", &ByteBuffer::ResetWriterIndex)
        .Method("DiscardReadBytes", &ByteBuffer::DiscardReadBytes)
        .Method("Dispose", &ByteBuffer::Dispose);
}

// PacketHead comes first because a NetPacket is constructed from a head and a string body.
void BindPackets(Lua::Binder& lua) {
    // Of the two data members, head is read-only after construction while SCommand may be
    // assigned. Command, Length and Bytes are getters, so scripts cannot set them separately from
    // the head they describe.
    lua.Class<PacketHead>("PacketHead")
        .Constructor<bool, int, int>()
        .ReadOnly("head", &PacketHead::head)
        .Field("SCommand", &PacketHead::SCommand)
        .Property("Command", &PacketHead::Command)
        .Property("Length", &PacketHead::Length)
        .Property("Bytes", &PacketHead::Bytes);

    // The data property ignores the packet and returns an empty Value whatever the packet holds.
    // Scripts get the content from Message or Bytes instead. ClientParm is the one member that a
    // script can assign.
    lua.Class<NetPacket>("NetPacket")
        .Constructor<PacketHead, std::string>()
        .ReadOnly("Head", &NetPacket::Head)
        .Field("ClientParm", &NetPacket::ClientParm)
        .Property("Message", &NetPacket::Message)
        .Property("Bytes", &NetPacket::Bytes)
        .Property("data", [](NetPacket&) { return Value(); });
}

// Registers the service state, the error constants and the signals before the service classes that
// work with them.
void BindServices(Lua::Binder& lua) {
    lua.Enum<ENetServiceState>("ENetServiceState",
                               {{"Stop", ENetServiceState::Stop}, {"Running", ENetServiceState::Running}});
    // These are bound as constants in a plain table, while ENetServiceState above is registered as
    // an enum. Spellings such as Runing are part of what scripts use and must match them.
    lua.Table("NetErrorType")
        .Constant("DNS", NetErrorType::DNS)
        .Constant("Runing", NetErrorType::Runing)
        .Constant("Other", NetErrorType::Other);

    // The set has no constructor bound and no setters, so scripts use the four signals of an
    // existing set, such as the one returned by a service's signals property.
    lua.Class<SocketSignalSet, SignalSet>("SocketSignalSet")
        .Property("socketData", &SocketSignalSet::socketData)
        .Property("connect", &SocketSignalSet::connect)
        .Property("close", &SocketSignalSet::close)
        .Property("error", &SocketSignalSet::error);

    // ServiceState is read-only to scripts, which ask for a change through StartService and
    // StopService. The size constants are copied from the C++ class, so scripts that check a
    // length against them follow any change made there. No constructor is bound for a service.
    lua.Class<NetService>("NetService")
        .Constant("MAX_CLIENT_PACKET_SIZE", NetService::MAX_CLIENT_PACKET_SIZE)
        .Constant("MAX_SERVER_PACKET_WHOLE_SIZE", NetService::MAX_SERVER_PACKET_WHOLE_SIZE)
        .Constant("NET_DATA_BUFFER_SIZE", NetService::NET_DATA_BUFFER_SIZE)
        .Constant("NET_RECV_BUFFER_SIZE", NetService::NET_RECV_BUFFER_SIZE)
        .Constant("SOCKET_SEND_BUFFER_SIZE", NetService::SOCKET_SEND_BUFFER_SIZE)
        .Constant("SOCKET_RECV_BUFFER_SIZE", NetService::SOCKET_RECV_BUFFER_SIZE)
        .ReadOnly("ServiceState", &NetService::ServiceState)
        .Property("signals", &NetService::signals)
        .Method("Tick", &NetService::Tick)
        .Method("IsRunning", &NetService::IsRunning)
        .Method("StartService", &NetService::StartService)
        .Method("StopService", &NetService::StopService)
        .Method("SendPacket", &NetService::SendPacket)
        .Method("SendData", &NetService::SendData)
        .Method("ChangeEncryptCode", &NetService::ChangeEncryptCode)
        .Method("ReadPacketsFromNetData", &NetService::ReadPacketsFromNetData);

    // Adds read-only connection details. Packet sending, ticking and the signals come from the
    // NetService base, so they are not repeated.
    lua.Class<TcpNetService, NetService>("TcpNetService")
        .Property("Name", &TcpNetService::Name)
        .Property("IP", &TcpNetService::IP)
        .Property("Port", &TcpNetService::Port);
}

// Both peer classes extend TcpNetService and offer the same handler functions, but TcpPeer1 also
// takes a handler under two numbers and can send a packet from two numbers and a body.
void BindPeers(Lua::Binder& lua) {
    lua.Class<TcpPeer, TcpNetService>("TcpPeer")
        .Method("MapHandle", &TcpPeer::MapHandle)
        .Method("UnMapHandle", &TcpPeer::UnMapHandle)
        .Method("UnMapHandleAll", &TcpPeer::UnMapHandleAll)
        .Method("ProcessPacket", &TcpPeer::ProcessPacket);

    // MapHandle is registered twice. The first form is named through PacketPeer, because a
    // MapHandle declared in TcpPeer1 hides the inherited one; the second is TcpPeer1's own, taking
    // two 16-bit numbers and a handler. Handing over both keeps either call available to scripts.
    lua.Class<TcpPeer1, TcpNetService>("TcpPeer1")
        .Method("MapHandle", &PacketPeer::MapHandle)
        .Method("MapHandle", Overload<std::uint16_t, std::uint16_t, PacketHandler>(&TcpPeer1::MapHandle))
        .Method("UnMapHandle", &TcpPeer1::UnMapHandle)
        .Method("UnMapHandleAll", &TcpPeer1::UnMapHandleAll)
        .Method("ProcessPacket", &TcpPeer1::ProcessPacket)
        .Method("SendPacket1", [](TcpPeer1& peer, int main, std::uint16_t sub, OptionalBytes body,
                                  const InterruptCallback& interrupt) {
            // The body is optional, so a script may pass nil and value_or supplies the fallback
            // instead of the call failing. The result of SendPacket1 is handed back to the script.
            // The body is a view and is not copied by the lambda.
            return peer.SendPacket1(main, sub, body.value_or(""), interrupt);
        });
}

// NetworkHelper is bound as a table of functions, so scripts have no instance to create or keep.
void BindNetworkHelper(Lua::Binder& lua) {
    // The sockets are static properties: a script reads them like fields, and the bound function
    // supplies the value. Values after a function pointer are defaults for its trailing arguments,
    // so DisconnectServer called without its last argument receives false. SendToGame has two
    // forms told apart by the second argument: a ByteBuffer in one, a second number in the other.
    lua.Table("NetworkHelper")
        .Constant("NET_TIME_INTERVAL", NetworkHelper::NET_TIME_INTERVAL)
        .StaticProperty("GameSocket", &NetworkHelper::GameSocket)
        .StaticProperty("UpdateSocket", &NetworkHelper::UpdateSocket)
        .StaticProperty("LoginSocket", &NetworkHelper::LoginSocket)
        .Static("Tick", &NetworkHelper::Tick)
        .Static("IsConnect", &NetworkHelper::IsConnect)
        .Static("ConnectServer", &NetworkHelper::ConnectServer)
        .Static("ReconnectServer", &NetworkHelper::ReconnectServer)
        .Static("RegistCloseHandle", &NetworkHelper::RegistCloseHandle)
        .Static("SendToLogin", &NetworkHelper::SendToLogin)
        .Static("SendToUpdate", &NetworkHelper::SendToUpdate)
        .Static("SendReconnectMsg", &NetworkHelper::SendReconnectMsg)
        .Static("MapHandle", &NetworkHelper::MapHandle)
        .Static("LogSendMessage", &NetworkHelper::LogSendMessage)
        .Static("LogRecMessage", &NetworkHelper::LogRecMessage)
        .Static("WriteLog", &NetworkHelper::WriteLog)
        .Static("DisconnectServer", &NetworkHelper::DisconnectServer, false)
        .Static("Send", Overload<TcpPeer&, int, const ByteBuffer&, const InterruptCallback&, std::string_view>(
                            &NetworkHelper::Send))
        .Static("SendToGame", Overload<int, const ByteBuffer&, std::string_view>(&NetworkHelper::SendToGame), "")
        // Scripts encode their own messages, so there is no text for the detail log.
        .Static("SendToGame", [](std::uint16_t command, std::uint16_t sub, OptionalBytes encoded) {
            // Logs the two numbers before sending, so the entry exists even if the send fails. For
            // command 12 and sub 3 the text ends in 12_3. The log port has to be set up before a
            // script sends anything this way.
            NetworkHelper::Ports().log->Info("发送消息:{0}_{1}", command, sub);
            // Uses the game socket and leaves the interrupt callback to its default. Unlike the
            // SendPacket1 binding on the peer, this one drops the result, so a script learns
            // nothing from the return value. A nil message takes the fallback, as it does there.
            NetworkHelper::GameSocket().SendPacket1(command, sub, encoded.value_or(""));
        });
}

// init works on the shared object reached through Instance. The requests are static, so scripts
// call them on GameClient directly and need no instance for them.
void BindGameClient(Lua::Binder& lua) {
    lua.Class<GameClient>("GameClient")
        .StaticProperty("Instance", &GameClient::Instance)
        .Method("init", &GameClient::init)
        .Static("SendReqRole", &GameClient::SendReqRole)
        .Static("SendReqItem", &GameClient::SendReqItem)
        .Static("SendReqMagic", &GameClient::SendReqMagic)
        .Static("SendReqOther", &GameClient::SendReqOther)
        .Static("SendEnterScene", &GameClient::SendEnterScene)
        .Static("SendEnterZhuChengScene", &GameClient::SendEnterZhuChengScene)
        .Static("SendEnterTransPoint", &GameClient::SendEnterTransPoint)
        .Static("SendEnterTransComplete", &GameClient::SendEnterTransComplete)
        .Static("SendEnterIns", &GameClient::SendEnterIns)
        .Static("SendCreateBattle", &GameClient::SendCreateBattle)
        .Static("SendEnterHideOther", &GameClient::SendEnterHideOther)
        .Static("SendTeamEnterFight", &GameClient::SendTeamEnterFight)
        .Static("SendToBattle", &GameClient::SendToBattle);
}

} // namespace

// The order runs from plain data to the functions that use it: buffers and packets, then services,
// then the peers derived from them, then the helpers built on the peers. TcpNetService is
// registered before the peers that name it as their base.
void BindNet(Lua::Binder& lua) {
    BindByteBuffer(lua);
    BindPackets(lua);
    BindServices(lua);
    BindPeers(lua);
    BindNetworkHelper(lua);
    BindGameClient(lua);
}

} // namespace Nimbus
