/*
 * Loads one resource from the project, a bundle or a web read, and hands out its assets. Load
 * picks the place and begins the read, CheckIsDone is polled until a background read has ended,
 * and the GetRes and LoadAllAssets methods then take assets from the open bundle. A true m_sync
 * selects the background read. Errors in loading pass through Fail, which frees the queue's slot
 * before the listeners hear of it.
 */
#include "resources/loading/DownLoadItem.h"

#include "base/Files.h"
#include "base/Text.h"
#include "platform/assets/Bundle.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Folders.h"
#include "platform/web/WebRequest.h"
#include "resources/loading/DownLoadManager.h"

namespace Nimbus {

namespace {

std::string PackagedResources(EDownLoadPlatForm platform) {
    switch (platform) {
    case EDownLoadPlatForm::EEditor:
        return Folders::Installation() + "/../Publish/resource/";
    case EDownLoadPlatForm::EWindow:
        return Folders::Installation() + "/StreamingAssets/resource/";
    case EDownLoadPlatForm::EIos:
        return Folders::Installation() + "/Raw/resource/";
    case EDownLoadPlatForm::EAndroid:
        // Leaves the switch for the return below, which also serves a value outside the cases.
        break;
    }
    return Folders::Installation() + "!assets/resource/";
}

std::string GetDownLoadUrl(const std::string& path, EDownLoadUrl location, EDownLoadPlatForm platform) {
    // The network path keeps its casing and gets no folder, while local ones are lower-cased:
    // "UI/Main" becomes "UI/Main.asset" here, but ends in "/resource/ui/main.asset" in the
    // writable folder.
    if (location == EDownLoadUrl::ENet) {
        return path + ".asset";
    }
    const bool writable = location == EDownLoadUrl::EPersistent;
    return (writable ? Folders::Writable() + "/resource/" : PackagedResources(platform)) + ToLower(path) + ".asset";
}

HttpRequest WebRead(const std::string& address) {
    return {.url = address, .timeout = DownLoadItem::WebTimeLimit, .maxBytes = DownLoadItem::MaxWebBytes};
}

/// Gives the error.
std::string FetchNow(const std::string& address) {
    if (!Folders::IsFileAddress(address)) {
        return HttpFetch(WebRead(address), {}).error;
    }
    // The file is read just to learn whether it can be; its contents are dropped.
    return TryReadFile(Folders::ToFilePath(address)) ? "" : "cannot read " + address;
}

} // namespace

bool DownLoadItem::Load() {
    const DownLoadManager& queue = DownLoadManager::Instance();
    m_isLoding = true;
    if (m_downloadFormat == EDownLoadFormat::ELocal) {
        m_sourceLocal = queue.LoadAction("Assets/[Resources]/" + m_url);
        return m_sourceLocal || Fail(EDownLoadError::EUrlError, "resource url error " + m_url);
    }
    if (!queue.LoadUrls) {
        return Fail(EDownLoadError::InitError, "resource loadurls dont init");
    }
    // The order of LoadUrls is the order of preference. A network entry ends the search, because
    // it is read without a test for existence, so places listed after it are not tried.
    for (const EDownLoadUrl location : *queue.LoadUrls) {
        const std::string file = GetDownLoadUrl(m_url, location, queue.DownloadPlatForm);
        if (location == EDownLoadUrl::ENet) {
            return Read(file, file);
        }
        // Packaged files are not looked up on disk: level 1, or any level on the Windows platform,
        // is taken to be packaged.
        const bool packaged = m_level == 1 || queue.DownloadPlatForm == EDownLoadPlatForm::EWindow;
        if (StaysInsideFolder(m_url) && (location == EDownLoadUrl::EPersistent ? FileExists(file) : packaged)) {
            return Read(file, "File://" + file);
        }
    }
    return Fail(EDownLoadError::EUrlError, "resource url error " + m_url);
}

// Bundles are opened by `file`, other formats are fetched by `address`. True from a background
// read means just that it has begun; its errors come out in CheckIsDone.
bool DownLoadItem::Read(const std::string& file, const std::string& address) {
    const std::size_t offset = DownLoadManager::Instance().BundleOffset;
    if (m_downloadFormat == EDownLoadFormat::EAB) {
        if (m_sync) {
            m_sourceRequest = Bundle::OpenInBackground(file, offset);
            return true;
        }
        return Guarded([&] { m_source = Bundle::Open(file, offset); }) ||
               Fail(EDownLoadError::EBundleError, "resource loadab error " + m_url);
    }
    if (m_sync) {
        m_www = WebRequest::Send(WebRead(address));
        return true;
    }
    const std::string error = FetchNow(address);
    return error.empty() || Fail(EDownLoadError::EWWWError, error);
}

// True means that the read has ended, well or badly; after a failure the listeners have already
// been told.
bool DownLoadItem::CheckIsDone() {
    if ((m_sourceRequest && !m_sourceRequest->IsDone()) || (m_www && !m_www->IsDone())) {
        return false;
    }
    // Taking the request out of the member makes sure that its result is handled once, however
    // often this is polled.
    if (const auto request = std::exchange(m_sourceRequest, nullptr)) {
        m_source = request->Result();
        if (!m_source) {
            EngineLog::Write(LogKind::Error, request->Error());
            Fail(EDownLoadError::EBundleError, "resource loadabsync error " + m_url);
        }
    } else if (const auto www = std::exchange(m_www, nullptr); www && !www->Error().empty()) {
        if (m_WWWRetryNum < m_maxWWWRetryNum) {
            ++m_WWWRetryNum;
            // A restarted read is not done yet, hence the negation. If Load fails it has already
            // reported so, and the item counts as done. A retry limit of 2 allows three reads in
            // all.
            return !Load();
        }
        Fail(EDownLoadError::EWWWError, www->Error());
    }
    return true;
}

void DownLoadItem::Unload() {
    Go.reset();
    m_isDone = false;
    m_isToAssets = false;
    m_sourceLocal.reset();
    m_sourceRequest.reset();
    m_www.reset();
    if (const auto bundle = std::exchange(m_source, nullptr)) {
        bundle->Unload();
    }
    // Comes last, so that a listener finds the item emptied and may load it again without the new
    // state being wiped.
    if (m_isLoding) {
        Fail(EDownLoadError::EBundleError, "resource unloaded while loading " + m_url);
    }
}

bool DownLoadItem::HasAssets() const {
    return m_isDone && m_source && !m_source->HoldsLevels();
}

bool DownLoadItem::ShouldHaveAsset() const {
    // Until loading is done nothing is known about the contents, so the answer is true.
    return !m_isDone || m_sourceLocal || HasAssets();
}

AssetPtr DownLoadItem::LoadAssetsNow() {
    std::vector<AssetPtr> assets;
    if (HasAssets()) {
        Guarded([&] { assets = m_source->LoadAll(); });
    }
    return assets.empty() ? nullptr : assets.front();
}

Routine DownLoadItem::LoadAssetsInBackground(AssetPtr* first) {
    // Unloaded and read anew meanwhile, it is the new bundle that counts.
    for (std::shared_ptr<Bundle> bundle; HasAssets() && bundle != m_source;) {
        // The local reference keeps the bundle object alive during the wait, even if Unload drops
        // the member. If another bundle has taken its place by then, the loop goes round once more
        // for that one.
        bundle = m_source;
        const std::shared_ptr<AssetsRequest> request = bundle->LoadAllInBackground();
        co_await request;
        if (bundle == m_source && !request->Error().empty()) {
            EngineLog::Write(LogKind::Error, request->Error());
        }
        *first = request->Result().empty() ? nullptr : request->Result().front();
    }
}

void DownLoadItem::GetRes() {
    Go = m_sourceLocal ? m_sourceLocal : LoadAssetsNow();
}

Routine DownLoadItem::GetResIE() {
    // A local resource has no bundle to read, so the wait ends at once and leaves this value in
    // place.
    AssetPtr first = m_sourceLocal;
    co_await LoadAssetsInBackground(&first);
    Go = first;
}

void DownLoadItem::LoadAllAssets() {
    if (!m_isToAssets) {
        LoadAssetsNow();
        // A call before the item is done loads nothing and leaves the flag false, so a later call
        // tries again.
        m_isToAssets = m_isDone;
    }
}

Routine DownLoadItem::LoadAllAssetsIE() {
    if (!m_isToAssets) {
        AssetPtr first;
        co_await LoadAssetsInBackground(&first);
        m_isToAssets = m_isDone;
    }
}

void DownLoadItem::FireLoadSucessEvent() {
    // The state is settled before the dispatch, so a listener can already use the assets. The
    // failure listeners are dropped, as this load can no longer fail for them.
    m_isDone = true;
    m_isLoding = false;
    m_WWWRetryNum = 0;
    LoadedFailSingal.Clear();
    LoadedSucessSingal.Dispatch(*this);
}

void DownLoadItem::FireLoadFailEvent(EDownLoadError kind, const std::string& text) {
    m_isLoding = false;
    m_WWWRetryNum = 0;
    EngineLog::Error("Big Error res{0}", text);
    LoadedSucessSingal.Clear();
    LoadedFailSingal.Dispatch(kind, text);
}

bool DownLoadItem::Fail(EDownLoadError kind, const std::string& text) {
    // The slot is given back first, so a listener that asks for another download does not find
    // this item still holding it.
    DownLoadManager::Instance().FreeSlot(*this);
    FireLoadFailEvent(kind, text);
    return false;
}

} // namespace Nimbus
