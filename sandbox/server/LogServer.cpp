#include "sandbox/server/LogServer.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/crypto/Crypto.h"
#include "config/Keys.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <optional>

namespace Nimbus::Sandbox {

namespace {

constexpr char Unlisted[] = R"({"code":1,"data":""})";
/// How far the request's time may be from the stand-in's, in seconds.
constexpr std::int64_t TimeSlack = 300;
constexpr int Accepted = 200;
constexpr int Refused = 400;

/// The value of `key` in a body of the form "a=1&b=2", as the client writes it: nothing is escaped.
std::optional<std::string> FormValue(std::string_view body, std::string_view key) {
    for (const std::string_view pair : Split(body, '&')) {
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && pair.substr(0, equals) == key) {
            return std::string(pair.substr(equals + 1));
        }
    }
    return std::nullopt;
}

/// Base64 of DES under the body key; none when it does not decipher.
std::optional<std::string> Decipher(const std::string& body, const std::string& key) {
    try {
        return DesDecrypt(key, key, FromBase64(body));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::int64_t SecondsSince2019() {
    using namespace std::chrono;
    constexpr sys_days Epoch = 2019y / January / 1;
    return duration_cast<seconds>(system_clock::now() - Epoch).count();
}

/// The records of a batch text; none unless it is a list of objects whose members are texts.
std::optional<std::vector<LogRecord>> Records(const std::string& text) {
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        return std::nullopt;
    }
    std::vector<LogRecord> records;
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object() || entry.size() != 6) {
            return std::nullopt;
        }
        const auto member = [&entry](const char* name) { return entry.value(name, std::string()); };
        try {
            records.push_back({.mac = member("mac"),
                               .clientVersion = member("client_version"),
                               .clientType = member("client_type"),
                               .gameId = member("game_id"),
                               .status = member("status"),
                               .info = member("info")});
        } catch (const nlohmann::json::type_error&) {
            return std::nullopt;
        }
    }
    return records;
}

} // namespace

LogServer::LogServer(int port) {
    const Keys keys = Keys::Read(NIMBUS_SAMPLE_CONTENT);
    m_appKey = keys.accountAppKey;
    m_bodyKey = keys.logBody;
    m_tokenKey = keys.logToken;
    m_server->Post(WhitelistPath, [this](const httplib::Request& request, httplib::Response& response) {
        ++m_whitelistRequests;
        response.set_content(WhitelistReply(request.body), "application/json");
    });
    // Read as a stream, since the server refuses a form body of more than 8 KiB that it is given whole.
    m_server->Post(UploadPath,
                   [this](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& read) {
                       std::string body;
                       read([&body](const char* data, std::size_t size) {
                           body.append(data, size);
                           return true;
                       });
                       const int before = m_refusedUploads;
                       Receive(body);
                       response.status = m_refusedUploads == before ? Accepted : Refused;
                   });
    Listen("log", port);
}

void LogServer::ListDevice(const std::string& devicePart) {
    if (devicePart.empty() || devicePart.find_first_of("_,\"\\") != std::string::npos) {
        throw std::invalid_argument("the whitelist cannot list the device \"" + devicePart + "\"");
    }
    const std::lock_guard lock(m_mutex);
    m_listed.push_back(devicePart);
}

std::vector<LogUpload> LogServer::Uploads() const {
    const std::lock_guard lock(m_mutex);
    return m_uploads;
}

std::string LogServer::WhitelistReply(const std::string& body) {
    const std::optional<std::string> plain = Decipher(body, m_bodyKey);
    const std::optional<std::string> time = plain ? FormValue(*plain, "signtime") : std::nullopt;
    const std::optional<std::string> sign = plain ? FormValue(*plain, "sign") : std::nullopt;
    const std::optional<std::int64_t> seconds = time ? ParseNumber<std::int64_t>(*time) : std::nullopt;
    if (!seconds || std::abs(*seconds - SecondsSince2019()) > TimeSlack ||
        sign != ToHex(Md5("signtime=" + *time + m_appKey))) {
        ++m_refusedRequests;
        return Unlisted;
    }
    std::vector<std::string> entries;
    {
        const std::lock_guard lock(m_mutex);
        for (const std::string& device : m_listed) {
            entries.push_back(nlohmann::json{{"info", device + ListedSettings}}.dump());
        }
    }
    // The entries are one text, cut at its commas.
    return nlohmann::json{{"code", 0}, {"data", Join(entries, ",")}}.dump();
}

void LogServer::Receive(const std::string& body) {
    const std::optional<std::string> plain = Decipher(body, m_bodyKey);
    const std::optional<std::string> token = plain ? FormValue(*plain, "access_token") : std::nullopt;
    const std::optional<std::string> data = plain ? FormValue(*plain, "data") : std::nullopt;
    if (!token || !data || *token != "510_" + ToHex(Md5(m_tokenKey + *data))) {
        ++m_refusedUploads;
        return;
    }
    std::string text;
    try {
        text = FromBase64(*data);
    } catch (const std::invalid_argument&) {
        ++m_refusedUploads;
        return;
    }
    std::optional<std::vector<LogRecord>> records = Records(text);
    if (!records || records->empty()) {
        ++m_refusedUploads;
        return;
    }
    const std::lock_guard lock(m_mutex);
    m_uploads.push_back({.text = std::move(text), .records = std::move(*records)});
}

} // namespace Nimbus::Sandbox
