#pragma once

#include "sandbox/storage/LoopbackServer.h"

#include <map>
#include <mutex>
#include <vector>

namespace Nimbus::Sandbox {

/// A stand-in for the overseas binding service, on the loopback address: the bound-account queries of Google and
/// Facebook, which check their sign, and the two bindings, which it keeps in memory by game account. Any thread.
class BindingServer final : public LoopbackServer {
public:
    using Form = std::map<std::string, std::string>;

    static constexpr char GoogleQueryPath[] = "/bind/query/google";
    static constexpr char FacebookQueryPath[] = "/bind/query/fb";
    static constexpr char GoogleBindPath[] = "/bind/google";
    static constexpr char FacebookBindPath[] = "/bind/fb";

    /// On a free port. Throws if it cannot listen or the sandbox's keys cannot be read.
    BindingServer();
    ~BindingServer() override { Stop(); }

    /// Each request's path and decoded form, in order.
    std::vector<std::pair<std::string, Form>> Received() const;

private:
    std::string Query(const Form& form, const std::string& kind);
    std::string Bind(const Form& form, const std::string& kind);

    std::string m_appKey;
    mutable std::mutex m_mutex;
    /// By game account, then by kind: the external account bound.
    std::map<std::string, std::map<std::string, std::string>> m_bound;
    std::vector<std::pair<std::string, Form>> m_received;
};

} // namespace Nimbus::Sandbox
