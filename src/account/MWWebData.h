#pragma once

#include "account/MWLoginInfo.h"

#include <memory>
#include <string>

namespace Nimbus {

/// The kind of an account-platform request, which picks its reply class.
enum class MWWebRequestType : std::uint32_t {
    kInvalid = 0,
    kPhoneIsRegist = 1,
    kPhoneGetVerificationCode = 2,
    kVisitorLogin = 3,
    kVisitorMailBind = 4,
    kUsetLogin = 5,
    kSetPassword = 6,
    kUserRegist = 7,
    kMailIsRegist = 8,
    kMailGetVerCode = 9,
};

/// A request to the account service, built whole by its constructor: the page address, the form body with its sign
/// and, for a login or registration, the record that the reply hands back. The body holds secrets: never log it.
class MWWebData : public Shared {
public:
    const std::string& URL() const { return m_url; }
    MWWebRequestType RequestType() const { return m_requestType; }
    /// The form body's bytes, in plain text.
    virtual std::string GetPostData() const { return m_postData; }

protected:
    /// The page address on the configured web host.
    MWWebData(const std::string& page, MWWebRequestType type);

    std::string m_url;
    MWWebRequestType m_requestType;
    std::string m_postData;
};

/// Whether an e-mail address has an account.
class MWMailIsRegist final : public MWWebData {
public:
    MWMailIsRegist(const std::string& email, const std::string& gameId);
};

/// Registers an account with a password.
class MWUserRegist final : public MWWebData {
public:
    MWUserRegist(const std::string& account, const std::string& password, const std::string& gameId,
                 MWLoginType loginType);

    std::shared_ptr<MWLoginInfo> loginInfo;
};

/// Logs an account in with a password, or with a code when the password is empty. With neither the body stays
/// empty and there is no record.
class MWUserLogin final : public MWWebData {
public:
    MWUserLogin(const std::string& account, const std::string& password, const std::string& code,
                const std::string& gameId, MWLoginType loginType);

    std::shared_ptr<MWLoginInfo> loginInfo;
};

} // namespace Nimbus
