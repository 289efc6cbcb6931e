/*
 * Gives the client one place to reach its shared objects: signals, managers, models, the game
 * scene, the main character and its hero. What belongs to one engine run sits in GameContext,
 * where accessors such as `scene()` fill an empty field on demand; many others just pass on to
 * singletons. Asking for the hero can make the character, which can make the scene, so one call
 * may build all three. The time values are globals outside that context, so stopping the engine
 * doesn't reset them.
 */
#include "app/GameInstance.h"

#include "app/EngineFacade.h"

#include "base/Clock.h"
#include "battle/flow/FightManage.h"
#include "battle/flow/FightPlayback.h"
#include "config/GameConfig.h"
#include "config/PlatformConfig.h"
#include "engine/audio/AudioManager.h"
#include "engine/look/SettingManager.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/NBScene.h"
#include "framework/actions/ActionProcessor.h"
#include "framework/core/EventManager.h"
#include "framework/core/HardWareManager.h"
#include "framework/log/Log.h"
#include "login/LoginData.h"
#include "platform/assets/Bundle.h"
#include "platform/core/Engine.h"
#include "resources/downloads/AliyunOSSManager.h"
#include "resources/loading/NBResourceManager.h"
#include "resources/loading/ResourceMgr.h"
#include "resources/pools/NBObjectPool.h"
#include "story/plot/DialogModel.h"
#include "story/plot/DialogSignal.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/managers/StrDBConfigManager.h"
#include "ui/content/ui3d/ModelRTTMgr.h"
#include "ui/content/ui3d/UI3dObjectCanvas.h"
#include "ui/content/waiting/WaitMsgManager.h"
#include "ui/framework/windows/BaseWindow.h"
#include "ui/framework/windows/CommonUISignal.h"
#include "world/characters/NBPlayer.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/SceneModels.h"
#include "world/scene/SceneSignal.h"

#include <chrono>
#include <cmath>

namespace Nimbus {

namespace {

constexpr const char* MainCharacterName = "主角";
constexpr const char* ModelPoolName = "ModelObjectPool";

/// What the context holds for one run of the engine; it goes with the engine, before the entities.
class GameContext final : public System {
public:
    static GameContext& Get() { return Engine::Get<GameContext>(); }

    // Only the fields that lead to entities are dropped here; signals, managers, models and the
    // string tables stay until the context itself is destroyed. References handed out earlier by
    // `scene()` or `modelObjectPool()` must not be used after this.
    void Stop() override {
        // Characters and pooled models own entities, which must go while the engine still has them.
        mainChar.reset();
        hero.reset();
        // The scene keeps its own pointer to the main character, so resetting the context's
        // pointer above is not enough to release it.
        scene.reset();
        modelObjectPool.reset();
    }

