/*
 * Shares bundle reads among all who ask for them, with one `DownLoadItem` for each url. A queued
 * request goes from `Download`, past the version gate if one applies, into `m_wait`; `Update`
 * moves it on to `m_loding`, where it holds a slot until its read is over. A request that is not
 * queued is read inside `Download` itself. The lists hold plain pointers to items that `m_cache`
 * owns, so an item must not leave the cache while a list names it.
 */
#include "resources/loading/DownLoadManager.h"

#include "platform/core/EngineLog.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Nimbus {

namespace {

constexpr std::size_t MaxReadsInFlight = 5;

// Compares addresses, which is enough because the cache has one item for each url.
bool Holds(const auto& items, const DownLoadItem& item) {
    return std::ranges::find(items, &item) != items.end();
}

} // namespace

void DownLoadManager::Init(EDownLoadPlatForm downloadPlatForm, std::vector<EDownLoadUrl> loadUrls,
                           Delegate<AssetPtr(std::string)> loadAction, CompareCallBackAction compareAction) {
    DownloadPlatForm = downloadPlatForm;
    LoadUrls = std::move(loadUrls);
    LoadAction = std::move(loadAction);
    m_compareAction = std::move(compareAction);
}

// The offset may be negative: 8 key bytes and -3 skip 5 bytes. With -9 the sum is -1, which throws
// and leaves `BundleOffset` as it was.
void DownLoadManager::SetEncptyByteKey(std::string_view keyByte, int offset) {
    const auto length = static_cast<std::int64_t>(keyByte.size()) + offset;
    if (length < 0) {
        throw std::invalid_argument(Format("a bundle prefix of {0} bytes", length));
    }
    BundleOffset = static_cast<std::size_t>(length);
}

void DownLoadManager::Download(const std::string& url, EDownLoadFormat downloadFormat, bool sync,
                               DownLoadItem::Loaded sucessCallBack, LoadFailed failCallBack, int level,
                               bool skipWaitDownLoad, std::uint32_t assetID) {
    if (!m_cache.contains(url)) {
        m_cache[url] = std::make_shared<DownLoadItem>(url);
    }
    DownLoadItem& item = *Find(url);
    item.m_level = level;
    // A stopped item takes no requests until `Update` has emptied `m_stop`. The callback is called
    // directly because it has not joined the signal yet.
    if (Holds(m_stop, item)) {
        failCallBack(EDownLoadError::EUrlError, "fail again");
        return;
    }
    item.m_sync = sync;
    // Both callbacks join before the queue is looked at, so that a second request for a bundle
    // shares the read that is under way.
    item.LoadedSucessSingal.AddOnce(std::move(sucessCallBack));
    item.LoadedFailSingal.AddOnce(std::move(failCallBack));
    if (IsQueued(item)) {
        return;
    }
    if (item.IsDone()) {
        item.FireLoadSucessEvent();
        return;
    }
    item.m_downloadFormat = downloadFormat;
    if (sync) {
        DudgeVersion(item, skipWaitDownLoad, assetID);
    } else if ((level < 2 || IsOnDevice(item, assetID)) && item.Load()) {
        item.FireLoadSucessEvent();
    }
}

// A gated item that may wait is on neither list until `DudgeVersionCallBack` brings the answer.
// One that may not wait is queued only if it is on the device already, and an ungated one is
// queued at once.
void DownLoadManager::DudgeVersion(DownLoadItem& item, bool skipWaitDownLoad, std::uint32_t assetID) {
    const bool gated = item.m_level != 1 && m_compareAction;
    if (gated && !skipWaitDownLoad) {
        m_compareAction(item.Url(), true, true, assetID);
    } else if (!gated || IsOnDevice(item, assetID)) {
        m_wait.push_back(&item);
    }
}

// With no gate set, everything counts as being on the device. On false the listeners have been
// told, so callers just stop.
bool DownLoadManager::IsOnDevice(DownLoadItem& item, std::uint32_t assetID) {
    if (!m_compareAction || m_compareAction(item.Url(), false, true, assetID)) {
        return true;
    }
    item.FireLoadFailEvent(EDownLoadError::EUrlError, "version error");
    return false;
}

void DownLoadManager::DudgeVersionCallBack(const std::string& url, bool state) {
    DownLoadItem* item = Find(url);
    // The gate answers once for each request, and several may have waited for one bundle.
    if (!item || item->IsDone() || IsQueued(*item)) {
        return;
    }
    if (state) {
        m_wait.push_back(item);
    } else {
        item->FireLoadFailEvent(EDownLoadError::EUrlError, "version error");
    }
}

void DownLoadManager::Unload(const std::string& url) {
    if (DownLoadItem* item = Find(url)) {
        item->Unload();
    }
}

void DownLoadManager::Stop(const std::string& url, const DownLoadItem::Loaded& sucessCallBack,
                           const LoadFailed& failCallBack, bool stop) {
    DownLoadItem* item = Find(url);
    if (!item) {
        return;
    }
    item->LoadedSucessSingal.RemoveOnceListener(sucessCallBack);
    item->LoadedFailSingal.RemoveOnceListener(failCallBack);
    if (stop) {
        m_stop.push_back(item);
    }
}

void DownLoadManager::Update() {
    // Emptying `m_stop` first lets these items take requests again. Only waiting reads are
    // dropped; one that has a slot runs on.
    for (DownLoadItem* item : std::exchange(m_stop, {})) {
        if (item->LoadedSucessSingal.ListenerCount() + item->LoadedFailSingal.ListenerCount() == 0) {
            std::erase(m_wait, item);
        }
    }
    // Listeners may unload or request any item, and one that throws must not cost the others their turn.
    for (DownLoadItem* item : std::vector(m_loding)) {
        Guarded([&] {
            // An earlier listener in this pass may have taken the item off the list, and so may
            // whatever `CheckIsDone` sets off, hence the look before and after it.
            if (Holds(m_loding, *item) && item->CheckIsDone() && Holds(m_loding, *item)) {
                // The slot goes first, so that a listener asking for the same url finds a finished
                // item and not a queued one.
                FreeSlot(*item);
                item->FireLoadSucessEvent();
            }
        });
    }
    // With three reads in flight, two may start. The number is fixed before the loop, so a read
    // that fails at once still uses up its turn.
    for (std::size_t starts = MaxReadsInFlight - m_loding.size(); starts > 0 && !m_wait.empty(); --starts) {
        DownLoadItem* item = m_wait.front();
        m_wait.pop_front();
        // The slot is taken before `Load`, so that a `FreeSlot` during it finds the entry to
        // remove.
        m_loding.push_back(item);
        Guarded([&] { item->Load(); });
    }
}

DownLoadItem* DownLoadManager::Find(const std::string& url) const {
    const auto found = m_cache.find(url);
    return found == m_cache.end() ? nullptr : found->second.get();
}

bool DownLoadManager::IsQueued(const DownLoadItem& item) const {
    return Holds(m_loding, item) || Holds(m_wait, item);
}

} // namespace Nimbus
