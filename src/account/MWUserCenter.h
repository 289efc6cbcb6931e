#pragma once

#include "account/MWLoginHistory.h"

#include <memory>
#include <string>

namespace Nimbus {

/// Who is logged in on the account platform now, and with which token; every change of the current record is stored
/// in the history. The token and the passwords are secrets: never logged.
class MWUserCenter final {
public:
    explicit MWUserCenter(MWLoginHistory& history) : m_history(history) {}

    void SetToken(std::string text) { token = std::move(text); }
    /// Makes a copy of the record, marked logged in, the current one, and stores it last.
    void Login(const std::shared_ptr<MWLoginInfo>& record);
    /// Stores a bound record as Login does, without logging it in.
    void VisitorBind(const std::shared_ptr<MWLoginInfo>& record);
    /// Stores a copy of the current record last.
    void Record();
    /// Logs the current record out, in the history too; it stays current, with its token.
    void Exit();
    /// Marks the current record's account logged out when it is last, and ends the login.
    void LoginFail();
    void SetServerName(const std::string& name);
    /// The current record's password, now a plain password.
    void SetPassword(const std::string& password);

    bool bLogining = false;
    std::shared_ptr<MWLoginInfo> curLoginInfo;
    std::string token;

private:
    /// Marks the history's last user logged out when it is the current record's account.
    void ExitIfLast();

    MWLoginHistory& m_history;
};

} // namespace Nimbus
