#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace Nimbus {

/// Says whether bytes fit on the device, and estimates the free storage. The platform installs its own. Any thread.
class MemoryState {
public:
    virtual ~MemoryState() = default;

    static std::shared_ptr<MemoryState> Instance();
    static void SetPlatform(std::shared_ptr<MemoryState> state);

    /// Credits a file, or the top-level files of a folder.
    virtual void Recycle(const std::string& path);
    virtual void Recycle(std::int64_t size);
    virtual void UseFreeSize(std::int64_t size);
    virtual void UseFreeSize() { UseFreeSize(needSize); }
    virtual bool JudgeMemoryState(std::int64_t /*size*/) { return true; }

    std::atomic<std::int64_t> needSize = 0;
    /// While it is 0 the estimate is off.
    std::atomic<std::int64_t> freeSize = 0;
};

/// Asks the file system how much of the writable folder is free, so that a server promising more than the disk holds
/// meets the shortage dialog rather than a full disk.
class PlatformMemoryState final : public MemoryState {
public:
    bool JudgeMemoryState(std::int64_t size) override;
};

} // namespace Nimbus
