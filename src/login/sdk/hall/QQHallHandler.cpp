/*
 * Ties the client to the game hall that runs on the same machine. On start the command line is
 * parsed into an identity and a port, these and the preset keys go to `SDKHelper`, and then a
 * WebSocket opens and a recurring login check begins. Texts from the hall pass through `OnMessage`
 * to a Lua function, and texts to it leave through `SendMessageToHall`. The socket, the keys and
 * the replaced arguments are shared by the whole file and not kept in a component, which lets the
 * static functions reach them but allows only one link at a time.
 */
#include "login/sdk/hall/QQHallHandler.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "config/PlatformConfig.h"
#include "framework/log/Log.h"
#include "framework/util/StringHelper.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/PlatformSdkManager.h"
#include "login/sdk/SDKHelper.h"
#include "login/sdk/hall/HallSocket.h"
#include "login/sdk/hall/messages/HallMessages.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Fields.h"
#include "platform/web/WebRequest.h"

#include <optional>

namespace Nimbus {

namespace {

// Copied once, in `OnStarted`, so keys set after that do not reach a handler that has already
// started.
HallKeys g_keys;
// Unset means the process's own arguments. A set but empty list is different: it gives an empty
// command line, and the start stops there.
std::optional<std::vector<std::string>> g_arguments;
// Null before `Connect` and after `finalize`. It can also hold a socket that is not open, so
// sending and closing test both.
std::unique_ptr<HallSocket> g_socket;

// The kernel ends each argument with a zero byte, so "game\0id=7\0" gives "game" and "id=7", and
// no empty entry follows the last zero. A file that cannot be read gives an empty list.
std::vector<std::string> ProcessArguments() {
    std::vector<std::string> arguments;
    const std::string text = TryReadFile("/proc/self/cmdline").value_or("");
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\0', start);
        // Without a further zero byte `end` is `npos`; the length is then larger than what
        // remains, and `substr` takes the rest.
        arguments.push_back(text.substr(start, end - start));
        start = end == text.npos ? text.size() : end + 1;
    }
    return arguments;
}

/// Escaped for a place in an address, blanks too.
std::string EscapePart(std::string_view text) {
    std::string escaped;
    for (const char c : StringHelper::EscapeURL(text)) {
        escaped += c == ' ' ? std::string("%20") : std::string(1, c);
    }
    return escaped;
}

/// The session and platform keys are never shown.
std::string Shown(const std::string& name, const std::string& value) {
    return name == "key" || name == "pfkey" ? std::string(PlatformSdkManager::SecretMask) : value;
}

/// The start of a message, and its size when that is not all of it.
std::string Head(const std::string& text) {
    constexpr std::size_t ShownBytes = 256;
    return LogHead(text, ShownBytes);
}

// Text that is not JSON stops here. JSON without a "cmd" still reaches the script, as an empty
// command.
void OnMessage(const std::string& text) {
    Log::Write(LogLevel::INFO, "收到大厅消息：{0}", Head(text));
    const std::optional<std::string> command = HallCommand(text);
    if (!command) {
        return;
    }
    LuaScriptManager& lua = LuaScriptManager::instance();
    // A command that arrives before the scripts are ready is logged and dropped, not kept for
    // later.
    if (lua.IsInitDone) {
        lua.GuardedCall(QQHallHandler::MessageFunction, *command);
    }
}

// None of these handlers captures a component, so they hold no pointer that could outlive one.
HallSocket::Handlers LinkHandlers() {
    return {
        .onOpen = [] { Log::Write(LogLevel::INFO, "连接建立成功"); },
        .onMessage = &OnMessage,
        .onError =
            [](int status, const std::string& message) {
                // Status 0 means that the hall did not answer the upgrade, so there is only the
                // message to log.
                if (status != 0) {
                    Log::Write(LogLevel::ERROR, "Status Code from Server: {0} and Message: {1}", status, message);
                } else {
                    Log::Write(LogLevel::ERROR, "{0}", message);
                }
            },
        .onClosed = [](const std::string& reason) { Log::Write(LogLevel::INFO, "连接关闭：{0}", reason); },
    };
}

} // namespace

