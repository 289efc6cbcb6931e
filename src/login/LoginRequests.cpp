/*
 * Builds the login's outgoing messages and supplies the fields for a reconnect. Each request fills
 * a byte buffer field by field and sends it with a separate log text, in which words and tokens
 * are masked. The two entry requests also mark an entry as awaited, which lets a closed login
 * socket be reported as a failed entry. Once the game socket connects, the account id and
 * authorisation are sent to the game server, and then the socket changes its cipher code.
 */
#include "base/Format.h"
#include "base/Text.h"
#include "config/GameConfig.h"
#include "config/StatisticsSteps.h"
#include "framework/log/front/LogSystem.h"
#include "login/LoginData.h"
#include "login/LoginPopups.h"
#include "login/LoginPorts.h"
#include "login/LoginService.h"
#include "net/GameClient.h"
#include "net/NetworkHelper.h"
#include "net/Protocol.h"
#include "net/transport/Cipher.h"

#include <charconv>

namespace Nimbus {

namespace {

constexpr std::int16_t TokenAsAccountType = 701;
constexpr std::uint8_t AccountLoginFlag = 1;
constexpr std::uint8_t ChangeWordKind = 1;
constexpr std::uint8_t EnterGameFlag = 1;
constexpr std::int32_t EnterGameWord = 1;

/// The account carries the token in some logins, and is then masked too.
std::string_view ShownAccount(const std::string& account, const std::string& word, bool tokenIsAccount = false) {
    // An account "bob" with another word is logged as it is; "abc" with the word "abc" becomes the
    // mask, and an empty account stays empty. The result is only a view, so for an unmasked
    // account it must not outlive the account string.
    if (tokenIsAccount || (!account.empty() && account == word)) {
        return LoginService::Mask;
    }
    return account;
}

// The whole text must be a number: "12" gives 12 and "-3" gives -3, while "12a", "+5", the empty
// text and "2147483648" are logged and give 0. For "12a" from_chars itself succeeds with 12, and
// only the test of the stop position rejects it.
std::int32_t ChannelNumber(const std::string& channel) {
    std::int32_t number = 0;
    const char* end = channel.data() + channel.size();
    const auto [stop, error] = std::from_chars(channel.data(), end, number);
    if (error != std::errc() || stop != end) {
        LogSystem::Error("The channel id \"{0}\" is no signed 32-bit number; the server list asks for channel 0",
                         channel);
        return 0;
    }
    return number;
}

} // namespace

void LoginService::SendLogin_Sdk(const std::string& uid, const std::string& password, std::int16_t cmdType,
                                 const std::string& serverName) {
    // Set before the message goes out, so that a close at any time during the wait ends in
    // FailEntry.
    m_awaitingEntry = true;
    LoginPlatform& platform = LoginPlatform::Get();
    // The fields carry no names here, so the order and width of these writes are the message
    // layout. A field moved or left out shifts everything after it.
    ByteBuffer body;
    body.writeShort(cmdType);
    body.writeString(uid);
    body.writeString(password);
    body.writeString(serverName);
    body.writeInt(platform.GetClientVer());
    body.writeString(platform.GetAppName());
    body.writeByte(platform.IsCmwap() ? 1 : 0);
    body.writeString(platform.GetFenbaoId());
    body.writeString(platform.GetMac());
    body.writeString(platform.DeviceModel());
    body.writeString(platform.PackagePrefix() + "|" + platform.getPackageName());
    // With command type 701 the account is masked whatever it holds, even when it differs from the
    // password.
    const std::string_view account = ShownAccount(uid, password, cmdType == TokenAsAccountType);
    NetworkHelper::SendToLogin(CommandOf(EL_Protocol::MSG_ENTER_GAME_SDK), body,
                               Format("{0},{1},{2},{3}", cmdType, account, Mask, serverName));
    LoginPopups::OpenWaitWindow(LoginPopups::ReplyWait);
}

void LoginService::SendToGetServerList() {
    // A list that was still arriving is dropped first, so that its servers are not mixed with
    // those of the new answer.
    DropPartialServerList();
    LoginPlatform& platform = LoginPlatform::Get();
    // Read once into locals, so the message and its log text show the same values.
    const std::int32_t version = platform.GetClientVer();
    const std::string appName = platform.GetAppName();
    const std::int32_t channel = ChannelNumber(platform.GetFenbaoId());
    ByteBuffer body;
    body.writeInt(0);
    body.writeInt(version);
    body.writeString(appName);
    body.writeInt(channel);
    NetworkHelper::SendToLogin(CommandOf(EL_Protocol::MSG_GET_SERVER_LIST), body,
                               Format("0,{0},{1},{2}", version, appName, channel));
    // With openServerList off, the request goes out without a wait window in front of the player.
    if (Data().openServerList) {
        LoginPopups::OpenWaitWindow(LoginPopups::ReplyWait);
    }
}

void LoginService::SendToEnterGame(const std::string& accountName, const std::string& missionWord,
                                   const std::string& serverName) {
    // As in the SDK login, the wait begins before the send. This request opens no wait window
    // itself.
    m_awaitingEntry = true;
    LoginPlatform& platform = LoginPlatform::Get();
    const std::string appName = platform.GetAppName();
    ByteBuffer body;
    body.writeString(accountName);
    body.writeString(missionWord);
    body.writeString(serverName);
    body.writeInt(platform.GetClientVer());
    body.writeString(appName);
    body.writeByte(AccountLoginFlag);
    body.writeInt(0);
    NetworkHelper::SendToLogin(
        CommandOf(EL_Protocol::MSG_ENTER_GAME), body,
        Format("{0},{1},{2},{3}", ShownAccount(accountName, missionWord), Mask, serverName, appName));
}

void LoginService::SendToChangeMissionWord(const std::string& accountName, const std::string& missionWord,
                                           const std::string& newMissionWord) {
    // A change of the word does not set m_awaitingEntry, so a socket close after it is not taken
    // for a failed entry.
    ByteBuffer body;
    body.writeByte(ChangeWordKind);
    body.writeString(accountName);
    body.writeString(missionWord);
    body.writeString(newMissionWord);
    NetworkHelper::SendToLogin(CommandOf(EL_Protocol::MSG_CONNECT_EX), body,
                               Format("{0},{1},{2},{2}", ChangeWordKind, ShownAccount(accountName, missionWord), Mask));
}

// m_serverConnectInfo must be set before the game socket connects, because it is dereferenced here
// without a test. The order of the steps matters as well: the account id is set first, then the
// message is sent, and the cipher changes last.
void LoginService::OnGameConnected() {
    ReportStep(ERegisterProcessSts::ConnectGameSuccess);
    ReportStep(EStsStartProcess::ConnectGameSuccess);
    GameClient::Instance();
    const ServerConnectInfo& info = *m_serverConnectInfo;
    LoginGame::Get().SetAccountID(info.idAccount);
    const GameConfig& config = GameConfig::instance();
    const std::string appName = LoginPlatform::Get().GetAppName();
    ByteBuffer body;
    body.writeUint(info.idAccount);
    body.writeUint(info.authorize);
    body.writeByte(EnterGameFlag);
    body.writeByte(config.GameCheckMode());
    body.writeString(appName);
    body.writeInt(config.CodeVer);
    body.writeInt(EnterGameWord);
    body.writeByte(0);
    // The authorisation is the game server's credential for this account.
    NetworkHelper::SendToGame(CommandOf(EL_Protocol::MSG_LOGIN_BACK), body,
                              Format("{0},{1},{2},{3}", info.idAccount, Mask, EnterGameFlag, appName));
    // The message above went out under the old code; everything after it under the new one.
    if (s_rekeyConstant) {
        // The new code comes from the account id and authorisation just sent, together with the
        // configured constant. Changing it before the send would put that first message under the
        // new code. Without the constant the socket goes on with the code it has.
        NetworkHelper::GameSocket().ChangeEncryptCode(GameCipherCode(info.idAccount, info.authorize, *s_rekeyConstant));
    } else {
        LogSystem::Error("The game socket is not re-keyed: [Socket] RekeyConstant is not set");
    }
}

std::optional<ReconnectFields> LoginReconnect::GetReconnectFields() const {
    const std::shared_ptr<ServerConnectInfo>& info = LoginService::instance().GameSeverConnectInfo();
    // An account id of 0 counts as no game login, just like missing connection data, and then
    // there is nothing to reconnect with. Otherwise the fields are read afresh at each call, so
    // they follow the current connection data.
    if (!info || info->idAccount == 0) {
        return std::nullopt;
    }
    return ReconnectFields{.accountId = info->idAccount,
                           .authorization = info->authorize,
                           .appName = LoginPlatform::Get().GetAppName(),
                           .codeVersion = GameConfig::instance().CodeVer};
}

} // namespace Nimbus
