#include "sandbox/server/AccountPlatformServer.h"

#include "base/Text.h"
#include "base/crypto/Crypto.h"
#include "config/Keys.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Nimbus::Sandbox {

namespace {

constexpr char PagePrefix[] = "/interface/guanwang/";
constexpr std::uint32_t FirstAccountId = 560001;
constexpr int BadRequest = 400;

std::string Reply(const std::string& status, const std::string& message,
                  nlohmann::json more = nlohmann::json::object()) {
    more["status"] = status;
    more["msg"] = message;
    return more.dump();
}

/// Empty for a field that the body lacks.
const std::string& FieldOf(const std::map<std::string, std::string>& form, const std::string& name) {
    static const std::string none;
    const auto found = form.find(name);
    return found == form.end() ? none : found->second;
}

} // namespace

AccountPlatformServer::AccountPlatformServer(int port) {
    const Keys keys = Keys::Read(NIMBUS_SAMPLE_CONTENT);
    m_bodyKey = keys.logBody;
    m_appKey = keys.accountAppKey;
    m_gameId = keys.accountGameId;
    for (const char* page : {"checkEmail", "register_new", "token_new"}) {
        const std::string name = page;
        m_server->Post(PagePrefix + name + ".php",
                       [this, name](const httplib::Request& request, httplib::Response& response) {
                           const std::string answer = Answer(name, request.body);
                           if (answer.empty()) {
                               response.status = BadRequest;
                               return;
                           }
                           response.set_content(DesEncrypt(m_bodyKey, m_bodyKey, answer), "application/octet-stream");
                       });
    }
    Listen("account platform", port);
}

std::optional<AccountPlatformServer::Form> AccountPlatformServer::Open(const std::string& cipher) const {
    std::string plain;
    try {
        plain = DesDecrypt(m_bodyKey, m_bodyKey, cipher);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    Form form;
    std::vector<std::pair<std::string, std::string>> signedFields;
    for (const std::string_view pair : Split(plain, '&')) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        std::string name(pair.substr(0, equals));
        std::string value(pair.substr(equals + 1));
        if (name != "sign" && name != "is_new") {
            signedFields.emplace_back(name, value);
        }
        form[std::move(name)] = std::move(value);
    }
    // The sign follows the fields' names, not the body's order.
    std::ranges::sort(signedFields);
    std::string signText;
    for (const auto& [name, value] : signedFields) {
        signText += (signText.empty() ? "" : "&") + name + "=" + value;
    }
    if (form["sign"] != ToHex(Md5(signText + m_appKey)) || form["game_id"] != m_gameId) {
        return std::nullopt;
    }
    return form;
}

std::string AccountPlatformServer::Answer(const std::string& page, const std::string& cipher) {
    const std::optional<Form> form = Open(cipher);
    const std::lock_guard lock(m_mutex);
    m_pages.push_back(form ? page : "(refused) " + page);
    if (!form) {
        return {};
    }
    if (const auto answer = m_answers.find(page); answer != m_answers.end()) {
        return Reply(answer->second.first, answer->second.second);
    }
    if (page == "checkEmail") {
        return CheckEmail(*form);
    }
    return page == "register_new" ? Register(*form) : Login(*form);
}

std::string AccountPlatformServer::CheckEmail(const Form& form) {
    return Reply("0", m_passwords.contains(FieldOf(form, "email")) ? "registered" : "unregistered");
}

std::string AccountPlatformServer::Register(const Form& form) {
    const std::string& account = FieldOf(form, "username");
    if (m_passwords.contains(account)) {
        return Reply("2", "该账号已注册");
    }
    m_passwords[account] = FieldOf(form, "password");
    const std::uint32_t id = FirstAccountId + static_cast<std::uint32_t>(m_accountIds.size());
    m_accountIds[account] = id;
    return Reply("0", "ok", {{"isNew", 1}, {"data", {{"account_id", std::to_string(id)}}}});
}

std::string AccountPlatformServer::Login(const Form& form) {
    const std::string& account = FieldOf(form, "username");
    const auto known = m_passwords.find(account);
    if (known == m_passwords.end() || FieldOf(form, "password") != known->second) {
        return Reply("1", "fail");
    }
    // Made of the account and a count, so that every login gets a new one.
    const std::string token = ToHex(Md5(account + "#" + std::to_string(m_tokens.size()))).substr(0, 24);
    m_tokens.insert(token);
    const std::string id = std::to_string(m_accountIds.at(account));
    return Reply("0", "ok", {{"data", {{"token", token}, {"is_new", 0}, {"account_id", id}}}});
}

bool AccountPlatformServer::IsRegistered(const std::string& account) const {
    const std::lock_guard lock(m_mutex);
    return m_passwords.contains(account);
}

bool AccountPlatformServer::IsIssued(const std::string& token) const {
    const std::lock_guard lock(m_mutex);
    return m_tokens.contains(token);
}

std::vector<std::string> AccountPlatformServer::Pages() const {
    const std::lock_guard lock(m_mutex);
    return m_pages;
}

void AccountPlatformServer::AnswerWith(const std::string& page, const std::string& status, const std::string& message) {
    const std::lock_guard lock(m_mutex);
    m_answers[page] = {status, message};
}

} // namespace Nimbus::Sandbox
