/*
 * Takes the account pages' requests over HTTP, opens and checks their bodies and enciphers the
 * replies. A page request passes from its route through the failure set for it to Answer, which
 * has Open decipher and check the form and Page do the work. Fast logins are only checked and
 * listed. The mutex guards the accounts, the lists and the set failures and answers; the keys are
 * set in the constructor and read without it.
 */
#include "sandbox/server/AccountPlatformServer.h"

#include "base/Text.h"
#include "base/crypto/Crypto.h"
#include "config/Keys.h"

#include <httplib.h>

#include <algorithm>

namespace Nimbus::Sandbox {

namespace {

constexpr char PagePrefix[] = "/interface/guanwang/";
constexpr int BadRequest = 400;
constexpr int Unavailable = 503;
/// The only page that the client does not sign.
constexpr char UnsignedPage[] = "setPass";

} // namespace

AccountPlatformServer::AccountPlatformServer(int port) {
    const Keys keys = Keys::Read(NIMBUS_SAMPLE_CONTENT);
    m_bodyKey = keys.logBody;
    m_appKey = keys.accountAppKey;
    m_gameId = keys.accountGameId;
    for (const char* page :
         {"checkPhone", "sms_sent", "token_new", "bind", "setPass", "register_new", "checkEmail", "mail_send"}) {
        const std::string name = page;
        // The name is captured by copy, because the loop's variable is gone when a request comes.
        m_server->Post(PagePrefix + name + ".php",
                       [this, name](const httplib::Request& request, httplib::Response& response) {
                           std::optional<Failure> failure;
                           {
                               // Held for the lookup only, since Answer locks the same mutex
                               // later.
                               const std::lock_guard lock(m_mutex);
                               if (const auto found = m_failures.find(name); found != m_failures.end()) {
                                   failure = found->second;
                               }
                           }
                           // The body is not opened in this case, so the page is listed by its
                           // plain name even if it would have been refused.
                           if (failure == Failure::Transport) {
                               const std::lock_guard lock(m_mutex);
                               m_pages.push_back(name);
                               response.status = Unavailable;
                               return;
                           }
                           // An empty optional differs from Garbled, so the page works when no
                           // failure is set. NoData also counts as working here and is left to
                           // Page.
                           const std::string answer = Answer(name, request.body, failure != Failure::Garbled);
                           // Only a refused body gives an empty answer; a page's reply is at least
                           // a JSON object.
                           if (answer.empty()) {
                               response.status = BadRequest;
                               return;
                           }
                           // Seven bytes are never whole DES blocks.
                           response.set_content(failure == Failure::Garbled ? std::string("garbled")
                                                                            : DesEncrypt(m_bodyKey, m_bodyKey, answer),
                                                "application/octet-stream");
                       });
    }
    // Unlike the pages, this reply is plain JSON, and a refusal is told by its status field rather
    // than by an HTTP error.
    m_server->Post(FastLoginPath, [this](const httplib::Request& request, httplib::Response& response) {
        const bool accepted = IsSignedFastLogin(request.body);
        {
            const std::lock_guard lock(m_mutex);
            m_pages.push_back(accepted ? "fastLogin" : "(refused) fastLogin");
        }
        response.set_content(accepted ? R"({"status":0})" : R"({"status":1})", "application/json");
    });
    // Comes last, so that no request can arrive before the keys and the routes are in place.
    Listen("account platform", port);
}

bool AccountPlatformServer::IsSignedFastLogin(const std::string& body) const {
    std::string plain;
    try {
        plain = DesDecrypt(m_bodyKey, m_bodyKey, FromBase64(body));
    } catch (const std::invalid_argument&) {
        // A body that cannot be decoded is a refusal, not an exception that leaves the handler.
        return false;
    }
    Form form;
    for (const std::string_view pair : Split(plain, '&')) {
        const std::size_t equals = pair.find('=');
        // A part without "=" is passed over here, whereas Open refuses the whole body for it.
        if (equals != std::string_view::npos) {
            form[std::string(pair.substr(0, equals))] = pair.substr(equals + 1);
        }
    }
    // The token field is the token, the account and the sign, joined by "_".
    const std::string& joined = form["token"];
    // Searched from the end, so the token itself may hold "_": "a_b_560001_ff" splits into the
    // token "a_b", the account "560001" and the sign "ff".
    const std::size_t signAt = joined.rfind('_');
    // A sign at position 0 leaves no room for an account, and signAt - 1 would wrap round.
    const std::size_t accountAt =
        signAt == std::string::npos || signAt == 0 ? std::string::npos : joined.rfind('_', signAt - 1);
    // Looking up a missing field adds it to the form, but `joined` stays valid, as a std::map does
    // not move its elements.
    if (accountAt == std::string::npos || form["game_id"] != m_gameId) {
        return false;
    }
    const std::string token = joined.substr(0, accountAt);
    const std::string account = joined.substr(accountAt + 1, signAt - accountAt - 1);
    // The names stand in alphabetical order and the key follows the token with no "&". A missing
    // mac is signed as an empty one.
    const std::string signText =
        "account_id=" + account + "&game_id=" + m_gameId + "&mac=" + form["mac"] + "&token=" + token + m_appKey;
    return joined.substr(signAt + 1) == ToHex(Md5(signText));
}

// Gives none for a body that does not decipher, has a part without "=", carries a wrong sign or
// names another game. An unsigned page skips the sign check only. It touches no guarded state, so
// it needs no lock.
std::optional<AccountPlatformServer::Form> AccountPlatformServer::Open(const std::string& cipher,
                                                                       bool signedPage) const {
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
        // The sign cannot cover itself, and is_new may change without changing the sign.
        if (name != "sign" && name != "is_new") {
            signedFields.emplace_back(name, value);
        }
        // Moved only after the copies for the sign were made. For a repeated name the form keeps
        // the last value, while the sign covers each of them.
        form[std::move(name)] = std::move(value);
    }
    // The sign follows the fields' names, not the body's order.
    std::ranges::sort(signedFields);
    // A body "b=2&a=1" gives the text "a=1&b=2", to which the key is appended directly.
    std::string signText;
    for (const auto& [name, value] : signedFields) {
        signText += (signText.empty() ? "" : "&") + name + "=" + value;
    }
    const bool signs = !signedPage || form["sign"] == ToHex(Md5(signText + m_appKey));
    if (!signs || form["game_id"] != m_gameId) {
        return std::nullopt;
    }
    return form;
}

