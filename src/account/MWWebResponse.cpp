#include "account/MWWebResponse.h"

#include "account/MartenPlatformModel.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "framework/util/BoundedJson.h"
#include "framework/util/StringHelper.h"
#include "helpers/StringTable.h"

#include <nlohmann/json.hpp>

namespace Nimbus {

namespace {

using Members = MWWebResponse::Members;

std::string MemberOf(const Members& members, const std::string& name) {
    const std::string* found = members.Find(name);
    return found ? *found : std::string();
}

std::int32_t IntegerOf(const std::string& text) {
    return ParseNumber<std::int32_t>(text).value_or(0);
}

/// The members of the object "data", none when it is missing or not an object.
Members DataOf(const Members& reply) {
    return ReadReplyMembers(MemberOf(reply, "data")).value_or(Members());
}

} // namespace

std::optional<Members> ReadReplyMembers(std::string_view text) {
    const nlohmann::ordered_json parsed = ParseBoundedOrderedJson(text);
    if (!parsed.is_object()) {
        return std::nullopt;
    }
    Members members;
    for (const auto& [name, value] : parsed.items()) {
        members[name] = value.is_string() ? value.get<std::string>()
                                          : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return members;
}

std::string MWWebResponse::ERR_STR() {
    return StringHelper::GetCfgStringContent(ErrorTextId);
}

// The deciphered bytes are read as UTF-8 text: a byte that is none becomes U+FFFD rather than failing the reply.
MWWebResponse::MWWebResponse(const std::string& text) : m_data(ToValidUtf8(text)) {}

template <class Read>
void MWWebResponse::Parse(std::uint32_t substituteTextId, Read read) {
    if (m_data.empty()) {
        return;
    }
    // Read as it came; only a text that is not JSON so is tried unescaped, since unescaping first would break
    // escaped quotes and line breaks.
    std::optional<Members> reply = ReadReplyMembers(m_data);
    if (!reply) {
        std::string unescaped = StringHelper::RegexUnescape(m_data);
        reply = ReadReplyMembers(unescaped);
        m_data = std::move(unescaped);
    }
    if (!reply) {
        msg = ERR_STR();
        return;
    }
    status = MemberOf(*reply, "status");
    msg = MemberOf(*reply, "msg");
    read(*reply);
    if (substituteTextId == 0 || status == "0" || status == "2") {
        return;
    }
    const std::uint32_t textId = status == "1" && msg == FAIL_STR ? substituteTextId : ErrorTextId;
    msg = StringHelper::GetCfgStringContent(textId);
}

MWWebResponse_IsRegist::MWWebResponse_IsRegist(const std::string& text) : MWWebResponse(text) {
    Parse(0, [](const Members&) {});
}

MWWebResponse_PhoneCode::MWWebResponse_PhoneCode(const std::string& text) : MWWebResponse(text) {
    Parse(0, [](const Members&) {});
}

MWWebResponse_Outcome::MWWebResponse_Outcome(const std::string& text, std::uint32_t failTextId) : MWWebResponse(text) {
    Parse(failTextId, [](const Members&) {});
}

MWWebResponse_MailBind::MWWebResponse_MailBind(const std::string& text, std::shared_ptr<MWLoginInfo> loginInfo)
    : MWWebResponse_Outcome(text, FailTextId), loginInfo(std::move(loginInfo)) {}

MWWebResponse_SetPassword::MWWebResponse_SetPassword(const std::string& text, std::string password)
    : MWWebResponse_Outcome(text, FailTextId), password(std::move(password)) {}

MWWebResponse_MailCode::MWWebResponse_MailCode(const std::string& text) : MWWebResponse_Outcome(text, FailTextId) {}

MWWebResponse_UserRegist::MWWebResponse_UserRegist(const std::string& text, std::shared_ptr<MWLoginInfo> loginInfo)
    : MWWebResponse(text), loginInfo(std::move(loginInfo)) {
    Parse(FailTextId, [this](const Members& reply) {
        isNew = IntegerOf(MemberOf(reply, "isNew"));
        bSucc = status == "0";
        if (bSucc) {
            accountid = MemberOf(DataOf(reply), "account_id");
        }
    });
}

MWWebResponse_Login::MWWebResponse_Login(const std::string& text, std::shared_ptr<MWLoginInfo> loginInfo)
    : MWWebResponse(text), loginInfo(std::move(loginInfo)) {
    Parse(FailTextId, [this](const Members& reply) {
        if (status != "0") {
            return;
        }
        const Members data = DataOf(reply);
        token = MemberOf(data, "token");
        isNew = IntegerOf(MemberOf(data, "is_new"));
        accountid = MemberOf(data, "account_id");
    });
    // A status "0" without a token or a record to log in is no login.
    loginSuccess = status == "0" && !token.empty() && this->loginInfo;
    if (status == "0" && !loginSuccess) {
        msg = ERR_STR();
    }
    if (loginSuccess) {
        this->loginInfo->uid = accountid;
    }
}

MWWebResponse_VisitorLogin::MWWebResponse_VisitorLogin(const std::string& text, std::shared_ptr<MWLoginInfo> loginInfo)
    : MWWebResponse_Login(text, std::move(loginInfo)) {}

MWWebResponse_UserLogin::MWWebResponse_UserLogin(const std::string& text, std::shared_ptr<MWLoginInfo> loginInfo)
    : MWWebResponse_Login(text, std::move(loginInfo)) {
    if (!loginSuccess) {
        return;
    }
    if (this->loginInfo->pwType == MWPasswordType::kVerification) {
        this->loginInfo->SetPassword(token);
    }
    MartenPlatformModel::SetIsNewRegist(this->loginInfo->account, false);
}

} // namespace Nimbus
