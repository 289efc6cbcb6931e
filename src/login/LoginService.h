#pragma once

#include "base/Delegate.h"
#include "framework/mvc/NBFacade.h"
#include "framework/singleton/Singleton.h"
#include "login/messages/ServerInfo.h"
#include "net/NetworkPorts.h"

#include <optional>

namespace Nimbus {

class NetPacket;
class NetService;
class LoginData;

/// The client's half of the login-server protocol: it builds the requests of the login socket, handles the replies,
/// assembles the server list and keeps the connection data of the game server. On an accepted login it stores the
/// account, connects the game socket, enters the game server and re-keys that socket. It never connects the login
/// socket itself. Main thread only; lives until the process ends.
class LoginService final : public NBActor, public NBSingleton<LoginService> {
public:
    /// Stands for a credential in every send description.
    static constexpr char Mask[] = "******";
    /// A list that claims more servers than this is no list of the login server's.
    static constexpr std::int32_t MaxServerCount = 10000;

    /// Maps the four reply handlers of the login socket; a second call maps nothing new.
    void Init() override;

    void SendLogin_Sdk(const std::string& uid, const std::string& password, std::int16_t cmdType,
                       const std::string& serverName);
    void SendToGetServerList();
    void SendToEnterGame(const std::string& accountName, const std::string& missionWord, const std::string& serverName);
    void SendToChangeMissionWord(const std::string& accountName, const std::string& missionWord,
                                 const std::string& newMissionWord);

    /// The statistics record of a new account.
    void SendRegistrationRecord(const std::string& accountId);

    /// How many logins the login server has refused in this run, or ended with a reply that could not be used or a
    /// game server that could not be reached; an attempt that sees it grow has ended.
    std::uint32_t RefusalCount() const { return m_refusals; }

    /// Null until the first enter-game reply.
    const std::shared_ptr<ServerConnectInfo>& GameSeverConnectInfo() const { return m_serverConnectInfo; }

    /// Connects the login socket; a list that was half received on the last connection is dropped once it connects.
    void ConnectLoginSocket(const std::string& address, int port, Action onConnect,
                            Delegate<void(int, std::string)> onError);

    /// Without it the game socket is not re-keyed after the login; the shipped keys hold it.
    static void SetRekeyConstant(std::optional<std::uint32_t> constant) { s_rekeyConstant = constant; }

    void Process_GetServerList(NetPacket& packet);
    void Process_EnterGame(NetPacket& packet);
    void Process_Old_AC(NetPacket& packet);
    void Process_LoginError(NetPacket& packet);

private:
    void DropPartialServerList();
    void DropOversizedServerList();
    void CompleteServerList();
    static void ShowLoginError();
    void Accept(const ServerConnectInfo& info);
    void Refuse(const ServerConnectInfo& info);
    void OnGameConnected();
    void OnGameError(int code, const std::string& text);
    /// Each logs the line, shows the login's failure box and ends what was under way: the attempt, which returns to
    /// the login, or the list, which the box asks for again.
    void FailEntry(const std::string& line);
    void FailServerList(const std::string& line);
    static void OnLoginSocketClosed();
    static LoginData& Data();

    std::shared_ptr<ServerConnectInfo> m_serverConnectInfo;
    std::shared_ptr<ServerInfo> m_serverInfo;
    std::int32_t m_curServerNum = 0;
    /// The payloads of the list being assembled.
    std::size_t m_serverListBytes = 0;
    std::uint32_t m_refusals = 0;
    /// From a login request until its reply.
    bool m_awaitingEntry = false;
    static inline std::optional<std::uint32_t> s_rekeyConstant;
};

/// The reconnect message's account: nothing while the last enter-game reply was a refusal, so that no reconnect
/// sends account 0.
class LoginReconnect final : public ReconnectSource {
public:
    std::optional<ReconnectFields> GetReconnectFields() const override;
};

} // namespace Nimbus
