#include "tools/LogControl.h"

#include "config/GameConfig.h"
#include "config/ServiceInfo.h"
#include "framework/util/engine/FileHelper.h"

namespace Nimbus {

namespace {

LogControl::Services g_services;

LogTarget ToTarget(std::int32_t digits) {
    return static_cast<LogTarget>(static_cast<std::uint8_t>(digits));
}

/// The digit of `option` at decimal position `position`, with division that truncates toward zero.
LogTarget Digit(std::int32_t option, std::int32_t position) {
    return ToTarget(option / position - option / (10 * position) * 10);
}

} // namespace

LogControl::Switches LogControl::Switches::FromOption(std::int32_t option) {
    return {
        .DefaultLog = Digit(option, 1000),
        .DownloadLog = Digit(option, 10000),
        .BattleLog = Digit(option, 100),
        .QueueLog = Digit(option, 10),
        .PlotLog = Digit(option, 1),
        .NetworkLog = ToTarget(option / 100000),
    };
}

LogControl::LogControl() : m_fileHook(LogHandler::Owning(m_files, &LogFiles::OnFileLog)) {}

LogControl::~LogControl() {
    Log::FileLog.Remove(m_fileHook);
}

void LogControl::SetServices(Services services) {
    g_services = std::move(services);
}

void LogControl::OnStarted() {
    m_files->SetEnabled(true);
    s_instance = this;
    RegisterLog(m_logLevel);
}

void LogControl::OnQuit() {
    m_files->SetEnabled(false);
    CloseLogFiles();
}

void LogControl::OnDestroyed() {
    Log::FileLog.Remove(m_fileHook);
    CloseLogFiles();
}

std::array<std::pair<std::string_view, LogTarget>, 6> LogControl::Systems() const {
    return {{
        {Log::defaultLogSystem, m_switches.DefaultLog},
        {DownloadLogSystem, m_switches.DownloadLog},
        {BattleLogSystem, m_switches.BattleLog},
        {NBQueueLogSystem, m_switches.QueueLog},
        {PlotLogSystem, m_switches.PlotLog},
        {RemoteLogSystem, m_switches.NetworkLog},
    }};
}

std::string LogControl::OutputSystems() const {
    std::string list;
    for (const auto& [system, target] : Systems()) {
        if (target == LogTarget::None) {
            continue;
        }
        if (!list.empty()) {
            list += '+';
        }
        list += system;
    }
    return list;
}

void LogControl::RegisterLog(LogLevel level) {
    m_files->SetRoot(PathHelper::temporaryCachePath());
    Log::Init(PathHelper::persistentDataPath(), m_logUrl, OutputSystems(), GameConfig::instance().CodeVer,
              ServiceInfo::Version, level, eConsole | eLocal);
    Log::FileLog.Remove(m_fileHook);
    Log::FileLog.Add(m_fileHook);
    Log::SetAutoSendLog(m_isAutoSendLog);
    LogSystem::OnOutput.Remove(&LogControl::OnLogSystemOutPut);
    LogSystem::OnOutput.Add(&LogControl::OnLogSystemOutPut);
    std::vector<std::pair<std::string, LogTarget>> targets;
    for (const auto& [system, target] : Systems()) {
        targets.emplace_back(system, target);
    }
    m_files->SetTargets(std::move(targets));
}

void LogControl::RegisterLogForWeb(LogLevel level) {
    m_files->SetRoot(PathHelper::temporaryCachePath());
    Log::Init(PathHelper::persistentDataPath(), m_logUrlClientBug, OutputSystems(), GameConfig::instance().CodeVer,
              ServiceInfo::Version, level, eConsole | eWeb);
    Log::SetAutoSendLog(m_isAutoSendLog);
    Log::SetClientType(g_services.deviceModel);
}

bool LogControl::IsLogSystemOpen(const std::string& system) const {
    return m_files->Target(system) != LogTarget::None;
}

bool LogControl::IsRemoteDetailLog() const {
    return IsLogSystemOpen(std::string(RemoteLogSystem)) && m_files->RemoteDetail();
}

void LogControl::SetRemoteDetailLog(bool detail) {
    m_files->SetRemoteDetail(detail);
}

void LogControl::OnFileLog(std::string_view system, std::string_view format, ValueSpan arguments) {
    m_files->OnFileLog(system, format, arguments);
}

void LogControl::OnRemoteFileLog(std::string_view format, ValueSpan arguments) {
    m_files->OnRemoteFileLog(format, arguments);
}

void LogControl::OnLogSystemOutPut(Log_Type, std::string_view, ValueSpan) {}

void LogControl::CloseLogFiles() {
    m_files->CloseLogFiles();
}

void LogControl::SendLogToWebImmediately(const std::string& text) {
    if (m_logUrlClientBug.empty()) {
        return;
    }
    Log::SendLogMsgImmediately(text, m_logUrlClientBug);
}

const LogControl::Services& LogControl::CurrentServices() {
    return g_services;
}

} // namespace Nimbus
