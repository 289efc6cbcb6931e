#include "resources/downloads/MemoryState.h"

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

void MemoryState::Recycle(const std::string& path) {
    std::int64_t size = SizeOfFile(path);
    std::error_code notAFolder;
    for (const auto& entry : std::filesystem::directory_iterator(path, notAFolder)) {
        size += SizeOfFile(entry.path());
    }
    Recycle(size);
}

void MemoryState::Recycle(std::int64_t size) {
    if (freeSize != 0) {
        freeSize += size;
    }
}

void MemoryState::UseFreeSize(std::int64_t size) {
    if (freeSize != 0) {
        freeSize -= size;
    }
}

} // namespace Nimbus
