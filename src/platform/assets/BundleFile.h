#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbus {

/// One asset as a bundle stores it.
struct BundleEntry {
    /// Its path under the content's "assets" folder, by which others refer to it.
    std::string name;
    std::string bytes;
    /// A JSON object for the decoder.
    std::string options = "{}";
    bool isLevel = false;

    /// "a/b.json" has the stem "b" and the extension ".json", which is given in lower case.
    std::string Stem() const;
    std::string Extension() const;
};

/// The stored form of a bundle: a prefix that readers skip, then a zip with an index. Any thread may call these.
namespace BundleFile {

inline constexpr std::size_t PrefixLength = 41;

/// The same entries always give the same bytes.
std::string Write(std::span<const BundleEntry> entries);
/// Throws `AssetError`.
std::vector<BundleEntry> Read(std::string_view file, std::size_t offset = PrefixLength);

} // namespace BundleFile
} // namespace Nimbus
