/*
 * Connects the logging to the rest of the client through small adapters, each written against an
 * interface that another library declares. `Start` comes first: it opens a console log and gives
 * the sockets their log. Later `Configure` receives the "Log" object, applies the settings to its
 * `LogControl` and publishes that control. The adapters look the published control up at each call
 * instead of storing it, so they can exist before it does, and what needs it is dropped until
 * then.
 */
#include "app/LogWiring.h"

#include "battle/flow/FightManage.h"
#include "battle/model/ArenaBounds.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "config/PlatformConfig.h"
#include "config/ServiceInfo.h"
#include "framework/core/NBDontDestroyOnLoadMgr.h"
#include "helpers/widgets/ConsoleLog.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/PlatformSdkManager.h"
#include "login/sdk/SdkPorts.h"
#include "lua/oper/LuaOper.h"
#include "net/NetworkHelper.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Folders.h"
#include "tools/LogControl.h"
#include "tools/LogControlGUI.h"
#include "tools/ToolPorts.h"

namespace Nimbus {

namespace {

// A type without a case of its own, `LT_Error` included, becomes ERROR, so an unexpected value is
// logged at the most visible of these levels.
LogLevel ToLevel(Log_Type type) {
    switch (type) {
    case Log_Type::LT_Debug:
        return LogLevel::DEBUG;
    case Log_Type::LT_Info:
        return LogLevel::INFO;
    case Log_Type::LT_Warn:
        return LogLevel::WARN;
    default:
        return LogLevel::ERROR;
    }
}

/// An address on a host; none without the host.
std::string OnHost(const std::string& host, const std::string& address) {
    // The host only decides whether there is an address; it is not joined to it. With an empty
    // host a filled-in `LogUrl` still gives an empty string.
    return host.empty() ? std::string() : address;
}

// Text sent while no control is published is dropped, not queued.
void SendToBugLog(const std::string& text) {
    if (LogControl* control = LogControl::instance()) {
        control->SendLogToWebImmediately(text);
    }
}

/// Enables the "Log" object's debug panel with the developer switch, its grid hidden, and publishes it.
void ConfigurePanel(Entity& logObject, bool isShowButton) {
    LogControlGUI* panel = logObject.GetComponent<LogControlGUI>();
    // A missing panel ends only this helper. `Configure` goes on and can still set up and publish
    // the control.
    if (!panel) {
        Log::Write(LogLevel::ERROR, "The \"Log\" object has no debug panel");
        return;
    }
    panel->SetEnabled(isShowButton);
    panel->SetIsShowAllBtn(false);
    // The panel is published even when the switch has disabled it, so code that asks for the
    // instance finds it in both cases.
    LogControlGUI::SetInstance(panel);
}

/// The settings' limits of the log files, or the defaults where a setting cannot be one.
LogFiles::Limits FileLimits(const LogControlSettings& settings) {
    LogFiles::Limits limits;
    // Both settings must pass, or neither is used: 0 bytes with 3 kept files leaves both defaults.
    // Zero kept files is a valid choice. The signs are checked before the casts because -1 would
    // turn into a huge unsigned limit.
    if (settings.LogFileBytes > 0 && settings.LogKeptFiles >= 0) {
        limits.fileBytes = static_cast<std::uint64_t>(settings.LogFileBytes);
        limits.keptFiles = static_cast<std::size_t>(settings.LogKeptFiles);
    } else {
        Log::Write(LogLevel::ERROR,
                   "LogFileBytes {0} and LogKeptFiles {1} cannot limit the log files; the defaults hold",
                   settings.LogFileBytes, settings.LogKeptFiles);
    }
    return limits;
}

/// Sets the "Log" object's control up from the platform configuration, and publishes it.
class ClientLogControlHost final : public LogControlHost {
public:
    void Configure(Entity& logObject, const LogControlSettings& settings) override {
        // The log and its panel serve every level that follows.
        NBDontDestroyOnLoadMgr::Instance().DontDestroyOnLoad(logObject);
        ConfigurePanel(logObject, settings.IsShowButton);
        if (auto* console = logObject.GetComponent<ConsoleLog>()) {
            // The object's `ConsoleLog` is switched off whatever the settings say; an object
            // without one is fine.
            console->SetEnabled(false);
        }
        LogControl* control = logObject.GetComponent<LogControl>();
        // Without a control nothing is published, so `LogControl::instance()` gains nothing from
        // this call and the log of `Start` stays as it was.
        if (!control) {
            Log::Write(LogLevel::ERROR, "The \"Log\" object has no log control");
            return;
        }
        const PlatformConfig& config = PlatformConfig::instance();
        const SdkKeys& keys = PlatformSdkManager::Keys();
        LogControl::SetServices({.whiteInfoKey = keys.appKey,
                                 .bodyKey = keys.bodyKey,
                                 .deviceId = PlatformHelp::Identifier(),
                                 .deviceModel = PlatformHelp::DeviceModel()});
        control->SetLogLevel(static_cast<LogLevel>(settings.LogLevel));
        // Each address depends on its own host. An empty `LogHost` clears the log and white info
        // addresses, while the client bug address follows `StsHostLogic`.
        control->SetLogUrl(OnHost(config.LogHost, settings.LogUrl));
        LogControl::SetLogUrlClientBug(OnHost(config.StsHostLogic, settings.LogUrlClientBug));
        control->SetGetWhiteInfoUrl(OnHost(config.LogHost, settings.GetWhiteInfoUrl));
        control->SetIsAutoSendLog(settings.IsAutoSendLog);
        // The number passes through eight bits before it becomes a target: 3 stays 3, and 257
        // would arrive as 1.
        const auto target = [](int digits) { return static_cast<LogTarget>(static_cast<std::uint8_t>(digits)); };
        control->Targets() = {
            .DefaultLog = target(settings.DefaultLog),
            .DownloadLog = target(settings.DownloadLog),
            .BattleLog = target(settings.BattleLog),
            .QueueLog = target(settings.QueueLog),
            .PlotLog = target(settings.PlotLog),
            .NetworkLog = target(settings.NetworkLog),
        };
        control->SetFileLimits(FileLimits(settings));
        // Published only after the level, addresses, targets and file limits are set, so whoever
        // finds the control through `instance()` finds it configured.
        LogControl::SetInstance(control);
        // With the developer switch on, the control is only enabled here. With it off, the control
        // is disabled and registered at once, at the level set above, so logging does not depend
        // on the component being enabled.
        if (settings.IsShowButton) {
            control->SetEnabled(true);
        } else {
            control->SetEnabled(false);
            control->RegisterLog(control->GetLogLevel());
        }
    }
};

/// The sockets' log: lines of the default system, losses and detail in "Remote", through the published control.
class ClientNetworkLog final : public NetworkLog {
public:
    // A warning goes to the default system as WARN, while an error goes to "Remote" as ERROR.
    void Write(Log_Type level, std::string_view line) override {
        // A lost frame is the sockets' own failure, so it goes where their traffic goes.
        const LogChannel system(level == Log_Type::LT_Error ? LogControl::RemoteLogSystem : Log::defaultLogSystem);
        // The line is passed as an argument and not as the format, so braces in socket text are
        // not taken for placeholders.
        Log::Write(ToLevel(level), system, "{0}", line);
    }

