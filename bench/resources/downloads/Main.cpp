/*
 * Compares the client's patch download, unpacking and checksum with curl, unzip and zlib, and
 * bounds the memory that the client needs for them. main builds a 256 MiB patch, serves it over a
 * file server and notes how far one download and one unpacking raise the peak memory. Only then
 * does it time the client against the other programs, since a peak never falls again and the timed
 * rounds would blur it.
 */
#include "base/Files.h"
#include "bench/support/Compare.h"
#include "resources/downloads/ArchiveUnpacker.h"
#include "resources/downloads/DownloadWorker.h"
#include "resources/downloads/NBCRC.h"
#include "sandbox/storage/FileServer.h"
#include "tests/support/Paths.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <zip.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <thread>

extern char** environ;

using namespace Nimbus;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t PatchSize = 256 * 1024 * 1024;
// Each entry is 256 / 16 = 16 MiB, written as 16 blocks.
constexpr int Entries = 16;
constexpr std::size_t BlockSize = 1024 * 1024;
constexpr int FastDeflate = 1;
constexpr double MemoryLimitBytes = 32.0 * 1024 * 1024;

/// Bytes that deflate to about half: a patch holds compressed and plain assets alike.
std::string Block(std::uint32_t seed) {
    std::string block(BlockSize, '\0');
    for (std::size_t i = 0; i < block.size(); ++i) {
        seed = seed * 1664525U + 1013904223U;
        // Even bytes take the generator's top eight bits and hardly compress. Odd ones take its
        // top three, which give one of the eight letters from a to h. The low bits are left out
        // because they repeat after short periods.
        block[i] = static_cast<char>(i % 2 == 0 ? seed >> 24 : 'a' + (seed >> 29));
    }
    return block;
}

/// The parts on disk, and the archive made of them, written block by block so that memory stays flat.
void MakePatch(const std::string& folder, const std::string& archive) {
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (int entry = 0; entry < Entries; ++entry) {
        const std::string part = folder + "/part" + std::to_string(entry);
        std::ofstream file(part, std::ios::binary);
        for (std::size_t written = 0; written < PatchSize / Entries; written += BlockSize) {
            // Offsets are multiples of 1 MiB and entries stay below 16, so no two blocks of the
            // patch share a seed.
            const std::string block = Block(static_cast<std::uint32_t>(written) + entry);
            file.write(block.data(), std::ssize(block));
        }
        // Flushes the part, so that the archive is made from all of its bytes.
        file.close();
        const zip_int64_t index = zip_file_add(zip, ("bundles/part" + std::to_string(entry)).c_str(),
                                               zip_source_file(zip, part.c_str(), 0, -1), 0);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, FastDeflate);
    }
    // libzip reads and compresses the parts only here, so they must stay on disk until this
    // returns.
    zip_close(zip);
}

/// Block by block, so that the peak memory below stays the client's own.
std::uint32_t CrcOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string block(BlockSize, '\0');
    std::uint32_t crc = NBCRC::OfNothing;
    // The last read may fall short and fail the stream, yet gcount still tells how many bytes
    // came. Testing the count rather than the stream keeps that tail in the checksum.
    while (file.read(block.data(), std::ssize(block)).gcount() > 0) {
        crc = NBCRC::CRC32({block.data(), static_cast<std::size_t>(file.gcount())}, crc);
    }
    return crc;
}

// Takes the words by value because posix_spawnp wants writable strings. The pointers lead into
// them and end with the null that marks the end of the list.
void RunProgram(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // A status other than zero covers both a failing exit code and a death by signal.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) < 0 || status != 0) {
        throw std::runtime_error("failed: " + words[0]);
    }
}

void Download(const std::string& url, std::uint32_t crc, const std::string& folder) {
    // Clears away the archive of an earlier round, so that each round begins without one.
    fs::remove(folder + "/patch.zip");
    DownLoadNode node;
    node.url = url;
    node.crc = crc;
    node.toDir = folder;
    const DownloadWorker worker(node, {});
    // Each poll replaces the node, so after the loop it holds the final result and its message.
    // The sleep adds about a millisecond at most to a round.
    while ((node = worker.Snapshot()).resultCode == TransferResult::PROCESS) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (node.resultCode != TransferResult::SUCCESS) {
        throw std::runtime_error(node.message);
    }
}

void Unpack(const std::string& archive, const std::string& folder) {
    fs::remove_all(folder);
    const std::atomic<bool> cancelled = false;
    ArchiveUnpacker(archive).Unpack(folder, true, [](const std::string&, std::uint64_t) {}, cancelled);
}

double PeakBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in KiB. It covers this process alone, so curl and unzip do not add to
    // it.
    return static_cast<double>(usage.ru_maxrss) * 1024;
}

} // namespace

int main() {
    const TempFolder folder;
    const TempFolder served;
    const std::string archive = served / "patch.zip";
    MakePatch(folder.Path(), archive);
    // The archive now holds the parts, so their 256 MiB of disk can be freed.
    for (int entry = 0; entry < Entries; ++entry) {
        fs::remove(folder / ("part" + std::to_string(entry)));
    }
    const Sandbox::FileServer files(served.Path());
    const std::string url = files.Url("patch.zip");
    // Patches are announced with their checksum, so the client checks every byte it received.
    const std::uint32_t crc = CrcOfFile(archive);

    const double before = PeakBytes();
    Download(url, crc, folder / "ours");
    Unpack(archive, folder / "unpacked");
    const double growth = PeakBytes() - before;

    const double download = Bench::Ratio(
        [&](long times) {
            for (long i = 0; i < times; ++i) {
                Download(url, crc, folder / "ours");
            }
        },
        [&](long times) {
            for (long i = 0; i < times; ++i) {
                RunProgram({"curl", "-s", "-o", folder / "theirs.zip", url});
            }
        });
    const double unpack = Bench::Ratio(Bench::Repeat([&] { Unpack(archive, folder / "unpacked"); }), Bench::Repeat([&] {
                                           // Unpack clears its folder too, so both sides pay for
                                           // the removal.
                                           fs::remove_all(folder / "unzipped");
                                           RunProgram({"unzip", "-q", "-o", archive, "-d", folder / "unzipped"});
                                       }));

    const std::string block = Block(7);
    const double crcSpeed =
        Bench::Ratio(Bench::Repeat([&] { benchmark::DoNotOptimize(NBCRC::CRC32(block)); }), Bench::Repeat([&] {
                         benchmark::DoNotOptimize(
                             crc32(0, reinterpret_cast<const Bytef*>(block.data()), static_cast<uInt>(block.size())));
                     }));

    // The ratios are of time, so they are inverted into speeds: a download that takes 1.25 times
    // as long as curl's gives 1 / 1.25 = 0.8 and just passes. The checksum may take twice zlib's
    // time.
    Bench::AtLeast("resources/download_over_curl_speed", 1 / download, 0.8);
    Bench::AtLeast("resources/crc_over_zlib_speed", 1 / crcSpeed, 0.5);
    Bench::AtMost("resources/unpack_over_unzip", unpack, 1.2);
    Bench::AtMost("resources/memory_growth_mb", growth / (1024 * 1024), MemoryLimitBytes / (1024 * 1024));
}
