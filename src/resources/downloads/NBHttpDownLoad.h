#pragma once

#include "resources/downloads/NBDownLoad.h"

#include <chrono>
#include <cstdint>

namespace Nimbus {

/// Fetches into "name.temp" beside the target, which a later fetch resumes by range, and renames it when complete.
/// The network is read on a thread of the loader's own, so no frame waits for it.
class NBHttpDownLoad final : public NBDownLoad {
public:
    /// Only the address is given, so the file's size is not known: this bounds the whole file, the resumed part too.
    static constexpr std::int64_t MaxFileBytes = 8LL << 30;
    /// A large file may take long on a slow line, so only a silence ends it.
    static constexpr std::chrono::seconds SilenceLimit{30};

    NBHttpDownLoad(std::string url, std::string folder);
    ~NBHttpDownLoad() override;

    void StartDownload(Callback callback) override;
    /// 0 while the expected length is below 1.
    float GetProcess() const override;
    std::int64_t GetCurrentLength() const override { return m_currentLength; }
    std::int64_t GetLength() const override { return m_fileLength; }

private:
    class Transfer;

    static Routine Fetch(std::shared_ptr<NBHttpDownLoad> self, Callback callback);
    /// On the transfer's thread; throws when the file is not complete.
    void Receive(const std::atomic<bool>& cancelled);

    const std::string m_tempFileExt = ".temp";
    std::string m_tempSaveFilePath;
};

} // namespace Nimbus
