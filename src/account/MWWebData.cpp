#include "account/MWWebData.h"

#include "account/MartenPlatform.h"
#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformTools.h"
#include "config/PlatformConfig.h"

#include <algorithm>

namespace Nimbus {

namespace {

using Field = std::pair<std::string, std::string>;

std::string Pairs(const std::vector<Field>& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        text += (text.empty() ? "" : "&") + name + "=" + value;
    }
    return text;
}

/// The MD5 of the fields in name order, followed directly by the application key.
std::string Sign(std::vector<Field> fields) {
    std::ranges::sort(fields, {}, &Field::first);
    return MartenPlatformTools::GetMD5(Pairs(fields) + MartenPlatform::GetAppKey());
}

bool HasAmpersand(const std::vector<Field>& fields) {
    return std::ranges::any_of(fields, [](const Field& field) { return field.second.find('&') != std::string::npos; });
}

std::shared_ptr<MWLoginInfo> NewRecord(const std::string& account, MWLoginType loginType, MWPasswordType pwType,
                                       const std::string& password) {
    return std::make_shared<MWLoginInfo>(account, loginType, MWLoginStatus::kExit, pwType, password, "", "");
}

} // namespace

MWWebData::MWWebData(const std::string& page, MWWebRequestType type)
    : m_url(PlatformConfig::instance().WebHost + "/interface/guanwang/" + page + ".php"), m_requestType(type) {}

void MWWebData::SetBody(const std::vector<Field>& fields, bool signed_, const std::vector<Field>& unsignedFields) {
    // Values go in as they are, so an "&" would split one value into further fields.
    if (HasAmpersand(fields) || HasAmpersand(unsignedFields)) {
        m_refused = true;
        return;
    }
    std::vector<Field> body = fields;
    if (signed_) {
        body.emplace_back("sign", Sign(fields));
    }
    body.insert(body.end(), unsignedFields.begin(), unsignedFields.end());
    m_postData = Pairs(body);
}

MWPhoneIsRegist::MWPhoneIsRegist(const std::string& phone, const std::string& gameId)
    : MWWebData("checkPhone", MWWebRequestType::kPhoneIsRegist) {
    SetBody({{"phone", phone}, {"game_id", gameId}});
}

MWPhoneVerificationCodeData::MWPhoneVerificationCodeData(const std::string& phone, const std::string& gameId)
    : MWWebData("sms_sent", MWWebRequestType::kPhoneGetVerificationCode) {
    SetBody({{"phone", phone}, {"game_id", gameId}});
}

MWVisitorLogin::MWVisitorLogin(const std::string& deviceId, const std::string& gameId)
    : MWRecordRequest("token_new", MWWebRequestType::kVisitorLogin) {
    loginInfo = NewRecord(deviceId, MWLoginType::kVisitor, MWPasswordType::kNone, "0");
    SetBody({{"username", deviceId}, {"game_id", gameId}});
}

MWVisitorBind_Mail::MWVisitorBind_Mail(const std::string& email, const std::string& visitorAccount,
                                       const std::string& password, const std::string& gameId)
    : MWRecordRequest("bind", MWWebRequestType::kVisitorMailBind) {
    loginInfo = NewRecord(email, MWLoginType::kMail, MWPasswordType::kPassword, password);
    SetBody({{"username", email}, {"password", password}, {"encoding", visitorAccount}, {"game_id", gameId}});
}

MWUserLogin::MWUserLogin(const std::string& account, const std::string& password, const std::string& code,
                         const std::string& gameId, MWLoginType loginType)
    : MWRecordRequest("token_new", MWWebRequestType::kUsetLogin) {
    const std::string isNew = MartenPlatformModel::GetIsNewRegist(account) ? "1" : "0";
    const bool byPassword = !password.empty();
    if (!byPassword && code.empty()) {
        return;
    }
    const auto [field, secret] = byPassword ? Field("password", password) : Field("code", code);
    SetBody({{"username", account}, {field, secret}, {"game_id", gameId}}, true, {{"is_new", isNew}});
    const MWPasswordType type = byPassword ? MWPasswordType::kPassword : MWPasswordType::kVerification;
    loginInfo = NewRecord(account, loginType, type, secret);
}

MWSetPassword::MWSetPassword(const std::string& token, const std::string& password, const std::string& gameId)
    : MWWebData("setPass", MWWebRequestType::kSetPassword), password(password) {
    SetBody({{"token", token}, {"password", password}, {"game_id", gameId}}, false);
}

MWUserRegist::MWUserRegist(const std::string& account, const std::string& password, const std::string& gameId,
                           MWLoginType loginType)
    : MWRecordRequest("register_new", MWWebRequestType::kUserRegist) {
    loginInfo = NewRecord(account, loginType, MWPasswordType::kPassword, password);
    SetBody({{"username", account}, {"password", password}, {"game_id", gameId}});
}

MWMailIsRegist::MWMailIsRegist(const std::string& email, const std::string& gameId)
    : MWWebData("checkEmail", MWWebRequestType::kMailIsRegist) {
    SetBody({{"email", email}, {"game_id", gameId}});
}

MWCode_Mail::MWCode_Mail(const std::string& email, const std::string& gameId)
    : MWWebData("mail_send", MWWebRequestType::kMailGetVerCode) {
    SetBody({{"email", email}, {"game_id", gameId}});
}

} // namespace Nimbus
