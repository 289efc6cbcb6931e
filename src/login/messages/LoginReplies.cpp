/*
 * Turns the bodies of login replies into plain structures. The fields carry no tags, so the order
 * of the reads is the format itself: swapping, adding or dropping one shifts everything after it.
 */
#include "login/messages/LoginReplies.h"

#include "net/transport/ByteBuffer.h"

namespace Nimbus::LoginReplies {

ServerListPacket ReadServerList(ByteBuffer& body) {
    ServerListPacket packet;
    packet.nServerListVer = body.readInt();
    packet.dwTotalServerNum = body.readInt();
    packet.nChooseServerItem = body.readInt();
    // This byte, not dwTotalServerNum, decides how many entries follow, so one packet holds at
    // most 255 and 0 gives an empty list.
    const std::uint8_t count = body.readByte();
    for (std::int32_t index = 0; index < count; ++index) {
        auto item = std::make_shared<ServerItemInfo>();
        // Not sent by the server: it is the entry's position in this packet, from 0.
        item->nIndex = index;
        item->strSerShowName = body.readString();
        item->strServerName = body.readString();
        item->nServerStatus = body.readByte();
        item->nMaxLine = body.readByte();
        packet.entries.push_back(std::move(item));
    }
    return packet;
}

// One statement for each field keeps the reads in sequence, which function arguments would not
// guarantee.
ServerConnectInfo ReadConnectInfo(ByteBuffer& body) {
    ServerConnectInfo info;
    info.idAccount = body.readUint();
    info.authorize = body.readUint();
    info.gameServerPort = body.readInt();
    info.gameServerIp = body.readString();
    info.remark1 = body.readByte();
    info.remark2 = body.readByte();
    info.szData = body.readString();
    info.szServer = body.readString();
    info.szServerTitle = body.readString();
    info.szSDKID = body.readString();
    return info;
}

std::vector<std::shared_ptr<OldAccount>> ReadOldAccounts(ByteBuffer& body) {
    std::vector<std::shared_ptr<OldAccount>> accounts;
    const std::uint8_t count = body.readByte();
    for (int index = 0; index < count; ++index) {
        auto account = std::make_shared<OldAccount>();
        account->ServerName = body.readString();
        account->Name = body.readString();
        account->Level = body.readInt();
        account->Head = body.readInt();
        accounts.push_back(std::move(account));
    }
    return accounts;
}

} // namespace Nimbus::LoginReplies
