/*
 * Opens the world scene to Lua: constant tables, scene signals, the game scene itself, the map and
 * NPC models, and the objects placed in a scene. BindWorldScenes runs one local step for each of
 * these groups. Most entries point straight at a C++ member. Lambdas appear where a reference must
 * be kept, an overload or default settled, or a pointer turned into a value that scripts can hold.
 */
#include "bindings/world/WorldBindings.h"
#include "lua/Binder.h"
#include "net/GameClient.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "tables/records/CharacterTables.h"
#include "tables/records/SceneTables.h"
#include "ui/content/images/TextureAssets.h"
#include "world/scene/MapMessages.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/SceneBackground.h"
#include "world/scene/SceneModels.h"
#include "world/scene/SceneSignal.h"
#include "world/scene/SceneStatus.h"
#include "world/scene/Transport.h"

namespace Nimbus {

namespace {

using U32 = Signal<std::uint32_t>;
using LevelSignal = Signal<std::uint32_t, std::string, std::uint8_t>;

// Values come from the C++ enums and constants, so a change there reaches scripts without an edit
// here. A new enumerator, however, stays unknown to scripts until it gets a line of its own.
void BindVocabulary(Lua::Binder& lua) {
    lua.Table("SceneMainType")
        .Constant("None", SceneMainType::None)
        .Constant("MainScene", SceneMainType::MainScene)
        .Constant("CharScene", SceneMainType::CharScene)
        .Constant("FightScene", SceneMainType::FightScene)
        .Constant("RiskScene", SceneMainType::RiskScene)
        .Constant("MazeScene", SceneMainType::MazeScene)
        .Constant("WorldMazeScene", SceneMainType::WorldMazeScene);
    lua.Table("SCENE_ELEMENT_DYMICID")
        .Constant("TRANSPORT", SCENE_ELEMENT_DYMICID::TRANSPORT)
        .Constant("WEATHER_OBJ", SCENE_ELEMENT_DYMICID::WEATHER_OBJ)
        .Constant("STATIC_ELEMENT", SCENE_ELEMENT_DYMICID::STATIC_ELEMENT);
    // The tag names are wrapped in std::string, so the binder receives an owned string value and
    // not the constant's own type. The scene constants below do the same.
    lua.Table("ETags")
        .Constant("Tag_Road", std::string(ETags::Tag_Road))
        .Constant("Tag_Block", std::string(ETags::Tag_Block))
        .Constant("Tag_DarkMine", std::string(ETags::Tag_DarkMine))
        .Constant("Tag_Terrain", std::string(ETags::Tag_Terrain));
    lua.Table("NBSceneConst")
        .Constant("CJRes", std::string(NBSceneConst::CJRes))
        .Constant("CJBone", std::string(NBSceneConst::CJBone))
        .Constant("Trap", std::string(NBSceneConst::Trap))
        .Constant("Colliders", std::string(NBSceneConst::Colliders));
}

// As with the character signals, each lambda names a reference as its return type; returning by
// value would give scripts a copy whose listeners the scene never calls.
void BindSignals(Lua::Binder& lua) {
    // The argument lists differ and a listener has to match them: switchScene sends two numbers,
    // autoMoving a bool, hideLoadingUI and updateEnvironment nothing, and the two level signals a
    // number, a string and a byte.
    lua.Class<SceneSignal, SignalSet>("SceneSignal")
        .Property("switchScene",
                  [](SceneSignal& self) -> Signal<std::uint32_t, std::uint32_t>& { return self.switchScene(); })
        .Property("switchComplete", [](SceneSignal& self) -> U32& { return self.switchComplete(); })
        .Property("updateGameTime", [](SceneSignal& self) -> U32& { return self.updateGameTime(); })
        .Property("updateGameAroraTime", [](SceneSignal& self) -> U32& { return self.updateGameAroraTime(); })
        .Property("updateSceneWeather", [](SceneSignal& self) -> U32& { return self.updateSceneWeather(); })
        .Property("autoMoving", [](SceneSignal& self) -> Signal<bool>& { return self.autoMoving(); })
        .Property("hideLoadingUI", [](SceneSignal& self) -> Signal<>& { return self.hideLoadingUI(); })
        .Property("startSwitch", [](SceneSignal& self) -> U32& { return self.startSwitch(); })
        .Property("wellLevelScene", [](SceneSignal& self) -> LevelSignal& { return self.wellLevelScene(); })
        .Property("levelScene", [](SceneSignal& self) -> LevelSignal& { return self.levelScene(); })
        .Property("updateEnvironment", [](SceneSignal& self) -> Signal<>& { return self.updateEnvironment(); })
        .Method("GoCharScene", &SceneSignal::GoCharScene)
        .Method("ReturnTo", &SceneSignal::ReturnTo)
        .Method("GoStoreScene", &SceneSignal::GoStoreScene)
        .Method("GoChoosePetScene", &SceneSignal::GoChoosePetScene)
        .Method("GoWorldBossScene", &SceneSignal::GoWorldBossScene);
    // EnterScene is a free function, not a member of GameClient. It is registered as a static so
    // that scripts call it under the class name.
    lua.Class<GameClient>("GameClient").Static("EnterScene", &EnterScene);
}

// The state entries are plain fields, so a script's assignment takes effect without any setter
// running and nothing is notified. Code that has to react to such a change must read the field
// again. GetCJBone goes through a lambda that calls it with no arguments, which gives scripts a
// form without parameters.
void BindGameScene(Lua::Binder& lua) {
    lua.Class<NBGameScene, NBScene>("NBGameScene")
        .Field("gameTime", &NBGameScene::gameTime)
        .Field("gameArolaTime", &NBGameScene::gameArolaTime)
        .Field("gameTimeAppoint", &NBGameScene::gameTimeAppoint)
        .Field("apointWeather", &NBGameScene::apointWeather)
        .Field("gameWeather", &NBGameScene::gameWeather)
        .Field("mainType", &NBGameScene::mainType)
        .Field("m_bShowChangeLoading", &NBGameScene::m_bShowChangeLoading)
        .Field("gameTimeForNewPlayerGuide", &NBGameScene::gameTimeForNewPlayerGuide)
        .Field("showElementRadius", &NBGameScene::showElementRadius)
        .Field("isRefreshElementVisible", &NBGameScene::isRefreshElementVisible)
        .Field("refreshElementDelta", &NBGameScene::refreshElementDelta)
        .Field("isLoadCompate", &NBGameScene::isLoadCompate)
        .Field("isRecieveHideLoad", &NBGameScene::isRecieveHideLoad)
        .Field("isCreateCompate", &NBGameScene::isCreateCompate)
        .Method("GetCurSceneInfo", &NBGameScene::GetCurSceneInfo)
        .Method("GetCJObj", &NBGameScene::GetCJObj)
        .Method("GetTrapObj", &NBGameScene::GetTrapObj)
        .Method("GetLight", &NBGameScene::GetLight)
        .Method("GetCJBone", [](NBGameScene& self) { return self.GetCJBone(); })
        .Method("SetTrapEnabled", &NBGameScene::SetTrapEnabled)
        .Method("SetCJEnabled", &NBGameScene::SetCJEnabled)
        .Method("RefreshCJ", &NBGameScene::RefreshCJ)
        .Method("SetSceneBG", &NBGameScene::SetSceneBG)
        .Method("GetSceneBgId", &NBGameScene::GetSceneBgId)
        .Method("GetSceneBgEffectId", &NBGameScene::GetSceneBgEffectId)
        .Method("SetSceneBgActive", &NBGameScene::SetSceneBgActive)
        .Property("m_SceneBG", &NBGameScene::m_SceneBG)
        .Method("SetMaxTrainer", &NBGameScene::SetMaxTrainer)
        .Method("SetAllCharacterShowState", &NBGameScene::SetAllCharacterShowState)
        .Method("RemoveElementWithoutMainPlayer", &NBGameScene::RemoveElementWithoutMainPlayer)
        .Method("ForEachCharacter",
                [](NBGameScene& self, Delegate<void(CharacterPtr)> action) {
                    // The inner lambda refers to the script's delegate, which lives only until
                    // this call returns. ForEachCharacter therefore has to run the action while it
                    // walks the characters and must not store it for later. A const reference is
                    // taken on the inside, and the delegate receives its own CharacterPtr by
                    // value.
                    self.ForEachCharacter([&](const CharacterPtr& character) { action(character); });
                })
        .Method("OnLeaveScene", &NBGameScene::OnLeaveScene)
        .Method("RefreshElementVisible", &NBGameScene::RefreshElementVisible)
        .Method("StartSceneObjShadow", &NBGameScene::StartSceneObjShadow)
        .Method("RecoveryMeshTree", &NBGameScene::RecoveryMeshTree)
        .Method("ShadowBounds", &NBGameScene::ShadowBounds)
        .Method("DeleteSceneShadow", &NBGameScene::DeleteSceneShadow)
        .Method("EnableSceneRealShadow", &NBGameScene::EnableSceneRealShadow)
        .Method("DisableSceneRealShadow", &NBGameScene::DisableSceneRealShadow);
    lua.Class<SceneStatus_Lua, SceneStatusBase>("SceneStatus_Lua").Property("m_luaConfig", [](SceneStatus_Lua& self) {
        // The lambda has no declared return type, so this returns m_luaConfig by value, even
        // though self is a reference. There is no setter either, so assigning the property from a
        // script is not offered.
        return self.m_luaConfig;
    });
}

// Holds both plain structs, whose members are open as fields, and the models, which are worked
// through methods. MapModel and NpcModel each have an Init next to their lookups.
void BindModels(Lua::Binder& lua) {
    // Scripts know this struct as CMapInfo, while the C++ type is MapInfo. Either name can change
    // only if the other side of this line is kept.
    lua.Struct<MapInfo>("CMapInfo")
        .Field("idMap", &MapInfo::idMap)
        .Field("idTemplateMap", &MapInfo::idTemplateMap)
        .Field("posX", &MapInfo::posX)
        .Field("posY", &MapInfo::posY)
        .Field("Time", &MapInfo::Time)
        .Field("Weather", &MapInfo::Weather);
    lua.Struct<MovePosInfo>("MovePosInfo").Field("pos", &MovePosInfo::pos).Field("sceneID", &MovePosInfo::sceneID);
    // Unloading is offered as a whole and in parts: UnloadAssetsAll stands beside separate calls
    // for models, effects and animations.
    lua.Class<SceneModel>("SceneModel")
        .Field("ratio", &SceneModel::ratio)
        .Property("CutMapInfo", &SceneModel::CutMapInfo)
        .Method("SetMainPlayerPos", &SceneModel::SetMainPlayerPos)
        .Method("ShowTransPoint", &SceneModel::ShowTransPoint)
        .Method("ShowNpc", &SceneModel::ShowNpc)
        .Method("BindingGear", &SceneModel::BindingGear)
        .Method("ShowAllPlayer", &SceneModel::ShowAllPlayer)
        .Method("ShowAllEudemon", &SceneModel::ShowAllEudemon)
        .Method("ShowTrainer", &SceneModel::ShowTrainer)
        .Method("UnloadAssetsAll", &SceneModel::UnloadAssetsAll)
        .Method("UnloadAssetsAllModel", &SceneModel::UnloadAssetsAllModel)
        .Method("UnloadAssetsAllEffect", &SceneModel::UnloadAssetsAllEffect)
        .Method("UnloadAssetsAllAnimation", &SceneModel::UnloadAssetsAllAnimation);
    lua.Class<MapModel>("MapModel")
        .Method("Init", &MapModel::Init)
        .Method("getCfgLevelEnters",
                [](MapModel& self, std::uint32_t id) {
                    // The lookup answers with a pointer into the model, which may be null.
                    const MapModel::Exits* exits = self.getCfgLevelEnters(id);
                    // Copies the exits out, so a script holds its own value and no pointer into
                    // the model. A null result becomes nullopt, which differs from an entry that
                    // exists but is empty: the first says the id has no exits on record, the
                    // second carries an empty collection.
                    return exits ? std::optional(*exits) : std::nullopt;
                })
        .Method("Find", &MapModel::Find);
    lua.Class<NpcModel>("NpcModel")
        .Method("Init", &NpcModel::Init)
        .Method("getScenNpc", [](NpcModel& self, std::uint32_t id) {
            // Same treatment as the level exits: null means that nothing is stored for this id.
            const NpcModel::Npcs* npcs = self.getScenNpc(id);
            // The copy costs time for a long list, so a script that needs the NPCs repeatedly does
            // better to keep the result than to ask again. Changes a script makes to it do not
            // reach the model.
            return npcs ? std::optional(*npcs) : std::nullopt;
        });
}

// SceneBG is reached through its static Instance. Its texture and camera can be assigned directly
// as fields, whereas SetTexture and SetEffect are functions, and TextureId is registered without a
// setter.
void BindSceneObjects(Lua::Binder& lua) {
    lua.Class<SceneBG>("SceneBG")
        .StaticProperty("Instance", &SceneBG::Instance)
        .Field("m_texture", &SceneBG::m_texture)
        .Field("m_camera", &SceneBG::m_camera)
        .Property("TextureId", &SceneBG::TextureId)
        .Method("SetSceneCameraFlags", &SceneBG::SetSceneCameraFlags)
        .Method("SetTexture", &SceneBG::SetTexture)
        .Method("SetEffect", &SceneBG::SetEffect)
        .Method("GetEffectID", &SceneBG::GetEffectID);
    lua.Class<DeActiveScene>("DeActiveScene")
        .Field("sceneCJ", &DeActiveScene::sceneCJ)
        .Method("RefreshCJ", &DeActiveScene::RefreshCJ);
    // The method string has to stay exactly as it is spelled, since scripts call it by that name.
    lua.Class<HideOtherGameObject>("HideOtherGameObject")
        .Field("objPath", &HideOtherGameObject::objPath)
        .Field("target", &HideOtherGameObject::target)
        .Method("Desotry", &HideOtherGameObject::Desotry);
    // New in scripts leads to Transport::Create, not to a constructor. GetByIndex is declared to
    // return BaseElement*, so the binder is handed the base type here, not Transport. The
    // entryInfo lambda returns by value, so assigning to the result does not replace the
    // transport's own member.
    lua.Class<Transport, TDynamicElement>("Transport")
        .Static("New",
                [](std::uint32_t displayId, const CfgLevelEntry* row) { return Transport::Create(displayId, row); })
        .Static("GetByIndex", [](int index) -> BaseElement* { return Transport::GetByIndex(index); })
        .Property("entryInfo", [](Transport& self) { return self.entryInfo; });
}

} // namespace

// The steps are separate only for reading; a new group of scene types needs its function called
// here, or scripts will not see it.
void BindWorldScenes(Lua::Binder& lua) {
    BindVocabulary(lua);
    BindSignals(lua);
    BindGameScene(lua);
    BindModels(lua);
    BindSceneObjects(lua);
}

} // namespace Nimbus
