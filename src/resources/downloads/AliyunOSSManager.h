#pragma once

#include "base/Delegate.h"

#include <memory>
#include <string>

namespace Nimbus {

class StorageClient;

/// Checks, uploads and downloads objects of a cloud object store for the scripts. Each request runs on a thread of its
/// own and reports to its own callback on the main thread, so requests may overlap. The endpoint and the key pair come
/// with each `InitAliyunOSS` and are kept nowhere else. Main thread only.
class AliyunOSSManager {
public:
    static constexpr int SUCCESS = 0;
    /// The store answered with an error.
    static constexpr int OSSEXCEPTION = 1;
    /// Any other failure: the network, a local file, no client.
    static constexpr int CLIENTEXCEPTION = 2;

    /// (code, exist, name): the object's name on success, else the error's message.
    using ExistReport = Delegate<void(int, bool, std::string)>;
    /// (code, text): the object's local or remote name on success, else the error's message.
    using Report = Delegate<void(int, std::string)>;

    AliyunOSSManager();
    ~AliyunOSSManager();

    /// The shared one.
    static AliyunOSSManager& instance();

    /// Replaces this wrapper's client; requests already started keep the one they began with.
    void InitAliyunOSS(std::string accessKeyId, std::string accessKeySecret, std::string endpoint);
    void DoesObjectExist(std::string bucketName, std::string fileName, ExistReport dele);
    void PutObjectFromFile(std::string bucketName, std::string uploadFileName, std::string saveFileName, Report dele);
    /// The local file is replaced only once the whole object has arrived.
    void GetObject(std::string bucketName, std::string downloadFileName, std::string saveFileName, Report dele);

private:
    std::shared_ptr<const StorageClient> client;
};

} // namespace Nimbus
