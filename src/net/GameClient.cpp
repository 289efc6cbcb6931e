/*
 * Sends the client's own login, scene and battle requests to the game server, under one shared
 * command. Most carry their action as the sub-command, with or without a small message;
 * `SendEnterScene` puts it in a raw body instead. Each request also writes to the log port, so the
 * ports must be set before the first one.
 */
#include "net/GameClient.h"

#include "net/NetworkHelper.h"
#include "net/Protocol.h"
#include "net/messages/Entity.pb.h"

namespace Nimbus {

using entity::protobuff::CAction;

namespace {

constexpr std::uint16_t ActionCommand = CommandOf(ES_Protocol::CS_First_ReqAllData);

NetworkLog& LogPort() {
    return *NetworkHelper::Ports().log;
}

// A step has no message, so only the command and the action go out.
void SendLoginStep(CAction::SubType action) {
    NetworkHelper::SendToGame(ActionCommand, action);
    LogPort().Info("登录流程 发送数据 action:{0}", action);
}

void SendAction(CAction::SubType action, std::uint32_t data) {
    CAction::Info info;
    // The id is zero in every request made here; only the data differs.
    info.set_id(0);
    info.set_data(data);
    // The message is serialized before the call returns, so a local one will do.
    NetworkHelper::SendToGame(ActionCommand, action, &info);
}

} // namespace

GameClient::GameClient() {
    // Uses the port at once, so it must be in place before the instance is first asked for.
    NetworkHelper::Ports().gameClient->BindHandlers(NetworkHelper::GameSocket());
}

void GameClient::SendReqRole() {
    SendLoginStep(CAction::ENTER_MAP);
}

void GameClient::SendReqItem() {
    SendLoginStep(CAction::LOGIN_2);
}

void GameClient::SendReqMagic() {
    SendLoginStep(CAction::LOGIN_3);
}

void GameClient::SendReqOther() {
    SendLoginStep(CAction::LOGIN_4);
}

void GameClient::SendEnterScene(std::int16_t process) {
    LogPort().Info("------客户端发送:进入场景:{0}------------------------", process);
    ByteBuffer body;
    body.writeShort(process);
    // The `ByteBuffer` picks the raw overload, which adds no sub-command: the short written above
    // takes that place.
    NetworkHelper::SendToGame(ActionCommand, body, "");
}

void GameClient::SendEnterZhuChengScene() {
    SendEnterScene(CAction::GO_CITY);
}

void GameClient::SendEnterTransPoint(std::uint32_t transPointId, std::uint32_t mapId) {
    LogPort().Info("------客户端发送:进入传送阵ID:{0},MapID:{1}------------------------", transPointId, mapId);
    SendAction(CAction::CHG_MAP, mapId);
    NetworkHelper::Ports().gameClient->LockUI(
        Format("进入传送阵ID:{0},MapID:{1}------------------------", transPointId, mapId));
}

void GameClient::SendEnterTransComplete() {
    LogPort().Info("------客户端发送:进入地图结束------------------------");
    NetworkHelper::SendToGame(ActionCommand, CAction::ENTER_MAP_OK);
}

void GameClient::SendEnterIns(std::uint32_t templateId) {
    LogPort().Info("------客户端发送:进入关卡{0}------------------------", templateId);
    SendAction(CAction::GOTO_FIELD, templateId);
}

void GameClient::SendCreateBattle(std::uint32_t templateId) {
    LogPort().Info("------客户端发送:创建战斗{0}------------------------", templateId);
    SendAction(CAction::CREATE_BATTLE, templateId);
}

void GameClient::SendEnterHideOther(std::uint8_t show) {
    LogPort().Info("------客户端发送:隐藏其他玩家------------------------");
    // The flag is inverted on the way: 1 is sent as 0, while 0 or 2 is sent as 1.
    SendAction(CAction::HIDE_OTHER, show == 1 ? 0 : 1);
}

} // namespace Nimbus
