#pragma once

#include "base/Value.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Nimbus {

/// The output target of one log system. Any other value counts as switched on, and writes no file.
enum class LogTarget : std::uint8_t { None = 0, Console = 1, ConsoleAndFile = 2 };

/// The log files of one log control: the writers, the targets they follow and the lock over both. The framework
/// logger's file hook owns it, so a line that another thread logs while the control goes away still lands here.
class LogFiles {
public:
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

    /// The file hook: one line in the system's file, when the system writes one. Without arguments the text stands
    /// as it is; a pattern that does not fit them loses that line only.
    void OnFileLog(std::string_view system, std::string_view format, ValueSpan arguments);
    /// Only while the detail switch of "Remote" is off.
    void OnRemoteFileLog(std::string_view format, ValueSpan arguments);
    void CloseLogFiles();

    /// "Game_", the system, "_", the date and ".log".
    static std::string FileName(std::string_view system, std::string_view date);

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using Writer = std::unique_ptr<std::FILE, Closer>;

    /// Null when the file does not open; the caller reports that outside the lock.
    std::FILE* WriterFor(const std::string& system, bool& firstFailure);

    mutable std::mutex m_fileLock;
    bool m_fileLogEnable = false;
    bool m_isRemoteDetailLog = true;
    std::string m_logFileRoot;
    std::map<std::string, Writer, std::less<>> m_streamWritterDic;
    std::map<std::string, LogTarget, std::less<>> m_logSystemTargets;
    /// Systems whose file did not open: reported once each.
    std::set<std::string, std::less<>> m_failedFiles;
    /// The prefix of the last second written, so that a burst of lines formats the time once.
    std::int64_t m_prefixSecond = -1;
    std::string m_prefix;
};

} // namespace Nimbus
