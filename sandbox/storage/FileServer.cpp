/*
 * Answers requests for the files of one folder, whole or as a single byte range, and streams the
 * body in blocks. The constructor adds the route and calls Listen last, because from then on
 * requests arrive on other threads. Those threads share the log of Range headers, which m_lock
 * guards, and two atomic switches that a test may flip while the server runs.
 */
#include "sandbox/storage/FileServer.h"

#include "base/Files.h"
#include "base/Numbers.h"

#include <httplib.h>

#include <filesystem>
#include <fstream>

namespace Nimbus::Sandbox {

namespace {

constexpr int Ok = 200;
constexpr int PartialContent = 206;
constexpr int NotFound = 404;
constexpr int RangeNotSatisfiable = 416;
constexpr std::size_t BlockSize = 64 * 1024;

/// "bytes=first-last" or "bytes=first-" within a file of `size` bytes; nothing when it asks for none of them.
std::optional<std::pair<std::int64_t, std::int64_t>> ReadRange(std::string_view header, std::int64_t size) {
    constexpr std::string_view unit = "bytes=";
    const std::size_t dash = header.find('-');
    if (!header.starts_with(unit) || dash == header.npos) {
        return std::nullopt;
    }
    // The first number lies between the unit and the dash: in "bytes=100-199" the dash is at 9, so
    // three characters from 6 on give "100".
    const auto first = ParseNumber<std::int64_t>(header.substr(unit.size(), dash - unit.size()));
    const std::string_view lastDigits = header.substr(dash + 1);
    // An open end means the last byte, so "bytes=100-" of 250 bytes ends at 249.
    const auto last = lastDigits.empty() ? std::optional(size - 1) : ParseNumber<std::int64_t>(lastDigits);
    // An empty file has no first byte to ask for, so any range of it is refused. An end beyond the
    // file is no refusal: it is clamped below, and "bytes=200-999" of 250 bytes gives 200 to 249.
    if (!first || !last || *first >= size || *last < *first) {
        return std::nullopt;
    }
    return std::pair(*first, std::min(*last, size - 1));
}

} // namespace

FileServer::FileServer(std::string folder, int port) : m_folder(std::move(folder)) {
    m_server->Get("/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        const std::string path = m_folder + "/" + name;
        const std::string range = request.get_header_value("Range");
        {
            // Logged before any check, so requests that end in an error are listed too.
            const std::lock_guard lock(m_lock);
            m_ranges.push_back(range);
        }
        // The library would answer ranges itself; these answers are ours.
        const_cast<httplib::Request&>(request).ranges.clear();
        if (!StaysInsideFolder(name) || !FileExists(path)) {
            response.status = NotFound;
            return;
        }
        const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path));
        Span span{0, size};
        response.status = Ok;
        if (!range.empty() && !m_ignoreRanges) {
            const auto asked = ReadRange(range, size);
            if (!asked) {
                response.status = RangeNotSatisfiable;
                response.set_header("Content-Range", "bytes */" + std::to_string(size));
                return;
            }
            // The last byte is inclusive, hence the one added: 100 to 199 is 100 bytes.
            span = {asked->first, asked->second + 1 - asked->first};
            response.status = PartialContent;
            response.set_header("Content-Range", "bytes " + std::to_string(asked->first) + "-" +
                                                     std::to_string(asked->second) + "/" + std::to_string(size));
        }
        response.set_header("Accept-Ranges", "bytes");
        // Copied once, so a later CutAfter changes later answers and not this one.
        const std::int64_t cut = m_cutAfter;
        // Shared because the library keeps the provider in a std::function, which must be
        // copyable, and a stream is not. It also has to outlive this handler, as the body is sent
        // after it returns.
        auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
        file->seekg(span.first);
        response.set_content_provider(static_cast<std::size_t>(span.length), "application/octet-stream",
                                      [file, cut, block = std::string(BlockSize, '\0')](
                                          std::size_t offset, std::size_t length, httplib::DataSink& sink) mutable {
                                          std::size_t count = std::min(length, block.size());
                                          // The offset counts from the start of the body, not of
                                          // the file. With a cut of 100000 the calls send 65536
                                          // and then 34464 bytes, and the third returns false,
                                          // which ends the connection short of the announced
                                          // length.
                                          if (cut >= 0) {
                                              if (offset >= static_cast<std::size_t>(cut)) {
                                                  return false;
                                              }
                                              count = std::min(count, static_cast<std::size_t>(cut) - offset);
                                          }
                                          file->read(block.data(), static_cast<std::streamsize>(count));
                                          return file->gcount() > 0 &&
                                                 sink.write(block.data(), static_cast<std::size_t>(file->gcount()));
                                      });
    });
    Listen("files", port);
}

std::vector<std::string> FileServer::Ranges() const {
    const std::lock_guard lock(m_lock);
    return m_ranges;
}

} // namespace Nimbus::Sandbox
