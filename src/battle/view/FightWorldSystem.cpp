/*
 * Owns the shared battle view and builds its visible fighters. StartGame registers the model's
 * listeners through Init and starts the opening routine; the model then announces its fighters,
 * and CreateFightCharacter places, dresses and stores them under their ids. Their models go into
 * the resource group, which the opening loads before AppearAllFightCharacter shows them with their
 * head bars. Fighters of the imitation mode are also kept in a second dictionary, from which later
 * rounds take them again.
 */
#include "battle/view/FightWorldSystem.h"

#include "battle/flow/FightManage.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/ViewHelpers.h"
#include "battle/view/render/RenderBigSkillMgr.h"
#include "engine/audio/NBU3dAudio.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/scene/WorldPorts.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "resources/loading/ResourceGroup.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/CharacterTables.h"
#include "tables/records/ModelTables.h"
#include "ui/content/containers/UIModel.h"
#include "ui/framework/windows/NBComponent.h"
#include "ui/framework/windows/UIManager.h"
#include "world/scene/NBGameScene.h"

namespace Vantor {

using namespace Nimbus;

namespace {

constexpr std::uint32_t HeadBarPanel = 216;
/// Later waves enter this far behind their places, and walk in.
constexpr float WaveEntryDepth = 10;

/// The boot's worker makes it as the main thread may ask for it.
std::mutex g_instanceLock;
// This pointer owns the object and is touched only under the lock. The atomic below repeats its
// address so that Instance can usually skip the lock.
std::unique_ptr<FightWorldSystem> g_instance;
std::atomic<FightWorldSystem*> g_shared{nullptr};

} // namespace

// The first check takes no lock. Acquire pairs with the release store below, so a thread that sees
// the pointer also sees the finished object. The second check, under the lock, keeps two threads
// that both saw null from making two.
FightWorldSystem& FightWorldSystem::Instance() {
    if (FightWorldSystem* shared = g_shared.load(std::memory_order_acquire)) {
        return *shared;
    }
    const std::lock_guard lock(g_instanceLock);
    if (!g_instance) {
        g_instance = std::make_unique<FightWorldSystem>();
        g_shared.store(g_instance.get(), std::memory_order_release);
    }
    return *g_instance;
}

void FightWorldSystem::DestroyInstance() {
    // A program that ends mid-battle still has its shots, skills and deaths on show, which hold their fighters.
    RenderBigSkillMgr::Instance().Reset();
    RenderGameObjectMgr::Instance().Reset();
    // Declared outside the locked block so that the destructor runs after the lock is released.
    // Anything it reaches that calls Instance would otherwise block on the same mutex. References
    // taken from Instance earlier are invalid afterwards.
    std::unique_ptr<FightWorldSystem> ending;
    {
        const std::lock_guard lock(g_instanceLock);
        g_shared.store(nullptr, std::memory_order_release);
        ending = std::move(g_instance);
    }
}

FightWorldSystem::FightWorldSystem() = default;

FightWorldSystem::~FightWorldSystem() {
    // The routines use this object's members, so they are stopped before anything is released.
    StopRoutines();
    for (const FightCharacters* characters : {&m_fightCharacters, &m_imitateCharacters}) {
        for (const FightCharacterPtr& character : characters->GetTempList()) {
            character->Release();
        }
    }
}

void FightWorldSystem::Init() {
    std::call_once(m_initOnce, [] { FightManage::Instance().Init(FightManage::StandardRenderInterval); });
    // The signal sets belong to the main thread; a worker's call leaves the listeners to the next call there.
    if (Engine::IsMainThread() && !std::exchange(m_listening, true)) {
        AddListeners();
    }
}

// CreateFightCharacter acts as soon as its signal is raised. The listeners for attack speed,
// ultimate state and imitation end only record the news, for LateTick to handle at a later
// boundary.
void FightWorldSystem::AddListeners() {
    Vantor::FightSignal& signal = FightManage::Instance().FightSignal();
    signal.createFightCharacter().AddListener({this, &FightWorldSystem::CreateFightCharacter});
    signal.fightEnd().AddListener({this, &FightWorldSystem::FightEnd});
    signal.onImitateEnd().AddListener({this, &FightWorldSystem::OnImitateEnd});
    signal.setAnimSpeed().AddListener({this, &FightWorldSystem::SetAnimSpeed});
    signal.setBigSkillState().AddListener({this, &FightWorldSystem::SetBigSkillState});
}

// The two checks cover different stretches: the routine handle covers the opening until the model
// has started, and m_isStarted the battle after it. If the model refuses to start, the flag stays
// false and a new attempt is possible.
void FightWorldSystem::StartGame() {
    Init();
    // The running opening may have started the model already, and a started battle runs until its reset: a second
    // start would make every fighter twice.
    if (m_showGameRoutine.IsRunning() || m_isStarted) {
        Log::Write(LogLevel::WARN, "StartGame: a battle is already under way, until it is reset");
        return;
    }
    m_showGameRoutine = CoroutineManager::StartCoroutine(ShowGame());
}

NBFightCharacter* FightWorldSystem::GetFightCharacter(std::uint32_t id) const {
    const FightCharacterPtr* character = m_fightCharacters.TryGetValue(id);
    return character ? character->get() : nullptr;
}

// For callers that keep the fighter across a wait; the plain pointer from GetFightCharacter does
// not keep it alive.
FightCharacterPtr FightWorldSystem::GetSharedFightCharacter(std::uint32_t id) const {
    const FightCharacterPtr* character = m_fightCharacters.TryGetValue(id);
    return character ? *character : nullptr;
}

Entity* FightWorldSystem::Center() const {
    return m_center.Get();
}

ResourceGroup& FightWorldSystem::Group() {
    if (!m_resGroup) {
        m_resGroup = std::make_shared<ResourceGroup>();
    }
    return *m_resGroup;
}

void FightWorldSystem::Place(NBFightCharacter& character, const CharacterInfo& fighter, float depth) {
    const CharacterPtr sc = character.sc();
    if (!sc) {
        return;
    }
    Vector3 position = ToFloat(fighter.Position());
    // Only z is shifted, so a depth of 10 turns a model place at z 5 into 15.
    position.z += depth;
    sc->SetPosition(position);
    sc->SetDirection(ToFloat(fighter.MovementStateInfo().Rotate()));
}

// Takes one of three ways: an imitation fighter kept from before is shown again, an id already
// present takes over the existing scene character, and anything else is built new. The data's Id
// is the key in both dictionaries, and GetFightCharacter searches by it.
void FightWorldSystem::CreateFightCharacter(UserInfo* fighter, const FightObjectEudData& data,
                                            const CfgHeroBase& hero) {
    if (!fighter) {
        return;
    }
    const Vantor::FightModel& model = FightManage::Instance().FightModel();
    const bool imitate = FightModes::IsImitate(model.BattleMode);
    // Attackers of the second and later waves start back from their places, and MoveForward brings
    // them in.
    const bool walksIn = FightModes::IsMultiWave(model.BattleMode) && model.CurBattleTimesTemp != 1 &&
                         fighter->CampId() == FightCamp::Atk;
    const float depth = walksIn ? WaveEntryDepth : 0;
    if (imitate) {
        if (const FightCharacterPtr* kept = m_imitateCharacters.TryGetValue(data.Id)) {
            // A kept fighter was dressed and scaled when first built, so it only needs the new
            // model fighter and its place.
            const FightCharacterPtr character = *kept;
            character->Show(*fighter);
            Place(*character, *fighter, 0);
            m_fightCharacters.Add(data.Id, character);
            return;
        }
    }
    // A second fighter of that id shows on the first one's scene character, which would otherwise be lost.
    if (const FightCharacterPtr* present = m_fightCharacters.TryGetValue(data.Id)) {
        (*present)->SetInfo(*fighter);
        Place(**present, *fighter, depth);
        // The new hero may have another scale, so it is set again. Dress is not called, and the
        // entrance data is not replaced.
        if (const CharacterPtr sc = (*present)->sc()) {
            sc->SetScale(Vector3(hero.scale));
        }
        return;
    }
    auto sc = std::make_shared<SceneCharacter>(ESceneObjectType::Eudemon, GameWorld::Get().Scene(), NBEngine::resMgr(),
                                               std::nullopt, ELayer::Layer_GameObject);
    sc->SetID(fighter->GetId());
    const FightCharacterPtr character = NBFightCharacter::New(sc, *fighter);
    character->KeepBody();
    Place(*character, *fighter, depth);
    sc->SetScale(Vector3(hero.scale));
    character->SetIdType(data.IdType);
    character->SetAppearEffect(hero.appear_effect);
    character->SetAppearTime(hero.appear_time);
    character->SetAppearAudio(hero.appear_audio);
    // Only a boss gets an entrance from ShowBossAppear, so for others this sound would be loaded
    // for nothing.
    if (IsBossForEntrance(*fighter) && hero.appear_audio != 0) {
        Group().Add(*NBEngine::audioResMgr(), hero.appear_audio);
    }
    Dress(*character, hero.lookface);
    m_fightCharacters.Add(data.Id, character);
    if (imitate) {
        m_imitateCharacters.Add(data.Id, character);
    }
    // A summoned fighter can join after the opening has handed out the head bars, so it asks for
    // its own here.
    if (fighter->SummonID() != 0) {
        ShowHead(*character);
    }
}

void FightWorldSystem::Dress(NBFightCharacter& character, std::uint32_t lookface) {
    const NBResourceManager& general = *NBEngine::resMgr();
    const CfgModelFace* face = DBConfigManager::Instance().cfgModelFaceMgr().GetConfig(static_cast<int>(lookface));
    if (!face) {
        // Without a row in the face table, the lookface itself serves as the body model's id.
        character.SetBodyModelId(lookface);
        Group().Add(general, lookface);
        return;
    }
    character.SetBodyModelInfo(NBSkinInfo::Create(face->bodyModelId, face->skinMatId));
    character.mHeadModelId = face->headModelId;
    character.mMountId = face->mountId;
    character.mLHandModelId = face->lHandModelId;
    character.mRHandModelId = face->rHandModelId;
    // Each model set above is queued as well, or it would be missing from the load that the
    // opening waits for. The skin material goes with the body info and is not queued here.
    for (const std::uint32_t model :
         {face->bodyModelId, face->headModelId, face->mountId, face->lHandModelId, face->rHandModelId}) {
        Group().Add(general, model);
    }
}

void FightWorldSystem::ShowHead(NBFightCharacter& character) {
    const CharacterInfo* fighter = character.Info();
    const CharacterPtr sc = character.sc();
    if (!fighter || !sc || ShownMode() == FightModes::Imitate) {
        return;
    }
    // An area boss gets no bar unless it stands in the hero's camp.
    if (fighter->IsAreaBoss() && fighter->CampId() != FightManage::Instance().FormationManage().HeroCamp()) {
        return;
    }
    Entity* panel = UIManager::instance().CreateUI(HeadBarPanel);
    NBComponent* head = panel ? panel->GetComponent<NBComponent>() : nullptr;
    if (!head) {
        return;
    }
    // Any bar from an earlier call is taken off first, so calling this twice for one fighter does
    // not stack two.
    HeadFaceManager::RemoveHead(*sc);
    HeadFaceManager::AddHead(*sc, head, Value(SharedFrom(&character)), ESkeleton::eHeadBlood);
}

void FightWorldSystem::AppearAllFightCharacter() {
    // Listeners of the appearance may reach this dictionary.
    const std::vector<FightCharacterPtr> characters = m_fightCharacters.GetTempList();
    for (const FightCharacterPtr& character : characters) {
        character->AppearReady();
        ShowHead(*character);
    }
}

void FightWorldSystem::CreateCenter() {
    // A centre that still exists is used again by the next battle, and the scene's object shadow
    // is started only along with a new one.
    if (m_center) {
        return;
    }
    Entity& center = Entity::Create("BattleCenter");
    center.GetTransform().SetPosition(Vector3(0));
    m_center = center;
    if (NBGameScene* scene = NBGameScene::Current()) {
        scene->StartSceneObjShadow();
    }
}

} // namespace Vantor
