#include "sandbox/server/StandIns.h"

#include "sandbox/server/AccountPlatformServer.h"
#include "sandbox/server/BattleServer.h"
#include "sandbox/server/DevConfigHost.h"
#include "sandbox/server/LogServer.h"
#include "sandbox/server/LoginServer.h"
#include "sandbox/server/MapServer.h"
#include "sandbox/server/RecordingServer.h"
#include "sandbox/server/UpdateServer.h"
#include "sandbox/storage/FileServer.h"

namespace Nimbus::Sandbox {

StandIns::StandIns(const StandInPorts& ports, const std::string& patches)
    : m_battles(std::make_unique<BattleServer>()),
      m_maps(std::make_unique<MapServer>()),
      m_patches(std::make_unique<UpdateServer>()) {
    // Without a folder there is no file server, and Ports gives 0 for it.
    if (!patches.empty()) {
        m_patches->LoadPatches(patches);
        m_files = std::make_unique<FileServer>(patches, ports.files);
        m_patches->SetAddresses(m_files->Address() + "/", "");
    }
    m_recordings = std::make_unique<RecordingServer>(*m_battles, ports.recordings);
    m_accounts = std::make_unique<AccountPlatformServer>(ports.account);
    m_logs = std::make_unique<LogServer>(ports.log);
    m_login = std::make_unique<PacketServer>("login", ports.login);
    m_update = std::make_unique<PacketServer>("update", ports.update);
    m_game = std::make_unique<PacketServer>("game", ports.game);
    m_gamePort = m_game->Port();
    // Accepted logins name the game port, so the game server must be bound first.
    m_logins = std::make_unique<LoginServer>(m_gamePort);
    m_logins->AddTo(*m_login, *m_game);
    // Asked on a login thread, so the account server has to outlast the login server's threads.
    m_logins->CheckPlatformTokens([this](const std::string& token) { return m_accounts->IsIssued(token); });
    m_battles->AddHandlers(*m_game);
    m_maps->AddHandlers(*m_game);
    m_patches->AddTo(*m_update);
    for (PacketServer* server : {m_login.get(), m_update.get(), m_game.get()}) {
        server->Start();
    }
    // Made last, as it is given the resolved ports of the others; its own is still 0 in them.
    m_devConfigs = std::make_unique<DevConfigHost>(Ports(), ports.devConfigs);
}

StandIns::~StandIns() {
    // The packet servers first, whose handlers use the battle, login and update servers.
    m_game.reset();
    m_update.reset();
    m_login.reset();
}

void StandIns::StopGame() {
    // Waits for the game server's threads, so it must not be called from a game handler. A second
    // call does nothing.
    m_game.reset();
}

StandInPorts StandIns::Ports() const {
    const auto port = [](int number) { return static_cast<std::uint16_t>(number); };
    return {.login = port(m_login->Port()),
            .update = port(m_update->Port()),
            .game = port(m_gamePort),
            .recordings = port(m_recordings->Port()),
            .files = port(m_files ? m_files->Port() : 0),
            .account = port(m_accounts->Port()),
            .log = port(m_logs->Port()),
            .devConfigs = port(m_devConfigs ? m_devConfigs->Port() : 0)};
}

} // namespace Nimbus::Sandbox
