/*
 * Builds the program's folder addresses and does file work on them. PathHelper derives its
 * addresses from the Folders roots, adding a scheme or the resource folder. FileHelper passes the
 * addresses it is given through Folders::ToFilePath before touching the disk, so callers hand over
 * addresses and not converted paths.
 */
#include "framework/util/engine/FileHelper.h"

#include "base/Files.h"
#include "platform/assets/Texture.h"
#include "platform/core/Folders.h"

#include <filesystem>

namespace Nimbus {

namespace {

namespace fs = std::filesystem;

constexpr const char* Resources = "/resource";

fs::path ToPath(const std::string& address) {
    // The operating system ends a path at the first NUL, so without this check a call could act on
    // a shorter path than the one given.
    if (address.find('\0') != std::string::npos) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), "NUL in the path " + address);
    }
    return Folders::ToFilePath(address);
}

} // namespace

std::string PathHelper::dataPath() {
    return Folders::Installation();
}

std::string PathHelper::temporaryCachePath() {
    return Folders::Cache();
}

std::string PathHelper::persistentDataPath() {
    return Folders::Writable();
}

std::string PathHelper::persistentDataPathWWW() {
    return "File://" + persistentDataPath();
}

std::string PathHelper::persistentDataPathResource() {
    return persistentDataPath() + Resources;
}

std::string PathHelper::persistentDataPathResourceWWW() {
    return persistentDataPathWWW() + Resources;
}

std::string PathHelper::streamingAssetsPath() {
    return dataPath() + "!assets";
}

std::string PathHelper::streamingAssetsPathWWW() {
    // Starts from the package and not from streamingAssetsPath(), so the two results differ by
    // more than the scheme.
    return "file://" + Folders::Package();
}

std::string PathHelper::streamingAssetsPathResource() {
    return streamingAssetsPath() + Resources;
}

std::string PathHelper::streamingAssetsPathResourceWWW() {
    return streamingAssetsPathWWW() + Resources;
}

void FileHelper::CreateDirectory(const std::string& dir) {
    fs::create_directories(ToPath(dir));
}

void FileHelper::WriteAllBytes(const std::string& path, std::string_view bytes) {
    WriteFile(Folders::ToFilePath(path), bytes);
}

std::string FileHelper::ReadAllBytes(const std::string& path) {
    return ReadFile(Folders::ToFilePath(path));
}

bool FileHelper::FileExists(const std::string& path) {
    return Nimbus::FileExists(Folders::ToFilePath(path));
}

std::int64_t FileHelper::GetFileSize(const std::string& path) {
    // Testing first makes a missing file count as 0, where file_size would throw.
    return FileExists(path) ? static_cast<std::int64_t>(fs::file_size(ToPath(path))) : 0;
}

void FileHelper::MoveFile(const std::string& srcFileName, const std::string& destFileName) {
    const fs::path source = ToPath(srcFileName);
    // A bare file name has an empty parent path; making it absolute gives create_directories below
    // a real folder to work on.
    const fs::path target = fs::absolute(ToPath(destFileName));
    // Passed to `equivalent` so that a target that does not exist yet yields false instead of an
    // exception, and the move goes on.
    std::error_code error;
    // A rename onto the same file succeeds without moving anything, which callers would read as a move.
    if (fs::equivalent(source, target, error)) {
        throw fs::filesystem_error("cannot move onto itself", source, target,
                                   std::make_error_code(std::errc::invalid_argument));
    }
    fs::create_directories(target.parent_path());
    fs::rename(source, target, error);
    // A rename cannot cross file systems, so the contents are copied instead. The source is
    // removed only after WriteFile has returned; if reading or writing throws, it is still there.
    if (error == std::errc::cross_device_link) {
        WriteFile(target, ReadFile(source));
        fs::remove(source);
    } else if (error) {
        throw fs::filesystem_error("cannot move", source, target, error);
    }
}

void FileHelper::DeleteFile(const std::string& path) {
    if (FileExists(path)) {
        fs::remove(ToPath(path));
    }
}

std::shared_ptr<Texture> FileHelper::CreateTexture2d(int width, int height) {
    return std::make_shared<Texture>(width, height);
}

} // namespace Nimbus
