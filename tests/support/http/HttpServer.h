#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace Nimbus {

/// A loopback HTTP server on a free port. Add the routes, then call `Start`.
class HttpServer : public httplib::Server {
public:
    ~HttpServer() override;

    void Start();
    /// Waits for the handlers that run. A subclass whose handlers read its own members calls it in its destructor,
    /// since those members are gone by the time this class's destructor runs.
    void Stop();
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    std::thread m_thread;
    int m_port = 0;
};

} // namespace Nimbus
