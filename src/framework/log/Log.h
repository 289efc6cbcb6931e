#pragma once

#include "base/Format.h"
#include "framework/log/front/HookChain.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Routine.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace Nimbus {

enum class LogLevel { DEBUG = 1, INFO, WARN, ERROR, END };

/// Bits.
enum LogOutdevice : int { eConsole = 1, eLocal = 2, eWeb = 4 };

/// Marks a text as the name of a log system, where it could be taken for a format.
struct LogChannel {
    explicit constexpr LogChannel(std::string_view system) : name(system) {}

    std::string_view name;
};

using LogHandler = Delegate<void(std::string_view system, std::string_view format, ValueSpan arguments)>;

/// The client's logger. It keeps entries per log system, echoes those of the enabled systems to the engine's console,
/// and writes them to daily files on request. It also uploads the engine's own messages. Any thread may write; all
/// else is for the main thread.
class Log {
public:
    static constexpr std::string_view defaultLogSystem = "Default";
    /// For each system, the newest entries that are kept until a flush.
    static constexpr std::size_t MAX_LOGS = 20480;
    static constexpr std::size_t MaxCacheBytes = 4 << 20;
    static constexpr int m_nSendLogPeriod = 300000;
    /// The log service's answers are not read, so a short one is enough. A batch may be long, so its time limit also
    /// allows for sending it on a slow line. One past either limit is ended with a warning that names it.
    static constexpr std::int64_t UploadMaxReplyBytes = 64 * 1024;
    static constexpr std::chrono::seconds UploadTimeLimit{30};
    static constexpr std::int64_t UploadSlowBytesPerSecond = 32 * 1024;

    /// `outputSystem` names the enabled systems, joined by "+"; `device` is made of `LogOutdevice` bits.
    static void Init(std::string_view outputPathDir, std::string_view outputNetDir, std::string_view outputSystem,
                     int client_version, int source_client, LogLevel outputLevel, int device);

    /// A format that does not fit its arguments is logged as it is, followed by them.
    static void WriteValues(LogLevel level, std::string_view system, std::string_view format, ValueSpan arguments);

    /// False for a level below the lowest accepted one, which stores and shows nothing. Any thread.
    static bool Accepts(LogLevel level) { return level >= m_outputLevel.load(std::memory_order_relaxed); }

    template <class... Args>
    static void Write(LogLevel level, LogChannel system, std::string_view format, const Args&... arguments) {
        // Turning the arguments into values costs more than the whole refused call should.
        if (!Accepts(level)) {
            return;
        }
        const std::array<Value, sizeof...(Args)> values{FormatArgument(arguments)...};
        WriteValues(level, system.name, format, values);
    }

    template <class... Args>
    static void Write(LogLevel level, std::string_view format, const Args&... arguments) {
        Write(level, LogChannel(defaultLogSystem), format, arguments...);
    }

    template <class... Args>
    static void Write(std::string_view format, const Args&... arguments) {
        Write(LogLevel::DEBUG, format, arguments...);
    }

    /// Appends the enabled systems' entries to today's files. After a failure, which throws, they stay pending.
    static void OutputLog();

    static HookChain<LogHandler> FileLog;

    /// Both are shared with the log service; the body key has 8 characters.
    static void SetUploadKeys(std::string tokenKey, std::string bodyKey);
    static void SetClientType(std::string client_type);
    /// On means that engine messages go to the cache file, and not into batches.
    static void SetAutoSendLog(bool bAutoSendLog);
    /// Messages with one of these words stay out of the cache file.
    static void SetFilterHold(std::vector<std::string> keywords);
    static void LogCallback(const std::string& condition, const std::string& stackTrace, LogKind type);

    /// Prepares a batch once per period, in milliseconds, on a thread that ends with the engine at the latest.
    static void StartAutoSendLogMsg(int nSendLogPeriod = m_nSendLogPeriod);
    static void StopAutoSendLogMsg();
    /// Waits for a prepared batch, posts it and ends.
    static Routine SendLogMsg();
    static void SendLogMsgImmediately(std::string_view info, std::string webPath);
    /// As a plain form, neither signed nor enciphered.
    static void SendWebMsg(const std::string& fileName, std::string_view msg);
    static std::string GetMD5(std::string_view data);

private:
    static void InitUpload(std::string_view webPath, int clientVersion, int sourceClient);

    static inline std::atomic<LogLevel> m_outputLevel{LogLevel::DEBUG};
};

namespace NBDESCrypto {

/// The key is the initialisation vector too. A key that is not 8 bytes throws `std::invalid_argument`, for both.
std::string Encrypt(std::string_view ToEncrypt, std::string_view Key);
/// None when the bytes do not decipher: a length that is not whole blocks, or bad padding.
std::optional<std::string> Decrypt(std::string_view ToDecrypt, std::string_view Key);
/// A fresh key of 8 printable ASCII characters from the system's random source.
std::string GenerateKey();

} // namespace NBDESCrypto

} // namespace Nimbus
