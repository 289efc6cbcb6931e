#pragma once

#include "sandbox/server/PacketServer.h"

#include <functional>
#include <optional>
#include <set>

namespace Nimbus::Sandbox {

/// The login server and the game server's half of the login: the server list, account and SDK logins, old roles
/// and entry-word changes on the one; on the other the check of the account that the login server let in, the
/// re-key that follows it and the login steps. Each counts what it received. Any thread.
class LoginServer {
public:
    static constexpr int ServerCount = 25;
    static constexpr int ListPacketSize = 10;
    static constexpr std::uint32_t FirstAccountId = 810001;
    /// What a refused login's reply carries.
    static constexpr std::uint32_t RefusalCode = 1005;
    static constexpr char RefusalText[] = "账号或密码错误";
    /// The text of a refused account login that names no server of the list.
    static constexpr char NoServerText[] = "请先选择服务器 Choose a server first";

    /// The game address that accepted logins name.
    explicit LoginServer(int gamePort);

    void AddTo(PacketServer& login, PacketServer& game);
    /// Refuses that account's logins from now on.
    void Refuse(const std::string& account);
    /// Answers the next login with a reply cut short, as a broken server might.
    void GarbleNextLogin();
    /// From now on an SDK login of type 700 is let in only with a token that this says the account platform issued.
    void CheckPlatformTokens(std::function<bool(const std::string&)> issued);

    /// Packets by command, in the order of arrival.
    std::vector<std::uint16_t> LoginReceived() const;
    /// The game server's 1052s whose account and authorisation the login server had issued, and those it had not.
    int CheckedEntries() const;
    int RejectedEntries() const;
    /// Login steps received after the re-key, by sub-command.
    std::vector<std::uint16_t> ReKeyedSteps() const;
    /// The account and entry word or token of each login, in order.
    std::vector<std::pair<std::string, std::string>> Logins() const;
    /// Every request of the login socket and every 1052 of the game socket, as its command and then each field in
    /// wire order, as text.
    std::vector<std::vector<std::string>> Messages() const;

private:
    struct Issued {
        std::uint32_t account;
        std::uint32_t authorize;
        auto operator<=>(const Issued&) const = default;
    };

    /// Notes the message by its fields, each of the layout's kinds: "s" a text, "i16", "i32", "u8" or "u32".
    std::vector<std::string> Note(std::uint16_t command, NetPacket& packet, std::string_view layout);
    void SendServerList(Connection& client);
    /// Lets the login in, unless a refusal text is given or the account or its word is refused.
    void AnswerLogin(Connection& client, const std::string& account, const std::string& word, const std::string& server,
                     std::string_view refusal = {});
    void OnEnterGame(Connection& client, NetPacket& packet);
    void OnStep(Connection& client, std::uint16_t step);

    int m_gamePort;
    std::optional<std::uint32_t> m_rekeyConstant;
    mutable std::mutex m_mutex;
    std::vector<std::uint16_t> m_loginReceived;
    std::vector<std::vector<std::string>> m_messages;
    std::set<std::string> m_refused;
    bool m_garbleNext = false;
    std::function<bool(const std::string&)> m_platformTokens;
    std::set<Issued> m_issued;
    std::vector<std::weak_ptr<Connection>> m_rekeyed;
    std::uint32_t m_nextAccount = FirstAccountId;
    int m_checked = 0;
    int m_rejected = 0;
    std::vector<std::uint16_t> m_steps;
    std::vector<std::pair<std::string, std::string>> m_logins;
};

} // namespace Nimbus::Sandbox
