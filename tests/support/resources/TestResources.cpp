/*
 * Brings up resource loading for a test: the log, one entity that lives across levels, the
 * download queue and the resource managers. That entity carries a component which both hosts the
 * coroutines and updates the queue every frame. The package folder must be set and filled
 * beforehand, since the manifests are looked up once, during the call.
 */
#include "tests/support/resources/TestResources.h"

#include "base/Files.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Folders.h"
#include "resources/loading/DownLoadManager.h"

namespace Nimbus {

namespace {

class QueuePump final : public Component {
    void OnFrame() override { DownLoadManager::Instance().Update(); }
};

} // namespace

void StartResources() {
    Log::Init(Folders::Writable(), "", Log::defaultLogSystem, 1, 1, LogLevel::DEBUG, eConsole);
    Entity& host = Entity::Create("resources");
    host.KeepAcrossLevels();
    CoroutineManager::Init(host.AddComponent<QueuePump>());

    DownLoadManager& queue = DownLoadManager::Instance();
    queue.Init(EDownLoadPlatForm::EAndroid, {EDownLoadUrl::EPersistent, EDownLoadUrl::EStream}, {}, {});
    queue.BundleOffset = BundleFile::PrefixLength;

    using namespace ResourceMgr;
    const std::pair<std::string, ResourceManagerPtr> kinds[] = {
        {"uiresources", m_UIResMgr()}, {"prefab", m_ResMgr()},          {"zlanguage/zh_cn", m_LanResMgr()},
        {"audio", m_AudioMgr()},       {"animation", m_AnimationMgr()}, {"scene", m_SceneMgr()}};
    for (const auto& [type, manager] : kinds) {
        // A kind without a manifest is skipped, so a package may hold only some of them. For
        // "audio" the file is resource/audio/wwwResource.xml in the package folder.
        if (const auto text = TryReadFile(Folders::Package() + "/resource/" + type + "/wwwResource.xml")) {
            CoroutineManager::StartCoroutine(manager->InitConfigByText(*text, type, 1, false));
        }
    }
}

} // namespace Nimbus
