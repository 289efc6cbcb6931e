/*
 * Binds the world's scene signals to their commands and holds the smaller commands themselves.
 * Startup maps the switch request, the end of a switch and the game time. When a switch ends,
 * SwithcSceneCompleteCommand copies the new scene's appointed time from its row and raises the
 * game-time signal, which leads to UpdateGameTimeCommand through the same map.
 */
#include "world/switch/SceneFacade.h"

#include "engine/avatar/NBAvatarManager.h"
#include "engine/objects/NBEngine.h"
#include "framework/log/Log.h"
#include "framework/oper/BasicOpers.h"
#include "framework/oper/NBQueue.h"
#include "platform/core/ComponentType.h"
#include "tables/records/SceneTables.h"
#include "world/characters/NBNPC.h"
#include "world/scene/MapMessages.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/SceneBackground.h"
#include "world/scene/SceneSignal.h"
#include "world/switch/EnterSceneCommand.h"

namespace Nimbus {

namespace {

constexpr std::uint32_t TestCharacterId = 134000;
constexpr std::uint32_t TestBody = 200001;
constexpr std::uint32_t TestHead = 3008;
constexpr std::uint32_t TestBack = 3007;

} // namespace

void SceneFacade::Startup() {
    SceneSignal& signals = SceneSignal::Instance();
    commandMap().Map<EnterSceneCommand>(signals.switchScene());
    commandMap().Map<SwithcSceneCompleteCommand>(signals.switchComplete());
    commandMap().Map<UpdateGameTimeCommand>(signals.updateGameTime());
}

void SwithcSceneCompleteCommand::GetHandle(ValueSpan /*arguments*/) {
    NBGameScene* scene = NBGameScene::Current();
    if (!scene) {
        return;
    }
    // Set before the signal below, so that its listeners already see the new scene's value.
    // Without a row the former value stays.
    if (const CfgSceneInfo* row = scene->GetCurSceneInfo()) {
        scene->gameTimeAppoint = row->map_time;
    }
    // Sends the time the scene already holds, so that the listeners apply it to the new scene
    // without waiting for the next update.
    SceneSignal::Instance().updateGameTime().Dispatch(scene->gameTime);
    const auto queue = std::make_shared<NBQueue>("SwitchComplete");
    std::make_shared<DelayOper>(AfterSeconds)->Commit(queue);
    std::make_shared<EventOper>(Action())->Commit(queue);
}

// Puts one fixed NPC into the current scene at (1, 1, 1), turned 90 degrees about the y axis. The
// model ids are set before UpdateAvatar is called, so that it finds them in place.
void SwithcSceneCompleteCommand::BattleDisplayTest() {
    NBGameScene* scene = NBGameScene::Current();
    if (!scene) {
        return;
    }
    auto character = std::make_shared<SceneCharacter>(ESceneObjectType::Npc, scene, NBEngine::resMgr(), "测试对象");
    const auto npc = NBNPC::New(character);
    npc->SetID(TestCharacterId);
    npc->SetBodyModelId(TestBody);
    npc->mHeadModelId = TestHead;
    npc->mBackModelId = TestBack;
    character->SetPosition(Vector3(1, 1, 1));
    character->SetDirection(Vector3(0, 90, 0));
    scene->AddCharacter(character);
    character->PlayAnimation(EAnimName::Idle);
    NBAvatarManager::UpdateAvatar(character, {}, EBehaviourType::e_BehaviourType_Npc);
}

// Only logs the element's name; an empty argument list or a first value that holds no element is
// ignored.
void SceneTriggerCommand::GetHandle(ValueSpan arguments) {
    const auto element = arguments.empty() ? nullptr : arguments[0].AsObject<BaseElement>();
    if (element) {
        Log::Write(LogLevel::DEBUG, "触发对象{0}", element->Name());
    }
}

// Includes the scene's own registrations, so that one call covers both.
void RegisterWorldComponents() {
    RegisterWorldSceneComponents();
    ComponentType::Register<SceneLoadManager, SceneLoaderManager>();
}

} // namespace Nimbus
