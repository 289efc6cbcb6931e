#include "tools/LogFiles.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "platform/core/Unsaved.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace Nimbus {

namespace {

constexpr std::string_view NamePrefix = "Game_";
constexpr std::string_view Extension = ".log";
constexpr std::string_view OlderPart = ".old";
constexpr std::size_t DateLength = std::string_view("yyyy-MM-dd").size();
constexpr mode_t FileMode = 0600;
constexpr mode_t FolderMode = 0700;

[[noreturn]] void Fail(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), "cannot write " + path);
}

/// Orders a system's files from the oldest: by the date, and the older part before the current one. Nothing for a
/// file of another system or of another kind.
std::optional<std::string> AgeOf(std::string_view name, std::string_view system) {
    const std::string head = std::string(NamePrefix) + std::string(system) + "_";
    if (!name.starts_with(head) || name.size() < head.size() + DateLength) {
        return std::nullopt;
    }
    const std::string date(name.substr(head.size(), DateLength));
    const std::string_view rest = name.substr(head.size() + DateLength);
    if (rest == Extension) {
        return date + "1";
    }
    if (rest == std::string(Extension) + std::string(OlderPart)) {
        return date + "0";
    }
    return std::nullopt;
}

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    constexpr unsigned char Delete = 0x7f;
    return (byte < ' ' && c != '\t') || byte == Delete;
}

/// Eight bytes at a time, since nearly every line has no control character: a word with no byte below the blank
/// and none at 0x7F has none. A word with a tab is looked at byte by byte.
bool HasControl(std::string_view text) {
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Highs = 0x8080808080808080;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        const std::uint64_t below = (word - Ones * ' ') & ~word & Highs;
        const std::uint64_t flipped = word ^ (Ones * 0x7f);
        const std::uint64_t deletes = (flipped - Ones) & ~flipped & Highs;
        if ((below | deletes) != 0 && std::ranges::any_of(text.substr(at, sizeof word), &IsControl)) {
            return true;
        }
    }
    return std::ranges::any_of(text.substr(at), &IsControl);
}

} // namespace

LogFiles::Descriptor& LogFiles::Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        Descriptor closing(std::exchange(value, std::exchange(other.value, -1)));
    }
    return *this;
}

LogFiles::Descriptor::~Descriptor() {
    if (value >= 0) {
        close(value);
    }
}

LogFiles::~LogFiles() = default;

void LogFiles::SetRoot(std::string folder) {
    const std::lock_guard lock(m_fileLock);
    m_logFileRoot = std::move(folder);
}

void LogFiles::SetEnabled(bool enabled) {
    const std::lock_guard lock(m_fileLock);
    m_fileLogEnable = enabled;
}

bool LogFiles::Enabled() const {
    const std::lock_guard lock(m_fileLock);
    return m_fileLogEnable;
}

void LogFiles::SetTargets(std::vector<std::pair<std::string, LogTarget>> targets) {
    const std::lock_guard lock(m_fileLock);
    m_logSystemTargets.clear();
    for (auto& [system, target] : targets) {
        m_logSystemTargets.insert_or_assign(std::move(system), target);
    }
}

LogTarget LogFiles::Target(const std::string& system) const {
    const std::lock_guard lock(m_fileLock);
    const auto found = m_logSystemTargets.find(system);
    return found == m_logSystemTargets.end() ? LogTarget::None : found->second;
}

void LogFiles::SetRemoteDetail(bool detail) {
    const std::lock_guard lock(m_fileLock);
    m_isRemoteDetailLog = detail;
}

bool LogFiles::RemoteDetail() const {
    const std::lock_guard lock(m_fileLock);
    return m_isRemoteDetailLog;
}

void LogFiles::SetLimits(Limits limits) {
    const std::lock_guard lock(m_fileLock);
    m_limits = limits;
}

LogFiles::Limits LogFiles::GetLimits() const {
    const std::lock_guard lock(m_fileLock);
    return m_limits;
}

std::string LogFiles::FileName(std::string_view system, std::string_view date) {
    return std::string(NamePrefix) + std::string(system) + "_" + std::string(date) + std::string(Extension);
}

bool LogFiles::IsLogFile(std::string_view name) {
    return name.starts_with(NamePrefix) &&
           (name.ends_with(Extension) || name.ends_with(std::string(Extension) + std::string(OlderPart)));
}

