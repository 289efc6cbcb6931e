#include "account/MWWebData.h"

#include "account/MartenPlatform.h"
#include "account/MartenPlatformTools.h"
#include "config/PlatformConfig.h"

#include <algorithm>
#include <vector>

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

/// The body in the page's own order: the signed fields, the sign, then whatever the sign leaves out.
std::string SignedBody(const std::vector<Field>& fields, const std::vector<Field>& unsignedFields = {}) {
    std::vector<Field> body = fields;
    body.emplace_back("sign", Sign(fields));
    body.insert(body.end(), unsignedFields.begin(), unsignedFields.end());
    return Pairs(body);
}

} // namespace

MWWebData::MWWebData(const std::string& page, MWWebRequestType type)
    : m_url(PlatformConfig::instance().WebHost + "/interface/guanwang/" + page + ".php"), m_requestType(type) {}

MWMailIsRegist::MWMailIsRegist(const std::string& email, const std::string& gameId)
    : MWWebData("checkEmail", MWWebRequestType::kMailIsRegist) {
    m_postData = SignedBody({{"email", email}, {"game_id", gameId}});
}

MWUserRegist::MWUserRegist(const std::string& account, const std::string& password, const std::string& gameId,
                           MWLoginType loginType)
    : MWWebData("register_new", MWWebRequestType::kUserRegist),
      loginInfo(std::make_shared<MWLoginInfo>(account, loginType, MWLoginStatus::kExit, MWPasswordType::kPassword,
                                              password, "", "")) {
    m_postData = SignedBody({{"username", account}, {"password", password}, {"game_id", gameId}});
}

MWUserLogin::MWUserLogin(const std::string& account, const std::string& password, const std::string& code,
                         const std::string& gameId, MWLoginType loginType)
    : MWWebData("token_new", MWWebRequestType::kUsetLogin) {
    const std::string isNew = MartenPlatform::GetIsNewRegist(account) ? "1" : "0";
    const bool byPassword = !password.empty();
    if (!byPassword && code.empty()) {
        return;
    }
    const auto [field, secret] = byPassword ? Field("password", password) : Field("code", code);
    m_postData = SignedBody({{"username", account}, {field, secret}, {"game_id", gameId}}, {{"is_new", isNew}});
    const MWPasswordType type = byPassword ? MWPasswordType::kPassword : MWPasswordType::kVerification;
    loginInfo = std::make_shared<MWLoginInfo>(account, loginType, MWLoginStatus::kExit, type, secret, "", "");
}

} // namespace Nimbus
