/*
 * Puts up a small on-screen panel that reads the road and room tables of one exploration map and
 * has the board manager build them. Starting prepares the table reader, the downloads, the board
 * manager and the engine's resources, on which the buttons rely later. Building checks the typed
 * id and both tables before it touches the board, so a failed read leaves the current board
 * standing. The main character comes last and is kept from one build to the next.
 */
#include "world/explore/ExplorationMapTest.h"

#include "base/Numbers.h"
#include "engine/avatar/NBAvatarManager.h"
#include "engine/avatar/NBSkinInfo.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "framework/log/front/LogSystem.h"
#include "framework/util/engine/FileHelper.h"
#include "platform/core/Fields.h"
#include "platform/widgets/Immediate.h"
#include "resources/loading/DownLoadManager.h"
#include "resources/loading/ResourceMgr.h"
#include "tables/managers/DBConfigManager.h"
#include "world/explore/NBTreeMapMgr.h"
#include "world/explore/tables/ExplorationTables.h"

namespace Nimbus::TreeMap {

namespace {

constexpr Rect IdField{10, 10, 100, 50};
constexpr Rect BuildButton{110, 10, 100, 50};
constexpr Rect ClearButton{210, 10, 100, 50};
constexpr char MainCharacterName[] = "主角";
constexpr std::uint32_t MainCharacterBody = 270000;

// Handed to the download manager on start; whatever the path, the answer is a null asset.
AssetPtr LoadNothing(std::string /*path*/) {
    return nullptr;
}

/// Reads one table of the map; the caller owns the fresh manager.
bool LoadMapTable(IConfigManager& table, std::uint32_t mapId, const std::string& path) {
    if (DBConfigManager::Instance().LoadTable(table, path)) {
        return true;
    }
    LogSystem::Error("exploration map {0}: cannot read the table {1}", mapId, path);
    return false;
}

/// The scene keeps the main character; without a world scene there is none to give it.
void EnsureMainCharacter() {
    NBScene* scene = GameWorld::Get().Scene();
    if (!scene) {
        LogSystem::Warn("exploration map test: there is no scene to hold a main character");
        return;
    }
    // A character that still exists is kept, so repeated builds do not make a second one; one
    // whose object is gone is replaced.
    if (scene->mainChar && scene->mainChar->IsExist()) {
        return;
    }
    scene->mainChar = std::make_shared<SceneCharacter>(ESceneObjectType::MainPlayer, scene, NBEngine::resMgr(),
                                                       MainCharacterName, ELayer::Layer_MainPlayer);
    NBAvatarManager::UpdateAvatar(scene->mainChar->TAvatar(), NBSkinInfo::Create(MainCharacterBody, 0));
}

} // namespace

void ExplorationMapTest::Describe(Fields& fields) {
    fields.Add("explorationID", &ExplorationMapTest::explorationID);
}

void ExplorationMapTest::OnStarted() {
    // The root path and the non-binary mode are set here, ahead of the table reads in Build, which
    // depend on both.
    DBConfigManager::ResetAssetsPathNoHead(PathHelper::dataPath() + "/[Resources]");
    DBConfigManager::Instance().SetIsBinary(false);
    DownLoadManager::Instance().Init(EDownLoadPlatForm::EEditor, {EDownLoadUrl::EPersistent, EDownLoadUrl::EStream},
                                     &LoadNothing, {});
    using namespace ResourceMgr;
    NBTreeMapMgr::instance().Init(GetEntity(), m_SceneMgr());
    NBEngine::InitRes(m_ResMgr(), m_SceneMgr(), m_AudioMgr(), m_AnimationMgr(), m_LanResMgr());
}

void ExplorationMapTest::OnOverlay() {
    // The field returns the edited text, which has to be stored on each pass or the typing would
    // be lost.
    explorationID = Immediate::TextField(IdField, explorationID);
    if (Immediate::Button(BuildButton, "读取/刷新")) {
        Build();
    }
    if (Immediate::Button(ClearButton, "清空")) {
        Clear();
    }
}

void ExplorationMapTest::Build() {
    // The initial text "1003" gives the number 1003; text that does not parse is logged and
    // nothing is read.
    const std::optional<std::uint32_t> mapId = ParseNumber<std::uint32_t>(explorationID);
    if (!mapId) {
        LogSystem::Error("exploration map id \"{0}\" is not a number", explorationID);
        return;
    }
    ExplorationMapTables tables;
    const bool roadsRead = LoadMapTable(*tables.roads, *mapId, ExplorationRoadPath(*mapId));
    // When the roads fail, the short circuit skips the rooms, so one missing map logs one error.
    if (!roadsRead || !LoadMapTable(*tables.rooms, *mapId, ExplorationRoomPath(*mapId))) {
        return;
    }
    NBTreeMapMgr::instance().Crate(tables.rooms, tables.roads, nullptr);
    EnsureMainCharacter();
}

void ExplorationMapTest::Clear() {
    NBTreeMapMgr::instance().ClearAll();
}

} // namespace Nimbus::TreeMap
