/*
 * Drives the boot from the end of the update to the open login window. `GetHandle` starts
 * `Prestrain`, which launches the facade, script, root and manager routines side by side, and
 * these report back through flags on the shared command. `AllDone` polls the flags once a frame
 * while the progress bar creeps, and then `Prestrain` loads the login resources, opens the game
 * and dispatches "started". Routines started through `Run` leave a handle behind, and `Fail` uses
 * these handles to stop the whole boot at once.
 */
#include "app/LoadResCommand.h"

#include "account/MartenPlatformFacade.h"
#include "app/EngineFacade.h"
#include "app/GameInstance.h"
#include "app/LogicApp.h"
#include "battle/hud/FightFacade.h"
#include "config/ConfigPorts.h"
#include "config/StatisticsSteps.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/NBScene.h"
#include "framework/routines/CoroutineManager.h"
#include "login/LoginData.h"
#include "login/LoginFacade.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "resources/loading/ResourceMgr.h"
#include "resources/setup/ResourceLoadHandler.h"
#include "resources/update/UpdateHandler.h"
#include "story/plot/DialogFacade.h"
#include "ui/content/input/TouchEffect.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"
#include "world/scene/NBGameScene.h"
#include "world/switch/SceneFacade.h"

namespace Nimbus {

namespace {

constexpr float StepSeconds = 3;
constexpr float FinishSeconds = 0.2f;
// Equal to the last target that `Prestrain` sets, so the creeping goes on from there. The limit of
// 99 keeps 100 for the moment when the waiting is over.
constexpr int CreepStart = 80;
constexpr int CreepLimit = 99;
constexpr int CreepFrames = 10;
constexpr int KilobytesPerMegabyte = 1024;
constexpr std::uint32_t LoginResId = 4001;
constexpr std::uint32_t LoginAtlasId = 4;

/// The facades live as long as the engine, and with them what they have bound.
struct ModuleFacades final : System {
    // In starting order, since `StartFacades` appends one at a time.
    std::vector<std::shared_ptr<NBFacade>> facades;
};

} // namespace

// The worker is only described here; `LuaRoutine` starts it once the main script is loaded. Its
// callbacks capture `this`, so it may not outlive the command. Members are destroyed in reverse
// order, so `m_luaThread` goes before `mIsLoadLuaEnd`, and the flag is still there for a worker
// that is finishing.
LoadResCommand::LoadResCommand()
    : IsResourceLoadDone(&ResourceLoadHandler::IsLoadDone),
      m_luaThread(Action([this] { LoadLuaFiles(); }), NbThreadComplete{},
                  NbThreadError([this](std::exception_ptr error) { OnLuaWorkerFailed(error); })) {}

LoadResCommand::~LoadResCommand() = default;

void LoadResCommand::GetHandle(ValueSpan /*arguments*/) {
    // The routine holds a shared owner, which keeps the command alive while the boot runs. The
    // command must therefore already be owned by a shared pointer.
    Run(Prestrain(SharedFrom(this)));
}

bool LoadResCommand::IsLargeMemoryDevice() {
    // The division drops the remainder: 2097152 KB gives 2048 and counts as large, while 2097151
    // KB gives 2047 and does not.
    return DeviceReport::Get().TotalMemoryKilobytes() / KilobytesPerMegabyte >= LargeMemoryMegabytes;
}

std::vector<LoadResCommand::FacadeMaker> LoadResCommand::Facades() {
    return {[] { return std::static_pointer_cast<NBFacade>(NBFacade::Create<SceneFacade>()); },
            [] { return std::static_pointer_cast<NBFacade>(NBFacade::Create<EngineFacade>()); },
            [] { return std::static_pointer_cast<NBFacade>(NBFacade::Create<MartenPlatformFacade>()); },
            [] { return std::static_pointer_cast<NBFacade>(NBFacade::Create<LoginFacade>()); },
            [] { return std::static_pointer_cast<NBFacade>(NBFacade::Create<DialogFacade>()); },
            [] { return std::static_pointer_cast<NBFacade>(NBFacade::Create<Vantor::FightFacade>()); }};
}

RoutineHandle LoadResCommand::Run(Routine routine) {
    RoutineHandle handle = CoroutineManager::StartCoroutine(std::move(routine));
    m_routines.push_back(handle);
    return handle;
}

void LoadResCommand::Fail(const std::string& cause, bool quit) {
    // The first failure wins. Later ones, which may follow from it, are neither logged nor shown.
    if (std::exchange(IsFailed, true)) {
        return;
    }
    EngineLog::Error("{0}", cause);
    // The log keeps a script's traceback; the screen has room for its message.
    UpdateHandler::SetErrorText(cause.substr(0, cause.find('\n')));
    // The routines hold this command, and stopping them lets it go.
    const std::shared_ptr<LoadResCommand> keep = SharedFrom(this);
    // The list is moved out before the loop, so stopping a routine cannot change the vector being
    // walked.
    for (const RoutineHandle& routine : std::exchange(m_routines, {})) {
        routine.Stop();
    }
    if (quit && Engine::IsRunning()) {
        Engine::Current().Quit(1);
    }
}

Routine LoadResCommand::Prestrain(std::shared_ptr<LoadResCommand> self) {
    ReportStep(ERegisterProcessSts::StartLoad);
    self->Run(StartFacades(self, Facades()));
    UpdateHandler::SetLoadResProgress(0);
    using namespace ResourceMgr;
    NBEngine::InitRes(m_ResMgr(), m_SceneMgr(), m_AudioMgr(), m_AnimationMgr(), m_LanResMgr());
    // There is no `co_await` between the start of this routine and `AllDone`, so these targets do
    // not wait for the work started beside them.
    UpdateHandler::ProgressTo(15, StepSeconds);
    ResourceLoadHandler::LoadResource();
    UpdateHandler::ProgressTo(30, StepSeconds);
    self->Run(LuaRoutine(self));
    UpdateHandler::ProgressTo(45, StepSeconds);
    self->Run(GameRootRoutine(self));
    self->Run(UIRootRoutine(self));
    UpdateHandler::ProgressTo(60, StepSeconds);
    self->Run(ManagerRoutine(self));
    UpdateHandler::ProgressTo(75, StepSeconds);
    UIManager::instance().Init();
    UpdateHandler::ProgressTo(80, StepSeconds);
    // Nothing below tests `IsFailed`. After a failure the boot relies on `Fail` having stopped
    // this routine too, through the handle that `GetHandle` stored.
    co_await AllDone(self);

    UpdateHandler::ProgressTo(100, FinishSeconds);
    const ResourceManagerPtr& ui = m_UIResMgr();
    // Both loads are requested before the pause, so they proceed while the bar fills. The window
    // is opened after both waits have ended.
    ui->Load(LoginResId, true);
    ui->Load(LoginAtlasId, true);
    co_await Seconds(FinishSeconds);
    UpdateHandler::DestoryUpdateProgress();
    co_await ui->WaitLoadAndDone(LoginResId);
    co_await ui->WaitLoadAndDone(LoginAtlasId);
    co_await NextFrame();
    OpenGame();
    co_await NextFrame();

    QueueFightWork();
    // Not awaited: listeners of "started" cannot count on the common resources or the fight
    // configuration being there.
    self->Run(CommonResRoutine());
    ReportStep(ERegisterProcessSts::ClickContinue);
    GameInstance::signals().engine.started().Dispatch();
    // `GameRootRoutine` leaves the camera switched off, and it is turned on here as the last step.
    // The reference is null when the camera could not be made.
    if (const Ref<NBSceneCamera>& camera = GameInstance::scene().sceneCamera) {
        camera->GetEntity().SetActive(true);
    }
}

// The list is taken by value because the routine is suspended between facades, and a reference to
// the caller's temporary would dangle by then.
Routine LoadResCommand::StartFacades(std::shared_ptr<LoadResCommand> self, std::vector<FacadeMaker> facades) {
    for (const FacadeMaker& make : facades) {
        std::shared_ptr<NBFacade> facade = make();
        Engine::Get<ModuleFacades>().facades.push_back(facade);
        co_await NextFrame();
        co_await NextFrame();
        facade->Startup();
    }
    self->IsInitFacadeDone = true;
}

// `mIsLuaMainLoad` tells only that the main script was loaded. Whether the scripts have finished
// initialising is a separate wait in `AllDone`, with a limit.
bool LoadResCommand::AreOthersDone() const {
    return IsResourceLoadDone() && IsInitFacadeDone && IsInitGameMgrDone && IsInitGameRootDone && IsInitUIRootDone &&
           mIsLuaMainLoad;
}

Routine LoadResCommand::AllDone(std::shared_ptr<LoadResCommand> self) {
    self->m_process = CreepStart;
    self->m_curCount = 0;
    while (!self->AreOthersDone()) {
        if (ResourceLoadHandler::IsLoadFailed()) {
            self->Fail("the resource lists could not all be read, so the boot stops", true);
            co_return;
        }
        self->Creep();
        co_await NextFrame();
    }
    // Running out of frames is not a failure: the boot goes on and `WaitLuaLoad` keeps asking. The
    // count falls from 240 to 0, and as it is tested after the wait, the last frame is still given
    // to the scripts.
    int budget = LuaFrameBudget;
    while (!LuaScriptManager::instance().IsInitDone) {
        self->Creep();
        --budget;
        co_await NextFrame();
        if (budget <= 0) {
            break;
        }
    }
    UpdateHandler::ProgressTo(100, StepSeconds);
}

// With `m_curCount` at 0 the first call moves the bar to 81 at once; after that each tenth call
// adds one. It reaches 99 on call 181 and stays there.
void LoadResCommand::Creep() {
    if (--m_curCount > 0) {
        return;
    }
    m_curCount = CreepFrames;
    m_process = std::min(m_process + 1, CreepLimit);
    UpdateHandler::ProgressTo(static_cast<float>(m_process), StepSeconds);
}

void LoadResCommand::OpenGame() {
    // The wait window's view is made if the package has one.
    const std::shared_ptr<UIView>& waitWin = UIManager::instance().waitWin;
    if (waitWin && ResourceMgr::m_UIResMgr()->GetResourceById(waitWin->UIPanelID())) {
        waitWin->Load();
    }
    if (const UIViewPtr& login = UIManager::instance().loginUI) {
        NBWindowManager::instance().Open(*login, Value(LoginModel::instance().loginData));
    }
    // Reported even when there is no login window to open.
    ReportStep(ERegisterProcessSts::OnLoginViewShow);
    if (NBUIGlobals::app && NBUIGlobals::app->uiCamera) {
        NBUIGlobals::app->uiCamera->GetEntity().AddComponent<TouchEffect>();
    }
}

} // namespace Nimbus
