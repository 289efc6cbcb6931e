#include "base/Files.h"
#include "resources/downloads/ArchiveUnpacker.h"

#include <filesystem>
#include <set>
#include <unistd.h>

using namespace Nimbus;

namespace {

namespace fs = std::filesystem;

/// Whatever an archive holds, only the folder "inside" may change, and it may hold no link. It lies a few folders deep,
/// so that names that climb more than once are seen as well.
void CheckNothingLeft(const fs::path& root, const fs::path& inside) {
    const std::set<fs::path> expected = {root / "archive.zip", root / "a", root / "a/b", inside};
    for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
        const fs::path relative = entry->path().lexically_relative(inside);
        const bool within = !relative.empty() && *relative.begin() != "..";
        if (within ? entry->is_symlink() : !expected.contains(entry->path())) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const fs::path root = fs::temp_directory_path() / ("nimbus-archive-fuzz-" + std::to_string(getpid()));
    const fs::path inside = root / "a/b/inside";
    const std::string archive = root / "archive.zip";
    fs::remove_all(root / "a");
    fs::create_directories(inside);
    WriteFile(archive, {data, size});
    try {
        ArchiveUnpacker unpacker(archive);
        const std::atomic<bool> cancelled = false;
        unpacker.Unpack(inside, true, [](const std::string&, std::uint64_t) {}, cancelled);
    } catch (const std::exception&) {
        // Bad archives and failed writes are reported, which is all that is asked of them.
    }
    CheckNothingLeft(root, inside);
    return 0;
}
