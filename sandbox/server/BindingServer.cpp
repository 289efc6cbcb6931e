/*
 * Answers the queries and requests that bind Google and Facebook accounts to game accounts. Each
 * route reads the form, lets Query or Bind work out the reply, and then lists the request, even a
 * refused one. Bind writes to m_bound, by account and then by kind, what Query reads back. Query
 * and Bind lock the mutex themselves, so a route may lock it only after they return.
 */
#include "sandbox/server/BindingServer.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/crypto/Crypto.h"
#include "config/Keys.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace Nimbus::Sandbox {

namespace {

constexpr int HexBase = 16;

// Undoes the encoding of web forms: "a%20b+c" becomes "a b c". A "%" without a valid number after
// it is kept as it is.
std::string Decoded(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '+') {
            plain += ' ';
            continue;
        }
        // For a "%" at the very end, substr starts at the size, which is allowed and gives an
        // empty text.
        const auto byte = text[at] == '%' ? ParseNumber<std::uint8_t>(text.substr(at + 1, 2), HexBase) : std::nullopt;
        // Both digits must be there: in "%4" the one digit may parse, but 0 + 2 is not below the
        // size 2, so the text stays unchanged.
        if (byte && at + 2 < text.size()) {
            plain += static_cast<char>(*byte);
            // Passes the two digits; the loop's own step passes the "%".
            at += 2;
            continue;
        }
        plain += text[at];
    }
    return plain;
}

BindingServer::Form ReadForm(const std::string& body) {
    BindingServer::Form form;
    // Split before decoding, so that an encoded "&" or "=" inside a value does not cut it.
    for (const std::string_view pair : Split(body, '&', EmptyParts::Skip)) {
        const std::size_t equals = pair.find('=');
        // Without "=" the whole part is the name, as substr up to npos takes everything. A
        // repeated name keeps its last value.
        form[Decoded(pair.substr(0, equals))] = equals == pair.npos ? "" : Decoded(pair.substr(equals + 1));
    }
    return form;
}

const std::string& FieldOf(const BindingServer::Form& form, const std::string& name) {
    static const std::string none;
    const auto found = form.find(name);
    return found == form.end() ? none : found->second;
}

} // namespace

BindingServer::BindingServer() : m_appKey(Keys::Read(NIMBUS_SAMPLE_CONTENT).accountAppKey) {
    const std::pair<const char*, std::string> queries[] = {{GoogleQueryPath, "google"}, {FacebookQueryPath, "fb"}};
    for (const auto& [path, kind] : queries) {
        m_server->Post(path, [this, path, kind](const httplib::Request& request, httplib::Response& response) {
            const Form form = ReadForm(request.body);
            response.set_content(Query(form, kind), "application/json");
            const std::lock_guard lock(m_mutex);
            m_received.emplace_back(path, form);
        });
    }
    const std::pair<const char*, std::string> bindings[] = {{GoogleBindPath, "google"}, {FacebookBindPath, "fb"}};
    for (const auto& [path, kind] : bindings) {
        m_server->Post(path, [this, path, kind](const httplib::Request& request, httplib::Response& response) {
            const Form form = ReadForm(request.body);
            response.set_content(Bind(form, kind), "text/plain");
            const std::lock_guard lock(m_mutex);
            m_received.emplace_back(path, form);
        });
    }
    // Starts only when all four routes are in place.
    Listen("binding", 0);
}

std::string BindingServer::Query(const Form& form, const std::string& kind) {
    const std::string& account = FieldOf(form, "account_id");
    // The key follows the game id with no "&" between them. A missing field is signed as empty.
    const std::string expected =
        ToHex(Md5("account_id=" + account + "&game_id=" + FieldOf(form, "game_id") + m_appKey));
    if (FieldOf(form, "sign") != expected) {
        return R"({"status":"1","msg":"sign"})";
    }
    nlohmann::json data = nlohmann::json::object();
    const std::lock_guard lock(m_mutex);
    // An account with nothing bound of this kind still succeeds, with an empty data object.
    if (const auto bound = m_bound.find(account); bound != m_bound.end() && bound->second.contains(kind)) {
        data[kind] = bound->second.at(kind);
    }
    return nlohmann::json{{"status", 0}, {"data", data}}.dump();
}

// The ext field carries the game account and the kind: "560001_google_1" binds for account 560001.
// The third part must be there but is not read, and an account with "_" in it gives too many parts
// and is refused. The outside account depends on the kind and token alone, so the same token gives
// the same one again, and a new token replaces the earlier binding of that kind.
std::string BindingServer::Bind(const Form& form, const std::string& kind) {
    const std::string& token = FieldOf(form, "token");
    const std::vector<std::string_view> ext = Split(FieldOf(form, "ext"), '_');
    if (token.empty() || ext.size() != 3 || ext[1] != kind) {
        return "1 refused";
    }
    const std::lock_guard lock(m_mutex);
    // A made-up outside account for the token.
    m_bound[std::string(ext[0])][kind] = kind + "-" + ToHex(Md5(token)).substr(0, 8);
    return "0 ok";
}

std::vector<std::pair<std::string, BindingServer::Form>> BindingServer::Received() const {
    const std::lock_guard lock(m_mutex);
    return m_received;
}

} // namespace Nimbus::Sandbox
