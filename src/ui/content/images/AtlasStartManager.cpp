/*
 * Serves sprite atlas requests while the component is enabled, by placing its own handler in the
 * UI globals. Each accepted request runs as a routine that waits for start-up, looks the tag up,
 * loads the resource and hands the atlas to the callback.
 */
#include "ui/content/images/AtlasStartManager.h"

#include "base/Text.h"
#include "config/ServiceInfo.h"
#include "framework/log/Log.h"
#include "platform/widgets/Image.h"
#include "resources/loading/ResourceMgr.h"
#include "resources/setup/ResourceLoadHandler.h"

namespace Nimbus {

namespace {

// The tag is taken by value because the routine goes on after RequestAtlas has returned and its
// reference may be gone. On a failure the routine logs and ends without running the callback.
Routine Answer(std::string tag, NBUIGlobals::AtlasCallback callback) {
    if (ServiceInfo::RunModeUIRes) {
        tag = ToLower(tag);
    }
    // Requests can come before the application or the resource lists exist, so both are tested
    // again every frame.
    while (!NBUIGlobals::app || !ResourceLoadHandler::IsLoadDone()) {
        co_await NextFrame();
    }
    const ResourceManagerPtr& manager = ResourceMgr::m_UIResMgr();
    const std::uint32_t id = manager->GetResourceID(tag);
    if (id == 0) {
        Log::Write(LogLevel::ERROR, "静态设置中找不到图集的NBResourceBase对象,tag:{0}", tag);
        co_return;
    }
    const ResourcePtr resource = manager->Load(id, true);
    if (!resource) {
        Log::Write(LogLevel::ERROR, "静态设置中找不到图集的NBResourceBase对象,ID:{0}", id);
        co_return;
    }
    co_await resource->WaitLoadAndDone();
    if (!resource->Res()) {
        Log::Write(LogLevel::ERROR, "静态设置中找不到图集的NBResourceBase对象(Res),ID:{0}", id);
        co_return;
    }
    const auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(resource->Res());
    if (!atlas) {
        Log::Write(LogLevel::ERROR, "静态设置中找不到图集的NBResourceBase对象(SpriteAtlas),ID:{0}", id);
        co_return;
    }
    if (callback) {
        callback(atlas.get());
    }
}

} // namespace

void AtlasStartManager::OnEnabled() {
    NBUIGlobals::RequestAtlas = {this, &AtlasStartManager::RequestAtlas};
}

void AtlasStartManager::OnDisabled() {
    NBUIGlobals::RequestAtlas = nullptr;
}

void AtlasStartManager::RequestAtlas(const std::string& tag, NBUIGlobals::AtlasCallback callback) {
    if (tag == LanguageTag) {
        return;
    }
    StartRoutine(Answer(tag, std::move(callback)));
}

} // namespace Nimbus
