/*
 * Works out the plain JSON reply to an account page from a form that has already been deciphered
 * and checked. Page picks the handler, and the handlers share the maps of passwords, account ids
 * and tokens. New accounts go through Enrol, and successful logins end in IssueToken. None of this
 * code locks: Answer holds the mutex around Page, and std::mutex is not recursive, so a handler
 * must not call a locking method such as IsRegistered.
 */
#include "sandbox/server/AccountPlatformServer.h"

#include "base/Text.h"
#include "base/crypto/Crypto.h"

#include <nlohmann/json.hpp>

namespace Nimbus::Sandbox {

namespace {

constexpr std::uint32_t FirstAccountId = 560001;
constexpr std::size_t TokenLength = 24;

std::string Reply(const std::string& status, const std::string& message,
                  nlohmann::json more = nlohmann::json::object()) {
    more["status"] = status;
    more["msg"] = message;
    return more.dump();
}

/// Empty for a field that the body lacks.
const std::string& FieldOf(const std::map<std::string, std::string>& form, const std::string& name) {
    // Static, so that the returned reference outlives the call.
    static const std::string none;
    const auto found = form.find(name);
    return found == form.end() ? none : found->second;
}

bool IsLoginPage(const std::string& page) {
    return page == "token_new";
}

} // namespace

std::string AccountPlatformServer::Page(const std::string& page, const Form& form) {
    // A set answer comes before everything else, so it also hides a NoData failure of the same
    // page, and no handler runs to change anything.
    if (const auto answer = m_answers.find(page); answer != m_answers.end()) {
        return Reply(answer->second.first, answer->second.second);
    }
    // NoData has an effect on the login page alone; set for another page, it falls through to the
    // normal work. No token is issued here.
    if (const auto failure = m_failures.find(page);
        failure != m_failures.end() && failure->second == Failure::NoData && IsLoginPage(page)) {
        return Reply("0", "ok");
    }
    if (page == "checkEmail") {
        return IsRegisteredReply(FieldOf(form, "email"));
    }
    if (page == "checkPhone") {
        return IsRegisteredReply(FieldOf(form, "phone"));
    }
    // No code is made or kept, since Login compares with the fixed SmsCode and MailCode.
    if (page == "sms_sent" || page == "mail_send") {
        return Reply("0", "sent");
    }
    if (page == "register_new") {
        return Register(form);
    }
    if (page == "bind") {
        return Bind(form);
    }
    if (page == "setPass") {
        return SetPassword(form);
    }
    // Of the pages that the constructor registers, only "token_new" gets this far.
    return Login(form);
}

std::string AccountPlatformServer::IsRegisteredReply(const std::string& account) const {
    return Reply("0", m_passwords.contains(account) ? "registered" : "unregistered");
}

// Fills both maps together, so that a key of m_passwords has an id in m_accountIds too; IssueToken
// and Bind rely on that.
std::uint32_t AccountPlatformServer::Enrol(const std::string& account, const std::string& password) {
    m_passwords[account] = password;
    // The size is read before the new entry goes in: the first account gets 560001 + 0. Bind adds
    // an entry that shares an id, so after one visitor is enrolled and bound the next account gets
    // 560003. Entries are not removed, so no number comes twice.
    const std::uint32_t id = FirstAccountId + static_cast<std::uint32_t>(m_accountIds.size());
    m_accountIds[account] = id;
    return id;
}

// The account must be enrolled first, as the lookup of its id throws for an unknown one.
std::string AccountPlatformServer::IssueToken(const std::string& account, bool isNew) {
    // Made of the account and a count, so that every login gets a new one.
    const std::string token = ToHex(Md5(account + "#" + std::to_string(m_tokens.size()))).substr(0, TokenLength);
    m_tokens[token] = account;
    const std::string id = std::to_string(m_accountIds.at(account));
    return Reply("0", "ok", {{"data", {{"token", token}, {"is_new", isNew ? 1 : 0}, {"account_id", id}}}});
}

std::string AccountPlatformServer::Register(const Form& form) {
    const std::string& account = FieldOf(form, "username");
    if (m_passwords.contains(account)) {
        return Reply("2", "该账号已注册");
    }
    const std::uint32_t id = Enrol(account, FieldOf(form, "password"));
    return Reply("0", "ok", {{"isNew", 1}, {"data", {{"account_id", std::to_string(id)}}}});
}

std::string AccountPlatformServer::Login(const Form& form) {
    const std::string& account = FieldOf(form, "username");
    // What counts is whether the fields are there, not their values: an empty password still makes
    // this an account login, which fails below.
    if (!form.contains("password") && !form.contains("code")) {
        return VisitorLogin(account);
    }
    // Noted before any check, so refused logins are listed too, but visitor logins are not.
    m_newFlags.push_back(FieldOf(form, "is_new"));
    const auto known = m_passwords.find(account);
    // When a form has both a code and a password, the code decides.
    if (form.contains("code")) {
        const std::string& code = FieldOf(form, "code");
        if (code != SmsCode && code != MailCode) {
            return Reply("1", "fail");
        }
        // A code logs in a number or address that has no account yet, too.
        const bool isNew = known == m_passwords.end();
        if (isNew) {
            Enrol(account, "");
        }
        return IssueToken(account, isNew);
    }
    // An empty stored password marks an account made by a code or a visitor login. It has no
    // password to log in with until SetPassword gives it one, so an empty field must not match it.
    if (known == m_passwords.end() || known->second.empty() || FieldOf(form, "password") != known->second) {
        return Reply("1", "fail");
    }
    return IssueToken(account, false);
}

std::string AccountPlatformServer::VisitorLogin(const std::string& deviceId) {
    if (deviceId.empty()) {
        return Reply("1", "fail");
    }
    // Asked before Enrol, which would make the answer false.
    const bool isNew = !m_passwords.contains(deviceId);
    if (isNew) {
        Enrol(deviceId, "");
    }
    return IssueToken(deviceId, isNew);
}

std::string AccountPlatformServer::Bind(const Form& form) {
    const std::string& visitor = FieldOf(form, "encoding");
    const std::string& email = FieldOf(form, "username");
    if (!m_accountIds.contains(visitor)) {
        return Reply("1", "fail");
    }
    if (m_passwords.contains(email)) {
        return Reply("2", "该邮箱已绑定");
    }
    // The email becomes a second key to the visitor's account: a later login with it answers with
    // the same account_id, while the device id keeps working.
    m_passwords[email] = FieldOf(form, "password");
    m_accountIds[email] = m_accountIds.at(visitor);
    return Reply("0", "ok");
}

std::string AccountPlatformServer::SetPassword(const Form& form) {
    const auto owner = m_tokens.find(FieldOf(form, "token"));
    if (owner == m_tokens.end()) {
        return Reply("1", "fail");
    }
    m_passwords[owner->second] = FieldOf(form, "password");
    return Reply("0", "ok");
}

} // namespace Nimbus::Sandbox
