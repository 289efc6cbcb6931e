#pragma once

#include "base/Value.h"
#include "platform/core/Routine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Nimbus {

class MemoryState;
class PlatformSdkManager;

struct PlatformDefine {
    /// The update server's version check.
    static constexpr std::uint16_t MESSAGE_COMMAND_UPDATE = 1504;
};

/// The static entry to the platform layer: it makes the SDK bridge, caches the device's identifier and model, and
/// turns the funnel's statistics signals into records. Main thread only.
class PlatformHelp {
public:
    static constexpr char SdkManagerRootName[] = "SdkManagerRoot";
    static constexpr char FirstOpenPreference[] = "IsFirstOpenApp";
    /// Register steps are numbered below this; a later one has no flag and is not sent.
    static constexpr std::size_t RegisterStepCount = 100;
    static constexpr float OnlinePeriodSeconds = 300;
    static constexpr char OnlineSeconds[] = "300";

    /// Makes the persistent "SdkManagerRoot" with its bridge, the Android one only when a Java side is installed, and
    /// installs the platform's storage budget. Once.
    static void Init();
    /// Starts the SDK and the statistics; the bridge calls it one frame after it starts.
    static void Start();

    /// Null before `Init`.
    static PlatformSdkManager* SdkManager();
    static const std::shared_ptr<MemoryState>& memoryState();
    /// Both ask the bridge once and keep the first answer, even an empty one.
    static const std::string& Identifier();
    static const std::string& DeviceModel();
    static bool IsInitDon() { return s_isInitDon; }
    static bool IsFirstOpen() { return s_isFirstOpen; }
    static const std::string& StartProcessTimeStr() { return s_startProcessTimeStr; }
    /// In mebibytes.
    static std::uint32_t ramTotalSize();
    static std::uint32_t romTotalSize();
    static int GetPlatformType() { return 1; }

    /// Sends the online record every 300 seconds from now on. A second call does nothing while the first runs.
    static void StartOnlineStatistics();

    /// The local clock in milliseconds at `Start`, in decimal.
    static inline std::string RegisterProcessTimeStr;

private:
    static void StartStatisticsRegisterProcess();
    static void RegisterProcessSts(ValueList values);
    static void StartProcessSts(ValueList values);
    static Routine OnlineStatistics();
    static void SendDeviceActive();

    static inline std::optional<std::string> s_deviceUniqueIdentifier;
    static inline std::optional<std::string> s_deviceModel;
    static inline std::shared_ptr<MemoryState> s_memoryState;
    static inline bool s_isInitDon = false;
    static inline bool s_isFirstOpen = false;
    static inline std::array<std::uint8_t, RegisterStepCount> s_registerProcessSendFlag{};
    static inline std::string s_startProcessTimeStr;
};

} // namespace Nimbus
