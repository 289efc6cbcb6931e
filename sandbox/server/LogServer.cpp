#include "sandbox/server/LogServer.h"

#include <httplib.h>

namespace Nimbus::Sandbox {

LogServer::LogServer(int port) {
    m_server->Post(WhitelistPath, [this](const httplib::Request&, httplib::Response& response) {
        ++m_whitelistRequests;
        response.set_content(R"({"code":1,"data":""})", "application/json");
    });
    Listen("log", port);
}

} // namespace Nimbus::Sandbox
