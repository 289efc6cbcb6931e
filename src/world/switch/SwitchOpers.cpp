/*
 * Runs the waiting steps of a scene switch as coroutines: the transition with its loading picture,
 * the leaving of the old scene, and the load of an empty level. Execute starts Run and hands it a
 * shared pointer to the step itself. Run spreads its work over frames and calls Result once on
 * each path that finishes, a failed level load included. End stops the routine, so a step ended
 * early may not report at all.
 */
#include "world/switch/SwitchOpers.h"

#include "engine/effects/NBU3dEffect.h"
#include "engine/objects/NBEngine.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/assets/Levels.h"
#include "platform/core/Wait.h"
#include "resources/loading/NBResourceManager.h"
#include "resources/loading/ResourceMgr.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SceneTables.h"
#include "ui/content/loading/LoadingUI.h"
#include "ui/framework/windows/DisplayObjectContainer.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/UIManager.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/WorldServices.h"

namespace Nimbus {

namespace {

/// The row whose transition plays: before the loading view has ever shown, that of row 0.
const CfgSceneInfo* TransitionRow(const CfgSceneInfo* row) {
    // FirstLoad sits on the loaded window, so a missing view, a window not yet loaded or one of
    // another type also counts as never shown.
    const UIViewPtr& view = UIManager::instance().loadingUI;
    const auto* loading = view ? dynamic_cast<const LoadingUI*>(view->LoadedWindow()) : nullptr;
    if (!loading || loading->FirstLoad) {
        return DBConfigManager::Instance().cfgSceneInfoMgr().GetConfig(0);
    }
    return row;
}

bool IsRegistered(const NBEngine::Manager& manager, std::uint32_t id) {
    return manager && manager->GetResourceById(id);
}

Routine PlayTransition() {
    const EffectPtr effect = NBU3dEffect::Create(SwitchSceneMotionOper::TransitionEffect);
    // An effect that fails to load is passed over.
    while (!effect->EffectGo() && !effect->BFailed()) {
        co_await NextFrame();
    }
    const NBApplication* app = NBUIGlobals::app;
    if (effect->EffectGo() && app && app->popuplayer) {
        effect->SetParent(&app->popuplayer->GetTransform());
        effect->SetLocalPosition(Vector3(0));
        effect->TransForm()->SetLocalScale(Vector3(1));
        effect->SetDeep(SwitchSceneMotionOper::TransitionDepth);
    }
    // This wait runs even when the effect failed or found no popup layer, so a transition takes at
    // least 0.3 seconds.
    co_await Seconds(SwitchSceneMotionOper::TransitionSeconds);
    effect->Destroy();
}

} // namespace

void RoutineStepOper::Execute() {
    Oper::Execute();
    // The routine holds the shared pointer, which keeps the step alive while Run is suspended
    // between frames.
    m_running = CoroutineManager::StartCoroutine(Run(SharedFrom(this)));
}

Routine SwitchSceneMotionOper::Run(std::shared_ptr<RoutineStepOper> self) {
    if (m_isReload) {
        self->Result();
        co_return;
    }
    // A picture that is not registered is not waited for.
    const ResourceManagerPtr& pictures = ResourceMgr::m_UIResMgr();
    const ResourcePtr picture = m_cfgScene && pictures ? pictures->GetResourceById(m_cfgScene->SceneLoadBg) : nullptr;
    if (picture) {
        // The load starts before the transition so that the two overlap; the loop further down
        // waits only for what is left of it.
        NBResourceManager::Load(picture, true);
    }
    const CfgSceneInfo* row = TransitionRow(m_cfgScene);
    if (row && row->BoxMovie != 0 && IsRegistered(NBEngine::resMgr(), TransitionEffect)) {
        co_await PlayTransition();
    }
    while (picture && !picture->IsDone) {
        co_await NextFrame();
    }
    self->Result();
}

Routine SceneEnterStartOper::Run(std::shared_ptr<RoutineStepOper> self) {
    if (NBGameScene* scene = NBGameScene::Current()) {
        scene->RemoveAllElement();
        scene->OnLeaveScene();
    }
    co_await NextFrame();
    // The host may hand back an empty routine, and then there is nothing to wait for.
    if (Routine unload = SceneHost::Get().UnloadResource()) {
        co_await unload;
    }
    SceneMovement::Get().ReviseMainCharMove(false);
    self->Result();
}

Routine ClearSceneOper::Run(std::shared_ptr<RoutineStepOper> self) {
    const std::shared_ptr<LoadRequest> request = Levels::Load(sceneName);
    while (!request->IsDone()) {
        co_await NextFrame();
    }
    // A failed load reports its Result too, which lets the switch go on without the empty level.
    if (!request->Error().empty()) {
        Log::Write(LogLevel::ERROR, "the level {0} did not load, and the old one stays: {1}", sceneName,
                   request->Error());
        self->Result();
        co_return;
    }
    co_await NextFrame();
    self->Result();
}

} // namespace Nimbus
