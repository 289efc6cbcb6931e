/*
 * Keeps the one shared judge of free storage and its running estimate. `Instance` hands out the
 * installed object, or makes a plain one that accepts every size. Judging against the disk sets
 * the estimate, and recycling or using bytes moves it until the next judgement. Callers hold
 * shared pointers, so replacing the object doesn't take it from under them.
 */
#include "resources/downloads/MemoryState.h"

#include "framework/log/Log.h"
#include "platform/core/Folders.h"

#include <filesystem>
#include <mutex>

namespace Nimbus {

namespace {

std::mutex instanceLock;
std::shared_ptr<MemoryState> installed;

std::int64_t SizeOfFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

} // namespace

std::shared_ptr<MemoryState> MemoryState::Instance() {
    const std::lock_guard lock(instanceLock);
    if (!installed) {
        installed = std::make_shared<MemoryState>();
    }
    return installed;
}

void MemoryState::SetPlatform(std::shared_ptr<MemoryState> state) {
    const std::lock_guard lock(instanceLock);
    installed = std::move(state);
}

// Sizes are read from the disk, so call this before deleting. For a plain file the iterator is
// empty and only its own size counts; what lies in subfolders isn't added.
void MemoryState::Recycle(const std::string& path) {
    std::int64_t size = SizeOfFile(path);
    std::error_code notAFolder;
    for (const auto& entry : std::filesystem::directory_iterator(path, notAFolder)) {
        size += SizeOfFile(entry.path());
    }
    Recycle(size);
}

void MemoryState::Recycle(std::int64_t size) {
    // An estimate that reaches exactly 0 is off too, until the next judgement.
    if (freeSize != 0) {
        freeSize += size;
    }
}

void MemoryState::UseFreeSize(std::int64_t size) {
    if (freeSize != 0) {
        freeSize -= size;
    }
}

bool PlatformMemoryState::JudgeMemoryState(std::int64_t size) {
    // Before the first start the folder may not be made yet; its disk is that of the nearest folder above.
    std::filesystem::path folder = Folders::Writable();
    std::error_code error;
    // If only `/a` exists of `/a/b/c`, `/a` is asked. The second condition ends the climb at the
    // root.
    while (!std::filesystem::exists(folder, error) && folder.has_relative_path()) {
        folder = folder.parent_path();
    }
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    if (error) {
        // An unknown answer must not stop an update that may well fit.
        Log::Write(LogLevel::WARN, "The free space of {0} is unknown: {1}", folder.string(), error.message());
        return true;
    }
    needSize = size;
    freeSize = static_cast<std::int64_t>(space.available);
    return size <= freeSize;
}

} // namespace Nimbus