void QQHallHandler::Describe(Fields& fields) {
    fields.Add("bDebug", &QQHallHandler::bDebug);
}

void QQHallHandler::SetKeys(HallKeys keys) {
    g_keys = std::move(keys);
}

void QQHallHandler::SetCommandLine(std::vector<std::string> arguments) {
    g_arguments = std::move(arguments);
}

// The pointer stays owned by this file and dies with the next `finalize` or `Connect`, so callers
// should fetch it anew and expect null.
HallSocket* QQHallHandler::WebSocket() {
    return g_socket.get();
}

// If the arguments are refused, nothing else happens: `SDKHelper` keeps its values, no socket is
// made and no login check runs.
void QQHallHandler::OnStarted() {
    if (!ReadArguments()) {
        return;
    }
    Appid = g_keys.appid;
    Appkey = g_keys.appkey;
    Signkey = g_keys.signkey;
    const PlatformConfig& config = PlatformConfig::instance();
    SDKHelper& helper = SDKHelper::instance();
    helper.SetOpenid(Openid);
    helper.SetOpenkey(Openkey);
    helper.SetPfkey(Pfkey);
    helper.SetPort(Port);
    helper.SetAppid(Appid);
    helper.SetAppkey(Appkey);
    helper.SetSignkey(Signkey);
    // The login check takes its host from here through `GetUrl`, so `bDebug` has to be set before
    // the start to have an effect.
    helper.SetUrl(bDebug ? config.HallApiSandboxHost : config.HallApiHost);
    helper.SetStsUrl(config.HallReportHost);
    helper.SetStsSignkey(g_keys.reportKey);
    Connect();
    StartRoutine(CheckLoginState());
}

bool QQHallHandler::ReadArguments() {
    CommandLineArgs = g_arguments ? *g_arguments : ProcessArguments();
    CommandLine = Join(CommandLineArgs, " ");
    if (CommandLine.empty()) {
        Log::Write(LogLevel::ERROR, "启动命令行参数为空! 请检查测试环境");
        return false;
    }
    const HallArguments hall = ReadHallArguments(CommandLineArgs);
    // An unknown argument only causes a warning; it does not keep the link from starting.
    for (const auto& [name, value] : hall.read) {
        Log::Write(LogLevel::INFO, "解析到{0}={1}", name, Shown(name, value));
        if (name != "id" && name != "key" && name != "pfkey" && name != "port") {
            Log::Write(LogLevel::WARN, "The hall's argument {0} is not known", name);
        }
    }
    Openid = hall.openid;
    Openkey = hall.openkey;
    Pfkey = hall.pfkey;
    const std::optional<std::int64_t> port = hall.port;
    // A missing port is still 0 and passes this test, to be caught below. "port=abc" gives none
    // and stops here, as do -1 and 70000.
    if (!port || *port < 0 || *port > HighestPort) {
        Log::Write(LogLevel::ERROR, "The hall's port is not one from 1 to 65535, so the link stays off");
        return false;
    }
    // The test above limits the value to 65535, so the cast cannot cut it.
    Port = static_cast<std::int32_t>(*port);
    if (Port == 0 || Openid.empty()) {
        Log::Write(LogLevel::ERROR, "未检查到openid和端口号! 请检查游戏是否配置了websocket启动");
        return false;
    }
    return true;
}

void QQHallHandler::Connect() {
    const std::string address = "ws://localhost:" + std::to_string(Port) + "/websocket/" + EscapePart(Openid);
    Log::Write(LogLevel::INFO, "Url={0}", address);
    g_socket = std::make_unique<HallSocket>(address);
    g_socket->SetHandlers(LinkHandlers());
    g_socket->Open();
}

