#pragma once

#include "base/Clock.h"

#include <cstdint>
#include <string>

namespace Nimbus {

/// What start-up finds out for the rest of the client and its scripts. Written on the main thread.
struct ServiceInfo {
    /// Each of these is true to read from the package, false to read from the development folder.
    static inline bool RunModePrefab = false;
    static inline bool RunModeScene = false;
    static inline bool RunModeUIRes = false;
    static inline bool RunModeLan = false;
    static inline bool RunModeConfig = false;
    static inline bool RunModeAudio = false;
    static inline bool RunModeAnimation = false;
    static inline bool RunModeLua = false;
    /// Whether battles may use pool threads.
    static inline bool RunBattleThread = false;

    static inline std::string editResPath = "Assets/[Resources]/";
    static inline std::string resRootPath;
    static inline std::string resRootPathNoHead;
    /// The shipped and the writable resource folder, as addresses and as paths.
    static inline std::string streamingAssetsPath;
    static inline std::string streamingAssetsPathNoHead;
    static inline std::string persistentDataPath;
    static inline std::string persistentDataPathNoHead;

    static inline int ScreenHeight = 600;
    static inline int ScreenWidth = 1000;
    static inline bool isDebug = true;
    static inline std::string ApacheServer = "0.0.0.0:0";
    static inline std::string LoginServer = "0.0.0.0:0";
    static inline std::string UpdateServer = "0.0.0.0:0";
    static inline std::string LogServer = "0.0.0.0:0";
    static inline std::uint8_t RunMode = 0;
    static inline std::uint8_t UpdateMode = 0;
    static inline std::uint8_t FenBaoMode = 0;
    static inline std::uint8_t CheckMode = 0;
    static inline std::string FenBaoUrl;
    static inline std::string OldZipName;
    static inline std::string ShowVersion;
    static inline std::string UpdateContent;
    static inline bool IsBigVer = false;
    static inline int Version = -1;
    static inline std::string CurVer = "1.1.0";
    static inline int CLIENT_VER = 0;

    /// Sets all nine run modes.
    static void SetRunModes(bool on);
    /// Fills the four resource folders from the engine's.
    static void FillPaths();

    /// Added to the client's clock, which is local time since the year 1, it gives the server's. Until it is set, it
    /// makes that Unix time.
    static std::int64_t time_c2s();
    static void SetTime_c2s(std::int64_t milliseconds);
    static std::int64_t ClientTime2ServerTimeMs(std::int64_t clientMs);
    static std::int64_t ServerTime2ClientTimeMs(std::int64_t serverMs);
    static std::int64_t GetServerTimeMs();
    static std::uint32_t CurrentServerTimeSec() { return static_cast<std::uint32_t>(GetServerTimeMs() / 1000); }

    /// Dates are in the server's zone.
    static std::chrono::seconds TimeZoneOffset() { return std::chrono::hours(8); }
    static Clock::LocalTime GetTimeFromStamp(std::uint32_t stamp);
    static Clock::LocalTime CurrentServerDateTime() { return GetTimeFromStamp(CurrentServerTimeSec()); }
    static std::string CurrentServerDataTimeStr();

    static std::string Language();
};

} // namespace Nimbus