    std::unique_ptr<SignalInstance> signals;
    std::unique_ptr<ManagerInstance> mgrs;
    std::unique_ptr<ModelInstance> model;
    std::shared_ptr<NBGameScene> scene;
    std::shared_ptr<SceneCharacter> mainChar;
    // The data object of `mainChar`, kept under its own type; `GameInstance::mainChar()` replaces
    // both together.
    std::shared_ptr<NBMainPlayer> hero;
    std::shared_ptr<StrDBConfigManager> strConfig;
    std::unique_ptr<NBObjectPool> modelObjectPool;
};

// Makes the object at the first call and returns the same one afterwards. The arguments count only
// when the field is empty; later calls ignore them. The field stays the owner, so the reference
// lasts until the field is reset.
template <class T, class... Args>
T& Made(std::unique_ptr<T>& field, Args&&... arguments) {
    if (!field) {
        field = std::make_unique<T>(std::forward<Args>(arguments)...);
    }
    return *field;
}

std::uint32_t g_serverTime = 0;
std::uint32_t g_clientTime = 0;
// Local clock reading, in seconds, taken when the server time was last set; `OnlineTime` counts
// from it.
std::uint32_t g_createServerTime = 0;

// A character can outlive its entity, since shared pointers keep the object alive after the entity
// is gone, so both are checked.
bool IsGone(const std::shared_ptr<SceneCharacter>& character) {
    return !character || !character->GameObject();
}

} // namespace

ManagerInstance::ManagerInstance() : m_GfxInvoker(std::make_unique<AsyncActionProcessor>()) {}

ManagerInstance::~ManagerInstance() = default;

Vantor::FightManage& ManagerInstance::fightMgr() const {
    return Vantor::FightManage::Instance();
}

HardWareManager& ManagerInstance::hardWare() const {
    return HardWareManager::instance();
}

SettingManager& ManagerInstance::setting() const {
    return SettingManager::instance();
}

AliyunOSSManager& ManagerInstance::aliyunOSSMgr() const {
    return AliyunOSSManager::instance();
}

// A separate instance owned by this object, not the shared one that `aliyunOSSMgr` returns.
AliyunOSSManager& ManagerInstance::bugupOSSMgr() {
    return Made(mBugupOSSMgr);
}

PlatformConfig& ManagerInstance::cfgPlatform() const {
    return PlatformConfig::instance();
}

GameConfig& ManagerInstance::cfgGame() const {
    return GameConfig::instance();
}

ModelRTTMgr& ManagerInstance::modelRTTMgr() const {
    return ModelRTTMgr::mgr();
}

LoginModel& ModelInstance::login() const {
    return LoginModel::instance();
}

SceneModel& ModelInstance::scene() const {
    return WorldModels::Instance().scene;
}

MapModel& ModelInstance::maps() const {
    return WorldModels::Instance().maps;
}

NpcModel& ModelInstance::npcs() const {
    return WorldModels::Instance().npcs;
}

UI3dObjectCanvasMgr& ManagerInstance::ObjectCanvasMgr() const {
    return UI3dObjectCanvasMgr::Instance();
}

ModelInstance::ModelInstance() : m_load(std::make_shared<LoadModel>()) {}

ModelInstance::~ModelInstance() = default;

LoadModel& ModelInstance::load() const {
    return *m_load;
}

DialogModel& ModelInstance::plot() const {
    return DialogModel::Instance();
}

SignalInstance::SignalInstance() : commanUI(CommonUISignal::Instance()) {}

ModuleSignals::UntypedSignal& SignalInstance::GetSignal(const std::string& module, const std::string& name) {
    return ModuleSignals::instance().GetSignal(module, name);
}

SceneSignal& SignalInstance::scene() {
    return SceneSignal::Instance();
}

DialogSignal& SignalInstance::plot() {
    return DialogSignal::Instance();
}

SignalInstance& GameInstance::signals() {
    return Made(GameContext::Get().signals);
}

ManagerInstance& GameInstance::mgrs() {
    return Made(GameContext::Get().mgrs);
}

ModelInstance& GameInstance::model() {
    return Made(GameContext::Get().model);
}

NBGameScene& GameInstance::scene() {
    std::shared_ptr<NBGameScene>& scene = GameContext::Get().scene;
    if (!scene) {
        scene = NBGameScene::Create();
    }
    return *scene;
}

// Returns the held character while its entity lives. Otherwise it takes the scene's character,
// making a new one if that is gone too, and then sets up the player data and stores character and
// hero together. The result refers to the context's field, so a caller that must keep the
// character should copy the pointer.
const std::shared_ptr<SceneCharacter>& GameInstance::mainChar() {
    GameContext& context = GameContext::Get();
    if (!IsGone(context.mainChar)) {
        return context.mainChar;
    }
    NBScene& world = scene();
    if (IsGone(world.mainChar)) {
        world.mainChar = std::make_shared<SceneCharacter>(ESceneObjectType::MainPlayer, &world, NBEngine::resMgr(),
                                                          MainCharacterName, ELayer::Layer_MainPlayer);
    }
    context.mainChar = world.mainChar;
    // Every new pass dresses the character anew, even one that the scene still held.
    NBMainPlayer::New(context.mainChar);
    // Read after `NBMainPlayer::New`, so that the hero is the one belonging to this pass and not
    // one left from an earlier character.
    context.hero = context.mainChar->Data().AsObject<NBMainPlayer>();
    return context.mainChar;
}

const std::shared_ptr<NBMainPlayer>& GameInstance::hero() {
    GameContext& context = GameContext::Get();
    if (!context.hero) {
        // When the character has to be made, `mainChar()` has already filled the field and this
        // stores the same object again. The read matters when the character is alive but the hero
        // field is empty.
        context.hero = mainChar()->Data().AsObject<NBMainPlayer>();
    }
    return context.hero;
}

DBConfigManager& GameInstance::configs() {
    return DBConfigManager::Instance();
}

// May be null: unlike `strConfigs`, this doesn't make the tables, so a caller can test whether
// they are set.
const std::shared_ptr<StrDBConfigManager>& GameInstance::strConfig() {
    return GameContext::Get().strConfig;
}

void GameInstance::SetStrConfig(std::shared_ptr<StrDBConfigManager> config) {
    GameContext::Get().strConfig = std::move(config);
}

// Makes empty tables when none are set, and `strConfig` returns those from then on. A later
// `SetStrConfig` drops the context's hold on them, so the reference shouldn't be kept across it.
StrDBConfigManager& GameInstance::strConfigs() {
    std::shared_ptr<StrDBConfigManager>& held = GameContext::Get().strConfig;
    if (!held) {
        held = std::make_shared<StrDBConfigManager>();
    }
    return *held;
}

AudioManager& GameInstance::audioMgr() {
    return AudioManager::instance();
}

Vantor::FightPlaybackMgr& GameInstance::fightPlaybackMgr() {
    return Vantor::FightPlaybackMgr::instance();
}

EventManager& GameInstance::eventMgr() {
    return EventManager::instance();
}

NBObjectPool& GameInstance::modelObjectPool() {
    return Made(GameContext::Get().modelObjectPool, ModelPoolName);
}

WaitMsgManager& GameInstance::waitMsg() {
    return WaitMsgManager::Instance();
}

std::uint32_t GameInstance::ServerTime() {
    return g_serverTime;
}

// Stores the value as given; it doesn't advance by itself. The local clock is noted at the same
// moment, so setting the time again restarts `OnlineTime` from 0.
void GameInstance::SetServerTime(std::uint32_t time) {
    g_serverTime = time;
    g_createServerTime = CurTimeStamp();
}

std::uint32_t GameInstance::ClientTime() {
    return g_clientTime;
}

void GameInstance::SetClientTime(std::uint32_t time) {
    g_clientTime = time;
}

std::uint32_t GameInstance::CurTimeStamp() {
    const std::chrono::duration<double> sinceEpoch = Clock::UtcNow().time_since_epoch();
    // Rounds to the nearest second instead of cutting off: 10.7 becomes 11. The step through 64
    // bits keeps the conversion from floating point defined for values too large for 32 bits,
    // which then keep their low 32 bits.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::nearbyint(sinceEpoch.count())));
}

std::uint32_t GameInstance::OnlineTime() {
    // Set at 1000 and asked at 1060, this gives 60. Before the first `SetServerTime` the start is
    // 0, so the whole time stamp comes back.
    return CurTimeStamp() - g_createServerTime;
}

Routine GameInstance::UnloadResource() {
    for (const ResourceManagerPtr& manager :
         {ResourceMgr::m_ResMgr(), ResourceMgr::m_SceneMgr(), ResourceMgr::m_UIResMgr(), ResourceMgr::m_AnimationMgr(),
          ResourceMgr::m_AudioMgr(), ResourceMgr::m_LanResMgr()}) {
        // A manager that doesn't exist is skipped, so this can run before all six are set.
        if (manager) {
            manager->UnloadAll(false);
        }
    }
    try {
        // Comes after the managers have unloaded, so that assets they let go of can count as
        // unused. A failure is only logged, and the routine still goes on to its last step.
        Bundle::FreeUnusedAssets();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::WARN, "UnloadResource: {0}", error.what());
    }
    // Whoever awaits this routine goes on no earlier than the next frame.
    co_await NextFrame();
}

} // namespace Nimbus
