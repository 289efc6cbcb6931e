#pragma once

#include "base/Shared.h"

#include <cstdint>
#include <string>

namespace Nimbus {

enum class MWLoginType : std::uint32_t { kInvaild = 0, kVisitor = 1, kPhone = 2, kMail = 3, kFb = 4 };
enum class MWLoginStatus : std::uint32_t { kLogin = 1, kExit = 2 };
enum class MWPasswordType : std::uint32_t { kInvalid = 0, kNone = 1, kPassword = 2, kVerification = 3 };

/// One account's login record on the account platform. Its password is a secret: never logged or shown.
class MWLoginInfo final : public Shared {
public:
    MWLoginInfo(std::string account, MWLoginType loginType, MWLoginStatus loginStatus, MWPasswordType pwType,
                std::string password, std::string serverName, std::string uid)
        : account(std::move(account)),
          password(std::move(password)),
          loginType(loginType),
          loginStatus(loginStatus),
          pwType(pwType),
          serverName(std::move(serverName)),
          uid(std::move(uid)) {}

    void SetLoginStatus(MWLoginStatus status) { loginStatus = status; }
    void SetServerName(std::string name) { serverName = std::move(name); }
    void SetPassword(std::string text) { password = std::move(text); }
    void SetPasswordType(MWPasswordType type) { pwType = type; }

    std::string account;
    std::string password;
    MWLoginType loginType;
    MWLoginStatus loginStatus;
    MWPasswordType pwType;
    std::string serverName;
    std::string uid;
};

} // namespace Nimbus
