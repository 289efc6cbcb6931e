#pragma once

#include "account/MWLoginInfo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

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
/// and, for a login, registration or binding, the record that the reply hands back. The body holds secrets: never log
/// it.
class MWWebData : public Shared {
public:
    const std::string& URL() const { return m_url; }
    MWWebRequestType RequestType() const { return m_requestType; }
    /// The form body's bytes, in plain text.
    virtual std::string GetPostData() const { return m_postData; }
    /// A value held "&", which would have added fields to the body: the request is not sent.
    bool IsRefused() const { return m_refused; }

protected:
    using Field = std::pair<std::string, std::string>;

    /// The page address on the configured web host.
    MWWebData(const std::string& page, MWWebRequestType type);

    /// The body in the page's order: the fields, their sign unless `signed_` is off, then the unsigned fields.
    void SetBody(const std::vector<Field>& fields, bool signed_ = true, const std::vector<Field>& unsignedFields = {});

    std::string m_url;
    MWWebRequestType m_requestType;
    std::string m_postData;
    bool m_refused = false;
};

/// A request that carries a login record back to its reply.
class MWRecordRequest : public MWWebData {
public:
    std::shared_ptr<MWLoginInfo> loginInfo;

protected:
    using MWWebData::MWWebData;
};

/// Whether a phone number has an account.
class MWPhoneIsRegist final : public MWWebData {
public:
    MWPhoneIsRegist(const std::string& phone, const std::string& gameId);
};

/// Sends a login or registration code to a phone.
class MWPhoneVerificationCodeData final : public MWWebData {
public:
    MWPhoneVerificationCodeData(const std::string& phone, const std::string& gameId);
};

/// Logs the device in as a visitor.
class MWVisitorLogin final : public MWRecordRequest {
public:
    MWVisitorLogin(const std::string& deviceId, const std::string& gameId);
};

/// Binds an e-mail address and password to the visitor account.
class MWVisitorBind_Mail final : public MWRecordRequest {
public:
    MWVisitorBind_Mail(const std::string& email, const std::string& visitorAccount, const std::string& password,
                       const std::string& gameId);
};

/// Logs an account in with a password, or with a code when the password is empty. With neither the body stays
/// empty and there is no record.
class MWUserLogin final : public MWRecordRequest {
public:
    MWUserLogin(const std::string& account, const std::string& password, const std::string& code,
                const std::string& gameId, MWLoginType loginType);
};

/// Sets the password of the account that the token logged in. Not signed.
class MWSetPassword final : public MWWebData {
public:
    MWSetPassword(const std::string& token, const std::string& password, const std::string& gameId);

    std::string password;
};

/// Registers an account with a password.
class MWUserRegist final : public MWRecordRequest {
public:
    MWUserRegist(const std::string& account, const std::string& password, const std::string& gameId,
                 MWLoginType loginType);
};

/// Whether an e-mail address has an account.
class MWMailIsRegist final : public MWWebData {
public:
    MWMailIsRegist(const std::string& email, const std::string& gameId);
};

/// Sends a code to an e-mail address.
class MWCode_Mail final : public MWWebData {
public:
    MWCode_Mail(const std::string& email, const std::string& gameId);
};

} // namespace Nimbus
