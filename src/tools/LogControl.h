#pragma once

#include "base/Clock.h"
#include "framework/log/Log.h"
#include "framework/log/front/LogSystem.h"
#include "platform/core/Component.h"
#include "tools/LogFiles.h"

#include <array>
#include <optional>

namespace Nimbus {

/// Decides which of the framework logger's systems are written and where, writes their files, and runs the log
/// whitelist exchange, which turns this one device over to uploading its logs. Lives on the persistent "Log" object.
/// Main thread, except the file hooks.
class LogControl final : public Component {
public:
    static constexpr std::string_view DownloadLogSystem = "download";
    static constexpr std::string_view BattleLogSystem = "Battle";
    static constexpr std::string_view NBQueueLogSystem = "NBQueue";
    static constexpr std::string_view PlotLogSystem = "Plot";
    static constexpr std::string_view RemoteLogSystem = "Remote";
    /// A whitelist answer lists a few devices; one beyond either limit fails as a transfer error does.
    static constexpr std::int64_t WhitelistMaxReplyBytes = 256 * 1024;
    static constexpr std::chrono::seconds WhitelistTimeLimit{30};

    /// The six switches, in the order of every list of them.
    struct Switches {
        LogTarget DefaultLog = LogTarget::None;
        LogTarget DownloadLog = LogTarget::None;
        LogTarget BattleLog = LogTarget::None;
        LogTarget QueueLog = LogTarget::None;
        LogTarget PlotLog = LogTarget::None;
        LogTarget NetworkLog = LogTarget::None;

        /// Decimal digits; `NetworkLog` takes everything from the hundred-thousands up, as one byte.
        static Switches FromOption(std::int32_t option);
    };

    /// The whitelist's signing key and body key, and the hosts: an empty address sends nothing there.
    struct Services {
        std::string whiteInfoKey;
        std::string bodyKey;
        std::string deviceId;
        std::string deviceModel;
        int codeVersion = 0;
        int sourceVersion = 0;
    };

    LogControl();
    ~LogControl() override;

    /// Null while no control has run or been published, and once it is destroyed.
    static LogControl* instance() { return s_instance.Get(); }
    static void SetInstance(LogControl* control) { s_instance = control; }
    static void SetServices(Services services);

    void RegisterLog(LogLevel level);
    bool IsLogSystemOpen(const std::string& system) const;
    bool IsRemoteDetailLog() const;
    void SetRemoteDetailLog(bool detail);
    void OnFileLog(std::string_view system, std::string_view format, ValueSpan arguments);
    void OnRemoteFileLog(std::string_view format, ValueSpan arguments);
    /// The shared library's messages go nowhere in the client.
    static void OnLogSystemOutPut(Log_Type type, std::string_view format, ValueSpan arguments);
    void CloseLogFiles();
    void RequestLogWhitelist();
    Routine IERequestLogWhitelist();
    /// Whole seconds from 2019-01-01 to now, UTC, a half to the even number.
    static std::int64_t GetTimeStamp(Clock::UtcTime now);
    static std::int64_t GetTimeStamp();
    static std::string GetMD5(const std::string& text);
    /// Tests and applies one whitelist entry: device part, period, level and option, joined by "_".
    bool ParseAccountInfo(const std::string& info);
    /// Applies a whitelist reply; true when an entry matched.
    bool ApplyWhitelistReply(std::string_view reply);
    void SendLogToWebImmediately(const std::string& text);
    /// The plain body of the whitelist request, before it is enciphered.
    std::string WhitelistBody(std::int64_t timeStamp) const;

    LogLevel GetLogLevel() const { return m_logLevel; }
    void SetLogLevel(LogLevel level) { m_logLevel = level; }
    const std::string& LogUrl() const { return m_logUrl; }
    void SetLogUrl(std::string url) { m_logUrl = std::move(url); }
    static void SetLogUrlClientBug(std::string url) { m_logUrlClientBug = std::move(url); }
    static const std::string& LogUrlClientBug() { return m_logUrlClientBug; }
    void SetGetWhiteInfoUrl(std::string url) { m_getWhiteInfoUrl = std::move(url); }
    bool IsAutoSendLog() const { return m_isAutoSendLog; }
    void SetIsAutoSendLog(bool send) { m_isAutoSendLog = send; }
    Switches& Targets() { return m_switches; }
    const Switches& Targets() const { return m_switches; }
    float SendLogPeriodSecond() const { return m_fSendLogPeriodSecond; }
    /// The upload timer's period: the seconds times 1000, whole, within 32 bits.
    std::int32_t SendLogPeriodMilliseconds() const;
    /// The size of one log file and the count of a system's files that are kept; settings with small defaults.
    void SetFileLimits(LogFiles::Limits limits) { m_files->SetLimits(limits); }
    LogFiles::Limits FileLimits() const { return m_files->GetLimits(); }
    bool FileLogEnable() const { return m_files->Enabled(); }
    void SetFileLogEnable(bool enabled) { m_files->SetEnabled(enabled); }
    /// The "+"-joined names of the systems that are switched on.
    std::string OutputSystems() const;

protected:
    void OnStarted() override;
    void OnQuit() override;
    void OnDestroyed() override;

private:
    /// The log systems with their switches, in order.
    std::array<std::pair<std::string_view, LogTarget>, 6> Systems() const;
    static const Services& CurrentServices();
    void RegisterLogForWeb(LogLevel level);
    void StartUploads();

    static inline Ref<LogControl> s_instance;
    static inline std::string m_logUrlClientBug;

    LogLevel m_logLevel = LogLevel::END;
    std::string m_logUrl;
    std::string m_getWhiteInfoUrl;
    Switches m_switches;
    bool m_isAutoSendLog = true;
    float m_fSendLogPeriodSecond = 0;
    bool m_uploading = false;
    std::shared_ptr<LogFiles> m_files = std::make_shared<LogFiles>();
    LogHandler m_fileHook;
};

} // namespace Nimbus
