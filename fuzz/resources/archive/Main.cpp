#include "base/Files.h"
#include "framework/log/Log.h"
#include "platform/core/Engine.h"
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

/// Memory, where there is a file system in it: each input makes and deletes files, which on a disk costs more than
/// the unpacking.
fs::path ScratchFolder() {
    const fs::path memory = "/dev/shm";
    const fs::path parent = fs::is_directory(memory) ? memory : fs::temp_directory_path();
    return parent / ("nimbus-archive-fuzz-" + std::to_string(getpid()));
}

/// The error lines of bad archives would pile up in the log's memory, and an input after which the heap has grown is
/// checked for leaks, which costs many times the input itself.
bool QuietLog() {
    static const Engine engine;
    Log::Init(ScratchFolder().string(), "", "", 0, 0, LogLevel::END, 0);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const fs::path root = ScratchFolder();
    [[maybe_unused]] static const bool quiet = QuietLog();
    const fs::path inside = root / "a/b/inside";
    const std::string archive = root / "archive.zip";
    // Only what an input may have made goes; the folders above stay.
    fs::create_directories(inside);
    for (const fs::directory_entry& entry : fs::directory_iterator(inside)) {
        fs::remove_all(entry.path());
    }
    FileReplacer file(archive);
    file.Write({data, size});
    file.Commit(FileReplacer::Durability::Process);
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
