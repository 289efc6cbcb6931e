/*
 * Holds the routines that the boot runs side by side, and the work that follows it. The script
 * routine alternates between threads: the main thread sets paths, binds and loads the main script,
 * a worker loads the remaining files, and the main thread initialises them. The two root routines
 * wait for their resource manager, instantiate templates and set their done flags, which `AllDone`
 * polls. The fight configuration is queued on the thread pool, and the common resources load after
 * the login window, with no flag to report either of them. Script errors end in `FailScripts`,
 * while a missing resource list or UI root ends the program.
 */
#include "app/GameInstance.h"
#include "app/LoadResCommand.h"
#include "app/LogicApp.h"
#include "base/Text.h"
#include "battle/flow/FightManage.h"
#include "battle/skills/SkillConfigManager.h"
#include "battle/view/FightWorldSystem.h"
#include "config/GameConfig.h"
#include "config/ServiceInfo.h"
#include "engine/audio/AudioManager.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/look/PostProcessLayerManager.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "framework/actions/ActionProcessor.h"
#include "framework/core/EventManager.h"
#include "framework/util/engine/FileHelper.h"
#include "lua/LuaScriptManager.h"
#include "lua/Reference.h"
#include "platform/assets/Template.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Folders.h"
#include "platform/core/ThreadPool.h"
#include "resources/loading/ResourceMgr.h"
#include "resources/setup/ResourceLoadHandler.h"
#include "resources/update/UpdateHandler.h"
#include "tables/managers/DBConfigManager.h"
#include "ui/content/images/NBAdaptImage.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/SceneModels.h"

#include <chrono>
#include <thread>

namespace Nimbus {

using namespace ResourceMgr;

namespace {

// Time between making the new UI root and removing the start-up one.
constexpr float UIRootSettleSeconds = 0.5f;
// Ids count per manager: this 4 is asked of the general manager, whereas the login atlas is 4 in
// the UI manager.
constexpr std::uint32_t CommonId = 4;
constexpr std::uint32_t UITemplateId = 10001;
constexpr std::uint32_t PostProcessId = 10002;
constexpr std::uint32_t LaterUIIds[] = {6004, 6003, 6002};
constexpr std::uint32_t LaterAnimationId = 3001;
constexpr std::uint32_t LaterGeneralId = 110022;
constexpr std::int32_t FirstSkillId = 1;
constexpr std::string_view SkillScript = "config/skilldsl/normal.dsl";
/// The binding layer's own scripts, under each "/lua" folder.
constexpr std::string_view BindingFolder = "/bridge";
/// Between two questions of the worker, so that the main thread gets the machine in between.
constexpr auto LoadPollPause = std::chrono::milliseconds(2);

// Null has several causes that the caller cannot tell apart: the manager does not have the
// resource, it holds no asset, or the asset is not a template.
std::shared_ptr<Template> TemplateOf(const NBResourceManager& manager, std::uint32_t id) {
    const ResourcePtr resource = manager.GetResourceById(id);
    return resource ? std::dynamic_pointer_cast<Template>(resource->Res()) : nullptr;
}

/// Null, with an error, when the manager has no template of that id.
Entity* InstantiateUnder(const NBResourceManager& manager, std::uint32_t id, Transform* parent) {
    const std::shared_ptr<Template> pattern = TemplateOf(manager, id);
    if (!pattern) {
        EngineLog::Error("the boot finds no template {0} among the {1} resources", id, manager.resType);
        return nullptr;
    }
    return &pattern->Instantiate(parent ? &parent->GetEntity() : nullptr);
}

/// The start-up's loading effect goes to the top of the UI's alert layer.
void AdoptLoadEffect() {
    Entity* effect = Entity::Find("LoadEffect");
    const NBApplication* app = NBUIGlobals::app;
    if (!effect || !app || !app->alertlayer) {
        return;
    }
    // The local pose is reset after the move, so the effect sits exactly on the layer whatever
    // offset it had under its old parent.
    effect->SetParent(&app->alertlayer->GetEntity(), KeepPose::Local);
    Transform& transform = effect->GetTransform();
    transform.SetLocalPosition(Vector3(0));
    transform.SetLocalEulerAngles(Vector3(0));
    transform.SetLocalScale(Vector3(1));
    effect->SetSiblingIndex(0);
    if (NBAdaptImage* adapt = effect->GetComponent<NBAdaptImage>()) {
        // Called by hand once parent and pose are final, so that the image runs its enabling step
        // for its new place.
        adapt->OnEnable();
    }
}

// Rethrowing is the way to look inside an exception pointer. The pointer must not be null, and
// anything not derived from `std::exception` gets the fixed text.
std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an unknown failure";
    }
}

} // namespace

