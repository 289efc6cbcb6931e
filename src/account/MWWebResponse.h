#pragma once

#include "account/MWLoginInfo.h"
#include "account/MWWebData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Nimbus {

/// A reply of the account service, read from its deciphered text. It holds secrets (a token): never log it.
class MWWebResponse : public Shared {
public:
    static constexpr std::uint32_t ErrorTextId = 446005;
    static constexpr char FAIL_STR[] = "fail";

    /// The reply text after unescaping.
    const std::string& Data() const { return m_data; }

    MWWebRequestType requestType = MWWebRequestType::kInvalid;
    std::string status;
    std::string msg;

protected:
    /// Unescapes the text; the caller's constructor then parses it.
    explicit MWWebResponse(const std::string& text);

    /// Reads `status` and `msg`, then what the class reads; nothing for an empty text. `substituteTextId`, when not
    /// 0, replaces the server's message on a failure other than status "2".
    template <class Read>
    void Parse(std::uint32_t substituteTextId, Read read);

    std::string m_data;
};

/// Whether an e-mail address has an account.
class MWWebResponse_MailIsRegist final : public MWWebResponse {
public:
    explicit MWWebResponse_MailIsRegist(const std::string& text);

    bool IsRegist() const { return status == "0" && msg == "registered"; }
    bool IsUnRegist() const { return status == "0" && msg == "unregistered"; }
    bool IsError() const { return status != "0"; }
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

class MWWebResponse_UserLogin final : public MWWebResponse {
public:
    static constexpr std::uint32_t FailTextId = 446004;

    /// A code login's record takes the token as its password; a successful login ends the account's new flag.
    MWWebResponse_UserLogin(const std::string& text, std::shared_ptr<MWLoginInfo> loginInfo);

    std::shared_ptr<MWLoginInfo> loginInfo;
    bool loginSuccess = false;
    std::string token;
    std::int32_t isNew = 0;
    std::string accountid;
};

} // namespace Nimbus
