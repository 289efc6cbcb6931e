/*
 * Creates the SDK bridge and sends start-up steps and online time through it as statistics
 * records. Init must run first, because every helper that reaches the bridge throws until then.
 * The bridge component later calls Start, which prepares the statistics and the SDK, fixes the
 * marks that identify this run, and then connects the two step handlers to their signals. From
 * there a dispatched signal becomes a dictionary of texts handed to mrStatistics. The state is
 * static and lasts for the process, apart from the first-open mark, which is kept in the
 * preferences.
 */
#include "login/sdk/PlatformHelp.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "config/ModuleSignals.h"
#include "framework/core/NBDontDestroyOnLoadMgr.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/util/TimeHelpers.h"
#include "login/sdk/AndroidSdkManager.h"
#include "login/sdk/JavaBridge.h"
#include "login/sdk/SdkPorts.h"
#include "platform/core/Entity.h"
#include "platform/core/Preferences.h"
#include "resources/downloads/MemoryState.h"

#include <cmath>
#include <stdexcept>

namespace Nimbus {

namespace {

constexpr char StatisticsModule[] = "StatisticsSignal";
constexpr std::int64_t KibibytesPerMebibyte = 1024;

Ref<PlatformSdkManager> g_sdkManager;
// Kept so that StartOnlineStatistics can tell a running loop from none and does not start a second
// one, which would count the same time twice.
RoutineHandle g_online;

ModuleSignals::UntypedSignal& StatisticsSignal(const char* name) {
    return ModuleSignals::instance().GetSignal(StatisticsModule, name);
}

PlatformSdkManager& Bridge() {
    PlatformSdkManager* bridge = PlatformHelp::SdkManager();
    if (!bridge) {
        throw std::logic_error("The platform bridge is asked before PlatformHelp.Init");
    }
    return *bridge;
}

// A signal may carry fewer values than its handler reads, so a missing one becomes an empty text
// instead of a read past the end.
std::string ValueText(const ValueList& values, std::size_t index) {
    return index < values.size() ? values[index].ToString() : std::string();
}

std::string ClientVersion() {
    return std::to_string(Bridge().GetClientVer());
}

/// Seconds since 1970 rounded to the nearest, moved by the offset between the server's and the client's clock.
std::string CreateTime() {
    StatisticsHost& host = StatisticsHost::Get();
    const auto now = Clock::UtcNow().time_since_epoch();
    const std::int64_t seconds = std::llround(std::chrono::duration<double>(now).count());
    // The offset may be negative, hence the signed 64-bit cast: with the server at 1000 and the
    // client at 1030 it is -30, so a local time of 1700000000 is sent as 1699999970.
    const std::int64_t offset = static_cast<std::int64_t>(host.ServerTime()) - host.ClientTime();
    return std::to_string(seconds + offset);
}

} // namespace

void PlatformHelp::Init() {
    if (g_sdkManager) {
        throw std::logic_error("PlatformHelp.Init runs once");
    }
    Entity& root = Entity::Create(SdkManagerRootName);
    NBDontDestroyOnLoadMgr::Instance().DontDestroyOnLoad(root);
    // The chosen component must be in g_sdkManager before its OnStarted runs, because OnStarted
    // compares itself with SdkManager() and refuses to start the SDK on a mismatch.
    if (JavaBridge::Installed()) {
        g_sdkManager = &root.AddComponent<AndroidSdkManager>();
    } else {
        g_sdkManager = &root.AddComponent<PlatformSdkManager>();
    }
    s_memoryState = std::make_shared<PlatformMemoryState>();
    MemoryState::SetPlatform(s_memoryState);
}

PlatformSdkManager* PlatformHelp::SdkManager() {
    return g_sdkManager.Get();
}

const std::shared_ptr<MemoryState>& PlatformHelp::memoryState() {
    return s_memoryState;
}

const std::string& PlatformHelp::Identifier() {
    if (!s_deviceUniqueIdentifier) {
        s_deviceUniqueIdentifier = Bridge().GetMac();
    }
    return *s_deviceUniqueIdentifier;
}

const std::string& PlatformHelp::DeviceModel() {
    if (!s_deviceModel) {
        s_deviceModel = Bridge().GetDeviceModel();
    }
    return *s_deviceModel;
}

// The division drops the remainder: 4194304 KiB gives 4096, and 1535 KiB gives 1. The base bridge
// reports zero sizes, so the answer there is 0.
std::uint32_t PlatformHelp::ramTotalSize() {
    return static_cast<std::uint32_t>(Bridge().GetPerformsInfo().ramTotalSize / KibibytesPerMebibyte);
}

std::uint32_t PlatformHelp::romTotalSize() {
    return static_cast<std::uint32_t>(Bridge().GetPerformsInfo().romTotalSize / KibibytesPerMebibyte);
}

void PlatformHelp::Start() {
    if (s_isInitDon) {
        Log::Write(LogLevel::WARN, "The platform helper has started already");
        return;
    }
    PlatformSdkManager& bridge = Bridge();
    bridge.mrInitStatistics();
    bridge.InitSdk();
    // Set before the first signals go out, so a listener they reach already sees IsInitDon() as
    // true, and a nested Start returns with the warning.
    s_isInitDon = true;
    StartStatisticsRegisterProcess();
}

void PlatformHelp::StartStatisticsRegisterProcess() {
    if (!Preferences::Has(FirstOpenPreference)) {
        s_isFirstOpen = true;
        // The mark is saved before the record is sent, so a crash while sending may lose the
        // DeviceActive record but does not repeat it on the next launch. s_isFirstOpen stays true
        // for the rest of this run.
        Preferences::SetInt(FirstOpenPreference, 1);
        Preferences::Save();
        SendDeviceActive();
    }
    // Both marks must be set before the dispatches below, because the handlers copy them into
    // their records. A device "abc" started at 1700000000000 gets the start mark
    // "abc1700000000000".
    RegisterProcessTimeStr = std::to_string(TimeHelper::GetClientTimeMs());
    s_startProcessTimeStr = Identifier() + RegisterProcessTimeStr;
    // Each handler is added before its signal's first dispatch, or that first step would be
    // missed. Start lets this run once, so the handlers are not added twice.
    StatisticsSignal("RegisterProcess").AddListener(&RegisterProcessSts);
    StatisticsSignal("RegisterProcess").Dispatch({0u, 0});
    StatisticsSignal("StartProcess").AddListener(&StartProcessSts);
    StatisticsSignal("StartProcess").Dispatch({10u, ""});
}

void PlatformHelp::SendDeviceActive() {
    PlatformSdkManager& bridge = Bridge();
    PlatformSdkManager::Dictionary record;
    record["mac"] = Identifier();
    record["client_type"] = DeviceModel();
    record["serverid"] = StatisticsHost::Get().MainPlayer().serverid;
    record["channel"] = bridge.GetChannelID();
    record["client_version"] = ClientVersion();
    bridge.mrStatistics("DeviceActive", record, false);
}

// Sends a register step at most once per run. The values are turned into text and parsed back, so
// numbers and numeric texts are both accepted.
void PlatformHelp::RegisterProcessSts(ValueList values) {
    const std::string stepText = ValueText(values, 0);
    const std::string reasonText = ValueText(values, 1);
    const std::optional<std::uint32_t> step = ParseNumber<std::uint32_t>(stepText);
    const std::optional<std::uint32_t> reason = ParseNumber<std::uint32_t>(reasonText);
    // The step indexes the flag array, which has 100 entries: 99 is the last one accepted, and 100
    // is logged and dropped.
    if (!step || !reason || *step >= RegisterStepCount) {
        Log::Write(LogLevel::WARN, "The register step \"{0}\" with reason \"{1}\" is not sent", stepText, reasonText);
        return;
    }
    // A repeated step is dropped without a log line, even when its reason differs from the first.
    if (s_registerProcessSendFlag[*step] != 0) {
        return;
    }
    PlatformSdkManager& bridge = Bridge();
    PlatformSdkManager::Dictionary record;
    record["mac"] = Identifier();
    record["channel"] = bridge.GetChannelID();
    record["type_id"] = std::to_string(*step);
    record["reason_id"] = std::to_string(*reason);
    record["client_version"] = ClientVersion();
    record["client_type"] = DeviceModel();
    record["client_group"] = RegisterProcessTimeStr;
    bridge.mrStatistics("RegisterProcess", record, false);
    // Marked only after mrStatistics returns, so a step whose sending throws can still be sent
    // later.
    s_registerProcessSendFlag[*step] = 1;
}

// Unlike the register steps, these are neither parsed nor limited to one per run: each dispatch
// sends a record with the values as they came. The marksign field ties together the records of one
// run.
void PlatformHelp::StartProcessSts(ValueList values) {
    PlatformSdkManager& bridge = Bridge();
    PlatformSdkManager::Dictionary record;
    record["mac"] = Identifier();
    record["client_type"] = DeviceModel();
    record["type_id"] = ValueText(values, 0);
    record["channel"] = bridge.GetChannelID();
    record["client_version"] = ClientVersion();
    record["reason"] = ValueText(values, 1);
    record["marksign"] = s_startProcessTimeStr;
    bridge.mrStatistics("StartProcess", record, false);
}

void PlatformHelp::StartOnlineStatistics() {
    if (g_online.IsRunning()) {
        return;
    }
    g_online = CoroutineManager::StartCoroutine(OnlineStatistics());
}

Routine PlatformHelp::OnlineStatistics() {
    while (true) {
        // The wait comes first, so a session shorter than 300 seconds sends nothing, and one of
        // 720 seconds sends two records, 600 seconds in total. OnlineSeconds repeats this period
        // as text, so the two constants must change together.
        co_await Seconds(OnlinePeriodSeconds);
        // Read after the wait, so each record carries the player's figures at the time of sending
        // and not those from when the loop began.
        const MainPlayerFigures player = StatisticsHost::Get().MainPlayer();
        PlatformSdkManager& bridge = Bridge();
        PlatformSdkManager::Dictionary record;
        record["serverid"] = player.serverid;
        record["userid"] = player.userid;
        record["accountid"] = player.accountid;
        record["online"] = OnlineSeconds;
        record["viplev"] = player.viplev;
        record["channel"] = bridge.GetChannelID();
        record["lev"] = player.lev;
        record["create_time"] = CreateTime();
        record["total_rmb"] = player.total_rmb;
        bridge.mrStatistics("DayOnline", record, false);
    }
}

} // namespace Nimbus