Routine LoadResCommand::WaitManager(std::shared_ptr<LoadResCommand> self, std::shared_ptr<NBResourceManager> manager,
                                    std::string kind) {
    while (!manager->Init()) {
        // `Init` is tried again each frame while lists are still being read. Once they are all
        // read and it still refuses, waiting longer cannot help. The routine then returns
        // normally, so callers have to test `IsFailed` before they go on.
        if (ResourceLoadHandler::AreListsRead()) {
            self->Fail(Format("the {0} resource list could not be read, so the boot stops", kind), true);
            co_return;
        }
        co_await NextFrame();
    }
}

Routine LoadResCommand::LuaRoutine(std::shared_ptr<LoadResCommand> self) {
    LuaScriptManager& lua = LuaScriptManager::instance();
    const std::string writable = ServiceInfo::persistentDataPathNoHead + "/lua";
    const std::string package = ServiceInfo::streamingAssetsPathNoHead + "/lua";
    if (ServiceInfo::RunModeLua) {
        LuaConst::Get().luaDir = package;
    } else {
        lua.AddSearchPath(PathHelper::dataPath() + "/[Resources]/lua");
    }
    self->mIsLuaMainLoad = false;
    for (const std::string& folder :
         {writable, package, writable + std::string(BindingFolder), package + std::string(BindingFolder)}) {
        lua.AddSearchPath(folder);
    }
    // The main script is loaded after this wait, so the bound classes are there when its code
    // runs.
    co_await lua.Bind();
    try {
        lua.Require("luamain");
    } catch (const std::exception& error) {
        self->FailScripts(error.what());
        co_return;
    }
    co_await NextFrame();
    // The flag is cleared before the worker starts. Cleared afterwards, it could wipe out the
    // worker's own `true`, and the loop below would never end.
    self->mIsLoadLuaEnd = false;
    // Set before the worker has read a single file: `AllDone` counts the scripts as ready from
    // here and leaves the rest to its frame budget.
    self->mIsLuaMainLoad = true;
    self->m_luaThread.Start();
    co_await NextFrame();
    // The worker sets the flag after its last call into the scripts, so `LuaMain.Init` does not
    // overlap with it. If the worker fails, the flag stays false and this loop ends because `Fail`
    // stops the routine.
    while (!self->mIsLoadLuaEnd) {
        co_await NextFrame();
    }
    if (LogicApp* app = LogicApp::instance()) {
        lua.Register(app->GetEntity());
    }
    try {
        lua.Call("LuaMain.Init");
    } catch (const std::exception& error) {
        self->FailScripts(error.what());
        co_return;
    }
    co_await WaitLuaLoad(self);
}

void LoadResCommand::OnLuaWorkerFailed(const std::exception_ptr& error) {
    // The whole message is put into lower case, so "Bad File" is shown as "error:bad file".
    FailScripts(Format("error:{0}", ToLower(ErrorText(error))));
}

// Starts the loading in the scripts and then asks until they report the end. Script errors are not
// caught here; they are left to the error callback that the constructor gave the thread.
void LoadResCommand::LoadLuaFiles() {
    LuaScriptManager& lua = LuaScriptManager::instance();
    lua.Call("LuaMain.LoadFiles");
    while (!lua.Invoke<bool>("LuaMain.IsLoadEnd")) {
        // Tested in each round, so that joining the thread does not have to wait for the scripts
        // to finish. The end flag stays unset in that case.
        if (m_luaThread.IsStopping()) {
            return;
        }
        std::this_thread::sleep_for(LoadPollPause);
    }
    mIsLoadLuaEnd = true;
}