void LogFiles::AppendEscaped(std::string_view text, std::string& escaped) {
    if (!HasControl(text)) {
        escaped += text;
        return;
    }
    for (const char c : text) {
        if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (IsControl(c)) {
            escaped += Format("\\x{0:X2}", static_cast<int>(static_cast<unsigned char>(c)));
        } else {
            escaped += c;
        }
    }
}

void LogFiles::MakeFolder() const {
    std::error_code error;
    std::filesystem::create_directories(m_logFileRoot, error);
    struct stat status{};
    // Only a folder of this user's own is closed to others; a shared one, such as the system's temporary folder,
    // stays as it is, and the files keep their own mode there.
    if (stat(m_logFileRoot.c_str(), &status) == 0 && status.st_uid == geteuid() && (status.st_mode & S_ISVTX) == 0 &&
        (status.st_mode & ~S_IFMT & ~FolderMode) != 0) {
        chmod(m_logFileRoot.c_str(), FolderMode);
    }
}

LogFiles::Writer LogFiles::Open(const std::string& path) const {
    Descriptor file(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, FileMode));
    struct stat status{};
    // A file from an earlier version may be open to others.
    if (file.value < 0 || fstat(file.value, &status) != 0 || fchmod(file.value, FileMode) != 0) {
        Fail(path);
    }
    return {std::move(file), path, static_cast<std::uint64_t>(status.st_size)};
}

void LogFiles::MoveAside(Writer& writer) const {
    const std::string older = writer.path + std::string(OlderPart);
    if (rename(writer.path.c_str(), older.c_str()) == 0) {
        writer = Open(writer.path);
        return;
    }
    // A file that cannot be moved starts again, so that it keeps its bound.
    if (ftruncate(writer.file.value, 0) != 0) {
        Fail(writer.path);
    }
    writer.size = 0;
}

void LogFiles::Prune(const std::string& system, const std::string& openPath) const {
    const std::string openName = std::filesystem::path(openPath).filename().string();
    std::vector<std::pair<std::string, std::filesystem::path>> others;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_logFileRoot, error)) {
        const std::string name = entry.path().filename().string();
        if (const std::optional<std::string> age = AgeOf(name, system); age && name != openName) {
            others.emplace_back(*age, entry.path());
        }
    }
    std::ranges::sort(others);
    // The open file is one of those kept.
    const std::size_t keptOthers = std::max<std::size_t>(m_limits.keptFiles, 1) - 1;
    for (std::size_t i = 0; i + keptOthers < others.size(); ++i) {
        std::filesystem::remove(others[i].second, error);
    }
}

LogFiles::Writer& LogFiles::WriterFor(const std::string& system, std::size_t nextBytes) {
    Writer& writer = OpenWriter(system);
    if (writer.size > 0 && writer.size + nextBytes > m_limits.fileBytes) {
        MoveAside(writer);
        Prune(system, writer.path);
    }
    return writer;
}

LogFiles::Writer& LogFiles::OpenWriter(const std::string& system) {
    const auto found = m_streamWritterDic.find(system);
    std::string path;
    if (found != m_streamWritterDic.end()) {
        struct statx status{};
        // A file deleted, with its folder or alone, would take lines that nobody sees again. Only the link count is
        // asked for: asking for the file's times makes the kernel stamp every later write finely, which costs more
        // than the write.
        if (statx(found->second.file.value, "", AT_EMPTY_PATH, STATX_NLINK, &status) == 0 &&
            (status.stx_mask & STATX_NLINK) != 0 && status.stx_nlink > 0) {
            return found->second;
        }
        path = found->second.path;
        m_streamWritterDic.erase(found);
    } else {
        path = PathFor(system);
    }
    MakeFolder();
    Writer writer = Open(path);
    Prune(system, path);
    return m_streamWritterDic.insert_or_assign(system, std::move(writer)).first->second;
}

std::string LogFiles::PathFor(const std::string& system) const {
    const auto found = m_streamWritterDic.find(system);
    if (found != m_streamWritterDic.end()) {
        return found->second.path;
    }
    return m_logFileRoot + "/" + FileName(system, Clock::FormatTime(Clock::LocalNow(), "yyyy-MM-dd"));
}

