/*
 * Points the tables and the download queue at their folders, then reads the resource manifests one
 * kind after another over several frames. LoadResource starts InitResourceConfigs, which passes
 * each kind through LoadKind to LoadABResourceXml, waits for the managers, marks complete levels
 * and, if due, has old bundles deleted. Progress is kept in SetUpState, which belongs to the
 * engine and is what the query functions read. A manifest that fails is reported and the next kind
 * is still read.
 */
#include "resources/setup/ResourceLoadHandler.h"

#include "base/Files.h"
#include "base/Text.h"
#include "config/GameConfig.h"
#include "config/NBEncryptor.h"
#include "config/ServiceInfo.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/util/engine/FileHelper.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "platform/web/WebRequest.h"
#include "resources/loading/DownLoadManager.h"
#include "resources/loading/ResourceMgr.h"
#include "resources/setup/SetUpPorts.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SceneTables.h"

namespace Nimbus {

// The name is checked before it becomes part of a path, and the file is looked for in lower case.
// The queue gets the answer only with `callLoad`; otherwise this is a plain question. The last two
// arguments play no part here.
bool LevelPackages::CompareVersionAndDownLoad(const std::string& url, bool callLoad, bool, std::uint32_t) {
    const bool present =
        StaysInsideFolder(url) && FileExists(PathHelper::persistentDataPathResource() + "/" + ToLower(url) + ".asset");
    if (callLoad) {
        DownLoadManager::Instance().DudgeVersionCallBack(url, present);
    }
    return present;
}

namespace ResourceLoadHandler {

using namespace ResourceMgr;

namespace {

constexpr int PatchesBeforeCleanUp = 40;
constexpr std::size_t PreloadsPerFrame = 20;

struct SetUpState final : System {
    bool listsRead = false;
    bool done = false;
};

// The strings and the manager are taken by value because a routine outlives the call that made it;
// references to the callers' temporaries would dangle after the first wait.
Routine LoadKind(bool enabled, ResourceManagerPtr manager, std::string type, bool remove) {
    if (enabled) {
        co_await LoadABResourceXml(type + "/wwwResource.xml", manager, type, remove);
    }
}

void ReportUnreadable(const std::string& path, const std::string& error) {
    const std::string text = Format("LoadABResourceXml找不到:{0},error:{1}", path, error);
    // The text goes in as a value, not as the pattern, so braces in a path or an error cannot be
    // taken for placeholders.
    Log::Write(LogLevel::ERROR, "{0}", text);
    FinishedUpdate::Get().SetErrorText(text);
}

// The UI manager is left out, so a missing UI manifest does not hold up the set-up.
bool AreManagersReady() {
    return m_ResMgr()->Init() && m_SceneMgr()->Init() && m_AudioMgr()->Init() && m_AnimationMgr()->Init() &&
           m_LanResMgr()->Init();
}

// The key is made from the level and the resource version, so a marker set for one version does
// not vouch for another. Levels that still miss something get none, and existing markers are not
// written again.
void MarkCompleteLevels() {
    for (const auto& [level, missing] : NBResourceManager::m_resLevList()) {
        const std::string marker = NBResourceManager::LevelMarker(level, GameConfig::instance().ResVer);
        if (missing.empty() && !Preferences::Has(marker)) {
            Preferences::SetInt(marker, 1);
        }
    }
}

} // namespace

void LoadResource() {
    // A development run reads both table folders from the project's own resources, and not in
    // binary form.
    const bool packaged = ServiceInfo::RunModeConfig;
    const std::string development = PathHelper::dataPath() + "/[Resources]";
    DBConfigManager::ReserPersistentDataPathNoHead(packaged ? ServiceInfo::persistentDataPathNoHead : development);
    // The tables read plain files, and the shipped folder is an address inside the package.
    DBConfigManager::ResetAssetsPathNoHead(packaged ? Folders::ToFilePath(ServiceInfo::streamingAssetsPathNoHead)
                                                    : development);
    DBConfigManager::Instance().SetIsBinary(packaged);

    DownLoadManager& queue = DownLoadManager::Instance();
    queue.Init(EDownLoadPlatForm::EAndroid, {EDownLoadUrl::EPersistent, EDownLoadUrl::EStream}, &LoadResInEdit,
               &OnCompareVersionAndDownLoad);
    queue.SetEncptyByteKey(NBEncryptor::keyByte, NBEncryptor::encryptOffset);
    // Started last, when the table paths and the queue are already set, because the routine may
    // begin work at once.
    CoroutineManager::StartCoroutine(InitResourceConfigs());
}

bool IsLoadDone() {
    return Engine::Get<SetUpState>().done;
}

bool AreListsRead() {
    return Engine::Get<SetUpState>().listsRead;
}

// Before the lists are read, a manager that is not ready only means that its turn has not come, so
// that is no failure yet.
bool IsLoadFailed() {
    return AreListsRead() && !AreManagersReady();
}

Routine InitResourceConfigs() {
    // Decided once, before any manifest is read, because the clean-up relies on names that the
    // managers keep only if told so while reading. Without a rename request, a count of 39 leaves
    // it out and 40 brings it on.
    const bool remove = FinishedUpdate::Get().RenameOldFile() || Preferences::GetInt("RenameOldFile") == 1 ||
                        Preferences::GetInt("UpdateZipSize") >= PatchesBeforeCleanUp;
    co_await LoadUIResResource(remove);
    co_await LoadPrefabResource(remove);
    co_await LoadLanResource(remove);
    co_await LoadAudioResource(remove);
    co_await LoadAnimationResource(remove);
    co_await LoadSceneResource(remove);
    Engine::Get<SetUpState>().listsRead = true;
    // If a needed manifest failed, this goes on waiting. The preferences below then keep their
    // values, so the next start comes to the same decision about the clean-up.
    while (!AreManagersReady()) {
        co_await NextFrame();
    }
    MarkCompleteLevels();
    if (remove) {
        Preferences::SetInt("UpdateZipSize", 0);
        co_await VersionResourceHandler::E_DeleteOldResFile("");
    }
    // Cleared only after the clean-up, so that a run which ends midway still finds the request
    // next time.
    Preferences::SetInt("RenameOldFile", 0);
    Engine::Get<SetUpState>().done = true;
}

Routine LoadUIResResource(bool remove) {
    return LoadKind(ServiceInfo::RunModeUIRes, m_UIResMgr(), "uiresources", remove);
}

Routine LoadPrefabResource(bool remove) {
    return LoadKind(ServiceInfo::RunModePrefab, m_ResMgr(), "prefab", remove);
}

// The language is part of the type as well as of the path: with "en" the manifest is
// "zlanguage/en/wwwResource.xml".
Routine LoadLanResource(bool remove) {
    return LoadKind(ServiceInfo::RunModeLan, m_LanResMgr(), "zlanguage/" + ServiceInfo::Language(), remove);
}

Routine LoadAudioResource(bool remove) {
    return LoadKind(ServiceInfo::RunModeAudio, m_AudioMgr(), "audio", remove);
}

Routine LoadAnimationResource(bool remove) {
    return LoadKind(ServiceInfo::RunModeAnimation, m_AnimationMgr(), "animation", remove);
}

Routine LoadSceneResource(bool remove) {
    return LoadKind(ServiceInfo::RunModeScene, m_SceneMgr(), "scene", remove);
}

Routine LoadABResourceXml(std::string path, ResourceManagerPtr mgr, std::string type, bool remove) {
    if (!StaysInsideFolder(path) || !StaysInsideFolder(type)) {
        ReportUnreadable(path, "the name leaves the resource folder");
        co_return;
    }
    std::shared_ptr<WebRequest> request = WebRequest::Get(ServiceInfo::persistentDataPath + "/" + path);
    co_await request;
    // Any error with the first address leads to the packaged manifest; an error is reported only
    // if that fails too.
    if (!request->Error().empty()) {
        request = WebRequest::Get(ServiceInfo::streamingAssetsPath + "/" + path);
        co_await request;
    }
    if (!request->Error().empty()) {
        ReportUnreadable(path, request->Error());
        co_return;
    }
    const Routine read = mgr->InitConfigByText(request->Bytes(), type, GameConfig::instance().ResVer, remove,
                                               &VersionResourceHandler::ResRenameEx);
    request.reset();
    co_await read;
    // The read itself returns no result, so whether the manager is initialised afterwards tells a
    // good manifest from a damaged one.
    if (!mgr->Init()) {
        ReportUnreadable(path, "the manifest is damaged");
    }
}

Routine PreLoadResource() {
    const auto rows = DBConfigManager::Instance().cfgPreloadLoadResMgr().GetList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CfgPreloadLoadRes& row = *rows[i];
        // The type "Res" selects the prefab manager, and every other value the UI's. Rows whose id
        // is unknown there, or whose preload flag is 0, are passed over.
        const ResourcePtr resource = (row.type == "Res" ? m_ResMgr() : m_UIResMgr())->GetResourceById(row.id);
        if (!resource || row.isPreload == 0) {
            continue;
        }
        NBResourceManager::Load(resource, true);
        if (i % PreloadsPerFrame == 0) {
            co_await NextFrame();
        }
    }
}

// Given to the queue as a plain function; the port is looked up on each call, so the queue holds
// no pointer to it.
bool OnCompareVersionAndDownLoad(std::string url, bool callLoad, bool isPassivedowanload, std::uint32_t assetID) {
    return LevelPackages::Get().CompareVersionAndDownLoad(url, callLoad, isPassivedowanload, assetID);
}

AssetPtr LoadResInEdit(std::string) {
    return nullptr;
}

} // namespace ResourceLoadHandler
} // namespace Nimbus
