/*
 * Reads arbitrary bytes as one of three login replies and checks what comes out. For the server
 * list and the connect info, Check encodes the result again with Encode, reads that and compares
 * the two with Same. The old roles have no encoder here, so only their number is checked. A body
 * that is too short ends the run quietly through ProtocolReadError, while a mismatch aborts.
 */
#include "login/messages/LoginReplies.h"
#include "net/transport/ByteBuffer.h"
#include "net/transport/NetPacket.h"

#include <cstdlib>

using namespace Nimbus;

namespace {

// Count is no reply; it is the divisor that turns the first byte into a kind.
enum class Reply : std::uint8_t { ServerList, EnterGame, OldRoles, Count };

std::string Encode(const LoginReplies::ServerListPacket& packet) {
    // The order and width of these writes must match what ReadServerList reads, or every
    // comparison fails. The number of entries goes out as one byte, so at most 255 can be carried.
    ByteBuffer body;
    body.writeInt(packet.nServerListVer);
    body.writeInt(packet.dwTotalServerNum);
    body.writeInt(packet.nChooseServerItem);
    body.writeByte(static_cast<std::uint8_t>(packet.entries.size()));
    for (const ServerItemPtr& item : packet.entries) {
        body.writeString(item->strSerShowName);
        body.writeString(item->strServerName);
        body.writeByte(static_cast<std::uint8_t>(item->nServerStatus));
        body.writeByte(static_cast<std::uint8_t>(item->nMaxLine));
    }
    return body.ToArray();
}

bool Same(const LoginReplies::ServerListPacket& a, const LoginReplies::ServerListPacket& b) {
    if (a.nServerListVer != b.nServerListVer || a.dwTotalServerNum != b.dwTotalServerNum ||
        a.nChooseServerItem != b.nChooseServerItem || a.entries.size() != b.entries.size()) {
        // Leaving here on unequal sizes keeps the index below within both lists.
        return false;
    }
    for (std::size_t index = 0; index < a.entries.size(); ++index) {
        const ServerItemInfo& left = *a.entries[index];
        const ServerItemInfo& right = *b.entries[index];
        // nIndex is not part of the encoding, so it must equal the entry's position in both lists.
        if (left.nIndex != static_cast<int>(index) || left.nIndex != right.nIndex ||
            left.strSerShowName != right.strSerShowName || left.strServerName != right.strServerName ||
            left.nServerStatus != right.nServerStatus || left.nMaxLine != right.nMaxLine) {
            return false;
        }
    }
    return true;
}

std::string Encode(const ServerConnectInfo& info) {
    ByteBuffer body;
    body.writeUint(info.idAccount);
    body.writeUint(info.authorize);
    body.writeInt(info.gameServerPort);
    body.writeString(info.gameServerIp);
    body.writeByte(info.remark1);
    body.writeByte(info.remark2);
    // The four texts follow the two remark bytes in this fixed order, which ReadConnectInfo has to
    // share.
    for (const std::string* text : {&info.szData, &info.szServer, &info.szServerTitle, &info.szSDKID}) {
        body.writeString(*text);
    }
    return body.ToArray();
}

bool Same(const ServerConnectInfo& a, const ServerConnectInfo& b) {
    return a.idAccount == b.idAccount && a.authorize == b.authorize && a.gameServerPort == b.gameServerPort &&
           a.gameServerIp == b.gameServerIp && a.remark1 == b.remark1 && a.remark2 == b.remark2 &&
           a.szData == b.szData && a.szServer == b.szServer && a.szServerTitle == b.szServerTitle &&
           a.szSDKID == b.szSDKID;
}

/// Reads as a received packet does, where a missing byte is a protocol-read error.
template <class Read>
auto ReadPacket(const std::string& body, Read read) {
    NetPacket packet(PacketHead(false, static_cast<int>(body.size()), 1070), body);
    // The packet is local, and the plain auto return type makes the result a value and not a
    // reference.
    return read(packet.Bytes());
}

void Check(Reply kind, const std::string& body) {
    switch (kind) {
    case Reply::ServerList: {
        const auto packet = ReadPacket(body, LoginReplies::ReadServerList);
        for (const ServerItemPtr& item : packet.entries) {
            // Both come from single bytes, so 200 must not turn up as -56. The comparison below
            // would miss that, because Encode casts -56 back to 200.
            if (item->nServerStatus < 0 || item->nServerStatus > 255 || item->nMaxLine < 0 || item->nMaxLine > 255) {
                std::abort();
            }
        }
        // Mended UTF-8 may grow a text past what a string can carry.
        std::string encoded;
        try {
            encoded = Encode(packet);
        } catch (const std::invalid_argument&) {
            return;
        }
        if (!Same(packet, ReadPacket(encoded, LoginReplies::ReadServerList))) {
            std::abort();
        }
        break;
    }
    case Reply::EnterGame: {
        // A text cut short reads as NULs of its stated length, which its own encoding carries again.
        const ServerConnectInfo info = ReadPacket(body, LoginReplies::ReadConnectInfo);
        std::string encoded;
        try {
            encoded = Encode(info);
        } catch (const std::invalid_argument&) {
            // A text that cannot be encoded is no failure; there is just nothing to compare.
            return;
        }
        if (!Same(info, ReadPacket(encoded, LoginReplies::ReadConnectInfo))) {
            std::abort();
        }
        break;
    }
    case Reply::OldRoles:
    case Reply::Count: {
        const auto roles = ReadPacket(body, LoginReplies::ReadOldAccounts);
        // The first byte states the number of roles. The cast matters where char is signed: 0xC8
        // must count as 200. An empty body has to throw in the reader, so arriving here with one
        // is an error.
        if (body.empty() || roles.size() != static_cast<std::uint8_t>(body[0])) {
            std::abort();
        }
        break;
    }
    }
}

} // namespace

/// The first byte picks the reply (server list, enter game, old roles); the rest is its body. A body either reads
/// whole or throws a protocol-read error, and a server list reads back the same from its own encoding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The remainder is 0, 1 or 2, so Count itself never comes out: a first byte of 7 gives
    // EnterGame.
    const auto kind = static_cast<Reply>(data[0] % static_cast<std::uint8_t>(Reply::Count));
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Only the protocol-read error is expected; any other exception leaves the function and shows
    // as a crash.
    try {
        Check(kind, body);
    } catch (const ProtocolReadError&) {
        return 0;
    }
    return 0;
}
