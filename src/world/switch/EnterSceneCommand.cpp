/*
 * Drives a scene switch as two queues of steps with a level load between them. Switch locks the
 * UI, puts the leaving steps on the first queue and hands that queue to loadScene, which reports
 * back to onProgress and then to OnCompleteHandler or OnFailed. OnCompleteHandler fills the new
 * scene on a second queue, and Finish ends the switch and starts a waiting request. The loading
 * view closes after a successful switch only when the scripts have raised hideLoadingUI and the
 * load is complete, in whichever order these come; isRecieveHideLoad and isLoadCompate on the
 * scene record the two.
 */
#include "world/switch/EnterSceneCommand.h"

#include "engine/audio/AudioManager.h"
#include "framework/log/Log.h"
#include "framework/oper/BasicOpers.h"
#include "framework/oper/NBQueue.h"
#include "helpers/StringTable.h"
#include "net/GameClient.h"
#include "resources/loading/ResourceGroup.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SceneTables.h"
#include "ui/content/loading/LoadingUI.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/SceneModels.h"
#include "world/scene/SceneSignal.h"
#include "world/scene/WorldServices.h"
#include "world/switch/SwitchOpers.h"

#include <cmath>

namespace Nimbus {

namespace {

constexpr char NoRowTip[] = "进入场景失败,找不到场景类型配置ID:{0}";
constexpr char LockReason[] = "切换场景ID:{0},MapID:{1}------------------------";
constexpr char StartTip[] = "开始切换场景";
constexpr int FirstStory = 1;
constexpr float StepDelaySeconds = 0.1f;
constexpr float NoRowTipSeconds = 3;
constexpr float PercentPerUnit = 100;

namespace Progress {
// Fractions of the loading bar, where 1 is full. Between Music and Loaded the bar moves by the
// rates that loadScene passes to onProgress.
constexpr float Shown = 0.01f;
constexpr float Stopped = 0.02f;
constexpr float StoryReset = 0.03f;
constexpr float Cleared = 0.04f;
constexpr float Music = 0.092f;
constexpr float Loaded = 0.91f;
constexpr float Placed = 0.92f;
constexpr float Reported = 0.93f;
constexpr float Announced = 0.94f;
constexpr float Done = 1;
} // namespace Progress

// Null when there is no loading view or its window is not a LoadingBase, so callers must test the
// result.
LoadingBase* LoadingView() {
    const UIViewPtr& view = UIManager::instance().loadingUI;
    if (!view) {
        return nullptr;
    }
    // The panel is made when it is first needed.
    BaseWindow* window = view->LoadedWindow();
    return dynamic_cast<LoadingBase*>(window ? window : view->viewWindow());
}

// Asks only for a window that is already loaded, so that the question itself does not make the
// login panel.
bool IsLoginOpen() {
    const UIViewPtr& login = UIManager::instance().loginUI;
    BaseWindow* window = login ? login->LoadedWindow() : nullptr;
    return window && NBWindowManager::instance().IsWindowOpened(window);
}

void Commit(const NBQueuePtr& queue, Action step) {
    std::make_shared<EventOper>(std::move(step))->Commit(queue);
}

// Fetches the scene again each frame, because it may be replaced or gone after the wait. Without a
// scene the wait ends.
Routine WaitForScriptContent() {
    while (NBGameScene* scene = NBGameScene::Current()) {
        if (scene->isCreateCompate) {
            break;
        }
        co_await NextFrame();
    }
}

} // namespace

void EnterSceneCommand::GetHandle(ValueSpan arguments) {
    if (arguments.size() < 2) {
        Log::Write(LogLevel::ERROR, "switchScene needs a template id and a map id, and has {0} values",
                   arguments.size());
        return;
    }
    const auto templateId = static_cast<std::uint32_t>(arguments[0].AsInteger());
    const auto mapId = static_cast<std::uint32_t>(arguments[1].AsInteger());
    if (m_switching) {
        // The newest request runs once this switch has ended.
        m_pending = {templateId, mapId};
        return;
    }
    Switch(templateId, mapId);
}

// Both refusals come before any state changes, so a refused request leaves no lock, no listener
// and no running switch behind.
void EnterSceneCommand::Switch(std::uint32_t templateId, std::uint32_t mapId) {
    NBGameScene* scene = NBGameScene::Current();
    if (!scene) {
        Log::Write(LogLevel::ERROR, "a switch to scene {0} came while there is no world scene", templateId);
        return;
    }
    const CfgSceneInfo* row = DBConfigManager::Instance().cfgSceneInfoMgr().GetConfig(templateId);
    if (!row) {
        ShowNoRow(templateId);
        return;
    }
    m_switching = true;
    ++m_switches;
    m_templateId = templateId;
    cfgScene = row;
    m_lock = UIManager::instance().LockUI(Format(LockReason, mapId, templateId));
    const NBSceneInfo info{.ID = mapId, .typeID = templateId, .resID = row->ini_index, .name = row->name};
    Log::Write(LogLevel::INFO, "进入场景ID:{0}_{1}", row->name, mapId);
    // Cleared before the listener is added, so that a signal from an earlier switch does not close
    // this one's view.
    scene->isRecieveHideLoad = false;
    SceneSignal::Instance().hideLoadingUI().AddListener({this, &EnterSceneCommand::RecieveHideLoading});

    const auto queue = std::make_shared<NBQueue>("SwitchScene");
    // The leaving steps go on the queue before loadScene receives it, so they stand ahead of
    // whatever it adds.
    CommitLeaving(queue, *row, *scene);
    // While this is false, RecieveHideLoading only notes the signal and leaves the view open.
    scene->isLoadCompate = false;
    // The callbacks share ownership of the command, which keeps it alive until the load has ended.
    const auto self = SharedFrom(this);
    scene->loadScene(info, queue, {self, &EnterSceneCommand::OnCompleteHandler}, {self, &EnterSceneCommand::onProgress},
                     OnAddSceneObjHandle(), {self, &EnterSceneCommand::OnFailed});
}

void EnterSceneCommand::ShowNoRow(std::uint32_t templateId) {
    ShowTransfer(nullptr, Format(NoRowTip, templateId), 0);
    Log::Write(LogLevel::ERROR, "no switch to scene {0}, which has no row in CfgSceneInfo", templateId);
    // The tip stays long enough to be read, and then leaves the scene that is still there; a switch begun since
    // owns the view.
    const auto self = SharedFrom(this);
    const auto queue = std::make_shared<NBQueue>("NoSceneRow");
    std::make_shared<DelayOper>(NoRowTipSeconds)->Commit(queue);
    // The count is captured by value. If it was 4 and a switch begins during the delay, m_switches
    // is 5 by then and the view stays open.
    Commit(queue, [self, switches = m_switches] {
        if (self->m_switches == switches) {
            self->HideTransfer();
        }
    });
}

void EnterSceneCommand::CommitLeaving(const NBQueuePtr& queue, const CfgSceneInfo& row, NBGameScene& scene) {
    const auto self = SharedFrom(this);
    const CfgSceneInfo* rowPointer = &row;
    // The comparison is made now, while the scene's data still describes the old scene; it tells
    // the transition whether the switch stays on the same template.
    std::make_shared<SwitchSceneMotionOper>(rowPointer, row.id == scene.data.typeID)->Commit(queue);
    Commit(queue, [self, rowPointer] { self->ShowTransfer(rowPointer, StartTip, Progress::Shown); });
    Commit(queue, [self] {
        if (const NBGameScene* current = NBGameScene::Current()) {
            // Walks a copy of the list, so that a character added or removed by ReviseMove cannot
            // break the loop.
            for (const CharacterPtr& character : std::vector(current->charList)) {
                character->ReviseMove(false);
            }
        }
        self->Progress(Progress::Stopped);
    });
    Commit(queue, [self] {
        SceneStory::Get().Reset();
        SceneStory::Get().ClearStoryInstancePool();
        self->Progress(Progress::StoryReset);
    });
    std::make_shared<SceneEnterStartOper>(rowPointer)->Commit(queue);
    std::make_shared<ClearSceneOper>()->Commit(queue);
    Commit(queue, [self] { self->Progress(Progress::Cleared); });
    const std::uint32_t music = row.BgMusic;
    Commit(queue, [self, music] {
        self->Progress(Progress::Music);
        AudioManager::instance().PlayAudio(music, true, true, false);
    });
}

// Builds the exploration board for risk and world-maze scenes, and loads the fog for risk scenes
// only. An empty routine tests false and means there is nothing to wait for.
Routine EnterSceneCommand::OnAddSceneObjHandle() {
    NBGameScene* scene = NBGameScene::Current();
    if (!scene || !SceneMainType::IsExploration(scene->mainType)) {
        co_return;
    }
    // The type is copied because the scene may be gone once the wait below has ended.
    const int type = scene->mainType;
    SceneExploration& exploration = SceneExploration::Get();
    if (Routine board = exploration.BuildBoard(scene->GetCJObj())) {
        co_await board;
    }
    if (type != SceneMainType::RiskScene) {
        co_return;
    }
    // The board must come first, since MapId gives the board's map only after BuildBoard has run.
    if (Routine fog = exploration.LoadFogConfig(exploration.MapId())) {
        co_await fog;
    }
}

// Queues the second half of the switch: the script's resources, then NPCs, transfer points and
// gears, then the report to script and server, and last the announcement and the end. The order
// matters, because the server is told of the arrival only after the scene has been filled.
void EnterSceneCommand::OnCompleteHandler() {
    NBGameScene* scene = NBGameScene::Current();
    if (!scene) {
        return;
    }
    Progress(Progress::Loaded);
    const auto self = SharedFrom(this);
    const auto queue = std::make_shared<NBQueue>("SceneLoaded");
    ResourceList resources;
    if (scene->sceneStatus) {
        // Null entries from the script are dropped, so the load group gets real resources only.
        for (ResourcePtr& resource : scene->sceneStatus->WaitingAndLoadRes()) {
            if (resource) {
                resources.push_back(std::move(resource));
            }
        }
    }
    ResLoadGroupOper::Create(resources)->Commit(queue);
    const std::uint32_t templateId = m_templateId;
    Commit(queue, [self, templateId] {
        self->Progress(Progress::Placed);
        SceneModel& model = WorldModels::Instance().scene;
        model.ShowNpc(templateId);
        model.ShowTransPoint();
        model.BindingGear();
    });
    Commit(queue, [self] {
        self->Progress(Progress::Reported);
        const NBGameScene* current = NBGameScene::Current();
        // While the login window is open, neither the script's OnLoaded nor the message to the
        // server goes out.
        if (!IsLoginOpen() && current) {
            if (current->sceneStatus) {
                current->sceneStatus->OnLoaded();
            }
            GameClient::SendEnterTransComplete();
        }
    });
    std::make_shared<DelayOper>(StepDelaySeconds)->Commit(queue);
    std::make_shared<CoroutineOper>(WaitForScriptContent())->Commit(queue);
    Commit(queue, [self, templateId] {
        self->Progress(Progress::Announced);
        SceneSignal::Instance().switchComplete().Dispatch(templateId);
        SceneMovement::Get().ResumeMainCharWalk();
        SceneStory::Get().StartStory(FirstStory);
        const NBGameScene* current = NBGameScene::Current();
        // The bar is filled here only if the scripts have already asked to hide the view;
        // otherwise RecieveHideLoading fills it later.
        if (current && current->isRecieveHideLoad) {
            self->Progress(Progress::Done);
        }
        // The row goes once the end is announced, but m_switching stays true until the last step,
        // so a request made in between still waits.
        self->cfgScene = nullptr;
    });
    std::make_shared<DelayOper>(StepDelaySeconds)->Commit(queue);
    Commit(queue, [self] {
        NBGameScene* current = NBGameScene::Current();
        if (!current) {
            return;
        }
        // If the signal has not come yet, the view and the listener stay, and RecieveHideLoading
        // closes the view after Finish has marked the load complete.
        if (current->isRecieveHideLoad) {
            self->HideTransfer();
            SceneSignal::Instance().hideLoadingUI().RemoveListener(
                {self.get(), &EnterSceneCommand::RecieveHideLoading});
        }
        self->Finish(*current);
    });
}

// Cleans up before calling Finish, which may start the waiting switch at once. That switch takes
// its own lock, listener and row, and a later cleanup would undo them. The view is hidden without
// waiting for the scripts' signal.
void EnterSceneCommand::OnFailed() {
    Log::Write(LogLevel::ERROR, "the switch to scene {0} failed: its level did not load", m_templateId);
    HideTransfer();
    SceneSignal::Instance().hideLoadingUI().RemoveListener({this, &EnterSceneCommand::RecieveHideLoading});
    // Only the switch's own lock: a script may have taken the UI since.
    UIManager::instance().ReleaseLock(m_lock);
    cfgScene = nullptr;
    if (NBGameScene* scene = NBGameScene::Current()) {
        Finish(*scene);
    }
}

// The flag is cleared and the request taken out before Switch runs, because Switch sets the flag
// again and may be asked for another scene meanwhile. If requests for templates 7 and 9 came
// during a switch, m_pending holds only 9, and that one starts here.
void EnterSceneCommand::Finish(NBGameScene& scene) {
    scene.isLoadCompate = true;
    m_switching = false;
    if (const auto pending = std::exchange(m_pending, std::nullopt)) {
        Switch(pending->first, pending->second);
    }
}

void EnterSceneCommand::RecieveHideLoading() {
    NBGameScene* scene = NBGameScene::Current();
    if (!scene) {
        return;
    }
    scene->isRecieveHideLoad = true;
    if (scene->isLoadCompate) {
        Progress(Progress::Done);
        HideTransfer();
        SceneSignal::Instance().hideLoadingUI().RemoveListener({this, &EnterSceneCommand::RecieveHideLoading});
    }
}

// An empty tip is replaced by the default text, which is how Progress calls it. The percentage is
// cut, not rounded: a rate of 0.092 shows as 9%, while the view still gets the exact rate.
void EnterSceneCommand::onProgress(std::string tip, float rate) {
    if (tip.empty()) {
        tip = StringHelper::GetCfgStringContent(DefaultTip);
    }
    // Passed on whether or not the view is open.
    if (LoadingBase* view = LoadingView()) {
        const auto percent = static_cast<int>(std::trunc(rate * PercentPerUnit));
        view->UpdateLoading(Format("{0}{1}%", tip, percent), rate);
    }
}

// Does nothing when the scene has m_bShowChangeLoading off. The row may be null, as it is for the
// missing-row tip, and so may the layer when there is no application.
void EnterSceneCommand::ShowTransfer(const CfgSceneInfo* row, const std::string& tip, float value) {
    const NBGameScene* scene = NBGameScene::Current();
    if (!scene || !scene->m_bShowChangeLoading) {
        return;
    }
    Log::Write(LogLevel::INFO, "{0}({1})", tip, value);
    LoadingBase* view = LoadingView();
    const NBApplication* app = NBUIGlobals::app;
    if (view) {
        view->Show(row, tip, value, app ? app->alertlayer.Get() : nullptr);
    }
}

void EnterSceneCommand::HideTransfer() {
    if (LoadingBase* view = LoadingView()) {
        view->Hide();
    }
}

} // namespace Nimbus