void LoadResCommand::FailScripts(const std::string& cause) {
    LuaScriptManager::instance().RecordLoadError(cause);
    // Read before `Fail`, which sets the flag itself. It keeps a second script error from opening
    // another dialog.
    const bool first = !IsFailed;
    // The program is not ended here, so that the dialog can be seen.
    Fail(cause, false);
    // Without the scripts there is no way on; the log keeps the traceback.
    if (first) {
        UpdateHandler::ShowQuitDialog(cause.substr(0, cause.find('\n')));
    }
}

Routine LoadResCommand::WaitLuaLoad(std::shared_ptr<LoadResCommand> self) {
    LuaScriptManager& lua = LuaScriptManager::instance();
    co_await NextFrame();
    while (true) {
        // There is no limit on this wait; it goes on even after `AllDone` has used up its frames
        // and the login window is open.
        if (self->mIsLoadLuaEnd) {
            bool ended = false;
            try {
                ended = lua.Invoke<bool>("LuaMain.IsInitEnd");
                if (ended) {
                    lua.Call("LuaMain.DontNetLuaLoadEnd");
                    EngineLog::Info("The scripts started");
                }
            } catch (const std::exception& error) {
                self->FailScripts(error.what());
                co_return;
            }
            if (ended) {
                // Set last, after the closing script call has succeeded, because `AllDone` takes
                // it as the sign that the scripts are ready.
                lua.IsInitDone = true;
                co_return;
            }
        }
        co_await NextFrame();
    }
}

Routine LoadResCommand::GameRootRoutine(std::shared_ptr<LoadResCommand> self) {
    const ResourceManagerPtr& general = m_ResMgr();
    co_await WaitManager(self, general, "general");
    if (self->IsFailed) {
        co_return;
    }
    self->m_cameraIndex = IsLargeMemoryDevice() ? LargeCameraId : CameraId;
    // Both loads are requested before the first wait, so they overlap. The waits then fix the
    // order: the game root is made before the camera, whichever arrives first.
    general->Load(self->m_cameraIndex, true);
    general->Load(GameRootId, true);
    co_await general->WaitLoadAndDone(GameRootId);
    InstantiateUnder(*general, GameRootId, NBEngine::objRoot());
    co_await general->WaitLoadAndDone(self->m_cameraIndex);
    Entity* camera = InstantiateUnder(*general, self->m_cameraIndex, NBEngine::objRoot());
    if (camera) {
        // Stays off until `Prestrain` turns it on at the end of the boot.
        camera->SetActive(false);
    }
    co_await NextFrame();
    Ref<NBSceneCamera> sceneCamera =
        camera ? camera->GetComponentInChildren<NBSceneCamera>(Inactive::Include) : nullptr;
    // A missing camera is passed on as null and the boot continues; `InstantiateUnder` has already
    // logged the error.
    GameInstance::scene().Regiest(NBEngine::objRoot(), sceneCamera);
    self->IsInitGameRootDone = true;
}

Routine LoadResCommand::UIRootRoutine(std::shared_ptr<LoadResCommand> self) {
    const ResourceManagerPtr& ui = m_UIResMgr();
    co_await WaitManager(self, ui, "UI");
    if (self->IsFailed) {
        co_return;
    }
    self->m_UIrootIndex = IsLargeMemoryDevice() ? LargeUIRootId : UIRootId;
    ui->Load(self->m_UIrootIndex, true);
    co_await ui->WaitLoadAndDone(self->m_UIrootIndex);
    // Tested before instantiating because the boot cannot go on without a UI root. A missing game
    // root or camera is merely logged.
    if (!TemplateOf(*ui, self->m_UIrootIndex)) {
        self->Fail("找不到UIRoot预制体", true);
        co_return;
    }
    Entity* root = InstantiateUnder(*ui, self->m_UIrootIndex, NBEngine::objRoot());
    if (LogicApp* app = LogicApp::instance()) {
        app->UIRoot = root;
    }
    co_await Seconds(UIRootSettleSeconds);
    // The effect is moved before the start-up root is destroyed, since destroying an entity takes
    // its children with it.
    AdoptLoadEffect();
    if (Entity* startRoot = Entity::Find("StartUIRoot")) {
        startRoot->Destroy();
    }
    self->IsInitUIRootDone = true;
}

