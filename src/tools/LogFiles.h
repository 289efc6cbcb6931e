#pragma once

#include "base/Value.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace Nimbus {

/// The output target of one log system. Any other value counts as switched on, and writes no file.
enum class LogTarget : std::uint8_t { None = 0, Console = 1, ConsoleAndFile = 2 };

/// The log files of one log control: the writers, the targets they follow and the lock over both. The framework
/// logger's file hook owns it, so a line that another thread logs while the control goes away still lands here.
/// Only the owner may read the files and their folder. A line that cannot be written waits in memory, within a bound,
/// and goes out with the next line that can be.
class LogFiles {
public:
    /// How far one system's files may grow: a file that reaches `fileBytes` is moved aside as its name with ".old",
    /// replacing an older one, and of a system's files the newest `keptFiles` stay.
    struct Limits {
        std::uint64_t fileBytes = 1 << 20;
        std::size_t keptFiles = 6;
    };
    /// How much of one system's lines may wait while its file cannot be written; later ones are counted, not kept.
    static constexpr std::size_t WaitingBytes = 64 * 1024;

    LogFiles() = default;
    LogFiles(const LogFiles&) = delete;
    LogFiles& operator=(const LogFiles&) = delete;
    ~LogFiles();

    void SetRoot(std::string folder);
    void SetEnabled(bool enabled);
    bool Enabled() const;
    void SetTargets(std::vector<std::pair<std::string, LogTarget>> targets);
    /// `None` for a system that was not registered.
    LogTarget Target(const std::string& system) const;
    void SetRemoteDetail(bool detail);
    bool RemoteDetail() const;
    void SetLimits(Limits limits);
    Limits GetLimits() const;

    /// The file hook: one line in the system's file, when the system writes one. Without arguments the text stands
    /// as it is; a pattern that does not fit them loses that line only.
    void OnFileLog(std::string_view system, std::string_view format, ValueSpan arguments);
    /// Only while the detail switch of "Remote" is off.
    void OnRemoteFileLog(std::string_view format, ValueSpan arguments);
    /// Writes what waits, as far as it can, and closes every file.
    void CloseLogFiles();

    /// "Game_", the system, "_", the date and ".log".
    static std::string FileName(std::string_view system, std::string_view date);
    /// Whether a file name is that of a log file, the current part or the older one.
    static bool IsLogFile(std::string_view name);

private:
    /// An open file, closed with its writer.
    struct Descriptor {
        int value = -1;
        Descriptor() = default;
        explicit Descriptor(int descriptor) : value(descriptor) {}
        Descriptor(Descriptor&& other) noexcept : value(std::exchange(other.value, -1)) {}
        Descriptor& operator=(Descriptor&& other) noexcept;
        ~Descriptor();
    };
    struct Writer {
        Descriptor file;
        std::string path;
        std::uint64_t size = 0;
    };
    /// One system's lines that are not written yet, oldest first.
    struct Waiting {
        std::string lines;
        std::size_t dropped = 0;
        /// The file that could not be written, reported once until it is.
        std::string failedPath;
    };
    /// A failure, or a recovery, to report once the lock is left, since reporting logs again.
    struct Report {
        std::string path;
        std::optional<std::system_error> error;
    };

    /// Writes what waits for `system`; says what to report.
    std::optional<Report> WriteWaiting(const std::string& system, Waiting& waiting);
    static void Collect(std::optional<Report> report, std::vector<Report>& reports);
    static void Deliver(const std::vector<Report>& reports);
    /// The system's file, in which `nextBytes` more fit: a full one is moved aside first.
    Writer& WriterFor(const std::string& system, std::size_t nextBytes);
    /// Opens the system's file, again too when the file or its folder was deleted.
    Writer& OpenWriter(const std::string& system);
    Writer Open(const std::string& path) const;
    /// The open file's path, or the one that a first line of today opens.
    std::string PathFor(const std::string& system) const;
    void MakeFolder() const;
    void MoveAside(Writer& writer) const;
    /// Deletes the oldest of a system's files past the kept count; never the open one.
    void Prune(const std::string& system, const std::string& openPath) const;
    /// Control characters as "\n", "\r" or "\x1B", so that a message cannot end its line and forge the next one.
    static void AppendEscaped(std::string_view text, std::string& escaped);
    const std::string& Prefix();

    mutable std::mutex m_fileLock;
    bool m_fileLogEnable = false;
    bool m_isRemoteDetailLog = true;
    Limits m_limits;
    std::string m_logFileRoot;
    std::map<std::string, Writer, std::less<>> m_streamWritterDic;
    std::map<std::string, LogTarget, std::less<>> m_logSystemTargets;
    std::map<std::string, Waiting, std::less<>> m_waiting;
    /// The prefix of the last second written, so that a burst of lines formats the time once.
    std::int64_t m_prefixSecond = -1;
    std::string m_prefix;
};

} // namespace Nimbus
