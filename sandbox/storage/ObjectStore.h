#pragma once

#include "sandbox/storage/LoopbackServer.h"

#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace httplib {
struct Request;
}

namespace Nimbus::Sandbox {

/// A stand-in for a cloud object store that speaks the S3 REST protocol with path-style addresses
/// ("/bucket/key"): HEAD, GET and PUT of objects, kept in memory. It checks each request's signature as the store
/// would, and answers a bad one, like a missing bucket or key, with the store's XML error.
class ObjectStore final : public LoopbackServer {
public:
    /// Port 0 is any free one. Throws if it cannot listen.
    ObjectStore(std::string keyId, std::string secret, int port = 0);
    ~ObjectStore() override { Stop(); }

    void AddBucket(const std::string& bucket);
    void Put(const std::string& bucket, const std::string& key, std::string bytes);
    std::optional<std::string> Object(const std::string& bucket, const std::string& key) const;
    /// The "Authorization" header of each request so far.
    std::vector<std::string> Authorizations() const;

private:
    struct Error {
        int status = 0;
        std::string code;
        std::string message;
    };

    std::optional<Error> Refusal(const httplib::Request& request) const;

    const std::string m_keyId;
    const std::string m_secret;
    mutable std::mutex m_lock;
    std::map<std::string, std::map<std::string, std::string>> m_buckets;
    std::vector<std::string> m_authorizations;
};

} // namespace Nimbus::Sandbox
