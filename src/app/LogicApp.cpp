/*
 * Runs the client's main loop from two constant tables of named steps, one for frames and one for
 * fixed steps, both executed by `RunEach`. `OnCreated` prepares what the steps and modules rely
 * on: the shared instance, the routine host, the engine roots and the quality level, then the load
 * facade and the story system. `g_instance` ties creation, lookup and destruction together.
 */
#include "app/LogicApp.h"

#include "app/EngineFacade.h"
#include "app/GameInstance.h"
#include "app/StoryWiring.h"
#include "battle/flow/FightCheckSystem.h"
#include "battle/flow/FightErrorSystem.h"
#include "battle/view/FightWorldSystem.h"
#include "config/GameConfig.h"
#include "engine/audio/AudioManager.h"
#include "engine/look/SettingManager.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/NBScene.h"
#include "framework/actions/ActionProcessor.h"
#include "framework/core/ExecuteActionManager.h"
#include "framework/core/HardWareManager.h"
#include "framework/core/NBDontDestroyOnLoadMgr.h"
#include "framework/core/NBTimer.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Entity.h"
#include "resources/levels/VersionResourceDownLoad.h"
#include "resources/loading/DownLoadManager.h"
#include "tools/debug/RemoteDebugServerMgr.h"
#include "ui/content/delays/Delay.h"
#include "world/scene/NBGameScene.h"

#include <array>
#include <span>

namespace Nimbus {

namespace {

constexpr const char* TempRootName = "[TempObj]";

// Set first thing in `OnCreated` and cleared in `OnDestroyed`, but only by the object it refers
// to.
Ref<LogicApp> g_instance;

// `run` is a plain function pointer, so a step's lambda can capture nothing and must reach its
// system through a global accessor. That also lets the tables be `constexpr`. The name is used
// only in the failure log.
struct LoopStep {
    std::string_view name;
    void (*run)();
};

// The array order is the execution order: timers run before the story, and the story before the
// fight. Moving an entry changes which systems see this frame's results and which see the last
// frame's.
constexpr std::array FrameSteps{
    LoopStep{"HardWareManager.Breathe", [] { HardWareManager::instance().Breathe(); }},
    LoopStep{"NBScene.Breathe", [] { GameInstance::scene().Breathe(); }},
    LoopStep{"AudioManager.Breathe", [] { AudioManager::instance().Breathe(); }},
    LoopStep{"DownLoadManager.Update", [] { DownLoadManager::Instance().Update(); }},
    LoopStep{"NBTimerManage.Update", [] { NBTimerManage::renderTimer().Update(); }},
    LoopStep{"RenderClientStorySystem.Tick", &TickStorySystem},
    LoopStep{"FightWorldSystem.Tick", [] { Vantor::FightWorldSystem::Instance().Tick(); }},
    LoopStep{"ExecuteActionManager.Update", [] { ExecuteActionManager::instance().Update(); }},
    LoopStep{"gfxInvoker.HandleActions",
             [] { GameInstance::mgrs().gfxInvoker().HandleActions(LogicApp::MaxGfxActionsPerFrame); }},
    LoopStep{"VersionResourceDownLoad.Tick", [] { VersionResourceDownLoad::Tick(); }},
};

// The fight's `LateTick` belongs to the fixed step, while its `Tick` runs per frame. The check and
// error systems follow it and so see its outcome within the same step.
constexpr std::array FixedSteps{
    LoopStep{"FightWorldSystem.LateTick", [] { Vantor::FightWorldSystem::Instance().LateTick(); }},
    LoopStep{"FightCheckSystem.Tick", [] { Vantor::FightCheckSystem::Instance().Tick(); }},
    LoopStep{"FightErrorSystem.Tick", [] { Vantor::FightErrorSystem::Instance().Tick(); }},
    LoopStep{"DelayDisplayManager.Update", [] { DelayDisplayManager::instance().Update(); }},
};

/// A step that fails is logged and the rest still run, so that one broken system cannot stall the others every frame.
void RunEach(std::span<const LoopStep> steps) {
    for (const LoopStep& step : steps) {
        // The `try` sits inside the loop, so a failure ends one step only. A step has to throw
        // something derived from `std::exception` to be contained here, and what it did before
        // throwing is not undone.
        try {
            step.run();
        } catch (const std::exception& error) {
            Log::Write(LogLevel::ERROR, "LogicApp step {0} failed: {1}", step.name, error.what());
        }
    }
}

} // namespace

LogicApp* LogicApp::instance() {
    return g_instance.Get();
}

void LogicApp::OnCreated() {
    g_instance = this;
    NBDontDestroyOnLoadMgr::Instance().DontDestroyOnLoad(GetEntity());
    // Routines need their host before `Startup` below, since modules may start some there.
    CoroutineManager::Init(this);
    NBEngine::Regiest(&GetTransform());
    Log::Write(LogLevel::INFO, "===============>>>LogicApp");
    Entity& tempRoot = Entity::Create(TempRootName);
    NBEngine::SetTempRoot(&tempRoot.GetTransform());
    // `NBEngine` keeps using this root, so it must outlast level loads just as the application's
    // own entity does.
    NBDontDestroyOnLoadMgr::Instance().DontDestroyOnLoad(tempRoot);
    tempRoot.SetActive(false);
    SettingManager::instance().SetQualityLevel(GameConfig::instance().SpecialEffectsQuality());
    Log::Write(LogLevel::INFO, "===============>>>加载模块启动");
    // Without the modules `m_loadFacade` stays null, and the story system is still initialised.
    // Otherwise the member keeps the facade alive as long as this component.
    if (BootsModules) {
        m_loadFacade = NBFacade::Create<LoadFacade>();
        m_loadFacade->Startup();
    }
    InitStorySystem();
    GameInstance::mainChar();
}

void LogicApp::OnFrame() {
    RunEach(FrameSteps);
}

void LogicApp::OnFixedStep() {
    RunEach(FixedSteps);
}

// `g_instance` is left alone here, so `instance()` still answers between quit and destruction.
void LogicApp::OnQuit() {
    RemoteDebugServerMgr::Instance().RemoveDontDestroyOnLoadObject();
    Log::StopAutoSendLogMsg();
}

void LogicApp::OnDestroyed() {
    // If a second `LogicApp` has taken over the reference, the destruction of the first must not
    // clear it.
    if (g_instance.Get() == this) {
        g_instance = {};
    }
}

void RegisterAppComponents() {
    ComponentType::Register<LogicApp>();
}

} // namespace Nimbus
