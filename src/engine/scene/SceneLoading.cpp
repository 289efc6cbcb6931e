/*
 * Loads a scene as a chain of steps on a queue: rendering and clicks stop, the level is replaced,
 * the caller's routine adds its objects, and rendering and clicks resume. `loadScene` only queues
 * these steps. They share one `SceneLoad`, whose `isLevelLoaded` turns true once the level is up;
 * the later steps read it to choose between success and failure, and the last one restores input
 * either way.
 */
#include "engine/scene/NBScene.h"
#include "framework/core/HardWareManager.h"
#include "framework/log/Log.h"
#include "framework/oper/BasicOpers.h"
#include "framework/oper/NBQueue.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/assets/Levels.h"
#include "platform/core/EngineLog.h"
#include "resources/loading/NBResourceManager.h"

namespace Nimbus {

namespace {

namespace Progress {
constexpr float Stopped = 0.1f;
constexpr float Named = 0.2f;
constexpr float BundleRead = 0.29f;
// `BundleRead` plus this share gives `LevelLoaded`: a level half loaded reports 0.29 + 0.1 * 0.5 =
// 0.34, a full one 0.39.
constexpr float LevelShare = 0.1f;
constexpr float LevelLoaded = 0.39f;
constexpr float LevelActive = 0.6f;
constexpr float Done = 0.9f;
} // namespace Progress

constexpr char SceneryRoot[] = "CJ";

/// What the steps of one load share. An error in a callback must not stop the queue, with input locked.
struct SceneLoad {
    void Report(float fraction) const {
        Guarded([&] { mOnProgress("", fraction); });
    }

    SceneProgress mOnProgress;
    bool isLevelLoaded = false;
};

using SceneLoadPtr = std::shared_ptr<SceneLoad>;

// Cuts the folders and the last extension: `maps/town.v2.unity` gives `town.v2`. A key without a
// slash comes back whole, extension included.
std::string LevelNameOf(const std::string& resourceKey) {
    const std::size_t slash = resourceKey.rfind('/');
    if (slash == std::string::npos) {
        return resourceKey;
    }
    const std::string file = resourceKey.substr(slash + 1);
    return file.substr(0, file.rfind('.'));
}

/// Reads a level's bundle and lets that level replace the present one.
class SceneLoaderOper final : public Oper {
public:
    SceneLoaderOper(const NBSceneInfo& info, SceneLoadPtr load) : m_sceneModelID(info.resID), m_load(std::move(load)) {}

    void Execute() override {
        const auto self = SharedFrom(this);
        Oper::Execute();
        // A missing manager and an unknown id end alike, in a fault.
        m_dynLevel = NBEngine::sceneMgr() ? NBEngine::sceneMgr()->GetResourceById(m_sceneModelID) : nullptr;
        if (!m_dynLevel) {
            Log::Write(LogLevel::ERROR, "找不到里的场景模型{0}", m_sceneModelID);
            Fault();
            return;
        }
        NBResourceManager::Load(ResourcePtr(m_dynLevel), true, {self, &SceneLoaderOper::OnBundleRead},
                                {self, &SceneLoaderOper::OnBundleFailed});
    }

    void End() override {
        // A bundle callback that comes after the end finds null here and does nothing.
        m_dynLevel = nullptr;
        m_loading.Stop();
    }

private:
    void OnBundleRead(const AssetPtr&) {
        if (!m_dynLevel) {
            return;
        }
        std::string sceneName = LevelNameOf(m_dynLevel->MainAsset().ResKey);
        // Once for the bundle, and once for the level's name.
        m_load->Report(Progress::BundleRead);
        m_load->Report(Progress::BundleRead);
        m_loading = CoroutineManager::StartCoroutine(LoadLevel(SharedFrom(this), std::move(sceneName)));
    }

    void OnBundleFailed(EDownLoadError, const std::string& reason) {
        if (m_dynLevel) {
            Log::Write(LogLevel::ERROR, "scene model {0} cannot be loaded: {1}", m_sceneModelID, reason);
            Fault();
        }
    }

    // Static, with its arguments by value: the coroutine's frame then owns the operation and the
    // name across each wait.
    static Routine LoadLevel(std::shared_ptr<SceneLoaderOper> self, std::string sceneName) {
        const std::shared_ptr<LoadRequest> request = Levels::Load(sceneName);
        while (!request->IsDone()) {
            self->m_load->Report(Progress::BundleRead + Progress::LevelShare * request->Progress());
            co_await NextFrame();
        }
        if (!request->Error().empty()) {
            // `isLevelLoaded` stays false, so the last step of the load calls `onFailed`.
            self->Fault();
            co_return;
        }
        self->m_load->Report(Progress::LevelLoaded);
        // The level's components start, and have had a frame, before anything is put into it.
        co_await NextFrame();
        co_await NextFrame();
        // Set before `Result`, since the steps that follow the operation read it.
        self->m_load->isLevelLoaded = true;
        self->Result();
    }

    std::uint32_t m_sceneModelID;
    SceneLoadPtr m_load;
    /// Null once the operation has ended.
    ResourcePtr m_dynLevel;
    RoutineHandle m_loading;
};

Routine AddSceneObjects(SceneLoadPtr load, Routine onAddSceneObj) {
    // With no level to put objects into, the caller's routine is dropped without being awaited.
    if (load->isLevelLoaded) {
        co_await onAddSceneObj;
    }
}

} // namespace

void NBScene::loadScene(NBSceneInfo info, const NBQueuePtr& queue, Action onComplete, SceneProgress onProgress,
                        Routine onAddSceneObj, Action onFailed) {
    // Set at once, before the queue reaches the first step; the last step clears it.
    IsLoading = true;
    const auto load = std::make_shared<SceneLoad>(SceneLoad{std::move(onProgress)});
    const auto commit = [&](auto step) { std::make_shared<EventOper>(Action(this, std::move(step)))->Commit(queue); };

    commit([this, load] {
        render->StopRender();
        interactiveLayer->DisableInteractive();
        load->Report(Progress::Stopped);
    });
    commit([this, load, info] {
        data = info;
        load->Report(Progress::Named);
    });
    std::make_shared<SceneLoaderOper>(info, load)->Commit(queue);
    commit([load] {
        if (load->isLevelLoaded) {
            load->Report(Progress::LevelActive);
        }
    });
    if (onAddSceneObj) {
        std::make_shared<CoroutineOper>(AddSceneObjects(load, std::move(onAddSceneObj)))->Commit(queue);
    }
    commit([this, load, onComplete, onFailed] {
        // A callback may let go of the scene, which is still used after it.
        const auto self = SharedFrom(this);
        // Cleared before the callback, which may start another load and so set it again.
        IsLoading = false;
        if (load->isLevelLoaded) {
            load->Report(Progress::Done);
            interactiveLayer->SetActiveArea(Entity::Find(SceneryRoot));
        }
        interactiveLayer->EnableInteractive();
        HardWareManager::instance().SetLock(false);
        // Guarded, so that an error in the callback cannot keep rendering from starting again.
        Guarded(load->isLevelLoaded ? onComplete : onFailed);
        render->StartRender();
    });
}

} // namespace Nimbus
