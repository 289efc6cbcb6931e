#pragma once

#include "base/Delegate.h"
#include "resources/downloads/TransferResult.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Nimbus {

/// One transfer as its callbacks see it.
struct DownLoadNode {
    std::string key;
    std::string url;
    std::string toDir;
    /// With 0 the length is checked instead.
    std::uint32_t crc = 0;
    TransferResult resultCode = TransferResult::PROCESS;
    /// Percent, and bytes in the last interval; both are refreshed about once a second.
    std::uint32_t process = 0;
    std::uint32_t speed = 0;
    std::string message = "init";
    std::string filePath;
    /// Of this attempt alone.
    std::int64_t downLoadSize = 0;
    std::int64_t totalSize = 0;
    /// Of the latest answer; 0 before there is one.
    int httpStatus = 0;
};

/// Resumable, checked downloads, two at a time on worker threads. Main thread only, but for `CheckCrc`.
namespace DownLoadHelper {

using Report = Delegate<void(const DownLoadNode&)>;
using ThreadAction = std::function<void(const DownLoadNode&)>;

/// No caller gives a file's size, and a CRC bounds no length, so this bounds what the server may announce: generous
/// for a patch or a level package. A longer file fails as an HTTP error does, and what was kept of it stays.
inline constexpr std::int64_t MaxFileBytes = 8LL << 30;

/// Ignored if the address is queued or, without `force`, active; it still is during its last report. `action` is called
/// each frame and once with the result. `threadAction` runs on the worker after a good check, and turns resuming off.
void DownLoad(std::string url, std::uint32_t nCrc, std::string toDir, Report action, bool force = false,
              ThreadAction threadAction = {}, std::string key = {});
int GetCurDownLoadCount();
/// Ends every transfer without a report. The engine's end does so too.
void Dispose();
/// Logs and deletes a file that fails. `onBlock` is called as the file is read, and may throw to end the check.
bool CheckCrc(const std::string& filePath, std::uint32_t nCrc, std::int64_t currentSize, std::int64_t totalSize,
              const std::function<void()>& onBlock = {});

} // namespace DownLoadHelper
} // namespace Nimbus
