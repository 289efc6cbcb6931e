/*
 * Handles the server's map, weather and game-time messages, along with the day-part command and a
 * direct scene entry. The handlers decode a packet, store its values in the current NBGameScene
 * and tell listeners through SceneSignal. A map message also fills the shared scene model and may
 * start a scene switch, unless a Lua story check takes it over. BindWorldHandlers ties the three
 * packet handlers to their commands on the game socket.
 */
#include "world/scene/MapMessages.h"

#include "framework/log/Log.h"
#include "lua/LuaScriptManager.h"
#include "net/NetworkHelper.h"
#include "net/Protocol.h"
#include "net/messages/Entity.pb.h"
#include "platform/animation/Animator.h"
#include "platform/core/Entity.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SceneTables.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/SceneModels.h"
#include "world/scene/SceneSignal.h"

namespace Nimbus {

using entity::protobuff::CGameTime;
using entity::protobuff::CMapInfo;

namespace {

constexpr char CheckStory[] = "StoryHelper.CheckStory";
constexpr char DayPartParameter[] = "gameTime";

/// A handler of the world with no world scene has nothing to write to.
NBGameScene* SceneOrLog(std::string_view message) {
    NBGameScene* scene = NBGameScene::Current();
    if (!scene) {
        Log::Write(LogLevel::ERROR, "{0} came while there is no world scene", message);
    }
    return scene;
}

} // namespace

void TransportHandler::HandPackage(NetPacket& packet) {
    const auto message = NetworkHelper::Deserialize<CMapInfo::Default>(packet);
    const std::uint32_t templateId = message.idtemplatemap();
    const CfgSceneInfo* row = DBConfigManager::Instance().cfgSceneInfoMgr().GetConfig(templateId);
    // A map without a table row is refused before anything is stored, so the current scene stays
    // as it was.
    if (!row) {
        Log::Write(LogLevel::ERROR, "试图进入地图类型为:{0},但找不到CfgSceneInfo相关配置", templateId);
        return;
    }
    NBGameScene* scene = SceneOrLog("a map message");
    if (!scene) {
        return;
    }
    // The clock is optional in the message; without it the map info takes the time the scene
    // already has.
    const std::uint32_t timeOfDay = message.has_time() ? message.time().time() : scene->gameArolaTime;
    WorldModels::Instance().scene.SetCutMapInfo(MapInfo{.idMap = message.idmap(),
                                                        .idTemplateMap = templateId,
                                                        .posX = message.posx(),
                                                        .posY = message.posy(),
                                                        .Time = timeOfDay,
                                                        .Weather = message.weather()});
    Log::Write(LogLevel::INFO, "进入地图{0},ID:{1},资源ID:{2},出生点:{3}", row->name, message.idmap(), templateId,
               Format("{0}_{1}", message.posx(), message.posy()));
    // Set before the script and the switch signal run, so that both find the new scene type.
    scene->mainType = SceneMainType::MainScene;
    // A script that fails lets the switch go ahead.
    if (!LuaScriptManager::instance().GuardedInvoke<bool>(CheckStory, templateId, message.idmap())) {
        // Skipped when CheckStory returns true. The scene's own time and weather are written after
        // this point, so a listener that needs the new values while it is called has to take them
        // from the map info stored above.
        SceneSignal::Instance().switchScene().Dispatch(templateId, message.idmap());
    }
    // A message without the clock keeps the time that is stored.
    if (message.has_time()) {
        scene->gameTime = static_cast<std::uint32_t>(message.time().timeinterval());
        scene->gameArolaTime = message.time().time();
        SceneSignal::Instance().updateGameAroraTime().Dispatch(scene->gameArolaTime);
    }
    // Stored without a weather signal, unlike in UpdateWeatherHandler.
    scene->gameWeather = message.weather();
}

void UpdateWeatherHandler::HandPackage(NetPacket& packet) {
    const auto message = NetworkHelper::Deserialize<CMapInfo::UpdateWeather>(packet);
    if (NBGameScene* scene = SceneOrLog("a weather message")) {
        scene->gameWeather = message.weather();
        SceneSignal::Instance().updateSceneWeather().Dispatch(scene->gameWeather);
    }
}

void UpdateGameTimeHandler::HandPackage(NetPacket& packet) {
    const auto message = NetworkHelper::Deserialize<CGameTime::GetDataRsp>(packet);
    NBGameScene* scene = SceneOrLog("a game-time message");
    if (!scene) {
        return;
    }
    // Both values are stored before either signal goes out, so a listener of one never reads an
    // old value of the other.
    scene->gameTime = static_cast<std::uint32_t>(message.data().timeinterval());
    scene->gameArolaTime = message.data().time();
    SceneSignal::Instance().updateGameAroraTime().Dispatch(scene->gameArolaTime);
    SceneSignal::Instance().updateGameTime().Dispatch(scene->gameTime);
}

void UpdateGameTimeCommand::GetHandle(ValueSpan arguments) {
    const NBGameScene* scene = NBGameScene::Current();
    if (!scene || arguments.empty()) {
        return;
    }
    // The argument is the weakest source of the day part: a guide time replaces it, and an
    // appointed time replaces both.
    auto dayPart = static_cast<std::uint32_t>(arguments[0].AsInteger());
    if (scene->gameTimeForNewPlayerGuide != NBGameScene::NoGuideTime) {
        dayPart = scene->gameTimeForNewPlayerGuide;
    }
    if (scene->gameTimeAppoint != 0) {
        // The appointed time is stored one higher so that 0 can mean none: 1 selects day part 0,
        // and 3 selects day part 2.
        dayPart = scene->gameTimeAppoint - 1;
    }
    const Entity* root = Entity::Find(NBSceneConst::CJRes);
    // A missing root or animator skips only the parameter; the weather signal below still goes
    // out.
    if (Animator* animator = root ? root->GetComponent<Animator>() : nullptr) {
        animator->SetInteger(DayPartParameter, static_cast<int>(dayPart));
    }
    SceneSignal::Instance().updateSceneWeather().Dispatch(scene->gameWeather);
}

void EnterScene(int sceneType, std::uint32_t sceneId) {
    constexpr int LowByte = 0xFF;
    if (NBGameScene* scene = NBGameScene::Current()) {
        // Only the low byte holds the main type: a sceneType of 0x0203 gives 3.
        scene->mainType = sceneType & LowByte;
    }
    // The one id serves as both template id and map id. The signal goes out even when there is no
    // current scene, in which case no main type is stored.
    SceneSignal::Instance().switchScene().Dispatch(sceneId, sceneId);
}

void BindWorldHandlers(TcpPeer1& gameSocket) {
    // Map entry and weather share this command and are told apart by the second key, so each needs
    // its own binding.
    constexpr std::uint16_t mapInfo = CommandOf(ES_Protocol::SC_Map_Enter);
    gameSocket.MapHandlerPacket<TransportHandler>(mapInfo, CMapInfo::DEFAULT);
    gameSocket.MapHandlerPacket<UpdateWeatherHandler>(mapInfo, CMapInfo::UPDATE_WEATHER);
    gameSocket.MapHandlerPacket<UpdateGameTimeHandler>(CommandOf(ES_Protocol::SC_GameTime), CGameTime::GetData);
}

} // namespace Nimbus
