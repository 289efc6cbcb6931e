/*
 * Keeps the id dictionary and the walk list in step with the base scene's elements, finds and
 * switches named objects of the level, and passes backdrop calls on to the one SceneBG. AddElement
 * puts one shared entry into both containers, and the refresh that Breathe starts works on those
 * entries. Named objects are looked up on first use and their handles kept. The backdrop's state
 * lives in SceneBG, so its getters answer 0 while there is none.
 */
#include "world/scene/NBGameScene.h"

#include "engine/objects/NBEngine.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SceneTables.h"
#include "world/scene/SceneBackground.h"
#include "world/scene/SceneStatus.h"
#include "world/scene/WorldServices.h"

namespace Nimbus {

namespace {

constexpr char LightPath[] = "DefaultLigth/Directional light";
constexpr float MillisecondsPerSecond = 1000;

Transform* FindTransform(const char* name) {
    Entity* found = Entity::Find(name);
    return found ? &found->GetTransform() : nullptr;
}

} // namespace

std::shared_ptr<NBGameScene> NBGameScene::Create() {
    // The constructor is private, so make_shared cannot be used here. The status gets a bare
    // pointer back, since the scene owns it and a shared one would keep both alive forever.
    std::shared_ptr<NBGameScene> scene(new NBGameScene());
    scene->sceneStatus = std::make_shared<SceneStatus_Lua>(scene.get());
    return scene;
}

NBGameScene* NBGameScene::Current() {
    return dynamic_cast<NBGameScene*>(GameWorld::Get().Scene());
}

void NBGameScene::Breathe() {
    NBScene::Breathe();
    const float seconds = Time::Delta();
    refreshElementDelta += seconds;
    // With frames of 0.2 seconds the sum goes 0.2, 0.4, 0.6, and the third frame refreshes; the
    // surplus is dropped. Time keeps adding up while a flag blocks the refresh, so it can run in
    // the first frame after that.
    if (isLoadCompate && isRefreshElementVisible && refreshElementDelta > RefreshSeconds) {
        RefreshElementVisible();
        refreshElementDelta = 0;
    }
    if (SceneMainType::IsExploration(mainType)) {
        SceneExploration::Get().UpdateFog(seconds * MillisecondsPerSecond);
    }
}

void NBGameScene::AddElement(ElementPtr element) {
    NBScene::AddElement(element);
    // The first element with an id keeps the entry. A second one still reaches the base scene but
    // gets no entry, so IsShown, IsHiddenByRefresh and IsCountedPlayer answer false for it.
    if (element && !mAllElements.contains(element->ID())) {
        auto entry = std::make_shared<Entry>(Entry{element});
        mAllElements.TryAdd(element->ID(), entry);
        m_walkOrder.push_back(std::move(entry));
    }
}

void NBGameScene::RemoveElement(ElementPtr element) {
    NBScene::RemoveElement(element);
    if (!element) {
        return;
    }
    // Another element may hold the entry of the same id; this one is then in none of the lists.
    const EntryPtr* entry = mAllElements.Find(element->ID());
    if (!entry || (*entry)->element != element) {
        return;
    }
    // The pointer leads into the dictionary, so the count, the flag and the walk list are dealt
    // with before the erase below ends the entry there.
    Count(**entry, false);
    (*entry)->gone = true;
    std::erase(m_walkOrder, *entry);
    mAllElements.erase(element->ID());
}

void NBGameScene::RemoveAllElement() {
    // Marked before the clearing, because a refresh in progress may still hold these entries.
    for (const auto& [id, entry] : mAllElements) {
        entry->gone = true;
    }
    mAllElements.clear();
    m_walkOrder.clear();
    m_countedPlayers = 0;
    NBScene::RemoveAllElement();
}

void NBGameScene::RemoveElementWithoutMainPlayer() {
    const std::uint32_t mainId = mainChar ? mainChar->ID() : 0;
    // Walks a copy, so a change to the dictionary during the calls cannot break the loop.
    for (const auto& [id, entry] : OrderedMap(mAllElements)) {
        if (id != mainId) {
            entry->element->SetVisibleBody(false);
        }
    }
}

const NBGameScene::Entry* NBGameScene::EntryOf(const BaseElement& element) const {
    const EntryPtr* entry = mAllElements.Find(element.ID());
    // Compares addresses as well as ids, so an element whose id belongs to another one is not
    // given that one's state.
    return entry && (*entry)->element.get() == &element ? entry->get() : nullptr;
}

bool NBGameScene::IsShown(const BaseElement& element) const {
    const Entry* entry = EntryOf(element);
    return entry && entry->shown;
}

bool NBGameScene::IsHiddenByRefresh(const BaseElement& element) const {
    const Entry* entry = EntryOf(element);
    return entry && entry->hidden;
}

bool NBGameScene::IsCountedPlayer(const BaseElement& element) const {
    const Entry* entry = EntryOf(element);
    return entry && entry->counted;
}

void NBGameScene::ForEachCharacter(const std::function<void(const CharacterPtr&)>& action) const {
    // The action may change the list.
    const std::vector<CharacterPtr> characters = charList;
    for (const CharacterPtr& character : characters) {
        action(character);
    }
}

void NBGameScene::OnLeaveScene() {
    // These belong to the level being left: GetCJBone would go on returning the old bounds, and
    // old keys would hold the next level's root off.
    m_TrapObj = nullptr;
    m_CJObj = nullptr;
    m_CJBone = NoBounds;
    m_UnabledCJ.clear();
    if (sceneStatus) {
        sceneStatus->OnLeaveScene();
    }
}

const CfgSceneInfo* NBGameScene::GetCurSceneInfo() const {
    return DBConfigManager::Instance().cfgSceneInfoMgr().GetConfig(data.typeID);
}

Transform* NBGameScene::GetCJObj() {
    // A search finds active objects only, so the kept handle is what lets RefreshCJ switch the
    // root on again.
    if (!m_CJObj) {
        m_CJObj = FindTransform(NBSceneConst::CJRes);
    }
    return m_CJObj.Get();
}

Transform* NBGameScene::GetTrapObj() {
    if (!m_TrapObj) {
        m_TrapObj = FindTransform(NBSceneConst::Trap);
    }
    return m_TrapObj.Get();
}

Light* NBGameScene::GetLight() {
    Transform* root = NBEngine::objRoot();
    if (!root) {
        return nullptr;
    }
    if (!m_Light) {
        Entity* child = root->GetEntity().FindChild(LightPath);
        m_Light = child ? child->GetComponent<Light>() : nullptr;
    }
    return m_Light.Get();
}

const NBGameScene::Bounds& NBGameScene::GetCJBone() {
    if (m_CJBone != NoBounds) {
        return m_CJBone;
    }
    const Entity* bones = Entity::Find(NBSceneConst::CJBone);
    const BoxCollider* box = bones ? bones->GetComponent<BoxCollider>() : nullptr;
    if (box) {
        const Vector3 size = box->size;
        const Vector3 position = bones->GetTransform().Position();
        // Half the box's size to either side of its position: z 10 with size 4 and x 5 with size 6
        // give {12, 8, 8, 2}. Without a box the bounds stay at -1 and the next call searches
        // again.
        m_CJBone = {position.z + size.z / 2, position.z - size.z / 2, position.x + size.x / 2, position.x - size.x / 2};
    }
    return m_CJBone;
}

void NBGameScene::SetTrapEnabled(bool enabled) {
    // The search sees active objects only, so a root that was switched off is kept to be switched on again.
    if (Transform* found = FindTransform(NBSceneConst::Trap)) {
        m_TrapObj = found;
    }
    if (Transform* trap = m_TrapObj.Get()) {
        trap->GetEntity().SetActive(enabled);
    }
}

void NBGameScene::SetCJEnabled(const std::string& key, bool value) {
    // A key counts once however often it is set. With A and B both holding, releasing A leaves the
    // root off; releasing B empties the map and switches it on.
    m_UnabledCJ.erase(key);
    if (!value) {
        m_UnabledCJ.TryAdd(key, false);
    }
    RefreshCJ();
}

void NBGameScene::RefreshCJ() {
    if (Transform* root = GetCJObj()) {
        root->GetEntity().SetActive(m_UnabledCJ.empty());
    }
}

} // namespace Nimbus

namespace Nimbus {

void NBGameScene::SetSceneBG(std::uint32_t textureId, std::uint32_t effectId) {
    SceneBG* background = SceneBG::Instance();
    if (!background) {
        background = SceneBG::Make();
    }
    if (!background) {
        return;
    }
    // Activated first, because the texture's callback sets the camera flags by whether the
    // backdrop is live at that moment.
    background->GetEntity().SetActive(true);
    background->SetTexture(textureId);
    background->SetEffect(effectId);
}

std::uint32_t NBGameScene::GetSceneBgId() const {
    const SceneBG* background = SceneBG::Instance();
    return background ? background->TextureId() : 0;
}

std::uint32_t NBGameScene::GetSceneBgEffectId() const {
    const SceneBG* background = SceneBG::Instance();
    return background ? background->GetEffectID() : 0;
}

void NBGameScene::SetSceneBgActive(bool active) {
    if (SceneBG* background = SceneBG::Instance()) {
        background->GetEntity().SetActive(active);
    }
}

SceneBG* NBGameScene::m_SceneBG() const {
    return SceneBG::Instance();
}

} // namespace Nimbus
