#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Nimbus::Sandbox {

class AccountPlatformServer;
class BattleServer;
class DevConfigHost;
class FileServer;
class LogServer;
class MapServer;
class LoginServer;
class PacketServer;
class RecordingServer;
class UpdateServer;

/// The ports of the stand-in servers; 0 is any free one.
struct StandInPorts {
    std::uint16_t login = 0;
    std::uint16_t update = 0;
    std::uint16_t game = 0;
    std::uint16_t recordings = 0;
    std::uint16_t files = 0;
    std::uint16_t account = 0;
    std::uint16_t log = 0;
    /// The developers' file host of the config picker.
    std::uint16_t devConfigs = 0;
};

/// The ports that the sample content's platform configuration names.
inline constexpr StandInPorts SamplePorts{.login = 47000,
                                          .update = 47001,
                                          .game = 47002,
                                          .recordings = 47003,
                                          .files = 47004,
                                          .account = 47005,
                                          .log = 47006,
                                          .devConfigs = 47007};

/// Every stand-in server of the sandbox, listening on the loopback address from construction to destruction. With a
/// patch folder (as the packer writes it) the update server lists its patches and the file server serves them.
class StandIns {
public:
    /// Throws if a port is taken or the patch list cannot be read.
    explicit StandIns(const StandInPorts& ports, const std::string& patches = "");
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;
    ~StandIns();

    /// The ports in use, free ones resolved.
    StandInPorts Ports() const;
    BattleServer& Battles() const { return *m_battles; }
    UpdateServer& Patches() const { return *m_patches; }
    MapServer& Maps() const { return *m_maps; }
    LoginServer& Logins() const { return *m_logins; }
    AccountPlatformServer& Accounts() const { return *m_accounts; }
    LogServer& Logs() const { return *m_logs; }
    /// Ends the game server as a crash would, closing every connection; its port then refuses connections.
    void StopGame();

private:
    // In the order of making: the servers' threads use what is above them, so those end first.
    std::unique_ptr<BattleServer> m_battles;
    std::unique_ptr<MapServer> m_maps;
    std::unique_ptr<UpdateServer> m_patches;
    std::unique_ptr<FileServer> m_files;
    std::unique_ptr<RecordingServer> m_recordings;
    std::unique_ptr<AccountPlatformServer> m_accounts;
    std::unique_ptr<LogServer> m_logs;
    std::unique_ptr<LoginServer> m_logins;
    std::unique_ptr<PacketServer> m_login;
    std::unique_ptr<PacketServer> m_update;
    std::unique_ptr<PacketServer> m_game;
    /// Also once the game server has stopped.
    int m_gamePort = 0;
    std::unique_ptr<DevConfigHost> m_devConfigs;
};

} // namespace Nimbus::Sandbox
