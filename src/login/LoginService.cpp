/*
 * Handles the login server's replies and carries an accepted login on to the game server's
 * connection. Init maps four reply commands to member handlers. Server-list packets gather in
 * m_serverInfo until the announced number of servers is there, and the list then moves to the
 * login data. An enter-game reply is kept in m_serverConnectInfo before Accept or Refuse runs,
 * because the callbacks of the game connection read it from there. A server-list or enter-game
 * packet that is cut short ends in FailServerList or FailEntry.
 */
#include "login/LoginService.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/PlatformConfig.h"
#include "config/StatisticsSteps.h"
#include "framework/log/front/LogSystem.h"
#include "login/LoginData.h"
#include "login/LoginPopups.h"
#include "login/LoginPorts.h"
#include "login/LoginSignal.h"
#include "login/messages/LoginReplies.h"
#include "net/NetworkHelper.h"
#include "net/Protocol.h"
#include "net/transport/ByteBuffer.h"
#include "net/transport/NetPacket.h"
#include "platform/core/Preferences.h"
#include "story/plot/PopupHelper.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

#include <nlohmann/json.hpp>

namespace Nimbus {

namespace {

constexpr std::uint32_t NewServerTextId = 502009;
constexpr std::uint32_t LoginErrorTextId = 502011;
constexpr std::uint32_t VerificationFailedTextId = 190061;
constexpr char RefusedText[] = "<color=#FF0000>登陆失败</color>";
// The account id is appended, so the mark is kept per account: for account 42 the key is
// IsSendFastLoginToken42.
constexpr char FastLoginTokenKey[] = "IsSendFastLoginToken";
/// Far above any list the login server sends; one that never completes must not take the memory.
constexpr std::size_t MaxServerListBytes = 1 << 20;

// Refuse branches on this: Verification shows a fixed text, Banned shows the text that came with
// the reply, and Other returns before the SDK logout and the failure steps.
enum class Refusal { Verification, Banned, Other };

/// Codes 2 to 999 failed the verification, 1003 and 1007 carry their own text.
Refusal RefusalOf(std::uint32_t code) {
    constexpr std::uint32_t FirstVerification = 2;
    constexpr std::uint32_t LastVerification = 999;
    // Both bounds belong to the range: 2 and 999 are Verification, while 0, 1 and 1000 fall
    // through to Other.
    if (code >= FirstVerification && code <= LastVerification) {
        return Refusal::Verification;
    }
    if (code == 1003 || code == 1007) {
        return Refusal::Banned;
    }
    return Refusal::Other;
}

void Dispatch(LoginSignal::LoginSignalType& signal) {
    signal.Dispatch({});
}

/// The start of an outside text that may be any length, for a log line.
std::string LogHead(std::string_view text) {
    constexpr std::size_t ShownBytes = 64;
    // The qualifier is needed: an unqualified call would find this one-argument LogHead first and
    // stop there, without seeing the two-argument one in Nimbus.
    return Nimbus::LogHead(text, ShownBytes);
}

// Adapts a member function to the socket's handler type. The service is looked up when a packet
// arrives, not when the handler is mapped, so the closure holds no pointer to it.
PacketHandler Handler(void (LoginService::*handle)(NetPacket&)) {
    return [handle](const std::shared_ptr<NetPacket>& packet) { (LoginService::instance().*handle)(*packet); };
}

} // namespace

LoginData& LoginService::Data() {
    return *LoginModel::instance().loginData;
}

void LoginService::Init() {
    // A second call maps nothing: the first handler of a command wins.
    TcpPeer& socket = NetworkHelper::LoginSocket();
    NetworkHelper::MapHandle(socket, CommandOf(EL_Protocol::MSG_GET_SERVER_LIST),
                             Handler(&LoginService::Process_GetServerList));
    NetworkHelper::MapHandle(socket, CommandOf(EL_Protocol::MSG_LOGIN_BACK), Handler(&LoginService::Process_EnterGame));
    NetworkHelper::MapHandle(socket, CommandOf(EL_Protocol::MSG_ENTER_OLD_AC), Handler(&LoginService::Process_Old_AC));
    NetworkHelper::MapHandle(socket, CommandOf(EL_Protocol::MSG_CONNECT_EX),
                             Handler(&LoginService::Process_LoginError));
    NetworkHelper::RegistCloseHandle(socket, Action(&LoginService::OnLoginSocketClosed));
    NBActor::Init();
}

void LoginService::ConnectLoginSocket(const std::string& address, int port, Action onConnect,
                                      Delegate<void(int, std::string)> onError) {
    // The reset runs before the caller's onConnect, so a request sent from there starts with no
    // half-built list, and the waiting flag it may set is not cleared afterwards.
    const Action connected([onConnect] {
        LoginService& service = LoginService::instance();
        service.DropPartialServerList();
        // What a request on the last connection waited for will not come on this one.
        service.m_awaitingEntry = false;
        if (onConnect) {
            onConnect();
        }
    });
    NetworkHelper::ConnectServer(NetworkHelper::LoginSocket(), address, port, connected, std::move(onError));
}

void LoginService::DropPartialServerList() {
    // Null is what makes Process_GetServerList start a new list with the next packet; the byte
    // count is set back there.
    m_serverInfo = nullptr;
    m_curServerNum = 0;
}

void LoginService::SendRegistrationRecord(const std::string& accountId) {
    LoginPlatform& platform = LoginPlatform::Get();
    // The ids and the client version go out as JSON strings, not as numbers. The server id comes
    // from the game's player figures, not from the reply that caused the record.
    const nlohmann::json fields = {
        {"mac", platform.Identifier()},
        {"client_type", platform.DeviceModel()},
        {"accountid", accountId},
        {"serverid", std::to_string(LoginGame::Get().Player().serverId)},
        {"channel", platform.GetChannelID()},
        {"client_version", std::to_string(platform.GetClientVer())},
    };
    platform.mrStatistics("Register", fields.dump(), false);
}

// Takes one packet of a list that may be spread over several. With a total of 250 sent as 100, 100
// and 50 entries, m_curServerNum goes 100, 200, 250, and the third packet completes the list. A
// total of 0 completes it at once.
void LoginService::Process_GetServerList(NetPacket& packet) {
    LoginReplies::ServerListPacket read;
    try {
        // The packet is read into a local first, so one that is cut short adds none of its servers
        // to the list.
        read = LoginReplies::ReadServerList(packet.Bytes());
    } catch (const ProtocolReadError&) {
        // Handled here, with its line and box, so the transport does not log it a second time.
        FailServerList(Format("A server-list packet (1070) of {0} bytes is cut short", packet.Message().size()));
        return;
    }
    // Tested before the packet changes the list or sends a record. A total of 10000 still passes,
    // 10001 does not.
    if (read.dwTotalServerNum > MaxServerCount) {
        FailServerList(Format("A server list (1070) that claims {0} servers, more than the {1} a list may have, is "
                              "dropped",
                              read.dwTotalServerNum, MaxServerCount));
        return;
    }
    // The registration record takes nServerListVer as its account id; at 0 or below nothing is
    // reported.
    if (read.nServerListVer > 0) {
        ReportStep(ERegisterProcessSts::RegistSuccess);
        SendRegistrationRecord(std::to_string(read.nServerListVer));
    }
    // The first packet sets the head of the list and later ones add entries, so the version, the
    // total and the chosen item stay those of the first. nTotalServerListNum holds the entry count
    // of that packet alone.
    if (!m_serverInfo) {
        m_serverInfo = std::make_shared<ServerInfo>();
        m_serverInfo->nServerListVer = read.nServerListVer;
        m_serverInfo->dwTotalServerNum = read.dwTotalServerNum;
        m_serverInfo->nChooseServerItem = read.nChooseServerItem;
        m_serverInfo->nTotalServerListNum = static_cast<std::int32_t>(read.entries.size());
        m_serverListBytes = 0;
    }
    // Counted before the entries are added, so the packet that passes the limit contributes none.
    // The limit also ends a list whose packets bring no servers, which would never raise
    // m_curServerNum to the total.
    m_serverListBytes += packet.Message().size();
    if (m_serverListBytes > MaxServerListBytes) {
        DropOversizedServerList();
        return;
    }
    m_curServerNum += static_cast<std::int32_t>(read.entries.size());
    const std::string lastShown = Preferences::GetText(LoginData::SAVE_SERVER_SHOW_NAME);
    const std::string newMark = LoginPopups::Text(NewServerTextId);
    for (ServerItemPtr& item : read.entries) {
        // Without its text every name would hold the empty mark.
        if (!newMark.empty() && item->strSerShowName.find(newMark) != std::string::npos) {
            // Inserting at the front reverses the order of arrival: A and then B are kept as B, A.
            // The pointer is copied here because the full list takes the original below.
            m_serverInfo->newServerItemList.insert(m_serverInfo->newServerItemList.begin(), item);
        }
        // LoginMediator::UserInfoChange colours the server label by this state. When no name
        // matches, the earlier value stays.
        if (item->strSerShowName == lastShown) {
            Data().lastServerState = item->nServerStatus;
        }
        // The move comes last, since item is null afterwards and the checks above still read it.
        m_serverInfo->serverItemList.push_back(std::move(item));
    }
    if (m_curServerNum < read.dwTotalServerNum) {
        return;
    }
    CompleteServerList();
}

void LoginService::DropOversizedServerList() {
    // The line is built before FailServerList runs, while m_serverInfo still exists. Its server
    // count leaves out the packet that passed the limit.
    FailServerList(Format("The server list is dropped: {0} of its {1} servers came in more than {2} bytes",
                          m_curServerNum, m_serverInfo->dwTotalServerNum, MaxServerListBytes));
}

void LoginService::CompleteServerList() {
    ReportStep(ERegisterProcessSts::ChooseServerSuccess);
    LoginData& data = Data();
    // The exchange hands over the list and empties the assembly slot in one step, so the next
    // packet starts a new list.
    data.serviceInfo = std::exchange(m_serverInfo, nullptr);
    m_curServerNum = 0;
    UIManager& ui = UIManager::instance();
    const bool noSdk = PlatformConfig::instance().SDK_TYPE == SDKType::SDK_NONE;
    const bool loginShown = !noSdk && ui.loginUI && NBWindowManager::instance().IsContains(*ui.loginUI);
    // The window opens without an SDK when openServerList was set, with an SDK while the login
    // window is open, and in either case when luaOpenServerList was set. That last flag is cleared
    // and counts for one list, while openServerList stays true.
    if ((noSdk && data.openServerList) || loginShown || data.luaOpenServerList) {
        data.openServerList = true;
        data.luaOpenServerList = false;
        // An empty list opens no window, but the wait window is still closed and the listeners are
        // still told.
        if (!data.serviceInfo->serverItemList.empty() && ui.serverListUI) {
            NBWindowManager::instance().Open(*ui.serverListUI);
        }
    }
    LoginPopups::CloseWaitWindow();
    Dispatch(LoginSignal().userInfoChanged());
}

void LoginService::Process_EnterGame(NetPacket& packet) {
    ServerConnectInfo read;
    try {
        read = LoginReplies::ReadConnectInfo(packet.Bytes());
    } catch (const ProtocolReadError&) {
        // Handled here, with its line and box, so the transport does not log it a second time.
        FailEntry(Format("An enter-game reply (1052) of {0} bytes is cut short", packet.Message().size()));
        return;
    }
    m_awaitingEntry = false;
    // The object is made by the first reply and overwritten in place by later ones, so whoever
    // kept the pointer from GameSeverConnectInfo sees the newest reply.
    if (!m_serverConnectInfo) {
        m_serverConnectInfo = std::make_shared<ServerConnectInfo>();
    }
    *m_serverConnectInfo = read;
    // The record does not depend on the login being accepted. With idAccount 0 and gameServerPort
    // 7001 it names account 7001.
    if (read.remark1 == 1) {
        // A refused registration reports its port in place of the account.
        SendRegistrationRecord(read.idAccount != 0 ? std::to_string(read.idAccount)
                                                   : std::to_string(read.gameServerPort));
        ReportStep(ERegisterProcessSts::RegistSuccess);
    }
    // The account id alone decides. At 0 the login is refused, and authorize holds the reason that
    // RefusalOf sorts.
    if (read.idAccount != 0) {
        Accept(read);
    } else {
        Refuse(read);
    }
}

void LoginService::Accept(const ServerConnectInfo& info) {
    LoginData& data = Data();
    data.SetszSDKID(info.szSDKID);
    AccountInfo& account = *data.userInfo();
    // An empty name in the reply leaves the one that the account already has.
    if (!info.szServer.empty()) {
        account.ServerName = info.szServer;
    }
    if (!info.szServerTitle.empty()) {
        account.ServerShowName = info.szServerTitle;
    }
    // The comparison must come before StoredAccount::Write, which would make both sides equal. A
    // change of either the server or the account is enough to raise the signal.
    if (StoredAccount::Read(LoginData::SAVE_SERVER_NAME) != account.ServerName ||
        StoredAccount::Read(LoginData::SAVE_ACCOUNT_NAME) != account.AccountName) {
        Dispatch(LoginSignal().changeAccountClearData());
    }
    StoredAccount::Write(account);
    Preferences::Save();
    LoginPlatform& platform = LoginPlatform::Get();
    platform.OnLoginAccServerSuccess(account.ServerName, data.szSDKID());
    if (!Preferences::Has(FastLoginTokenKey + std::to_string(info.idAccount))) {
        platform.SendFastLoginToken(info.idAccount, data.sdkData->Password());
    }
    ReportStep(EStsStartProcess::StartConnectGameServer);
    NetworkHelper::ConnectServer(NetworkHelper::GameSocket(), info.gameServerIp, info.gameServerPort,
                                 Action([] { LoginService::instance().OnGameConnected(); }),
                                 NetworkHelper::ErrorHandler([](int code, std::string text) {
                                     LoginService::instance().OnGameError(code, text);
                                 }));
}

void LoginService::Refuse(const ServerConnectInfo& info) {
    // Counted for each kind of refusal, also for Other, which returns early, because an attempt
    // watches RefusalCount to learn that it has ended.
    ++m_refusals;
    LoginPopups::FlowMessage(RefusedText);
    LoginPopups::CloseWaitWindow();
    const Refusal refusal = RefusalOf(info.authorize);
    // In a refusal gameServerIp carries a text for the player, not an address. For Other it may be
    // empty, and then the fixed message above stands alone.
    if (refusal == Refusal::Other) {
        if (!info.gameServerIp.empty()) {
            PopupHelper::FloatWord(info.gameServerIp);
        }
        return;
    }
    LogSystem::Debug("LoginErrorCode = {0}", info.authorize);
    // Verification and Banned get here and end the SDK login; Other keeps it.
    LoginPlatform::Get().LogoutSDK();
    if (refusal == Refusal::Verification) {
        ReportStep(ERegisterProcessSts::EnterGameFail, 1);
        ReportStep(EStsStartProcess::EnterGameFail, "Login verification failed");
        PopupHelper::FloatWord(LoginPopups::Text(VerificationFailedTextId));
        return;
    }
    ReportStep(ERegisterProcessSts::EnterGameFail, 2);
    ReportStep(EStsStartProcess::EnterGameFail, info.gameServerIp);
    PopupHelper::FloatWord(info.gameServerIp);
}

void LoginService::OnGameError(int code, const std::string& text) {
    ReportStep(ERegisterProcessSts::ConnectGameFail);
    const ServerConnectInfo& info = *m_serverConnectInfo;
    // The statistics get the address and the error text whole, while the log line below shortens
    // both, as they come from outside.
    ReportStep(EStsStartProcess::ConnectGameFail,
               Format("{0}:{1},{2},{3}", info.gameServerIp, info.gameServerPort, code, text));
    FailEntry(Format("The game server {0}:{1} that the login server named cannot be reached ({2}: {3})",
                     LogHead(info.gameServerIp), info.gameServerPort, code, LogHead(text)));
}

void LoginService::Process_Old_AC(NetPacket& packet) {
    // The reply is read in full before the present accounts are cleared, so a read that throws
    // leaves them in place.
    std::vector<std::shared_ptr<OldAccount>> accounts = LoginReplies::ReadOldAccounts(packet.Bytes());
    LoginData& data = Data();
    data.ClearOldAccounts();
    LogSystem::Debug("---Old_AC> {0}", accounts.size());
    for (std::shared_ptr<OldAccount>& account : accounts) {
        data.AddOldAccount(std::move(account));
    }
    Dispatch(LoginSignal().userInfoChanged());
}

// The payload is not read; the arrival of the command is enough to show the error.
void LoginService::Process_LoginError(NetPacket& /*packet*/) {
    ShowLoginError();
}

void LoginService::ShowLoginError() {
    LoginPopups::CloseWaitWindow();
    PopupHelper::FloatWord(LoginPopups::Text(LoginErrorTextId));
}

} // namespace Nimbus