    bool IsRemoteDetailLog() const override {
        const LogControl* control = LogControl::instance();
        // Reads as false until a control is published, so callers need no check of their own.
        return control && control->IsRemoteDetailLog();
    }

    void OnRemoteFileLog(std::string_view format, ValueSpan arguments) override {
        if (LogControl* control = LogControl::instance()) {
            // Format and arguments are handed on unformatted; without a control they are dropped.
            control->OnRemoteFileLog(format, arguments);
        }
    }

    void WriteRemote(std::string_view line) override {
        // Goes straight to `Log`, so unlike `OnRemoteFileLog` it needs no published control.
        Log::Write(LogLevel::INFO, LogChannel(LogControl::RemoteLogSystem), "{0}", line);
    }

    void WriteDebugConsole(std::string_view line) override { EngineLog::Info("{0}", line); }
};

/// The battle as the developer tools see it.
class ClientBattleTools final : public BattleTools {
public:
    // The battle singletons are fetched at each call, so this adapter keeps no state of its own.
    bool IsFightRunning() override { return Vantor::FightManage::Instance().IsRunning(); }
    void ResetDisplayData() override { Vantor::FightManage::Instance().ResetDisplayData(); }
    bool ShowEffect() override { return Vantor::RenderGameObjectMgr::Instance().ShowEffect; }
    void SetShowEffect(bool show) override { Vantor::RenderGameObjectMgr::Instance().ShowEffect = show; }

    ArenaBoundsRaw Bounds() override {
        // The figures are those of a freshly made `ArenaBounds`, not read from a running fight.
        // They are passed on as raw values, so the tools need no battle number type.
        const Vantor::ArenaBounds bounds;
        return {.BoundWidth = bounds.BoundWidth.RawValue(),
                .HalfBoundWidth = bounds.HalfBoundWidth.RawValue(),
                .BoundHeight = bounds.BoundHeight.RawValue(),
                .HalfBoundHeight = bounds.HalfBoundHeight.RawValue(),
                .ForwardBoundHeight = Vantor::ArenaBounds::ForwardBoundHeight.RawValue()};
    }
};

// Errors of the script operations take the same way as `SendToBugLog`, including the silent drop
// when no control is published.
class ClientOperErrorLog final : public OperErrorLog {
public:
    void SendLogToWebImmediately(const std::string& text) override { SendToBugLog(text); }
};

} // namespace

struct LogWiring::Wired {
    ClientLogControlHost host;
    ClientOperErrorLog operErrors;
    ClientBattleTools battleTools;

    // The wirings are built from the adapters above, so they must stay below them. Members are
    // destroyed in reverse order, which ends each wiring before the adapter it was given.
    LogControlHost::Wiring hostWiring{host};
    OperErrorLog::Wiring operErrorsWiring{operErrors};
    BattleTools::Wiring battleToolsWiring{battleTools};
};

LogWiring::LogWiring() : m_wired(std::make_unique<Wired>()) {}

// Defaulted here and not in the header, because `unique_ptr` can delete `Wired` only where the
// struct is complete.
LogWiring::~LogWiring() = default;

void LogWiring::Start() {
    // Until the bridge sets the log control up, the client's own systems reach the console, so that the errors of
    // the start-up, such as a missing configuration, are seen.
    constexpr char Systems[] = "Default+download+Battle+NBQueue+Plot+Remote";
    Log::Init(Folders::Writable(), "", Systems, ServiceInfo::CLIENT_VER, ServiceInfo::Version, LogLevel::INFO,
              eConsole);
    // Handed over with shared ownership and not kept in `Wired`, so the sockets' log does not
    // depend on a `LogWiring` object being alive.
    NetworkHelper::Ports().log = std::make_shared<ClientNetworkLog>();
}

} // namespace Nimbus