std::string AccountPlatformServer::Answer(const std::string& page, const std::string& cipher, bool works) {
    const std::optional<Form> form = Open(cipher, page != UnsignedPage);
    // Locked after the deciphering and held through Page, so that listing the request and changing
    // the accounts are one step to other threads.
    const std::lock_guard lock(m_mutex);
    m_pages.push_back(form ? page : "(refused) " + page);
    if (!form) {
        // The route turns the empty string into the HTTP error.
        return {};
    }
    // What is sent is garbled anyway; it only must not be empty.
    return works ? Page(page, *form) : std::string("{}");
}

bool AccountPlatformServer::IsRegistered(const std::string& account) const {
    const std::lock_guard lock(m_mutex);
    return m_passwords.contains(account);
}

bool AccountPlatformServer::IsIssued(const std::string& token) const {
    const std::lock_guard lock(m_mutex);
    return m_tokens.contains(token);
}

std::optional<std::string> AccountPlatformServer::PasswordOf(const std::string& account) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_passwords.find(account);
    // An account made by a code or visitor login gives an empty string, which is not the same as
    // none.
    return found == m_passwords.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> AccountPlatformServer::Pages() const {
    const std::lock_guard lock(m_mutex);
    // Copied while the lock is held, so the caller can read it while requests go on.
    return m_pages;
}

std::vector<std::string> AccountPlatformServer::NewFlags() const {
    const std::lock_guard lock(m_mutex);
    return m_newFlags;
}

void AccountPlatformServer::AnswerWith(const std::string& page, const std::string& status, const std::string& message) {
    const std::lock_guard lock(m_mutex);
    m_answers[page] = {status, message};
}

// Transport and Garbled are looked at before Page runs, so they win over an answer set with
// AnswerWith; NoData loses to it.
void AccountPlatformServer::FailWith(const std::string& page, Failure failure) {
    const std::lock_guard lock(m_mutex);
    m_failures[page] = failure;
}

void AccountPlatformServer::AnswerNormally(const std::string& page) {
    const std::lock_guard lock(m_mutex);
    m_answers.erase(page);
    m_failures.erase(page);
}

} // namespace Nimbus::Sandbox
