#pragma once

#include "base/OrderedMap.h"
#include "platform/core/Component.h"
#include "platform/core/EngineLog.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nimbus {

class HallSocket;

/// This game's settings at the desktop game hall, from the shipped keys. An empty one leaves its value empty.
struct HallKeys {
    /// 10 decimal digits.
    std::string appid;
    /// 16 letters and digits.
    std::string appkey;
    /// The application key followed by "&".
    std::string signkey;
    /// 20 characters.
    std::string reportKey;
};

/// The link to the desktop game hall that started the client: it hands the hall's identity to `SDKHelper`, keeps
/// one WebSocket to the hall whose commands go to the scripts, checks the hall login every 7140 seconds and tells
/// the hall when the game exits. It works from its start to its destruction.
class QQHallHandler final : public Component {
public:
    static constexpr char IsLoginPath[] = "/v3/user/is_login";
    static constexpr float CheckSeconds = 7140;
    /// The check's answer is a short JSON text; one beyond either limit fails as a transfer error does.
    static constexpr std::int64_t CheckMaxBytes = 16 * 1024;
    static constexpr std::chrono::seconds CheckTimeLimit{30};
    static constexpr char MessageFunction[] = "GameUtility.HallMessagePush";
    static constexpr std::int32_t HighestPort = 65535;

    static void Describe(Fields& fields);
    static void SetKeys(HallKeys keys);
    /// The process's own arguments unless a test sets others; an empty list stands for no command line.
    static void SetCommandLine(std::vector<std::string> arguments);

    /// As a flat JSON object of texts, in the map's order.
    static void SendMessageToHall(const OrderedMap<std::string, std::string>& message);
    /// Sends the text if the socket is open; otherwise it is logged and dropped.
    static void SendMessageToHall(const std::string& text);
    static HallSocket* WebSocket();
    /// Writes an engine log entry to the console: errors in red, plain entries as they are, warnings not at all.
    static void HandleLog(const std::string& condition, const std::string& stackTrace, LogKind type);

    /// A new socket, when there is none open.
    void ReConnect();
    void Close();
    /// Detaches the handlers from the socket and forgets it.
    void finalize();

    std::string CommandLine;
    std::vector<std::string> CommandLineArgs;
    bool bDebug = false;
    std::string Openid;
    std::string Openkey;
    std::string Pfkey;
    std::int32_t Port = 0;
    std::string Appid;
    std::string Appkey;
    std::string Signkey;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    /// False, logged, when the arguments leave the link inactive.
    bool ReadArguments();
    void Connect();
    Routine CheckLoginState();
};

void RegisterHallComponents();

} // namespace Nimbus
