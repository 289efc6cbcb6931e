/*
 * Answers the steps by which the game server leads an entered client to the end of its login.
 * HandPackage picks a function by the packet's subcommand: the item, magic and other-data steps
 * each send the next request, and the end step closes the login windows. Progress is shared
 * through the login data's step and the login signals, which other parts can listen to.
 */
#include "login/LoginStepHandler.h"

#include "config/GameConfig.h"
#include "config/StatisticsSteps.h"
#include "framework/log/front/LogSystem.h"
#include "login/LoginData.h"
#include "login/LoginPopups.h"
#include "login/LoginPorts.h"
#include "login/LoginSignal.h"
#include "lua/LuaScriptManager.h"
#include "net/GameClient.h"
#include "net/Protocol.h"
#include "net/messages/Entity.pb.h"
#include "net/transport/NetPacket.h"

#include <nlohmann/json.hpp>

namespace Nimbus {

namespace {

using entity::protobuff::CAction;

constexpr std::uint8_t GameConnectedStep = 2;
constexpr std::uint8_t FinishedStep = 3;

LoginData& Data() {
    return *LoginModel::instance().loginData;
}

void SendLoginRecord() {
    LoginPlatform& platform = LoginPlatform::Get();
    const LoginPlayerFigures player = LoginGame::Get().Player();
    const nlohmann::json fields = {
        {"mac", platform.Identifier()},
        {"client_type", platform.DeviceModel()},
        {"accountid", std::to_string(player.accountId)},
        {"serverid", std::to_string(player.serverId)},
        {"channel", platform.GetChannelID()},
        {"viplev", std::to_string(player.vipLevel)},
        {"lev", std::to_string(player.level)},
        {"username", player.name},
        {"userid", std::to_string(player.roleId)},
        {"client_version", std::to_string(platform.GetClientVer())},
    };
    platform.mrStatistics("Login", fields.dump(), false);
}

void OnItems() {
    ReportStep(EStsStartProcess::LoginStep2);
    GameClient::SendReqItem();
    // Set before gameConnected is raised, so its listeners already find step 2 in the login data.
    Data().SetLoginStep(GameConnectedStep);
    LoginSignal().gameConnected().Dispatch({});
}

void OnMagic() {
    ReportStep(EStsStartProcess::LoginStep3);
    GameClient::SendReqMagic();
}

void OnOther() {
    ReportStep(ERegisterProcessSts::EnterGame);
    ReportStep(EStsStartProcess::LoginStep4);
    SendLoginRecord();
    LoginPlatform::Get().LoginSuccess();
    GameClient::SendReqOther();
    GameConfig::instance().LoadGameSaveCfg();
}

void OnLeaveMap(NetPacket& packet) {
    const std::uint32_t playerId = packet.Bytes().readUint();
    LogSystem::Info("玩家ID:{0},消失了！", playerId);
}

void OnLoginEnd() {
    LoginGame::Get().RaiseLoginSuccess();
    const LoginSignal signals;
    signals.loginCloseUI().Dispatch({});
    ReportStep(EStsStartProcess::LoginStep5);
    // When the script answers true, loginEnd is held back. The step still moves to 3 and the wait
    // window still closes.
    if (!LuaScriptManager::instance().GuardedInvoke<bool>("GameUtility.IsLimitEnterGame")) {
        signals.loginEnd().Dispatch({});
    }
    Data().SetLoginStep(FinishedStep);
    LoginPopups::CloseWaitWindow();
}

} // namespace

void LoginStepHandler::HandPackage(NetPacket& packet) {
    switch (packet.Head.SCommand) {
    case CAction::LOGIN_2:
        OnItems();
        break;
    case CAction::LOGIN_3:
        OnMagic();
        break;
    case CAction::LOGIN_4:
        OnOther();
        break;
    case CAction::LEAVEMAP:
        OnLeaveMap(packet);
        break;
    case CAction::actionLoginEnd:
        OnLoginEnd();
        break;
    // A step that BindLoginHandlers maps but that has no case above ends here, with a log line and
    // no answer to the server.
    default:
        LogSystem::Error("The login steps have no step {0}", packet.Head.SCommand);
        break;
    }
}

void BindLoginHandlers(TcpPeer1& gameSocket) {
    const std::uint16_t command = CommandOf(ES_Protocol::SC_First_ReqAllData);
    // All steps share one command and differ in the subcommand, so the handler is mapped once for
    // each. A new step needs both an entry here and a case in HandPackage.
    for (const CAction::SubType step :
         {CAction::LOGIN_2, CAction::LOGIN_3, CAction::LOGIN_4, CAction::LEAVEMAP, CAction::actionLoginEnd}) {
        gameSocket.MapHandlerPacket<LoginStepHandler>(command, static_cast<std::uint16_t>(step));
    }
}

} // namespace Nimbus
