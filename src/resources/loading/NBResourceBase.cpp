/*
 * Loads an asset by requesting its main bundle and its dependencies, and takes the asset out once
 * all of them have answered. `Load` sends the requests, `OnMainLoaded` and `OnDependencyLoaded`
 * gather the answers, and `TakeAssetIfReady` leads to `Finish` after the last one; `OnFailed` ends
 * the load at the first failure. Ending a load raises `m_loadNumber`, by which a routine that
 * wakes late knows that its load is over. Listeners may call back into the resource, so its state
 * is settled before they are told.
 */
#include "resources/loading/NBResourceBase.h"

#include "framework/routines/CoroutineManager.h"
#include "platform/assets/Bundle.h"
#include "platform/core/EngineLog.h"
#include "resources/loading/DownLoadManager.h"

#include <algorithm>

namespace Nimbus {

namespace {

// Looks once a frame and keeps the resource alive meanwhile. If no load is under way and none has
// ended, it waits until one does.
Routine WaitUntilDone(ResourcePtr resource) {
    while (!resource->IsDone) {
        co_await NextFrame();
    }
}

} // namespace

// Type "ui" and name "hero_3" give "ui/hero_3", or "ui/shared/hero_3" for a dependency. The url is
// built from the member `ResName`, since the parameter has been moved from by then; `ResName` must
// stay declared before `Url`.
NBAssetsInfo::NBAssetsInfo(std::string resName, const std::string& typeName, std::string resKey, int level, bool depend)
    : ResName(std::move(resName)),
      Url((typeName.empty() ? "" : typeName + "/") + (depend ? "shared/" : "") + ResName),
      ResKey(std::move(resKey)),
      Level(level) {}

void NBResourceBase::SetMainAsset(std::string resName, const std::string& typeName, std::string resKey, int level) {
    // Has to come first: it takes the callbacks off by the old url, which the next line replaces.
    Stop();
    m_mainAsset = {std::move(resName), typeName, std::move(resKey), level, false};
}

void NBResourceBase::SetDependAssets(std::string resName, const std::string& typeName, std::string resKey, int level) {
    NBAssetsInfo dependency(std::move(resName), typeName, std::move(resKey), level, true);
    // A bundle answers each listener once, so one listed twice would be waited for for ever.
    if (std::ranges::count(m_dependAssets, dependency.Url, &NBAssetsInfo::Url) == 0) {
        // A load in flight compares its count with the size of this list, so it is given up before
        // the list grows.
        Stop();
        m_dependAssets.push_back(std::move(dependency));
    }
}

void NBResourceBase::Load(bool sync, AssetLoaded sucessCallBack, LoadFailed failCallBack) {
    // A callback may drop the last outside reference; this one keeps the object until the call is
    // over.
    const ResourcePtr self = SharedFrom(this);
    // What is loaded already answers at once; with nobody else listening, the signal would only pass the call on.
    if (m_res && m_loadedSucessSingal.ListenerCount() == 0) {
        sucessCallBack(m_res);
        return;
    }
    m_loadedSucessSingal.AddOnce(std::move(sucessCallBack));
    if (m_res) {
        m_loadedSucessSingal.Dispatch(m_res);
        return;
    }
    m_loadedFailSingal.AddOnce(std::move(failCallBack));
    // A load in flight serves the new listeners as well, so no second round of requests is sent.
    if (std::exchange(m_loding, true)) {
        return;
    }
    // Kept so that `Stop` can put back what `IsDone` said before this load.
    m_wasDone = std::exchange(IsDone, false);

    // The queue keeps the resource alive until it answers, as the routines do afterwards.
    const unsigned load = m_loadNumber;
    const auto failed = LoadFailed::Owning(self, &NBResourceBase::OnFailed);
    DownLoadManager& queue = DownLoadManager::Instance();
    queue.Download(m_mainAsset.Url, m_downloadFormat, sync,
                   DownLoadItem::Loaded::Owning(self, &NBResourceBase::OnMainLoaded), failed, Levle, skipWaitDownLoad,
                   AssetID);
    // An immediate read may fail inside `Download` and end the load. The number then differs, and
    // the remaining dependencies are not requested.
    for (std::size_t i = 0; load == m_loadNumber && i < m_dependAssets.size(); ++i) {
        // A copy, because a callback may change the list during the call.
        const NBAssetsInfo dependency = m_dependAssets[i];
        queue.Download(dependency.Url, m_downloadFormat, sync,
                       DownLoadItem::Loaded::Owning(self, &NBResourceBase::OnDependencyLoaded), failed,
                       dependency.Level, skipWaitDownLoad, 0);
    }
}

void NBResourceBase::OnMainLoaded(DownLoadItem& item) {
    m_mainDownLoadItem = &item;
    TakeAssetIfReady(item.Sync());
}

// A dependency counts only once its assets are loaded. Counting it on arrival could let the main
// asset be taken before the objects it refers to are there.
void NBResourceBase::OnDependencyLoaded(DownLoadItem& item) {
    if (item.Sync()) {
        CoroutineManager::StartCoroutine(CountDependencyLater(SharedFrom(this), m_loadNumber, &item));
        return;
    }
    item.LoadAllAssets();
    ++m_dependLoadNum;
    TakeAssetIfReady(false);
}

Routine NBResourceBase::CountDependencyLater(ResourcePtr self, unsigned load, DownLoadItem* item) {
    co_await item->LoadAllAssetsIE();
    if (load == self->m_loadNumber) {
        ++self->m_dependLoadNum;
        self->TakeAssetIfReady(true);
    }
}

// The answers come in any order. With two dependencies, this passes once the count is 2 and the
// main item is known, whichever came last.
void NBResourceBase::TakeAssetIfReady(bool queued) {
    if (!m_mainDownLoadItem || m_dependLoadNum != m_dependAssets.size()) {
        return;
    }
    if (queued) {
        CoroutineManager::StartCoroutine(TakeAssetLater(SharedFrom(this), m_loadNumber));
        return;
    }
    m_mainDownLoadItem->GetRes();
    Finish();
}

Routine NBResourceBase::TakeAssetLater(ResourcePtr self, unsigned load) {
    // Kept in a local because `EndLoad` clears the member if the load ends during the wait.
    DownLoadItem* item = self->m_mainDownLoadItem;
    co_await item->GetResIE();
    if (load == self->m_loadNumber) {
        self->Finish();
    } else {
        // Nobody will collect this asset any more, and `Go` would keep it alive.
        item->Go.reset();
    }
}

void NBResourceBase::Finish() {
    // Copied before `EndLoad`, which empties `Go`.
    m_res = m_mainDownLoadItem->Go;
    if (!m_res && m_mainDownLoadItem->ShouldHaveAsset()) {
        const std::string text = "resource has no asset " + m_mainAsset.Url;
        EngineLog::Error("Big Error res{0}", text);
        OnFailed(EDownLoadError::EBundleError, text);
        return;
    }
    IsDone = true;
    EndLoad();
    // Cleared before the dispatch, since a listener may start a new load, whose failure callback
    // must not be lost.
    m_loadedFailSingal.Clear();
    m_loadedSucessSingal.Dispatch(m_res);
}

void NBResourceBase::OnFailed(EDownLoadError kind, std::string text) {
    IsDone = true;
    Break();
    m_loadedSucessSingal.Clear();
    m_loadedFailSingal.Dispatch(kind, std::move(text));
}

void NBResourceBase::Stop() {
    if (m_loding) {
        // The queue's callbacks own the resource, and `Break` takes them off; they may be the last
        // to hold it.
        const ResourcePtr self = SharedFrom(this);
        IsDone = m_wasDone;
        Break();
        m_loadedSucessSingal.Clear();
        m_loadedFailSingal.Clear();
    }
}

// The delegates must match those that `Load` handed over, or nothing is taken off. Only the main
// bundle is stopped outright; dependencies lose this listener but keep their place in the queue.
void NBResourceBase::Break() {
    const LoadFailed failed(this, &NBResourceBase::OnFailed);
    DownLoadManager& queue = DownLoadManager::Instance();
    queue.Stop(m_mainAsset.Url, {this, &NBResourceBase::OnMainLoaded}, failed, true);
    for (const NBAssetsInfo& dependency : m_dependAssets) {
        queue.Stop(dependency.Url, {this, &NBResourceBase::OnDependencyLoaded}, failed, false);
    }
    EndLoad();
}

void NBResourceBase::EndLoad() {
    ++m_loadNumber;
    m_loding = false;
    m_dependLoadNum = 0;
    if (m_mainDownLoadItem) {
        std::exchange(m_mainDownLoadItem, nullptr)->Go.reset();
    }
}

Routine NBResourceBase::WaitLoadAndDone() {
    return WaitUntilDone(SharedFrom(this));
}

void NBResourceBase::Unload(bool clear) {
    m_res.reset();
    IsDone = false;
    // Otherwise a later `Stop` would report the dropped asset as done again.
    m_wasDone = false;
    if (clear && !m_loding) {
        DownLoadManager::Instance().Unload(m_mainAsset.Url);
    }
}

void NBResourceBase::Release() {
    Unload(true);
    // Unloading fails a read in flight, and a listener told of it may change the list, so a copy
    // is walked.
    for (const NBAssetsInfo& dependency : std::vector(m_dependAssets)) {
        DownLoadManager::Instance().Unload(dependency.Url);
    }
}

void NBResourceBase::UnloadAssets() {
    if (m_res && !m_loding) {
        // `m_res` is emptied before the release, and the temporary holds the asset until the call
        // returns. `IsDone` stays true.
        Bundle::Release(*std::exchange(m_res, nullptr));
    }
}

} // namespace Nimbus
