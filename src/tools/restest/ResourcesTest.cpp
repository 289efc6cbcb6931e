/*
 * Handles the panel's controls and the id lists that a run works through. On start it collects the
 * ids known to the managers; typed ids for textures and models are checked against them before
 * they enter a list. The exploration tables of a typed map fill the room and road lists and return
 * the event rows, whose characters are added through AddRiskSC. Clearing or destroying the panel
 * first stops the run in progress, because its routines use the same lists and parent object.
 */
#include "tools/restest/ResourcesTest.h"

#include "tools/restest/Registration.h"

#include "base/Numbers.h"
#include "engine/objects/NBEngine.h"
#include "platform/core/ComponentType.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/Selectable.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/text/Text.h"
#include "resources/loading/ResourceMgr.h"
#include "tables/managers/DBConfigManager.h"
#include "world/explore/tables/ExplorationTables.h"

#include <algorithm>

namespace Nimbus {

namespace {

// Unscoped, so that the values compare directly with the plain int in assetOption, which is also
// the index in the drop-down.
enum AssetOption { Textures = 0, Models = 1, ExplorationMap = 2, EventCharacters = 3 };

bool Contains(const std::vector<std::uint32_t>& list, std::uint32_t id) {
    return std::ranges::find(list, id) != list.end();
}

void AddNew(std::vector<std::uint32_t>& list, std::uint32_t id) {
    // A repeated id is dropped silently, so adding the rooms of two maps that share a piece lists
    // that piece once.
    if (!Contains(list, id)) {
        list.push_back(id);
    }
}

/// Every id of the manager that the dictionary lacks goes into both, in the manager's order.
void CollectKnown(const ResourceManagerPtr& manager, std::map<std::uint32_t, bool>& known,
                  std::vector<std::uint32_t>& list) {
    if (!manager) {
        return;
    }
    for (const auto& [id, resource] : manager->GetAllResource()) {
        // The second member is true only for a new id. Running the start step again therefore adds
        // no duplicates, and an id known to two managers is listed once.
        if (known.try_emplace(id, true).second) {
            list.push_back(id);
        }
    }
}

/// Reads a table of the map into a fresh manager, which stays empty when the file is missing or damaged.
template <class Table>
std::shared_ptr<Table> LoadMapTable(const std::string& path) {
    auto table = std::make_shared<Table>();
    if (!DBConfigManager::Instance().LoadTable(*table, path)) {
        EngineLog::Error("ResourcesTest: cannot read the table {0}", path);
    }
    return table;
}

} // namespace

void ResourcesTest::Describe(Fields& fields) {
    fields.Add("MapId", &ResourcesTest::MapId);
    fields.Add("loadInfo", &ResourcesTest::loadInfo);
    fields.Add("LoadButton", &ResourcesTest::LoadButton);
    fields.Add("addButton", &ResourcesTest::addButton);
    fields.Add("randomButton", &ResourcesTest::randomButton);
    fields.Add("allButton", &ResourcesTest::allButton);
    fields.Add("clearButton", &ResourcesTest::clearButton);
    fields.Add("assetsIF", &ResourcesTest::assetsIF);
    fields.Add("dropDown", &ResourcesTest::dropDown);
    fields.Add("assetInfo", &ResourcesTest::assetInfo);
    fields.Add("infoToggle", &ResourcesTest::infoToggle);
    fields.Add("singleToggle", &ResourcesTest::singleToggle);
    fields.Add("TextureList", &ResourcesTest::TextureList);
    fields.Add("ModeList", &ResourcesTest::ModeList);
    fields.Add("riskList", &ResourcesTest::riskList);
    fields.Add("roadList", &ResourcesTest::roadList);
    fields.Add("roomList", &ResourcesTest::roomList);
    fields.Add("assetOption", &ResourcesTest::assetOption);
}

void ResourcesTest::OnStarted() {
    Start();
}

void ResourcesTest::OnDestroyed() {
    // The routines belong to this panel and use its members, so they must end before anything is
    // torn down.
    StopRun();
    DestroyInstanceParent();
}

void ResourcesTest::Start() {
    if (dropDown) {
        // Set before the handler is bound on the first start; a later call would only store the
        // same value again.
        dropDown->SetValue(assetOption);
        // The start step may run again; each binding is made once.
        const Delegate<void(int)> changed(this, &ResourcesTest::OnChangResourcesPath);
        // Remove finds the earlier binding because a delegate made from the same object and method
        // compares equal to it.
        dropDown->onChanged.Remove(changed);
        dropDown->onChanged.Add(changed);
    }
    if (LoadButton) {
        const Action load(this, &ResourcesTest::OnLoadClick);
        LoadButton->onClick.Remove(load);
        LoadButton->onClick.Add(load);
    }
    LoadTextureTextAssets();
    LoadModeTextAssets();
}

void ResourcesTest::AddParamCallFunc(Action action) {
    EngineLog::Error("AddParamCallFunc");
    if (addButton) {
        // Nothing is removed first, so calls add up: two calls leave two actions on the button.
        addButton->onClick.Add(std::move(action));
    }
}

std::string ResourcesTest::TakeTypedText() {
    if (!assetsIF) {
        return {};
    }
    std::string text = assetsIF->GetText();
    // The field is emptied whatever the text is, so an entry that turns out not to be a number has
    // to be typed again.
    assetsIF->SetText("");
    return text;
}

std::optional<std::vector<const CfgExplorationEvent*>> ResourcesTest::GetRiskEventList() {
    const std::string text = TakeTypedText();
    const std::optional<std::uint32_t> mapId = ParseNumber<std::uint32_t>(text);
    // No value means that no map id was typed. A map whose event table cannot be read gives an
    // empty list instead.
    if (text.empty() || !mapId) {
        return std::nullopt;
    }
    EngineLog::Error("assetsId {0}", *mapId);
    // Kept in a member because the returned pointers refer to rows inside this table; replacing it
    // ends the life of the rows from the previous call.
    m_events = LoadMapTable<CfgExplorationEventMgr>(ExplorationEventPath(*mapId));
    LoadRiskRoom(*mapId);
    LoadRiskLink(*mapId);
    return m_events->GetList();
}

void ResourcesTest::LoadRiskRoom(std::uint32_t mapId) {
    // The table is needed only in this function, as just the ids are copied out. Ids from maps
    // read earlier stay in the list.
    const auto rooms = LoadMapTable<CfgExplorationRoomMgr>(ExplorationRoomPath(mapId));
    for (const CfgExplorationRoom* room : rooms->GetList()) {
        AddNew(roomList, room->resID);
    }
}

void ResourcesTest::LoadRiskLink(std::uint32_t mapId) {
    const auto roads = LoadMapTable<CfgExplorationRoadMgr>(ExplorationRoadPath(mapId));
    for (const CfgExplorationRoad* road : roads->GetList()) {
        // Only the first id of a road is used. A zero there means that there is nothing to load,
        // so the road is logged and passed over.
        if (road->resID[0] == 0) {
            EngineLog::Error("ResourcesTest: road {0} of map {1} has no resource id", road->id, mapId);
            continue;
        }
        AddNew(roadList, road->resID[0]);
    }
}

void ResourcesTest::AddRiskSC(int /*mode*/, std::uint32_t model) {
    // The id is not checked here; the load routines look it up and skip it with a log entry if it
    // is unknown.
    AddNew(riskList, model);
}

void ResourcesTest::AddTextureAssets(std::uint32_t id) {
    // The duplicate check comes first, so an id is either reported as present, added, or reported
    // as unknown. Only ids collected by LoadTextureTextAssets can be added.
    if (Contains(TextureList, id)) {
        EngineLog::Error("TextureList  集合中已经存在 {0}", id);
    } else if (textureDic.contains(id)) {
        TextureList.push_back(id);
    } else {
        EngineLog::Error("textureDic  字典中不存在 {0}", id);
    }
}

void ResourcesTest::AddModeAssets(std::uint32_t id) {
    EngineLog::Error("AddModeAssets 1 {0}", id);
    // Follows the same three cases as AddTextureAssets, with modeDic holding the ids of both the
    // scene's and the general manager.
    if (Contains(ModeList, id)) {
        EngineLog::Error("ModeList  集合中已经存在 {0}", id);
    } else if (modeDic.contains(id)) {
        ModeList.push_back(id);
    } else {
        EngineLog::Error("modeDic  字典中不存在 {0}", id);
    }
}

void ResourcesTest::OnAddAssetsClick() {
    const std::string text = TakeTypedText();
    if (text.empty()) {
        return;
    }
    const std::optional<std::uint32_t> id = ParseNumber<std::uint32_t>(text);
    if (!id) {
        EngineLog::Error(" 转定义失败 {0}", text);
        return;
    }
    switch (assetOption) {
    case Textures:
        AddTextureAssets(*id);
        break;
    case Models:
        AddModeAssets(*id);
        break;
    case EventCharacters:
        AddRiskSC(0, *id);
        break;
    // With the exploration map chosen, the typed number is consumed without effect; a map id is
    // read by GetRiskEventList instead.
    default:
        break;
    }
}

void ResourcesTest::OnAllClick() {
    switch (assetOption) {
    case Textures:
        // Replaces the list instead of adding to it, so the result is exactly the known ids,
        // without duplicates.
        TextureList = TextureAssetsList;
        break;
    case Models:
        ModeList = ModeAssetsList;
        break;
    case ExplorationMap:
        // Nothing fills these three, so this empties the lists.
        riskList = RiskAssetsList;
        roadList = RoadAssetsList;
        roomList = RoomAssetsList;
        break;
    default:
        break;
    }
}

void ResourcesTest::OnClearClick() {
    // The sequential run walks these lists and copies under the parent.
    StopRun();
    DestroyInstanceParent();
    TextureList.clear();
    ModeList.clear();
    riskList.clear();
    roadList.clear();
    roomList.clear();
    // Comes after the copies are destroyed, so the managers are not asked to unload while the
    // panel's copies still stand.
    UnloadAll(true);
}

void ResourcesTest::OnChangResourcesPath(int value) {
    assetOption = value;
}

void ResourcesTest::LoadTextureTextAssets() {
    CollectKnown(ResourceMgr::m_UIResMgr(), textureDic, TextureAssetsList);
}

void ResourcesTest::LoadModeTextAssets() {
    // The scene's manager goes first, so an id known to both keeps its place among the scene's
    // models.
    CollectKnown(ResourceMgr::m_SceneMgr(), modeDic, ModeAssetsList);
    CollectKnown(ResourceMgr::m_ResMgr(), modeDic, ModeAssetsList);
}

void ResourcesTest::DestroyInstanceParent() {
    if (instanceParent) {
        instanceParent->Destroy();
    }
    // Clearing the reference makes a second call do nothing, and a routine that checks it sees
    // that there is no parent.
    instanceParent = nullptr;
}

void ResourcesTest::UnloadAll(bool everyManager) {
    using namespace ResourceMgr;
    // These three are unloaded before each run; clearing the panel adds the other five, eight in
    // all. A manager that does not exist is skipped in the loop.
    std::vector<ResourceManagerPtr> managers{m_UIResMgr(), m_SceneMgr(), NBEngine::resMgr()};
    if (everyManager) {
        managers.insert(managers.end(), {m_ResMgr(), m_AnimationMgr(), m_LanResMgr(), NBEngine::animationResMgr(),
                                         NBEngine::lanResMgr()});
    }
    for (const ResourceManagerPtr& manager : managers) {
        if (manager) {
            manager->UnloadAll(false);
        }
    }
}

void RegisterResourcesTest() {
    ComponentType::Register<ResourcesTest>();
}

} // namespace Nimbus
