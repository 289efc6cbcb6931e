#pragma once

#include "base/Shared.h"

#include <cstdint>
#include <string>

namespace Nimbus {

/// The current account, held by the login data. An empty text counts as unset.
class AccountInfo final : public Shared {
public:
    std::string ServerShowName;
    std::string ServerName;
    std::string AccountName;
    /// A password, or an SDK token: never logged or shown as it is.
    std::string MissionWord;
};

/// One role of the player on another server, as the login server lists them.
class OldAccount final : public Shared {
public:
    /// The reader leaves it empty.
    std::string ServerShowName;
    std::string ServerName;
    std::string Name;
    std::int32_t Level = 0;
    std::int32_t Head = 0;
};

/// The SDK login result; the SDK bridge fills it and the login flows read it.
class SDKData final : public Shared {
public:
    static constexpr std::int16_t NoCommand = -999;

    bool IsLogining() const { return m_bLogining; }
    void SetIsLogining(bool logining) { m_bLogining = logining; }
    const std::string& UID() const { return m_uid; }
    void SetUID(std::string uid) { m_uid = std::move(uid); }
    /// The SDK token, which the login sends as its entry word.
    const std::string& Password() const { return m_password; }
    void SetPassword(std::string password) { m_password = std::move(password); }
    const std::string& ServerName() const { return m_serverName; }
    void SetServerName(std::string name) { m_serverName = std::move(name); }
    std::int16_t CmdType() const { return m_cmdType; }
    void SetCmdType(std::int16_t type) { m_cmdType = type; }

    /// Every field back to its default.
    void Exit() { *this = SDKData(); }

private:
    bool m_bLogining = false;
    std::string m_uid;
    std::string m_password;
    std::string m_serverName;
    std::int16_t m_cmdType = NoCommand;
};

} // namespace Nimbus
