#pragma once

#include "framework/log/front/LogSystem.h"

#include <optional>

namespace Nimbus {

class TcpPeer1;

/// What the sockets need of the log control. As it stands it only passes the default log on to `LogSystem`.
class NetworkLog {
public:
    virtual ~NetworkLog() = default;

    /// For the default log system.
    virtual void Write(Log_Type level, std::string_view line) { LogSystem::Output(level, "{0}", ValueList{line}); }
    virtual bool IsRemoteDetailLog() const { return false; }
    /// Every line of the three transports.
    virtual void OnRemoteFileLog(std::string_view /*format*/, ValueSpan /*arguments*/) {}
    /// For the log system "Remote", at info level.
    virtual void WriteRemote(std::string_view /*line*/) {}
    virtual void WriteDebugConsole(std::string_view /*line*/) {}

    template <class... Args>
    void Debug(std::string_view format, const Args&... arguments) {
        Write(Log_Type::LT_Debug, Format(format, arguments...));
    }
    template <class... Args>
    void Info(std::string_view format, const Args&... arguments) {
        Write(Log_Type::LT_Info, Format(format, arguments...));
    }
    void Error(std::string_view line) { Write(Log_Type::LT_Error, line); }
};

struct ReconnectFields {
    std::uint32_t accountId = 0;
    std::uint32_t authorization = 0;
    std::string appName;
    std::int32_t codeVersion = 0;
};

/// What the reconnect message needs of the login.
class ReconnectSource {
public:
    virtual ~ReconnectSource() = default;

    /// Nothing before the login server has named a game server.
    virtual std::optional<ReconnectFields> GetReconnectFields() const { return std::nullopt; }
};

/// What `GameClient` needs of the layers above.
class GameClientHost {
public:
    virtual ~GameClientHost() = default;

    /// Maps the handlers of the world, the login steps and the battle, when the client is made.
    virtual void BindHandlers(TcpPeer1& /*gameSocket*/) {}
    virtual void LockUI(const std::string& /*reason*/) {}
};

/// None is ever null.
struct NetworkPorts {
    std::shared_ptr<NetworkLog> log = std::make_shared<NetworkLog>();
    std::shared_ptr<ReconnectSource> reconnect = std::make_shared<ReconnectSource>();
    std::shared_ptr<GameClientHost> gameClient = std::make_shared<GameClientHost>();
};

} // namespace Nimbus
