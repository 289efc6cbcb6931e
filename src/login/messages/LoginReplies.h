#pragma once

#include "login/messages/AccountInfo.h"
#include "login/messages/ServerInfo.h"

#include <vector>

namespace Nimbus {

class ByteBuffer;

/// The login server's replies, each read whole before any of it is applied. A short packet gives 0 for its integers
/// and what is left for its texts; a missing byte throws `ProtocolReadError`, and nothing is read.
namespace LoginReplies {

/// One packet of a server list (1070). Each packet carries the list's header again.
struct ServerListPacket {
    std::int32_t nServerListVer = 0;
    std::int32_t dwTotalServerNum = 0;
    std::int32_t nChooseServerItem = 0;
    /// `nIndex` counts within this packet.
    std::vector<ServerItemPtr> entries;
};

ServerListPacket ReadServerList(ByteBuffer& body);
/// The enter-game reply (1052).
ServerConnectInfo ReadConnectInfo(ByteBuffer& body);
/// The roles on other servers (1098), in message order.
std::vector<std::shared_ptr<OldAccount>> ReadOldAccounts(ByteBuffer& body);

} // namespace LoginReplies

} // namespace Nimbus