std::optional<LogFiles::Report> LogFiles::WriteWaiting(const std::string& system, Waiting& waiting) {
    try {
        Writer& writer = WriterFor(system, waiting.lines.size());
        const auto writeAll = [&writer](std::string& bytes) {
            while (!bytes.empty()) {
                const ssize_t count = write(writer.file.value, bytes.data(), bytes.size());
                if (count < 0 && errno != EINTR) {
                    Fail(writer.path);
                }
                writer.size += static_cast<std::uint64_t>(std::max<ssize_t>(count, 0));
                bytes.erase(0, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
            }
        };
        writeAll(waiting.lines);
        if (waiting.dropped > 0) {
            waiting.lines = Prefix() + Format("{0} lines were lost while this file could not be written\n",
                                              std::exchange(waiting.dropped, 0));
            writeAll(waiting.lines);
        }
    } catch (const std::system_error& error) {
        if (!waiting.failedPath.empty()) {
            return std::nullopt;
        }
        waiting.failedPath = PathFor(system);
        return Report{waiting.failedPath, error};
    }
    if (waiting.failedPath.empty()) {
        return std::nullopt;
    }
    return Report{std::exchange(waiting.failedPath, {}), std::nullopt};
}

const std::string& LogFiles::Prefix() {
    const Clock::UtcTime now = Clock::UtcNow();
    const std::int64_t second = std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count();
    // The zone is looked up only when the second changes: that lookup costs more than the write.
    if (second != m_prefixSecond) {
        m_prefixSecond = second;
        m_prefix = Clock::FormatTime(Clock::ToLocal(now), "[yyyy-MM-dd HH:mm:ss] ");
    }
    return m_prefix;
}

void LogFiles::OnFileLog(std::string_view system, std::string_view format, ValueSpan arguments) {
    std::string formatted;
    if (!arguments.empty()) {
        try {
            formatted = FormatValues(format, arguments);
        } catch (const std::invalid_argument&) {
            return;
        }
    }
    const std::string_view text = arguments.empty() ? format : std::string_view(formatted);
    std::vector<Report> reports;
    {
        const std::lock_guard lock(m_fileLock);
        const auto target = m_logSystemTargets.find(system);
        if (!m_fileLogEnable || target == m_logSystemTargets.end() || target->second != LogTarget::ConsoleAndFile) {
            return;
        }
        auto found = m_waiting.find(system);
        if (found == m_waiting.end()) {
            found = m_waiting.emplace(std::string(system), Waiting{}).first;
        }
        const std::string& name = found->first;
        Waiting& waiting = found->second;
        // The count of lost lines goes out before any later line.
        if (waiting.dropped > 0) {
            Collect(WriteWaiting(name, waiting), reports);
        }
        // The line is built where it waits, which keeps the buffer's room from one line to the next.
        const std::size_t waited = waiting.lines.size();
        waiting.lines += Prefix();
        AppendEscaped(text, waiting.lines);
        waiting.lines += '\n';
        // A line always goes out when nothing waits; behind others it waits only within the bound.
        if (waiting.dropped > 0 || (waited > 0 && waiting.lines.size() > WaitingBytes)) {
            waiting.lines.resize(waited);
            ++waiting.dropped;
        }
        Collect(WriteWaiting(name, waiting), reports);
    }
    Deliver(reports);
}

void LogFiles::OnRemoteFileLog(std::string_view format, ValueSpan arguments) {
    bool write = false;
    {
        const std::lock_guard lock(m_fileLock);
        write = !m_isRemoteDetailLog && m_fileLogEnable;
    }
    if (write) {
        OnFileLog("Remote", format, arguments);
    }
}

void LogFiles::CloseLogFiles() {
    std::vector<Report> reports;
    {
        const std::lock_guard lock(m_fileLock);
        for (auto& [system, waiting] : m_waiting) {
            if (!waiting.lines.empty() || waiting.dropped > 0) {
                Collect(WriteWaiting(system, waiting), reports);
            }
        }
        m_streamWritterDic.clear();
    }
    Deliver(reports);
}

void LogFiles::Collect(std::optional<Report> report, std::vector<Report>& reports) {
    if (report) {
        reports.push_back(std::move(*report));
    }
}

void LogFiles::Deliver(const std::vector<Report>& reports) {
    // Outside the lock, since reporting logs again.
    for (const Report& report : reports) {
        report.error ? Unsaved::Failed(report.path, *report.error) : Unsaved::Saved(report.path);
    }
}

} // namespace Nimbus
