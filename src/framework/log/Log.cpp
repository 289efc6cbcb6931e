#include "framework/log/Log.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Text.h"
#include "framework/util/StringHelper.h"
#include "framework/util/TimeHelpers.h"
#include "platform/core/Device.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <deque>
#include <map>

namespace Nimbus {

namespace {

struct LogData {
    LogLevel logLevel;
    std::string logContent;
    std::string logTime;
};

struct Logger {
    std::mutex mutex;
    std::map<std::string, std::deque<LogData>> pending;
    std::string folder;
    std::vector<std::string> enabledSystems;
    int device = eConsole;
} g_logger;

std::string LevelName(LogLevel level) {
    constexpr const char* Names[] = {"DEBUG", "INFO", "WARN", "ERROR", "END"};
    const int number = static_cast<int>(level);
    return level >= LogLevel::DEBUG && level <= LogLevel::END ? Names[number - 1] : std::to_string(number);
}

std::string Line(const LogData& entry) {
    return Format("[{0}] {1} Device:{2}, {3}", LevelName(entry.logLevel), entry.logTime, Device::Name(),
                  entry.logContent);
}

void Print(const LogData& entry) {
    if (entry.logLevel == LogLevel::DEBUG || entry.logLevel == LogLevel::INFO) {
        EngineLog::Write(LogKind::Log, Line(entry));
    } else if (entry.logLevel == LogLevel::WARN) {
        EngineLog::Write(LogKind::Warning, Line(entry));
    } else if (entry.logLevel == LogLevel::ERROR) {
        EngineLog::Write(LogKind::Error, Line(entry));
    }
}

} // namespace

constinit HookChain<LogHandler> Log::FileLog;

void Log::Init(std::string_view outputPathDir, std::string_view outputNetDir, std::string_view outputSystem,
               int client_version, int source_client, LogLevel outputLevel, int device) {
    InitUpload(outputNetDir, client_version, source_client);
    const std::vector<std::string_view> systems = Split(outputSystem, '+', EmptyParts::Skip);
    const std::lock_guard lock(g_logger.mutex);
    g_logger.folder = std::string(outputPathDir) + "/OrvelLog";
    g_logger.enabledSystems.assign(systems.begin(), systems.end());
    g_logger.device = device;
    m_outputLevel = outputLevel;
}

void Log::WriteValues(LogLevel level, std::string_view system, std::string_view format, ValueSpan arguments) {
    if (!Accepts(level)) {
        return;
    }
    std::unique_lock lock(g_logger.mutex);
    const LogData entry{
        level, StringHelper::FormatValues(format, arguments, ""),
        Format("{0}({1})", TimeUtils::DateTime2DateTimeStr(Clock::LocalNow()), static_cast<float>(Time::Real()))};
    std::deque<LogData>& entries = g_logger.pending[std::string(system)];
    if (entries.size() >= MAX_LOGS) {
        entries.pop_front();
    }
    entries.push_back(entry);
    auto echoes = (g_logger.device & eConsole) != 0 ? std::ranges::count(g_logger.enabledSystems, system) : 0;
    lock.unlock();

    while (echoes-- > 0) {
        Print(entry);
        FileLog(system, entry.logContent, ValueSpan());
    }
}

void Log::OutputLog() {
    const std::lock_guard lock(g_logger.mutex);
    if ((g_logger.device & eLocal) == 0) {
        return;
    }
    const std::string day = Clock::FormatTime(Clock::LocalNow(), "yyyy-MM-dd");
    for (const std::string& system : g_logger.enabledSystems) {
        const auto found = g_logger.pending.find(system);
        if (found == g_logger.pending.end()) {
            continue;
        }
        std::string text;
        for (const LogData& entry : found->second) {
            text += Line(entry) + "\n";
        }
        AppendFile(Format("{0}/{1}/{2}.log", g_logger.folder, day, system), text);
        found->second.clear();
    }
}

} // namespace Nimbus
