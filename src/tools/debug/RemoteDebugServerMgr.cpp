/*
 * In debug mode, creates a server object from a template and from then on collects the entities
 * that the signal for kept objects announces. `Init` has to succeed first: until then there is no
 * list, and announced entities are dropped.
 */
#include "tools/debug/RemoteDebugServerMgr.h"

#include "config/PlatformConfig.h"
#include "framework/core/NBDontDestroyOnLoadMgr.h"
#include "framework/log/Log.h"
#include "platform/assets/BuiltIn.h"
#include "platform/assets/Template.h"

#include <algorithm>

namespace Nimbus {

RemoteDebugServerMgr& RemoteDebugServerMgr::Instance() {
    // Never destroyed, so that no destructor meets an engine that is gone.
    static RemoteDebugServerMgr* const s_instance = new RemoteDebugServerMgr();
    return *s_instance;
}

void RemoteDebugServerMgr::Init(Entity* parent) {
    if (!PlatformConfig::instance().IsDebugModel) {
        Log::Write(LogLevel::WARN, "RemoteDebugServerMgr runs in debug mode only");
        return;
    }
    const std::shared_ptr<Template> server = BuiltIn::Load<Template>(ServerTemplate);
    if (!server) {
        Log::Write(LogLevel::ERROR, "RemoteDebugServerMgr Can not load {0}", ServerTemplate);
        return;
    }
    m_server = &server->Instantiate(parent);
    // The list's existence marks a successful `Init`; a repeated one keeps what was already
    // collected.
    if (!mGameObjList) {
        mGameObjList.emplace();
    }
    // Connected only once the list exists, because `AddDontDestroyOnLoadObject` ignores entities
    // without it.
    NBDontDestroyOnLoadMgr::Instance().dontDestroyOnLoadSignal().AddListener(
        {this, &RemoteDebugServerMgr::AddDontDestroyOnLoadObject});
}

void RemoteDebugServerMgr::AddDontDestroyOnLoadObject(Entity* obj) {
    if (!obj || !mGameObjList) {
        return;
    }
    mGameObjList->push_back(obj);
}

void RemoteDebugServerMgr::RemoveDontDestroyOnLoadObject() {
    if (!mGameObjList) {
        return;
    }
    // A reference to a destroyed entity tests false, so of three kept entities with one destroyed,
    // 2 are counted.
    const auto live = std::ranges::count_if(*mGameObjList, [](const Ref<Entity>& kept) { return bool(kept); });
    Log::Write(LogLevel::INFO, "RemoteDebugServerMgr lets go of {0} kept objects", live);
}

} // namespace Nimbus
