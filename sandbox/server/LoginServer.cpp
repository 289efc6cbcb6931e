#include "sandbox/server/LoginServer.h"

#include "base/Text.h"
#include "config/Keys.h"
#include "framework/log/front/LogSystem.h"
#include "net/Protocol.h"
#include "net/messages/Entity.pb.h"
#include "net/transport/Cipher.h"

#include <algorithm>
#include <utility>

namespace Nimbus::Sandbox {

namespace {

using entity::protobuff::CAction;

constexpr std::uint16_t ServerListCommand = 1070;
constexpr std::uint16_t EnterGameCommand = 1052;
constexpr std::uint16_t AccountLoginCommand = 1093;
constexpr std::uint16_t SdkLoginCommand = 1097;
constexpr std::uint16_t OldRolesCommand = 1098;
constexpr std::uint16_t ChangeWordCommand = 1055;
constexpr std::uint16_t StepCommand = 1010;
constexpr int StatusCount = 4;
// The SDK login type of the account platform, whose tokens the platform's stand-in issues.
constexpr char PlatformLoginType[] = "700";
// Deterministic, so that every run issues the same pairs.
constexpr std::uint32_t AuthorizeSeed = 0x2545f491;
constexpr std::size_t GarbledReplyBytes = 6;

std::string ServerName(int index) {
    return "s" + std::to_string(index + 1);
}

std::string ServerTitle(int index) {
    const std::string number = std::to_string(index + 1);
    return "区服" + number + " Zone " + number;
}

/// The place of a server in the list, if it is on it.
std::optional<int> IndexOf(const std::string& server) {
    for (int index = 0; index < LoginServer::ServerCount; ++index) {
        if (ServerName(index) == server) {
            return index;
        }
    }
    return std::nullopt;
}

/// The display name of a server of the list, or the name itself for another.
std::string TitleOf(const std::string& server) {
    const std::optional<int> index = IndexOf(server);
    return index ? ServerTitle(*index) : server;
}

} // namespace

LoginServer::LoginServer(int gamePort) : m_gamePort(gamePort) {
    m_rekeyConstant = Keys::Read(NIMBUS_SAMPLE_CONTENT).socketRekey;
}

std::vector<std::string> LoginServer::Note(std::uint16_t command, NetPacket& packet, std::string_view layout) {
    ByteBuffer& body = packet.Bytes();
    std::vector<std::string> fields;
    for (const std::string_view kind : Split(layout, ' ')) {
        if (kind == "s") {
            fields.push_back(body.readString());
        } else if (kind == "i16") {
            fields.push_back(std::to_string(body.readShort()));
        } else if (kind == "i32") {
            fields.push_back(std::to_string(body.readInt()));
        } else if (kind == "u8") {
            fields.push_back(std::to_string(body.readByte()));
        } else {
            fields.push_back(std::to_string(body.readUint()));
        }
    }
    std::vector<std::string> message = fields;
    message.insert(message.begin(), std::to_string(command));
    const std::lock_guard lock(m_mutex);
    if (command != EnterGameCommand) {
        m_loginReceived.push_back(command);
    }
    m_messages.push_back(std::move(message));
    return fields;
}

void LoginServer::AddTo(PacketServer& login, PacketServer& game) {
    login.On(ServerListCommand, [this](Connection& client, NetPacket& packet) {
        Note(ServerListCommand, packet, "i32 i32 s i32");
        SendServerList(client);
    });
    login.On(AccountLoginCommand, [this](Connection& client, NetPacket& packet) {
        const auto fields = Note(AccountLoginCommand, packet, "s s s i32 s u8 i32");
        // An account login enters the server of the list that it names: one sent before the player chose a server
        // names none, and is refused.
        AnswerLogin(client, fields[0], fields[1], fields[2], IndexOf(fields[2]) ? "" : NoServerText);
    });
    login.On(SdkLoginCommand, [this](Connection& client, NetPacket& packet) {
        const auto fields = Note(SdkLoginCommand, packet, "i16 s s s i32 s u8 s s s s");
        std::unique_lock lock(m_mutex);
        const bool refused = fields[0] == PlatformLoginType && m_platformTokens && !m_platformTokens(fields[2]);
        lock.unlock();
        AnswerLogin(client, fields[1], fields[2], fields[3], refused ? RefusalText : "");
    });
    login.On(ChangeWordCommand, [this](Connection& client, NetPacket& packet) {
        Note(ChangeWordCommand, packet, "u8 s s s");
        // The client hears every 1055 as an error.
        client.Send(ChangeWordCommand, "");
    });
    game.On(EnterGameCommand, [this](Connection& client, NetPacket& packet) { OnEnterGame(client, packet); });
    for (const std::uint16_t step : {CAction::ENTER_MAP, CAction::LOGIN_2, CAction::LOGIN_3, CAction::LOGIN_4}) {
        game.On(StepCommand, step, [this, step](Connection& client, NetPacket& /*packet*/) { OnStep(client, step); });
    }
}

void LoginServer::CheckPlatformTokens(std::function<bool(const std::string&)> issued) {
    const std::lock_guard lock(m_mutex);
    m_platformTokens = std::move(issued);
}

void LoginServer::GarbleNextLogin() {
    const std::lock_guard lock(m_mutex);
    m_garbleNext = true;
}

void LoginServer::Refuse(const std::string& account) {
    const std::lock_guard lock(m_mutex);
    m_refused.insert(account);
}

void LoginServer::SendServerList(Connection& client) {
    for (int first = 0; first < ServerCount; first += ListPacketSize) {
        const int count = std::min(ListPacketSize, ServerCount - first);
        ByteBuffer body;
        body.writeInt(0);
        body.writeInt(ServerCount);
        body.writeInt(0);
        body.writeByte(static_cast<std::uint8_t>(count));
        for (int index = first; index < first + count; ++index) {
            body.writeString(ServerTitle(index));
            body.writeString(ServerName(index));
            body.writeByte(static_cast<std::uint8_t>(index % StatusCount));
            body.writeByte(1);
        }
        client.Send(ServerListCommand, body.ToArray());
    }
    ByteBuffer roles;
    roles.writeByte(2);
    for (const auto& [server, name, level, head] : {std::tuple(ServerName(3), "旧角色甲 Hero A", 37, 1201),
                                                    std::tuple(ServerName(11), "旧角色乙 Hero B", 5, 1302)}) {
        roles.writeString(server);
        roles.writeString(name);
        roles.writeInt(level);
        roles.writeInt(head);
    }
    client.Send(OldRolesCommand, roles.ToArray());
}

void LoginServer::AnswerLogin(Connection& client, const std::string& account, const std::string& word,
                              const std::string& server, std::string_view refusal) {
    std::unique_lock lock(m_mutex);
    m_logins.emplace_back(account, word);
    if (std::exchange(m_garbleNext, false)) {
        lock.unlock();
        // An account id and half of the authorisation.
        client.Send(EnterGameCommand, std::string("\x00\x0c\x5a\x11\x7f\x03", GarbledReplyBytes));
        return;
    }
    ByteBuffer body;
    if (!refusal.empty() || word.empty() || m_refused.contains(account)) {
        lock.unlock();
        body.writeUint(0);
        body.writeUint(RefusalCode);
        body.writeInt(0);
        body.writeString(refusal.empty() ? std::string_view(RefusalText) : refusal);
        body.writeByte(0);
        body.writeByte(0);
        for (int text = 0; text < 4; ++text) {
            body.writeString("");
        }
        client.Send(EnterGameCommand, body.ToArray());
        return;
    }
    const std::uint32_t id = m_nextAccount++;
    const std::uint32_t authorize = (id * AuthorizeSeed) ^ static_cast<std::uint32_t>(m_logins.size());
    m_issued.insert({id, authorize});
    lock.unlock();
    body.writeUint(id);
    body.writeUint(authorize);
    body.writeInt(m_gamePort);
    body.writeString("127.0.0.1");
    body.writeByte(0);
    body.writeByte(0);
    body.writeString("");
    body.writeString(server);
    body.writeString(TitleOf(server));
    body.writeString("");
    client.Send(EnterGameCommand, body.ToArray());
}

void LoginServer::OnEnterGame(Connection& client, NetPacket& packet) {
    const auto fields = Note(EnterGameCommand, packet, "u32 u32 u8 u8 s i32 i32 u8");
    const auto id = static_cast<std::uint32_t>(std::stoul(fields[0]));
    const auto authorize = static_cast<std::uint32_t>(std::stoul(fields[1]));
    const std::lock_guard lock(m_mutex);
    if (!m_issued.contains({id, authorize})) {
        ++m_rejected;
        LogSystem::Info("game: account {0} was never let in by the login server", id);
        client.Close();
        return;
    }
    ++m_checked;
    if (m_rekeyConstant) {
        client.ChangeEncryptCode(GameCipherCode(id, authorize, *m_rekeyConstant));
        m_rekeyed.push_back(client.weak_from_this());
    }
}

void LoginServer::OnStep(Connection& client, std::uint16_t step) {
    {
        const std::lock_guard lock(m_mutex);
        const auto isClient = [&client](const std::weak_ptr<Connection>& known) {
            return known.lock().get() == &client;
        };
        if (std::ranges::none_of(m_rekeyed, isClient)) {
            LogSystem::Info("game: login step {0} came before a checked entry", step);
            return;
        }
        m_steps.push_back(step);
    }
    // Each step of the client is answered by the next one of the server; the last is the end of the login.
    const std::uint16_t next = step == CAction::LOGIN_4 ? static_cast<std::uint16_t>(CAction::actionLoginEnd)
                                                        : static_cast<std::uint16_t>(step + 1);
    client.Send(StepCommand, next, "");
}

std::vector<std::uint16_t> LoginServer::LoginReceived() const {
    const std::lock_guard lock(m_mutex);
    return m_loginReceived;
}

int LoginServer::CheckedEntries() const {
    const std::lock_guard lock(m_mutex);
    return m_checked;
}

int LoginServer::RejectedEntries() const {
    const std::lock_guard lock(m_mutex);
    return m_rejected;
}

std::vector<std::uint16_t> LoginServer::ReKeyedSteps() const {
    const std::lock_guard lock(m_mutex);
    return m_steps;
}

std::vector<std::vector<std::string>> LoginServer::Messages() const {
    const std::lock_guard lock(m_mutex);
    return m_messages;
}

std::vector<std::pair<std::string, std::string>> LoginServer::Logins() const {
    const std::lock_guard lock(m_mutex);
    return m_logins;
}

} // namespace Nimbus::Sandbox
