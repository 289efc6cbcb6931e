#pragma once

#include "framework/mvc/NBFacade.h"
#include "platform/core/Routine.h"

#include <optional>

namespace Nimbus {

class LoginService;

/// What "enterGame" carries: index 0 a bool (an SDK login), 1 to 4 texts (server display name, server name, account
/// name or SDK id, entry word or SDK token), and for an SDK login 5 the command type.
struct EnterGameRequest {
    bool isSdk = false;
    std::string serverShowName;
    std::string serverName;
    std::string accountName;
    std::string missionWord;
    std::int16_t cmdType = 0;

    /// Nothing for a short array or a wrong type.
    static std::optional<EnterGameRequest> Read(ValueSpan arguments);
};

/// Takes the player from the login window into the game: once the rules are agreed it waits for the scripts, connects
/// the login socket, sends the login and waits at most 600 frames for the game server's login steps. Made once by the
/// login facade; it keeps its state between requests.
class EnterGameCommand final : public Command {
public:
    static constexpr int MaxWaitFrames = 600;

    void GetHandle(ValueSpan arguments) override;

    bool _isClickEnterGameNow = false;
    bool _isEnterGame = false;
    RoutineHandle m_enterGameCo;

private:
    struct Attempt;

    static Routine WaitLua(std::shared_ptr<EnterGameCommand> self, std::shared_ptr<Attempt> attempt);
    static Routine EnterGame(std::shared_ptr<EnterGameCommand> self, std::shared_ptr<Attempt> attempt);
    void OnConnected(const std::shared_ptr<Attempt>& attempt);
    void OnConnectError(const std::shared_ptr<Attempt>& attempt, int code, const std::string& text);
    void AskForAgreement();

    /// The attempt that the handlers of the login socket belong to.
    std::shared_ptr<Attempt> m_current;
};

/// Connects the login socket and asks for the server list.
class GetServerListCommand final : public Command {
public:
    void GetHandle(ValueSpan arguments) override;

    LoginService* m_service = nullptr;
};

/// `LoginHost` as address and port; nothing when it has no ":" or no port from 1 to 65535.
std::optional<std::pair<std::string, int>> SplitLoginHost(const std::string& host);

} // namespace Nimbus
