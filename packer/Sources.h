#pragma once

#include "packer/FileSet.h"
#include "platform/assets/BundleFile.h"

#include <optional>

namespace Nimbus::Packer {

inline constexpr std::string_view SourceFolder = "assets/";

/// One file of the content's "assets" folder, with what its ".meta" says.
struct Source {
    BundleEntry entry;
    /// The files that it names, in order.
    std::vector<std::string> references;
    int level = 1;
    std::optional<std::uint32_t> version;
    std::string oldName;
};

/// By name. Throws, naming the file, for broken JSON and for a reference that leads nowhere.
using Sources = std::map<std::string, Source>;
Sources ReadSources(const FileSet& content);

/// The source and all that it needs, itself first.
std::vector<std::string> Closure(const Sources& sources, const std::string& name);

} // namespace Nimbus::Packer
