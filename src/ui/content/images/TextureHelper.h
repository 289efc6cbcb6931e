#pragma once

#include "base/Delegate.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Nimbus {

class Texture;

/// Writes textures and packaged images to files, for scripts. The folder and file name are the caller's: scripts
/// already reach the file system. An empty folder is "tmpimage" in the persistent folder.
namespace TextureHelper {

using Saved = Delegate<void(const std::string& path)>;

/// A UI or language texture, once it has loaded. An id that neither has does nothing.
void SaveToLocal(std::uint32_t resourceId, std::string folder, std::string fileName, bool overwrite, Saved done);
/// As "<folder>/<fileName>.png"; an empty name is the local time to the microsecond. An existing file is kept without
/// `overwrite`, and `done` still hears of it.
void SaveToLocal(const std::shared_ptr<Texture>& texture, std::string folder, std::string fileName, bool overwrite,
                 Saved done);
/// Copies "<streaming assets>/<sourceName>" to "<folder>/<sourceName>".
void CopyStreamImg(std::string sourceName, std::string folder, bool overwrite, Saved done);

} // namespace TextureHelper
} // namespace Nimbus
