/*
 * Drives a test scene without the game's main loop. Starting sets the coroutine host, the resource
 * paths and the log, in that order, and then requests the manifest. Each frame ticks the download
 * queue, and the overlay draws the buttons and starts a routine or a direct call for the one
 * clicked. The routines tell the panel where they are through progressStr. The last function
 * registers this panel together with the other tool components.
 */
#include "tools/NBResourceBaseTest.h"

#include "config/ServiceInfo.h"
#include "engine/objects/NBEngine.h"
#include "engine/objects/NBU3dModel.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/util/engine/FileHelper.h"
#include "platform/assets/Bundle.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Fields.h"
#include "platform/core/Folders.h"
#include "platform/web/WebRequest.h"
#include "platform/widgets/Immediate.h"
#include "resources/loading/DownLoadManager.h"
#include "resources/loading/ResourceMgr.h"
#include "tools/CrashReport.h"
#include "tools/DeveloperOverlays.h"
#include "tools/LogControl.h"
#include "tools/LogControlGUI.h"
#include "tools/MemoryHelper.h"
#include "tools/debug/DebuggerTool.h"
#include "tools/restest/Registration.h"

namespace Nimbus {

namespace {

constexpr float ButtonSide = 100;
constexpr float ModelsSettleSeconds = 3;
constexpr char ManifestPath[] = "prefab/wwwResource.xml";

Routine OneFrame() {
    co_await NextFrame();
}

// The callers place the buttons at multiples of 100, the side of a button, so neighbours touch
// without overlapping. A new side length needs new positions too.
bool Button(float x, float y, std::string_view label) {
    return Immediate::Button({x, y, ButtonSide, ButtonSide}, label);
}

} // namespace

void NBResourceBaseTest::Describe(Fields& fields) {
    fields.Add("progressStr", &NBResourceBaseTest::progressStr);
    fields.Add("cloths", &NBResourceBaseTest::cloths);
}

void NBResourceBaseTest::OnStarted() {
    // MemoryHelper::ClearMemory starts its routine through CoroutineManager, so the manager gets
    // its host before a button can be clicked.
    CoroutineManager::Init(*this);
    progressStr = "初始化路径";
    // The paths are set first because Log::Init and LoadConfig below read them.
    ServiceInfo::streamingAssetsPath = PathHelper::streamingAssetsPathResourceWWW();
    ServiceInfo::persistentDataPath = PathHelper::persistentDataPathResourceWWW();
    ServiceInfo::persistentDataPathNoHead = PathHelper::persistentDataPathResource();
    ServiceInfo::streamingAssetsPathNoHead = PathHelper::streamingAssetsPathResource();
    // The log writes files, so it takes the folder that the address names.
    Log::Init(Folders::ToFilePath(ServiceInfo::persistentDataPath), "", std::string(Log::defaultLogSystem) + "+Battle",
              0, 0, LogLevel::DEBUG, eConsole | eLocal);
    StartRoutine(LoadConfig());
}

Routine NBResourceBaseTest::LoadConfig() {
    progressStr = "加载配置";
    const std::shared_ptr<WebRequest> request = WebRequest::Get(ServiceInfo::streamingAssetsPath + "/" + ManifestPath);
    // The routine rests here until the request is finished; only then is its error worth reading.
    co_await request;
    if (!request->Error().empty()) {
        Log::Write(LogLevel::ERROR, "LoadABResourceXml找不到:{0},error:{1}", ManifestPath, request->Error());
    }
}

Routine NBResourceBaseTest::LoadModels() {
    using namespace ResourceMgr;
    // The managers are handed to the engine before the first model is loaded through one of them.
    NBEngine::InitRes(m_ResMgr(), m_SceneMgr(), m_AudioMgr(), m_AnimationMgr(), m_LanResMgr());
    // The loop runs over a copy, so a change to the public list while a model loads cannot
    // invalidate the iteration.
    for (const std::uint32_t id : std::vector(cloths)) {
        m_ResMgr()->Load(id, true);
    }
    co_await Yielders::GetWaitForSeconds(ModelsSettleSeconds);
}

Routine NBResourceBaseTest::UnloadUI() {
    // The text changes one frame after the click, not within the overlay call that started the
    // routine.
    co_await NextFrame();
    progressStr = "========卸载AB完成======";
}

void NBResourceBaseTest::OnFrame() {
    // A test scene has no main loop that would.
    DownLoadManager::Instance().Update();
}

void NBResourceBaseTest::OnOverlay() {
    Immediate::TextField({80, 170, 160, 80}, progressStr);
    if (Button(0, 0, "加载模型")) {
        StartRoutine(LoadModels());
    }
    if (Button(0, 100, "卸载模型")) {
        // The list is emptied before the first Destroy, so a second click finds nothing to destroy
        // twice. The exchanged vector lives until the loop ends and keeps the models alive that
        // long.
        for (const std::shared_ptr<NBU3dModel>& model : std::exchange(modelObjs, {})) {
            model->Destroy();
        }
    }
    Button(0, 200, "清理链接");
    if (Button(100, 0, "清理内存")) {
        MemoryHelper::ClearMemory();
    }
    Button(100, 100, "卸载场景AB");
    if (Button(200, 0, "加载界面")) {
        StartRoutine(OneFrame());
    }
    // The result is taken beforehand so that both buttons are drawn every time. Inside the
    // condition, a click on the other one would short-circuit this call away.
    const bool unloadMain = Button(200, 100, "卸载主界面AB");
    if (Button(200, 200, "卸载界面AB") || unloadMain) {
        StartRoutine(UnloadUI());
    }
    if (Button(200, 300, "卸载界面资源")) {
        StartRoutine(OneFrame());
    }
    // Unlike the button of the same label above, this one unloads directly, without a routine and
    // its two frames of waiting.
    if (Button(500, 0, "清理内存")) {
        Bundle::FreeUnusedAssets();
    }
}

void RegisterToolComponents() {
    ComponentType::Register<NBResourceBaseTest>();
    RegisterResourcesTest();
    ComponentType::Register<LogControl>();
    ComponentType::Register<LogControlGUI>();
    ComponentType::Register<CatchCrash>();
    ComponentType::Register<FPSM>();
    ComponentType::Register<Gather>();
    ComponentType::Register<BattleGrid>();
    ComponentType::Register<DebuggerTool>();
}

} // namespace Nimbus