Routine LoadResCommand::ManagerRoutine(std::shared_ptr<LoadResCommand> self) {
    // The event manager and the audio, which takes its switches and volumes from the saved
    // configuration, are set up before the first wait; the world models follow some frames later.
    GameInstance::eventMgr().Init();
    const GameConfig& config = GameConfig::instance();
    GameInstance::audioMgr().Init(config.IsOpenBgMusic(), config.BgMusicVolume(), config.IsOpenSound(),
                                  config.SoundVolume());
    co_await NextFrame();
    co_await NextFrame();
    // The map and NPC models take these two frames once they exist.
    co_await NextFrame();
    WorldModels::Instance().maps.Init();
    co_await NextFrame();
    WorldModels::Instance().npcs.Init();
    self->IsInitGameMgrDone = true;
}

void LoadResCommand::QueueFightWork() {
    // Made here, since only their initialisation may run on the worker.
    Vantor::FightManage::Instance();
    Vantor::FightWorldSystem::Instance();
    // Looked up here: the engine's systems may only be searched on the main thread, and the engine joins the pool
    // before it destroys them.
    AsyncActionProcessor* mainThread = &GameInstance::mgrs().gfxInvoker();
    ThreadPool::Queue([mainThread] {
        // An exception has to be caught on the pool thread, as no caller waits for this work. A
        // failure skips the remaining steps and is logged, and the boot itself carries on.
        try {
            DBConfigManager& tables = DBConfigManager::Instance();
            // The tables come first, since the script's path is asked of the same manager
            // afterwards.
            tables.InitFightConfig();
            Vantor::FightWorldSystem::Instance().Init();
            // The script is a plain file, which may lie inside the package.
            const std::string script = Folders::ToFilePath(tables.GetAbsolutePath(SkillScript));
            Vantor::SkillConfigManager::Instance().LoadSkillIfNotExist(FirstSkillId, script);
            // The signal sets belong to the main thread, so the fight world's listeners are added there.
            mainThread->QueueAction([] { Vantor::FightWorldSystem::Instance().Init(); });
        } catch (const std::exception& error) {
            EngineLog::Error("the fight configuration did not load: {0}", error.what());
        }
    });
}

Routine LoadResCommand::CommonResRoutine() {
    const ResourceManagerPtr& general = m_ResMgr();
    const ResourceManagerPtr& ui = m_UIResMgr();
    general->Load(CommonId, true);
    co_await general->WaitLoadAndDone(CommonId);
    InstantiateUnder(*general, CommonId, NBEngine::objRoot());
    co_await NextFrame();
    // Both are requested together, but the post-processing manager is initialised after its own
    // resource has arrived.
    ui->Load(UITemplateId, true);
    ui->Load(PostProcessId, true);
    co_await ui->WaitLoadAndDone(UITemplateId);
    InstantiateUnder(*ui, UITemplateId, UiRoots::Get().App());
    co_await NextFrame();
    co_await ui->WaitLoadAndDone(PostProcessId);
    PostProcessLayerManager::Instance().Init();
    // These loads are requested and not awaited, so the routine ends while they may still be
    // running. Code that needs one of them has to wait for it.
    for (const std::uint32_t id : LaterUIIds) {
        ui->Load(id, true);
    }
    m_AnimationMgr()->Load(LaterAnimationId, true);
    general->Load(LaterGeneralId, true);
}

} // namespace Nimbus
