#pragma once

#include "base/Trackable.h"
#include <cstdint>
#include <string>

namespace Nimbus {

/// The SDK's login result, held in the login data. The bridge fills it on each successful login and clears it when
/// the SDK logs out.
class SDKData : public Trackable {
public:
    static constexpr std::int16_t NoCommand = -999;

    bool IsLogining() const { return m_bLogining; }
    void SetIsLogining(bool logining) { m_bLogining = logining; }
    const std::string& UID() const { return m_uid; }
    void SetUID(std::string uid) { m_uid = std::move(uid); }
    /// The SDK's token, which the login message sends as the entry word.
    const std::string& Password() const { return m_password; }
    void SetPassword(std::string password) { m_password = std::move(password); }
    const std::string& ServerName() const { return m_serverName; }
    void SetServerName(std::string name) { m_serverName = std::move(name); }
    std::int16_t CmdType() const { return m_cmdType; }
    void SetCmdType(std::int16_t type) { m_cmdType = type; }

    /// Puts every field back to its default.
    void Exit() { *this = SDKData(); }

private:
    bool m_bLogining = false;
    std::string m_uid;
    std::string m_password;
    std::string m_serverName;
    std::int16_t m_cmdType = NoCommand;
};

} // namespace Nimbus
