#pragma once

#include "framework/singleton/Singleton.h"
#include "net/transport/TcpPeer.h"
#include "resources/update/UpdateInfo.h"

namespace Nimbus {

/// Asks the update server which patches the installed version needs (message 1504), and announces the answer through
/// `UpdateHandler::signal`. Main thread only.
class UpdateService final : public NBSingleton<UpdateService> {
public:
    static constexpr std::uint16_t Command = 1504;
    static constexpr std::uint8_t ActionIgnoredRecord = 6;
    static constexpr std::uint8_t ActionIgnoredNotice = 7;
    static constexpr std::uint8_t ActionCheckMode = 8;

    UpdateService();

    /// The update sends the installed version, 0 and 9.
    void SendCheckVersion(std::int32_t ver, std::int32_t acVer, std::uint8_t type);
    void ProcessUpdateMsg(const std::shared_ptr<NetPacket>& packet);

    /// A reply to the check that could not be read; with the reason.
    Signal<std::string> checkVersionFailed;

private:
    void MapHandler();
};

} // namespace Nimbus
