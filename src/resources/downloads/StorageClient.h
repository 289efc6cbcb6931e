#pragma once

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Nimbus {

/// An error that the storage service answered with; its text is the service's message.
struct StorageServiceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Requests to an object store that speaks the S3 REST protocol, with path-style addresses, each signed with the key
/// pair. The secret goes into no address, log or error text. Each call blocks: for worker threads. Other failures
/// throw `std::runtime_error`.
class StorageClient {
public:
    /// An endpoint without a scheme is reached by https, with its certificate verified.
    StorageClient(std::string endpoint, std::string keyId, std::string secret);

    bool DoesObjectExist(const std::string& bucket, const std::string& key, const std::atomic<bool>& cancelled) const;
    void PutObject(const std::string& bucket, const std::string& key, const std::string& localFile,
                   const std::atomic<bool>& cancelled) const;
    /// Only the object's own bytes reach `onData`.
    void GetObject(const std::string& bucket, const std::string& key,
                   const std::function<void(std::string_view)>& onData, const std::atomic<bool>& cancelled) const;

private:
    struct Call;

    std::string Url(const std::string& bucket, const std::string& key) const;

    std::string m_endpoint;
    std::string m_keyId;
    std::string m_secret;
    std::string m_signing;
};

} // namespace Nimbus
