/*
 * Compares two packages, zips the installed files that differ and records the zip in a folder's
 * list of patches. MakePatch picks the files and passes them to Archive, then derives the file
 * name and the checksum from the finished bytes, so the archive has to exist before either.
 * WritePatch takes that result and is the step that touches the disk. Failures of libzip become
 * exceptions that carry its own text.
 */
#include "packer/Patch.h"

#include "base/Files.h"
#include "base/Format.h"
#include "resources/downloads/NBCRC.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Nimbus::Packer {

namespace {

constexpr char InstalledFolder[] = "resource/";
constexpr char ListName[] = "patches.json";
constexpr std::size_t BytesPerKib = 1024;
/// Entries carry a fixed time, so that the archive depends on the content alone.
constexpr time_t EntryTime = 1546300800;

[[noreturn]] void Fail(const std::string& what, zip_error_t* error) {
    throw std::runtime_error(what + ": " + zip_error_strerror(error));
}

std::string Archive(const FileSet& files) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!memory) {
        Fail("patch", &error);
    }
    // Closing or discarding the archive gives up its reference to the source. This extra reference
    // keeps the buffer alive, so that the finished bytes can be read back after the close.
    zip_source_keep(memory);
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> keep(memory, zip_source_free);
    zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
    if (!archive) {
        Fail("patch", &error);
    }
    for (const auto& [path, bytes] : files) {
        // The final 0 leaves the bytes with the caller. libzip reads them only in zip_close, so
        // `files` must stay unchanged until then.
        zip_source_t* entry = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = entry ? zip_file_add(archive, path.c_str(), entry, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // Once added, the entry belongs to the archive.
            zip_source_free(entry);
        }
        if (index < 0 || zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), EntryTime, 0) != 0) {
            const std::string text = zip_strerror(archive);
            zip_discard(archive);
            throw std::runtime_error(path + ": " + text);
        }
    }
    // The entries are written into `memory` here. A failed close leaves the handle open, so it
    // still has to be discarded, after its error text has been copied.
    if (zip_close(archive) != 0) {
        const std::string text = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("patch: " + text);
    }
    if (zip_source_open(memory) != 0 || zip_source_seek(memory, 0, SEEK_END) != 0) {
        Fail("patch", zip_source_error(memory));
    }
    std::string result(static_cast<std::size_t>(zip_source_tell(memory)), '\0');
    zip_source_seek(memory, 0, SEEK_SET);
    const zip_int64_t read = zip_source_read(memory, result.data(), result.size());
    zip_source_close(memory);
    if (read != static_cast<zip_int64_t>(result.size())) {
        throw std::runtime_error("patch: cannot read the archive back");
    }
    return result;
}

} // namespace

Patch MakePatch(const FileSet& older, const FileSet& newer, const std::string& name, int version) {
    // The file name joins its parts with '_', so one inside the name would blur where the version
    // starts, and a slash would lead to another folder.
    if (name.empty() || name.find_first_of("_/\\") != std::string::npos) {
        throw std::invalid_argument("A patch name needs no '_' or folder: " + name);
    }
    FileSet changed;
    for (const auto& [path, bytes] : newer) {
        const auto before = older.find(path);
        if (path.starts_with(InstalledFolder) && (before == older.end() || before->second != bytes)) {
            changed.emplace(path, bytes);
        }
    }
    Patch patch;
    patch.bytes = Archive(changed);
    // The size is rounded up to whole KiB: 2049 bytes give (2049 + 1023) / 1024 = 3, so the patch
    // "art" of version 7 becomes "art_7_3.zip".
    patch.fileName = Format("{0}_{1}_{2}.zip", name, version, (patch.bytes.size() + BytesPerKib - 1) / BytesPerKib);
    patch.crc = NBCRC::CRC32(patch.bytes);
    return patch;
}

void WritePatch(const std::string& folder, const Patch& patch, int version) {
    const std::string listPath = folder + "/" + ListName;
    nlohmann::json list = nlohmann::json::array();
    if (const std::optional<std::string> text = TryReadFile(listPath)) {
        for (nlohmann::json& entry : nlohmann::json::parse(*text)) {
            // Leaving out the entry of the same version lets a patch be built again without being
            // listed twice. An entry that has no "version" throws here, before anything is
            // written.
            if (entry.at("version") != version) {
                list.push_back(std::move(entry));
            }
        }
    }
    list.push_back({{"name", patch.fileName}, {"version", version}, {"crc", patch.crc}});
    std::sort(list.begin(), list.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        return a.at("version").get<int>() < b.at("version").get<int>();
    });
    // The archive goes before the list, so that a failure to write it leaves the list as it was.
    WriteFile(folder + "/" + patch.fileName, patch.bytes);
    WriteFile(listPath, list.dump(2) + "\n");
}

} // namespace Nimbus::Packer