// The wait comes first, so the first request goes out 7140 seconds after the start. `StartRoutine`
// is called only in `OnStarted`; `ReConnect` does not begin a second loop.
Routine QQHallHandler::CheckLoginState() {
    while (true) {
        co_await Seconds(CheckSeconds);
        // The signature covers the unescaped values, in the same order in which the address sends
        // them. A parameter added or moved here has to change in the address below too, or the two
        // no longer describe the same request.
        const std::string query = "appid=" + Appid + "&openid=" + Openid + "&openkey=" + Openkey + "&pf=qqgame";
        const std::string source = "GET&" + StringHelper::EscapeURL(IsLoginPath) + "&" + StringHelper::EscapeURL(query);
        const std::string sign = StringHelper::ToBase64hmac(source, Signkey);
        // Base64 can contain "+", "/" and "=", which have meanings of their own in a query, so the
        // signature is escaped as well.
        const std::string address =
            SDKHelper::instance().GetUrl() + IsLoginPath + "?" +
            EncodeForm({{"appid", Appid}, {"openid", Openid}, {"openkey", Openkey}, {"pf", "qqgame"}}) +
            "&sig=" + EscapePart(sign);
        const std::shared_ptr<WebRequest> request =
            WebRequest::Send({.url = address, .timeout = CheckTimeLimit, .maxBytes = CheckMaxBytes});
        // Looks once per frame instead of blocking the main thread; the request's time limit
        // bounds the wait.
        while (!request->IsDone()) {
            co_await NextFrame();
        }
        if (!request->Error().empty()) {
            Log::Write(LogLevel::ERROR, "error:{0}", request->Error());
            // One failed transfer ends the routine, and with it all later checks of this start.
            co_return;
        }
        Log::Write(LogLevel::INFO, "验证用户的登录态 {0}", Head(request->Bytes()));
    }
}

void QQHallHandler::SendMessageToHall(const OrderedMap<std::string, std::string>& message) {
    SendMessageToHall(HallMessageText(message));
}

void QQHallHandler::SendMessageToHall(const std::string& text) {
    if (!g_socket || !g_socket->IsOpen()) {
        Log::Write(LogLevel::WARN, "连接已断开，消息发送失败");
        return;
    }
    g_socket->Send(text);
    Log::Write(LogLevel::INFO, "发送请求：{0}", Head(text));
}

// Does nothing while the link is open. A socket that is still connecting does not count as open
// and is replaced.
void QQHallHandler::ReConnect() {
    if (g_socket && g_socket->IsOpen()) {
        return;
    }
    // The old socket's events must not reach the new link.
    finalize();
    Connect();
}

void QQHallHandler::Close() {
    if (g_socket && g_socket->IsOpen()) {
        g_socket->Close();
        // Detaching right after the close means that the closed event of a close made here is not
        // logged.
        finalize();
    }
}

// Destroying the socket stops its thread. With no socket this does nothing, so repeated calls are
// harmless.
void QQHallHandler::finalize() {
    if (g_socket) {
        g_socket->Detach();
    }
    g_socket.reset();
}

void QQHallHandler::OnDestroyed() {
    if (PlatformSdkManager* bridge = PlatformHelp::SdkManager()) {
        bridge->CallPlatformMethod("GameLogout", "");
    }
    // Has to come before `Close`, because a text is dropped once the socket is not open.
    SendMessageToHall(OrderedMap<std::string, std::string>{{"cmd", "game_exit"}});
    Close();
    // A socket that the hall closed serves nothing once the link is gone.
    finalize();
}

void QQHallHandler::HandleLog(const std::string& condition, const std::string& /*stackTrace*/, LogKind type) {
    if (type == LogKind::Error || type == LogKind::Exception) {
        EngineLog::Write(LogKind::Log, Format("<color=red>condition = {0} \n </color>", condition));
    } else if (type == LogKind::Log) {
        EngineLog::Write(LogKind::Log, condition);
    }
}

void RegisterHallComponents() {
    ComponentType::Register<QQHallHandler>();
}

} // namespace Nimbus
