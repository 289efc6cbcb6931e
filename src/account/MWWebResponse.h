#pragma once

#include "account/MWLoginInfo.h"
#include "account/MWWebData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Nimbus {

/// A reply of the account service, read from its deciphered text. It holds secrets (a token): never log it.
class MWWebResponse : public Shared {
public:
    static constexpr std::uint32_t ErrorTextId = 446005;
    static constexpr char FAIL_STR[] = "fail";

    /// The text that was read: the reply as it came, or unescaped when only that is JSON.
    const std::string& Data() const { return m_data; }
    /// The generic error text.
    static std::string ERR_STR();

    MWWebRequestType requestType = MWWebRequestType::kInvalid;
    std::string status;
    std::string msg;

protected:
    explicit MWWebResponse(const std::string& text);

    /// Reads `status` and `msg`, then what the class reads; nothing for an empty text, and the generic error text as
    /// `msg` for a text that is not a JSON object or has a member read of another kind than a text or a number (an
    /// object for "data"), which also leaves `status` empty. `substituteTextId`, when not 0, replaces the server's
    /// message on a failure other than status "2".
    template <class Read>
    void Parse(std::uint32_t substituteTextId, Read read);

    std::string m_data;
};

/// Whether a phone number or an e-mail address has an account.
class MWWebResponse_IsRegist : public MWWebResponse {
public:
    bool IsRegist() const { return status == "0" && msg == "registered"; }
    bool IsUnRegist() const { return status == "0" && msg == "unregistered"; }
    bool IsError() const { return status != "0"; }

protected:
    explicit MWWebResponse_IsRegist(const std::string& text);
};

class MWWebResponse_PhoneIsRegist final : public MWWebResponse_IsRegist {
public:
    explicit MWWebResponse_PhoneIsRegist(const std::string& text) : MWWebResponse_IsRegist(text) {}
};

class MWWebResponse_MailIsRegist final : public MWWebResponse_IsRegist {
public:
    explicit MWWebResponse_MailIsRegist(const std::string& text) : MWWebResponse_IsRegist(text) {}
};

class MWWebResponse_PhoneCode final : public MWWebResponse {
public:
    explicit MWWebResponse_PhoneCode(const std::string& text);

    bool IsSendSucc() const { return status == "0"; }
};

/// A reply that is only a success or a failure with the class's own failure text.
class MWWebResponse_Outcome : public MWWebResponse {
public:
    bool IsSucc() const { return status == "0"; }
    bool IsError() const { return status != "0"; }

protected:
    MWWebResponse_Outcome(const std::string& text, std::uint32_t failTextId);
};

class MWWebResponse_MailBind final : public MWWebResponse_Outcome {
public:
    static constexpr std::uint32_t FailTextId = 446003;

    MWWebResponse_MailBind(const std::string& text, std::shared_ptr<MWLoginInfo> loginInfo);

    std::shared_ptr<MWLoginInfo> loginInfo;
};

class MWWebResponse_SetPassword final : public MWWebResponse_Outcome {
public:
    static constexpr std::uint32_t FailTextId = 446002;

    MWWebResponse_SetPassword(const std::string& text, std::string password);

    /// The request's new password.
    std::string password;
};

class MWWebResponse_MailCode final : public MWWebResponse_Outcome {
public:
    static constexpr std::uint32_t FailTextId = 446001;

    explicit MWWebResponse_MailCode(const std::string& text);
};

class MWWebResponse_UserRegist final : public MWWebResponse {
public:
    static constexpr std::uint32_t FailTextId = 446000;

    MWWebResponse_UserRegist(const std::string& text, std::shared_ptr<MWLoginInfo> loginInfo);

    std::shared_ptr<MWLoginInfo> loginInfo;
    bool bSucc = false;
    std::string accountid;
    std::int32_t isNew = 0;
};

/// A visitor or user login. Success needs status "0", a token and a record; the record's uid becomes the account id.
class MWWebResponse_Login : public MWWebResponse {
public:
    static constexpr std::uint32_t FailTextId = 446004;

    std::shared_ptr<MWLoginInfo> loginInfo;
    bool loginSuccess = false;
    std::string token;
    std::int32_t isNew = 0;
    std::string accountid;

protected:
    MWWebResponse_Login(const std::string& text, std::shared_ptr<MWLoginInfo> loginInfo);
};

class MWWebResponse_VisitorLogin final : public MWWebResponse_Login {
public:
    MWWebResponse_VisitorLogin(const std::string& text, std::shared_ptr<MWLoginInfo> loginInfo);
};

class MWWebResponse_UserLogin final : public MWWebResponse_Login {
public:
    /// A code login's record takes the token as its password; a successful login ends the account's new flag.
    MWWebResponse_UserLogin(const std::string& text, std::shared_ptr<MWLoginInfo> loginInfo);
};

} // namespace Nimbus
