#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Nimbus {

class Texture;

/// The "WWW" forms are addresses for web requests. "Streaming assets" are the files inside the package.
namespace PathHelper {

std::string dataPath();
std::string temporaryCachePath();
std::string persistentDataPath();
std::string persistentDataPathWWW();
std::string persistentDataPathResource();
std::string persistentDataPathResourceWWW();
std::string streamingAssetsPath();
std::string streamingAssetsPathWWW();
std::string streamingAssetsPathResource();
std::string streamingAssetsPathResourceWWW();

} // namespace PathHelper

/// These take every form of `PathHelper`. A failure throws `std::system_error`.
namespace FileHelper {

void CreateDirectory(const std::string& dir);
/// Creates the folder too.
void WriteAllBytes(const std::string& path, std::string_view bytes);
std::string ReadAllBytes(const std::string& path);
bool FileExists(const std::string& path);
/// 0 for a missing file.
std::int64_t GetFileSize(const std::string& path);
/// Replaces the target and creates its folder. After a failure the target is as it was.
void MoveFile(const std::string& srcFileName, const std::string& destFileName);
/// A missing file is no error.
void DeleteFile(const std::string& path);
std::shared_ptr<Texture> CreateTexture2d(int width, int height);

} // namespace FileHelper

} // namespace Nimbus
