#include "account/MWWebResponse.h"

#include "account/MartenPlatform.h"
#include "base/Numbers.h"
#include "framework/util/JsonTexts.h"
#include "framework/util/StringHelper.h"
#include "helpers/StringTable.h"

namespace Nimbus {

namespace {

using Members = OrderedMap<std::string, std::string>;

std::int32_t IntegerOf(const std::string& text) {
    return ParseNumber<std::int32_t>(text).value_or(0);
}

/// The members of the object "data", none when it is missing or not an object.
Members DataOf(const Members& reply) {
    return ReadJsonTexts(MemberText(reply, "data")).value_or(Members());
}

} // namespace

MWWebResponse::MWWebResponse(const std::string& text) : m_data(StringHelper::RegexUnescape(text)) {}

template <class Read>
void MWWebResponse::Parse(std::uint32_t substituteTextId, Read read) {
    if (m_data.empty()) {
        return;
    }
    const Members reply = ReadJsonTexts(m_data).value_or(Members());
    status = MemberText(reply, "status");
    msg = MemberText(reply, "msg");
    read(reply);
    if (substituteTextId == 0 || status == "0" || status == "2") {
        return;
    }
    const std::uint32_t textId = status == "1" && msg == FAIL_STR ? substituteTextId : ErrorTextId;
    msg = StringHelper::GetCfgStringContent(textId);
}

MWWebResponse_MailIsRegist::MWWebResponse_MailIsRegist(const std::string& text) : MWWebResponse(text) {
    Parse(0, [](const Members&) {});
}

MWWebResponse_UserRegist::MWWebResponse_UserRegist(const std::string& text, std::shared_ptr<MWLoginInfo> loginInfo)
    : MWWebResponse(text), loginInfo(std::move(loginInfo)) {
    Parse(FailTextId, [this](const Members& reply) {
        isNew = IntegerOf(MemberText(reply, "isNew"));
        bSucc = status == "0";
        if (bSucc) {
            accountid = MemberText(DataOf(reply), "account_id");
        }
    });
}

MWWebResponse_UserLogin::MWWebResponse_UserLogin(const std::string& text, std::shared_ptr<MWLoginInfo> loginInfo)
    : MWWebResponse(text), loginInfo(std::move(loginInfo)) {
    Parse(FailTextId, [this](const Members& reply) {
        loginSuccess = status == "0";
        if (!loginSuccess) {
            return;
        }
        const Members data = DataOf(reply);
        token = MemberText(data, "token");
        isNew = IntegerOf(MemberText(data, "is_new"));
        accountid = MemberText(data, "account_id");
    });
    if (!loginSuccess || !this->loginInfo) {
        return;
    }
    if (this->loginInfo->pwType == MWPasswordType::kVerification) {
        this->loginInfo->SetPassword(token);
    }
    MartenPlatform::SetIsNewRegist(this->loginInfo->account, false);
}

} // namespace Nimbus
