/*
 * Turns a list of bundle entries into one string of bytes and back, with libzip working in memory
 * alone. Writing puts the bytes of each entry into the zip and adds, last of all, an index with
 * the names, options, level flags and order. Reading unpacks that index first and lets its list
 * decide which files to unpack next. Owning pointers hold the sources and archives, and they are
 * released by hand where libzip takes over or frees what they hold.
 */
#include "platform/assets/BundleFile.h"

#include "base/ScopeExit.h"
#include "base/Text.h"
#include "platform/assets/AssetError.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <filesystem>
#include <set>

namespace Nimbus {

std::string BundleEntry::Stem() const {
    return std::filesystem::path(name).stem();
}

// Only the last suffix counts, so "a/B.old.PNG" gives ".png".
std::string BundleEntry::Extension() const {
    return ToLower(std::filesystem::path(name).extension().native());
}

namespace BundleFile {

namespace {

using Json = nlohmann::json;

constexpr std::string_view Prefix = "Nimbus bundle. A zip archive begins here:";
static_assert(Prefix.size() == PrefixLength);
const std::string IndexName = "index.json";
// The folder keeps an entry that is itself called "index.json" apart from the index.
const std::string AssetFolder = "assets/";
// One budget for the index and all entries together, not for each file.
constexpr std::size_t MaxUnpackedBytes = 512 << 20;
// An MS-DOS date holds the day in its low five bits and the month above them, so 1 << 5 | 1 is
// 0x21; the year bits count from 1980.
constexpr zip_uint16_t FirstOfJanuary1980 = 0x21;
constexpr zip_uint32_t CompressionLevel = 6;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// The source only points at the bytes and does not copy them, so they must outlive every use of
// it.
Source SourceOf(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free);
    if (!source) {
        throw std::bad_alloc();
    }
    return source;
}

Archive OpenArchive(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    const ScopeExit finish([&] { zip_error_fini(&error); });
    Archive archive(zip_open_from_source(source.get(), flags, &error), &zip_discard);
    if (!archive) {
        throw AssetError(zip_error_strerror(&error));
    }
    // The archive has taken over the caller's count.
    zip_source_keep(source.get());
    return archive;
}

void AddFile(zip_t* archive, const std::string& name, std::string_view bytes) {
    Source source = SourceOf(bytes);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        throw AssetError(name + ": " + zip_strerror(archive));
    }
    // From here the archive owns the source. When adding fails it does not, and the pointer frees
    // it during the throw.
    static_cast<void>(source.release());
    // A fixed date instead of the current time keeps the output the same from one run to the next.
    zip_file_set_dostime(archive, index, 0, FirstOfJanuary1980, 0);
    zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, CompressionLevel);
}

std::string BytesOf(const Source& source) {
    zip_stat_t status;
    if (zip_source_stat(source.get(), &status) == 0 && zip_source_open(source.get()) == 0) {
        std::string bytes(status.size, 0);
        const zip_int64_t count = zip_source_read(source.get(), bytes.data(), bytes.size());
        zip_source_close(source.get());
        // A failed read gives -1 and a short one too few bytes; both end in the throw below.
        if (std::cmp_equal(count, bytes.size())) {
            return bytes;
        }
    }
    throw AssetError(zip_error_strerror(zip_source_error(source.get())));
}

/// Reads piece by piece to the end, where the checksum is tested: the size that a file claims is not trusted.
std::string Extract(zip_t* archive, const std::string& name, std::size_t& allowance) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive, name.c_str(), 0), &zip_fclose);
    if (!file) {
        throw AssetError(name + ": " + zip_strerror(archive));
    }
    std::string bytes;
    std::array<char, 1 << 16> piece;
    while (const zip_int64_t count = zip_fread(file.get(), piece.data(), piece.size())) {
        if (count < 0) {
            throw AssetError(name + ": " + zip_file_strerror(file.get()));
        }
        // The allowance belongs to the caller and shrinks from call to call. With 100 bytes left,
        // a piece of 60 leaves 40, and a following piece of 50 throws before it is appended.
        if (std::cmp_greater(count, allowance)) {
            throw AssetError(name + ": the bundle unpacks to too much");
        }
        allowance -= count;
        bytes.append(piece.data(), count);
    }
    return bytes;
}

std::vector<BundleEntry> ReadIndex(const std::string& text) {
    std::vector<BundleEntry> entries;
    std::set<std::string> names;
    const Json index = Json::parse(text);
    for (const Json& item : index.at("assets").get_ref<const Json::array_t&>()) {
        entries.push_back({item.at("name"), {}, item.value("options", "{}"), item.value("level", false)});
        // The name is also the path inside the zip, so two equal names could not have separate
        // contents.
        if (!names.insert(entries.back().name).second) {
            throw AssetError(entries.back().name + " is listed twice");
        }
    }
    return entries;
}

} // namespace

std::string Write(std::span<const BundleEntry> entries) {
    const Source target = SourceOf({});
    Archive archive = OpenArchive(target, ZIP_TRUNCATE);
    Json assets = Json::array();
    for (const BundleEntry& entry : entries) {
        assets.push_back({{"name", entry.name}, {"options", entry.options}, {"level", entry.isLevel}});
        AddFile(archive.get(), AssetFolder + entry.name, entry.bytes);
    }
    const std::string index = Json{{"assets", assets}}.dump();
    // libzip reads the added bytes only in `zip_close`, so `index` and the entries have to stay
    // alive until then.
    AddFile(archive.get(), IndexName, index);
    if (zip_close(archive.get()) != 0) {
        throw AssetError(zip_strerror(archive.get()));
    }
    // A successful close has already freed the archive; discarding it as well would free it twice.
    static_cast<void>(archive.release());
    return std::string(Prefix) + BytesOf(target);
}

std::vector<BundleEntry> Read(std::string_view file, std::size_t offset) {
    // This also keeps `substr` below from throwing its own exception for an offset past the end.
    if (file.size() <= offset) {
        throw AssetError("the file is too short for a bundle");
    }
    const Source source = SourceOf(file.substr(offset));
    const Archive archive = OpenArchive(source, ZIP_RDONLY);
    std::size_t allowance = MaxUnpackedBytes;
    const std::string index = Extract(archive.get(), IndexName, allowance);
    std::vector<BundleEntry> entries = AtPlace(IndexName, [&] { return ReadIndex(index); });
    for (BundleEntry& entry : entries) {
        entry.bytes = Extract(archive.get(), AssetFolder + entry.name, allowance);
    }
    return entries;
}

} // namespace BundleFile
} // namespace Nimbus
