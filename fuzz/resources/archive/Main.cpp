#include "base/Files.h"
#include "resources/downloads/ArchiveUnpacker.h"

#include <filesystem>
#include <unistd.h>

using namespace Nimbus;

namespace {

namespace fs = std::filesystem;

/// Whatever an archive holds, only the folder "inside" may change, and it may hold no link.
void CheckNothingLeft(const fs::path& root, const fs::path& inside) {
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        if (entry.path() != inside && entry.path().filename() != "archive.zip") {
            std::abort();
        }
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(inside)) {
        if (entry.is_symlink()) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const fs::path root = fs::temp_directory_path() / ("nimbus-archive-fuzz-" + std::to_string(getpid()));
    const fs::path inside = root / "inside";
    const std::string archive = root / "archive.zip";
    fs::remove_all(inside);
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
