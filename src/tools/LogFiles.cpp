#include "tools/LogFiles.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "platform/core/EngineLog.h"

#include <filesystem>
#include <stdexcept>

namespace Nimbus {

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

std::string LogFiles::FileName(std::string_view system, std::string_view date) {
    return "Game_" + std::string(system) + "_" + std::string(date) + ".log";
}

std::FILE* LogFiles::WriterFor(const std::string& system, bool& firstFailure) {
    const auto found = m_streamWritterDic.find(system);
    if (found != m_streamWritterDic.end()) {
        return found->second.get();
    }
    const std::string date = Clock::FormatTime(Clock::LocalNow(), "yyyy-MM-dd");
    const std::string path = m_logFileRoot + "/" + FileName(system, date);
    std::error_code ignored;
    std::filesystem::create_directories(m_logFileRoot, ignored);
    Writer writer(std::fopen(path.c_str(), "ab"));
    if (!writer) {
        firstFailure = m_failedFiles.insert(system).second;
        return nullptr;
    }
    m_failedFiles.erase(system);
    return m_streamWritterDic.emplace(system, std::move(writer)).first->second.get();
}

void LogFiles::OnFileLog(std::string_view system, std::string_view format, ValueSpan arguments) {
    std::string text;
    if (arguments.empty()) {
        text = format;
    } else {
        try {
            text = FormatValues(format, arguments);
        } catch (const std::invalid_argument&) {
            return;
        }
    }
    const std::string name(system);
    bool firstFailure = false;
    std::string root;
    {
        const std::lock_guard lock(m_fileLock);
        const auto target = m_logSystemTargets.find(name);
        if (!m_fileLogEnable || target == m_logSystemTargets.end() || target->second != LogTarget::ConsoleAndFile) {
            return;
        }
        std::FILE* writer = WriterFor(name, firstFailure);
        root = m_logFileRoot;
        if (writer) {
            const Clock::LocalTime now = Clock::LocalNow();
            const std::int64_t second = std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count();
            if (second != m_prefixSecond) {
                m_prefixSecond = second;
                m_prefix = Clock::FormatTime(now, "[yyyy-MM-dd HH:mm:ss] ");
            }
            text.insert(0, m_prefix);
            text += '\n';
            // A failed write loses this line only; the writer stays for the next.
            std::fwrite(text.data(), 1, text.size(), writer);
            std::fflush(writer);
            std::clearerr(writer);
        }
    }
    // Outside the lock, since the console may log again.
    if (firstFailure) {
        EngineLog::Error("The log file of {0} does not open in {1}, so its lines are dropped", name, root);
    }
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
    const std::lock_guard lock(m_fileLock);
    m_streamWritterDic.clear();
}

} // namespace Nimbus
