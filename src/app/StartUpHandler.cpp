/*
 * Takes the client from launch to the content update as a chain of coroutines. `Init` starts
 * `StartUp`, which loads the first configs and then either starts `StartUpdate` itself or leaves
 * that to the callback of the privacy clause. `StartUpdate` puts up the splash, waits for the
 * platform SDK, loads the remaining configs, starts the network and hands over to `UpdateHandler`.
 * The order matters, since later steps read what earlier ones loaded, such as the option bits in
 * `PlatformConfig`. When the clause cannot be shown or the SDK cannot start, `Fail` logs the cause
 * and quits.
 */
#include "app/StartUpHandler.h"

#include "app/ClientWiring.h"
#include "base/Files.h"
#include "config/AgreementConfig.h"
#include "config/GameConfig.h"
#include "config/LanConfig.h"
#include "config/PlatformABHelper.h"
#include "config/PlatformConfig.h"
#include "config/QuitHelper.h"
#include "config/ServiceInfo.h"
#include "config/StatisticsSteps.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "login/PrivacyClause.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/PlatformSdkManager.h"
#include "net/NetworkHelper.h"
#include "platform/animation/EffectAddOns.h"
#include "platform/assets/BuiltIn.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Levels.h"
#include "platform/assets/Template.h"
#include "platform/core/ComponentType.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Fields.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "platform/core/ThreadPool.h"
#include "platform/core/Time.h"
#include "resources/levels/VersionResourceDownLoad.h"
#include "resources/update/UpdateHandler.h"
#include "tools/LogControl.h"
#include "tools/MemoryHelper.h"
#include "tools/debug/NBDebugServerMgr.h"
#include "tools/debug/RemoteDebugServerMgr.h"
#include "ui/content/images/NBAdaptImage.h"

