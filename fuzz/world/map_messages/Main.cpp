/*
 * Sends one fuzzed body through the map, weather or game time handler and compares what the scene
 * stored with a second parse of the same bytes. The stage is static, so state carries over from
 * one input to the next. The checks therefore measure against a snapshot taken just before the
 * call, not against fixed starting values. Map and game time messages both set gameArolaTime, so
 * their inputs affect each other.
 */
#include "base/Files.h"
#include "engine/scene/WorldPorts.h"
#include "net/messages/Entity.pb.h"
#include "net/transport/NetPacket.h"
#include "platform/core/Engine.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SceneTables.h"
#include "world/scene/MapMessages.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/SceneModels.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

using namespace Nimbus;
using entity::protobuff::CGameTime;
using entity::protobuff::CMapInfo;

namespace {

/// The scene table of two templates, 1001 and 1002, and the index that names it.
void WriteTables(const std::string& folder) {
    std::filesystem::create_directories(folder + "/config");
    WriteFile(folder + "/config/textasset.txt", "id\tFilePath\r\n40\tConfig/AllSceneList.txt\r\n");
    WriteFile(folder + "/config/allscenelist.txt", "id\tname\r\n1001\ttown\r\n1002\tfield\r\n");
}

/// An engine with a world scene, and a scene table.
struct Stage final : GameWorld {
    Stage() {
        WriteTables(folder);
        DBConfigManager::ResetAssetsPathNoHead(folder);
    }
    ~Stage() override { std::filesystem::remove_all(folder); }

    NBScene* Scene() override { return scene.get(); }

    // Members are built in this order, before the constructor's body writes the tables. The engine
    // exists before the scene, and the wiring, which takes this object as the GameWorld, comes
    // last, when Scene() already has a scene to return.
    const std::string folder = MakeTemporaryFolder("nimbus-fuzz-maps");
    Engine engine;
    std::shared_ptr<NBGameScene> scene = NBGameScene::Create();
    Wiring wiring{*this};
};

struct Snapshot {
    std::optional<MapInfo> map;
    std::uint32_t time = 0;
    std::uint32_t timeOfDay = 0;
    std::uint32_t weather = 0;
    int type = 0;

    static Snapshot Of(const NBGameScene& scene) {
        return {WorldModels::Instance().scene.CutMapInfo(), scene.gameTime, scene.gameArolaTime, scene.gameWeather,
                scene.mainType};
    }

    bool operator==(const Snapshot& other) const {
        const auto sameMap = [](const MapInfo& a, const MapInfo& b) {
            return a.idMap == b.idMap && a.idTemplateMap == b.idTemplateMap && a.posX == b.posX && a.posY == b.posY &&
                   a.Time == b.Time && a.Weather == b.Weather;
        };
        // Comparing has_value first means that once map is set, other.map is set too and may be
        // dereferenced. Two absent maps count as equal.
        return map.has_value() == other.map.has_value() && (!map || sameMap(*map, *other.map)) && time == other.time &&
               timeOfDay == other.timeOfDay && weather == other.weather && type == other.type;
    }
};

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

/// What the stored state must be after a map message that parsed.
void CheckMap(const std::string& body, const Snapshot& before, const NBGameScene& scene) {
    // The handler has already accepted these bytes, so the result of the parse is not looked at. A
    // partial parse does not insist on required fields.
    CMapInfo::Default message;
    message.ParsePartialFromString(body);
    // A template that the table lacks, such as 1003, makes a message that parses and yet must
    // leave the whole snapshot as it was.
    if (!DBConfigManager::Instance().cfgSceneInfoMgr().GetConfig(message.idtemplatemap())) {
        Require(Snapshot::Of(scene) == before);
        return;
    }
    const std::optional<MapInfo>& map = WorldModels::Instance().scene.CutMapInfo();
    Require(map && map->idMap == message.idmap() && map->idTemplateMap == message.idtemplatemap() &&
            map->posX == message.posx() && map->posY == message.posy() && map->Weather == message.weather());
    Require(scene.mainType == SceneMainType::MainScene && scene.gameWeather == message.weather());
    // A message without a time keeps the time of day: if it was 500 before, both the stored map
    // and the scene must still say 500.
    const std::uint32_t time = message.has_time() ? message.time().time() : before.timeOfDay;
    Require(map->Time == time && scene.gameArolaTime == time);
}

} // namespace

/// The first byte chooses the message: map, weather or game time. A body that does not parse changes nothing; one that
/// does is stored as it reads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Stage stage;
    if (size < 1) {
        return 0;
    }
    // One byte alone leaves an empty body, which protobuf reads as a message with nothing set.
    const std::string body(data + 1, data + size);
    NBGameScene& scene = *stage.scene;
    const Snapshot before = Snapshot::Of(scene);
    NetPacket packet(PacketHead{}, body);
    const int kind = data[0] % 3;
    try {
        if (kind == 0) {
            TransportHandler().HandPackage(packet);
        } else if (kind == 1) {
            UpdateWeatherHandler().HandPackage(packet);
        } else {
            UpdateGameTimeHandler().HandPackage(packet);
        }
    } catch (const std::runtime_error&) {
        // A handler may refuse a body only before it stores anything, so a half-applied message
        // fails here. Exceptions of other kinds are not caught and end the run.
        Require(Snapshot::Of(scene) == before);
        return 0;
    }
    if (kind == 0) {
        CheckMap(body, before, scene);
    } else if (kind == 1) {
        CMapInfo::UpdateWeather message;
        message.ParsePartialFromString(body);
        Require(scene.gameWeather == message.weather());
    } else {
        CGameTime::GetDataRsp message;
        message.ParsePartialFromString(body);
        Require(scene.gameTime == static_cast<std::uint32_t>(message.data().timeinterval()) &&
                scene.gameArolaTime == message.data().time());
    }
    return 0;
}
