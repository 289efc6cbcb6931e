#include "sandbox/server/LogServer.h"

#include "base/crypto/Crypto.h"
#include "config/Keys.h"

#include <httplib.h>

#include <stdexcept>

namespace Nimbus::Sandbox {

namespace {

constexpr char DataField[] = "&data=";

} // namespace

LogServer::LogServer(int port) : m_bodyKey(Keys::Read(NIMBUS_SAMPLE_CONTENT).logBody) {
    m_server->Post(WhitelistPath, [this](const httplib::Request&, httplib::Response& response) {
        ++m_whitelistRequests;
        response.set_content(R"({"code":1,"data":""})", "application/json");
    });
    // Read as it comes: a batch is larger than the form bodies that the server would parse.
    m_server->Post(UploadPath,
                   [this](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& read) {
                       std::string body;
                       read([&body](const char* data, std::size_t size) {
                           body.append(data, size);
                           return true;
                       });
                       std::string opened = Opened(body);
                       const std::lock_guard lock(m_mutex);
                       m_uploads.push_back(std::move(opened));
                       response.set_content(R"({"code":0})", "application/json");
                   });
    Listen("log", port);
}

std::string LogServer::Opened(const std::string& body) const {
    // The Base64 of the enciphered "access_token=...&data=", and the data the Base64 of the records.
    try {
        const std::string form = DesDecrypt(m_bodyKey, m_bodyKey, FromBase64(body));
        const std::size_t data = form.find(DataField);
        if (data != std::string::npos) {
            return FromBase64(std::string_view(form).substr(data + std::string_view(DataField).size()));
        }
    } catch (const std::invalid_argument&) {
        // Kept as it came.
    }
    return body;
}

std::vector<std::string> LogServer::Uploads() const {
    const std::lock_guard lock(m_mutex);
    return m_uploads;
}

} // namespace Nimbus::Sandbox
