#pragma once

#include "base/Delegate.h"
#include "base/Shared.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace Nimbus {

class WebRequest;
class Routine;
struct HttpRequest;

/// Fetches one file from an address into a folder through a routine, and calls back when done, whatever the outcome.
/// The caller then reads `isSuccess` and `NotMemory`, and calls `Destroy`. Made with `std::make_shared`: a running
/// fetch keeps its loader. Main thread only.
class NBDownLoad : public Shared {
public:
    using Callback = Delegate<void()>;

    NBDownLoad(std::string url, std::string folder);

    virtual void StartDownload(Callback callback);
    /// From 0 to 1.
    virtual float GetProcess() const { return 0; }
    virtual std::int64_t GetCurrentLength() const { return 0; }
    virtual std::int64_t GetLength() const { return 0; }
    virtual std::int64_t GetSpeed() const { return 0; }
    virtual void Destroy() {}

    bool isStartDownload() const { return m_isStartDownload; }
    bool isSuccess() const { return m_isSuccess; }
    bool NotMemory() const { return m_notMemory; }

    /// Creates the folder part of a non-empty path.
    static void CreateDirectory(const std::string& filePath);
    /// Replaces the file whole or not at all.
    static void CreatFile(const std::string& filePath, std::string_view bytes);

protected:
    /// False, logged, for an address whose file name would lead outside the folder.
    bool HasSafeName() const;

    const std::string m_srcUrl;
    const std::string m_savePath;
    std::string m_fileNameWithoutExt;
    std::string m_fileExt;
    std::string m_saveFilePath;
    std::atomic<std::int64_t> m_fileLength = 0;
    std::atomic<std::int64_t> m_currentLength = 0;
    bool m_isStartDownload = false;
    bool m_isSuccess = true;
    bool m_notMemory = false;
};

/// Reads the whole answer of one engine request into the target file.
class NBRequestDownLoad : public NBDownLoad {
public:
    /// A web answer is held whole in memory before it is written, and only the address is given: this is generous for
    /// one file. One past it fails as a web error does. A file address is read as it stands.
    static constexpr std::int64_t MaxWebBytes = 256 << 20;

    using NBDownLoad::NBDownLoad;

    float GetProcess() const override;
    std::int64_t GetCurrentLength() const override;
    /// Ends the request; the callback still comes, with a failure.
    void Destroy() override;

protected:
    void Start(HttpRequest request, bool checkStorage, Callback callback);

private:
    static Routine Fetch(std::shared_ptr<NBRequestDownLoad> self, HttpRequest request, bool checkStorage,
                         Callback callback);

    std::shared_ptr<WebRequest> m_request;
};

/// Copies a file of the package, or any address, after asking whether it fits.
class NBWWWDownLoad final : public NBRequestDownLoad {
public:
    /// A large file from a web address may take long on a slow line, so only a silence ends it.
    static constexpr std::chrono::seconds SilenceLimit{30};

    using NBRequestDownLoad::NBRequestDownLoad;

    void StartDownload(Callback callback) override;
};

/// Fetches with a time-out for the whole request.
class NBWebRequestDownLoad final : public NBRequestDownLoad {
public:
    static constexpr std::chrono::seconds TimeLimit{30};

    using NBRequestDownLoad::NBRequestDownLoad;

    void StartDownload(Callback callback) override;
};

} // namespace Nimbus
