#pragma once

#include "account/MWWebResponse.h"
#include "login/LoginWindow.h"
#include "platform/core/Routine.h"

#include <memory>
#include <string>

namespace Nimbus {

/// The developer login: an account name alone, taken as an e-mail account of the account platform, registered
/// there when it is unknown and logged in with the developer password; the platform's token then logs in to the
/// login server as an SDK login of type 700. Each attempt carries its own account name through its replies. Main
/// thread only; lives until the process ends.
class LoginMartenTest final : public DeveloperLogin {
public:
    static constexpr std::int16_t DeveloperLoginType = 700;

    static LoginMartenTest& instance();

    /// Does nothing, logged, while the developer password is not set.
    void LoginTest(const std::string& accountName) override;

    /// The completions of the registration check, the registration and the login of the attempt for that account.
    void IsMailRegWebCall(const std::string& accountName, const std::string& error,
                          const std::shared_ptr<MWWebResponse>& reply);
    void WebCall_Regist(const std::string& accountName, const std::string& error,
                        const std::shared_ptr<MWWebResponse>& reply);
    void Login_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);

    /// Enters the login server with the platform's token, a frame after the platform login.
    static Routine SendLogin(std::string account, std::string password, std::string token);

    /// The account of the attempt started last.
    std::string m_accountName;

private:
    void SendUserLogin(const std::string& accountName);
};

} // namespace Nimbus
