#include "account/MWWebResponse.h"

#include "account/MartenPlatformModel.h"
#include "base/BoundedJson.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "framework/log/Log.h"
#include "framework/util/StringHelper.h"
#include "helpers/StringTable.h"

#include <nlohmann/json.hpp>

namespace Nimbus {

namespace {

/// Reads a reply's JSON object as the reply classes want it: a string or a number as its text, a missing member or
/// null as empty. A member of any other kind fails the reply, and the first one is remembered by its path.
class ReplyReader {
public:
    using Json = nlohmann::ordered_json;

    /// None when the text is not a JSON object.
    static std::optional<ReplyReader> Of(std::string_view text) {
        Json parsed = ParseBoundedOrderedJson(text);
        if (!parsed.is_object()) {
            return std::nullopt;
        }
        return ReplyReader(std::move(parsed), "", std::make_shared<std::string>());
    }

    std::string Text(const std::string& name) {
        const Json* value = Find(name);
        if (!value) {
            return "";
        }
        if (value->is_string()) {
            return value->get<std::string>();
        }
        if (value->is_number()) {
            return value->dump();
        }
        Wrong(name);
        return "";
    }

    /// 0 for a text that is not a number.
    std::int32_t Integer(const std::string& name) { return ParseNumber<std::int32_t>(Text(name)).value_or(0); }

    /// The members of the object of that name; none when it is missing.
    ReplyReader Object(const std::string& name) {
        const Json* value = Find(name);
        if (value && !value->is_object()) {
            Wrong(name);
        }
        return ReplyReader(value && value->is_object() ? *value : Json::object(), m_path + name + ".", m_wrong);
    }

    /// Empty while every member read had a kind that it may have.
    const std::string& WrongMember() const { return *m_wrong; }

private:
    ReplyReader(Json members, std::string path, std::shared_ptr<std::string> wrong)
        : m_members(std::move(members)), m_path(std::move(path)), m_wrong(std::move(wrong)) {}

    const Json* Find(const std::string& name) const {
        const auto found = m_members.find(name);
        return found == m_members.end() || found->is_null() ? nullptr : &*found;
    }

    void Wrong(const std::string& name) {
        if (m_wrong->empty()) {
            *m_wrong = m_path + name;
        }
    }

    Json m_members;
    std::string m_path;
    /// Shared with the readers of the objects inside.
    std::shared_ptr<std::string> m_wrong;
};

} // namespace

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
    std::optional<ReplyReader> reply = ReplyReader::Of(m_data);
    if (!reply) {
        std::string unescaped = StringHelper::RegexUnescape(m_data);
        reply = ReplyReader::Of(unescaped);
        m_data = std::move(unescaped);
    }
    if (!reply) {
        msg = ERR_STR();
        return;
    }
    status = reply->Text("status");
    msg = reply->Text("msg");
    read(*reply);
    if (!reply->WrongMember().empty()) {
        // The member is named, not shown: the reply may hold a token.
        Log::Write(LogLevel::ERROR, "An account-service reply whose \"{0}\" is neither a text nor a number fails",
                   reply->WrongMember());
        status.clear();
        msg = ERR_STR();
        return;
    }
    if (substituteTextId == 0 || status == "0" || status == "2") {
        return;
    }
    const std::uint32_t textId = status == "1" && msg == FAIL_STR ? substituteTextId : ErrorTextId;
    msg = StringHelper::GetCfgStringContent(textId);
}

MWWebResponse_IsRegist::MWWebResponse_IsRegist(const std::string& text) : MWWebResponse(text) {
    Parse(0, [](ReplyReader&) {});
}

MWWebResponse_PhoneCode::MWWebResponse_PhoneCode(const std::string& text) : MWWebResponse(text) {
    Parse(0, [](ReplyReader&) {});
}

MWWebResponse_Outcome::MWWebResponse_Outcome(const std::string& text, std::uint32_t failTextId) : MWWebResponse(text) {
    Parse(failTextId, [](ReplyReader&) {});
}

MWWebResponse_MailBind::MWWebResponse_MailBind(const std::string& text, std::shared_ptr<MWLoginInfo> loginInfo)
    : MWWebResponse_Outcome(text, FailTextId), loginInfo(std::move(loginInfo)) {}

MWWebResponse_SetPassword::MWWebResponse_SetPassword(const std::string& text, std::string password)
    : MWWebResponse_Outcome(text, FailTextId), password(std::move(password)) {}

MWWebResponse_MailCode::MWWebResponse_MailCode(const std::string& text) : MWWebResponse_Outcome(text, FailTextId) {}

MWWebResponse_UserRegist::MWWebResponse_UserRegist(const std::string& text, std::shared_ptr<MWLoginInfo> loginInfo)
    : MWWebResponse(text), loginInfo(std::move(loginInfo)) {
    Parse(FailTextId, [this](ReplyReader& reply) {
        isNew = reply.Integer("isNew");
        if (status == "0") {
            accountid = reply.Object("data").Text("account_id");
        }
    });
    bSucc = status == "0";
}

MWWebResponse_Login::MWWebResponse_Login(const std::string& text, std::shared_ptr<MWLoginInfo> loginInfo)
    : MWWebResponse(text), loginInfo(std::move(loginInfo)) {
    Parse(FailTextId, [this](ReplyReader& reply) {
        if (status != "0") {
            return;
        }
        ReplyReader data = reply.Object("data");
        token = data.Text("token");
        isNew = data.Integer("is_new");
        accountid = data.Text("account_id");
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
