#pragma once

#include "base/Shared.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nimbus {

/// One server of the list.
class ServerItemInfo final : public Shared {
public:
    /// Its position within its own packet, from 0.
    std::int32_t nIndex = 0;
    std::string strSerShowName;
    /// The key that logins send.
    std::string strServerName;
    /// 0 to 3; 0 cannot be chosen.
    std::int32_t nServerStatus = 0;
    std::int32_t nMaxLine = 0;
};

using ServerItemPtr = std::shared_ptr<ServerItemInfo>;

/// One server list, which may arrive over several packets.
class ServerInfo final : public Shared {
public:
    /// Above 0 for an account that this request newly registered.
    std::int32_t nServerListVer = 0;
    std::int32_t dwTotalServerNum = 0;
    std::int32_t nChooseServerItem = 0;
    /// The number of entries in the first packet.
    std::int32_t nTotalServerListNum = 0;
    /// In arrival order.
    std::vector<ServerItemPtr> serverItemList;
    /// The most recently received first.
    std::vector<ServerItemPtr> newServerItemList;
};

/// The login server's answer to a login. With `idAccount` 0 the login was refused, `authorize` is the error code and
/// `gameServerIp` an error text.
class ServerConnectInfo final : public Shared {
public:
    std::uint32_t idAccount = 0;
    std::uint32_t authorize = 0;
    std::int32_t gameServerPort = 0;
    std::string gameServerIp;
    /// 1 when this login created a new account.
    std::uint8_t remark1 = 0;
    std::uint8_t remark2 = 0;
    std::string szData;
    std::string szServer;
    std::string szServerTitle;
    std::string szSDKID;
};

} // namespace Nimbus