namespace Nimbus {

namespace {

// With a mask of several bits, one that is set is enough. The options are read from
// `PlatformConfig`, so ask only after its `LoadConfig`, which `StartUp` awaits first.
bool HasOption(int bit) {
    return (PlatformConfig::instance().SpecialOptions & bit) != 0;
}

void ClearCacheOnRequest() {
    if (Preferences::GetInt(StartUpHandler::CachePreference) != 1) {
        return;
    }
    MemoryHelper::ClearCache();
    // The request is taken back and saved before the persistent data is cleared, so one request is
    // served once and not again at the next start.
    Preferences::SetInt(StartUpHandler::CachePreference, 0);
    Preferences::Save();
    UpdateHandler::ClearPersistentData();
}

/// The splash that stays until the boot is over.
Ref<Entity> FindOrMakeStartUI() {
    // A splash that is already there is used again, so a second call does not put another one on
    // top.
    if (Entity* found = Entity::Find(StartUpHandler::StartUIRootName)) {
        return found;
    }
    const std::shared_ptr<Template> splash = BuiltIn::Load<Template>(StartUpHandler::StartUITemplate);
    if (!splash) {
        // Without the template the boot goes on with no splash: the caller finds no container and
        // leaves the loading effect unplaced.
        return {};
    }
    Entity& root = splash->Instantiate();
    root.SetName(StartUpHandler::StartUIRootName);
    NBDontDestroyOnLoadMgr::Instance().DontDestroyOnLoad(root);
    return &root;
}

/// The first asset of the channel's loading bundle, made into "LoadEffect"; none when the channel ships no bundle.
Routine LoadEffect(std::shared_ptr<Ref<Entity>> made) {
    const std::string path = PlatformABHelper::GetLoadPath(StartUpHandler::LoadEffectBundle);
    // A missing file is no error; `made` stays as the caller passed it, which is empty.
    if (!FileExists(Folders::ToFilePath(path))) {
        co_return;
    }
    const std::shared_ptr<BundleRequest> opening = Bundle::OpenInBackground(path);
    co_await opening;
    const std::shared_ptr<Bundle> bundle = opening->Result();
    if (!bundle) {
        EngineLog::Error("The loading effect {0} does not open: {1}", path, opening->Error());
        co_return;
    }
    const std::shared_ptr<AssetsRequest> loading = bundle->LoadAllInBackground();
    co_await loading;
    const std::vector<std::shared_ptr<Asset>>& assets = loading->Result();
    // The cast gives null when the first asset is not a template. Then nothing is made, and an
    // error is logged only if the request reports one.
    const auto effect = assets.empty() ? nullptr : std::dynamic_pointer_cast<Template>(assets.front());
    if (!loading->Error().empty()) {
        EngineLog::Error("The loading effect {0} does not load: {1}", path, loading->Error());
    } else if (effect) {
        Entity& instance = effect->Instantiate();
        instance.SetName(StartUpHandler::LoadEffectName);
        *made = &instance;
    }
    // Reached on each path after the bundle has opened, whether or not an effect was made, so that
    // it does not stay loaded.
    bundle->Unload();
}

/// The start UI effect: the splash, and the loading effect first in its UI container.
Routine initStartUIEffect() {
    const Ref<Entity> root = FindOrMakeStartUI();
    // The routine hands back no value, so the effect comes out through this shared box, which both
    // coroutines keep alive while they use it.
    auto effect = std::make_shared<Ref<Entity>>(Entity::Find(StartUpHandler::LoadEffectName));
    if (!*effect) {
        co_await LoadEffect(effect);
    }
    Entity* container = root ? root->FindChild(StartUpHandler::StartUIContainer) : nullptr;
    if (!*effect || !container) {
        co_return;
    }
    Entity& placed = **effect;
    placed.SetParent(container, KeepPose::Local);
    Transform& pose = placed.GetTransform();
    // Puts the effect at the container's origin, unrotated and at full size, whatever pose it had
    // from its template or an earlier parent.
    pose.SetLocalPosition({});
    pose.SetLocalEulerAngles({0, 0, 0});
    pose.SetLocalScale({1, 1, 1});
    if (NBAdaptImage* adapt = placed.GetComponent<NBAdaptImage>()) {
        // Called directly, and only after parent and pose are set; moved up, it would run against
        // the old ones.
        adapt->OnEnable();
    }
    placed.SetSiblingIndex(0);
}

} // namespace

void StartUpHandler::Describe(Fields& fields) {
    fields.Add("RunModePrefab", &StartUpHandler::RunModePrefab);
    fields.Add("RunModeScene", &StartUpHandler::RunModeScene);
    fields.Add("RunModeUIRes", &StartUpHandler::RunModeUIRes);
    fields.Add("RunModeLan", &StartUpHandler::RunModeLan);
    fields.Add("RunModeConfig", &StartUpHandler::RunModeConfig);
    fields.Add("RunModeAudio", &StartUpHandler::RunModeAudio);
    fields.Add("RunModeAnimation", &StartUpHandler::RunModeAnimation);
    fields.Add("RunModeLua", &StartUpHandler::RunModeLua);
    fields.Add("RunBattleThread", &StartUpHandler::RunBattleThread);
}

Entity* StartUpHandler::PlatformRoot() {
    return m_platformRoot.Get();
}

void StartUpHandler::Init() {
    m_platformRoot = &GetEntity();
    ServiceInfo::SetRunModes(true);
    // Comes before `StartUp` is started, so the clearing is asked for before any config begins to
    // load.
    ClearCacheOnRequest();
    StartRoutine(StartUp());
}

void StartUpHandler::OnFrame() {
    // Runs in each frame of this object, so also while the start-up is still waiting and
    // `ClientWiring::StartNetwork` has not been called.
    NetworkHelper::Tick();
}

Routine StartUpHandler::StartUp() {
    ServiceInfo::FillPaths();
    CoroutineManager::Init(this);
    // The engine runs in the background and composes input always. It has no size limit for its cache, and no pool
    // of connections to limit per host.
    Time::SetTargetFrameRate(FrameRate);
    co_await PlatformConfig::instance().LoadConfig();
    co_await GameConfig::instance().LoadGameConfig();
    co_await AgreementConfig::instance().LoadConfig();
    // Only one case shows the gate: the option bit is set and the clause is not agreed to. With
    // the bit clear, the update starts whatever the agreement says.
    if (!HasOption(PlatformConfig::PrivacyGateAtStartUp) || PrivacyClauseManager::IsAgreed()) {
        StartRoutine(StartUpdate());
        co_return;
    }
    ShowPrivacyGate();
}

// Ends without waiting: the rest of the start-up hangs on the callback. If there is no logo, or
// the clause is not shown, nobody could agree and that callback would not come, so the run is
// ended instead.
void StartUpHandler::ShowPrivacyGate() {
    Entity* logo = Entity::Find(LogoName);
    if (!logo) {
        Fail(Format("there is no \"{0}\" to show the privacy clause on", LogoName));
        return;
    }
    // The agreement may come many frames later, so the callback holds a `Ref` and checks it before
    // it uses the object.
    const bool shown = ShowPrivacyClause(logo, [self = Ref<StartUpHandler>(this)] {
        if (self) {
            self->StartRoutine(self->StartUpdate());
        }
    });
    if (!shown) {
        Fail("the privacy clause cannot be shown, so it cannot be agreed to");
    }
}

// Polls once a frame. An empty `result` at the end tells the caller that `Fail` has already been
// called.
Routine StartUpHandler::WaitForSdk(std::shared_ptr<std::optional<std::int32_t>> result) {
    while (true) {
        const PlatformSdkManager* bridge = PlatformHelp::SdkManager();
        if (!bridge) {
            Fail("the platform bridge was not made");
            co_return;
        }
        // Checked before the failure below, so a finished initialisation passes its result on even
        // when it is not 0. For example, a result of 3 with the SDK done goes to the caller, while
        // 3 with the SDK not done ends the start-up.
        if (PlatformHelp::IsInitDon() && bridge->IsSDKInitDone()) {
            *result = bridge->SDKInitResult();
            co_return;
        }
        // A reported failure will not turn into success: waiting on would never end.
        if (bridge->SDKInitResult() != 0) {
            Fail(Format("the platform SDK reports the failed initialisation {0}", bridge->SDKInitResult()));
            co_return;
        }
        co_await NextFrame();
    }
}

// Callers return right after this call, since it does not end their coroutine for them.
void StartUpHandler::Fail(const std::string& cause) {
    EngineLog::Error("The start-up stops: {0}", cause);
    QuitHelper::Quit(FailureCode);
}

Routine StartUpHandler::StartUpdate() {
    if (const Entity* logo = Entity::Find(LogoName)) {
        const Entity* notice = logo->FindChild(NoticeName);
        // The notice is optional: if the logo, the notice or its `AutoDestruct` is missing, this
        // step is skipped.
        if (AutoDestruct* ending = notice ? notice->GetComponent<AutoDestruct>() : nullptr) {
            ending->SetEnabled(true);
        }
    }
    co_await Seconds(SplashSeconds);
    co_await initStartUIEffect();

    const PlatformConfig& platform = PlatformConfig::instance();
    // The agreement is asked for again because `StartUp` comes this far without one when the gate
    // option is off. The reporter stays inactive only if its own option bit is set and there is no
    // agreement.
    if (!HasOption(PlatformConfig::ReportOnlyAfterAgreement) || PrivacyClauseManager::IsAgreed()) {
        if (Entity* reporter = GetEntity().FindChild(CrashReporterName)) {
            reporter->SetActive(true);
        }
    } else {
        Log::Write(LogLevel::INFO, "The crash reporter is not started, since the privacy policy is not agreed to");
    }
    if (platform.IsDebugModel) {
        co_await NBDebugServerMgr::instance().Init(m_platformRoot);
    }
    try {
        PlatformHelp::Init();
    } catch (const std::exception& error) {
        // An exception is only logged here. The wait below judges the outcome; a bridge that was
        // not made, for one, ends the start-up there.
        Log::Write(LogLevel::ERROR, "starup crach{0}", error.what());
    }
    const auto initResult = std::make_shared<std::optional<std::int32_t>>();
    co_await WaitForSdk(initResult);
    // `WaitForSdk` has already logged the cause and asked to quit, so there is nothing left to do.
    if (!*initResult) {
        co_return;
    }
    // The step is reported to two separate sequences; only the first one carries the SDK's result,
    // which may differ from 0.
    ReportStep(ERegisterProcessSts::InitSDKComplete, **initResult);
    ReportStep(EStsStartProcess::InitSDKComplete);
    if (LogControl* logControl = LogControl::instance()) {
        logControl->RequestLogWhitelist();
    }
    ThreadPool::SetThreadLimit(PoolThreads);
    co_await GameConfig::instance().LoadOtherConfig();
    co_await LanConfig::instance().LoadConfig();
    co_await UpdateContentConfig::instance().LoadConfig();
    const UpdateContentConfig& texts = UpdateContentConfig::instance();
    // The four texts come from the config awaited just above, so this cannot move before that
    // load.
    PlatformHelp::SdkManager()->SetExitShowText(
        texts.GetStaticUpdateContent("1000"), texts.GetStaticUpdateContent("1001"),
        texts.GetStaticUpdateContent("1002"), texts.GetStaticUpdateContent("1003"));
    ReportStep(ERegisterProcessSts::LoadGameConfigDone, 0);
    ReportStep(EStsStartProcess::LoadGameConfigDone);

    ClientWiring::StartNetwork();
    NBDontDestroyOnLoadMgr::Instance().isDebugger = platform.IsDebugModel;
    if (platform.IsDebugModel) {
        RemoteDebugServerMgr::Instance().Init(m_platformRoot.Get());
    }
    // Not awaited: the temporary download data is cleaned as soon as this call returns.
    UpdateHandler::StartUpdate();
    VersionResourceDownLoad::CleanVersionResourceDownTempData();
}

void StartScene::OnCreated() {
    m_load = Levels::Load(LevelName);
}

void StartScene::OnFrame() {
    if (!m_load) {
        return;
    }
    // Logged before the check for the end, so the frame in which the load is done still gets its
    // line. Dropping the request then stops the logging.
    Log::Write(LogLevel::INFO, "{0} : {1}", m_load->Progress(), Time::Now());
    if (m_load->IsDone()) {
        m_load = nullptr;
    }
}

void RegisterStartUpComponents() {
    ComponentType::Register<StartUpHandler>();
    ComponentType::Register<StartScene>();
}

} // namespace Nimbus
