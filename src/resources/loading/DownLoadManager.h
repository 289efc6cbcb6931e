#pragma once

#include "platform/core/Engine.h"
#include "resources/loading/DownLoadItem.h"

#include <deque>
#include <unordered_map>

namespace Nimbus {

/// The version gate: whether a bundle above level 1 is on the device. With `callBack` it fetches one that is not, and
/// answers through `DudgeVersionCallBack` instead.
using CompareCallBackAction = Delegate<bool(std::string url, bool callBack, bool passive, std::uint32_t assetID)>;

/// The queue of bundle reads: first in, first out, and at most five at once. Main thread only.
class DownLoadManager final : public System, public Trackable {
public:
    static DownLoadManager& Instance() { return Engine::Get<DownLoadManager>(); }

    void Init(EDownLoadPlatForm downloadPlatForm, std::vector<EDownLoadUrl> loadUrls,
              Delegate<AssetPtr(std::string)> loadAction, CompareCallBackAction compareAction);
    /// Adds both to the prefix that is skipped in every bundle file.
    void SetEncptyByteKey(std::string_view keyByte, int offset);

    /// `sync` reads backwards: true queues the read, and false does it now. Callbacks may run before this returns.
    void Download(const std::string& url, EDownLoadFormat downloadFormat, bool sync,
                  DownLoadItem::Loaded sucessCallBack, LoadFailed failCallBack, int level, bool skipWaitDownLoad,
                  std::uint32_t assetID);
    void DudgeVersionCallBack(const std::string& url, bool state);
    void Unload(const std::string& url);
    /// Takes the callbacks off. With `stop`, requests fail until the next update, which drops the read if it still
    /// waits and nobody else listens.
    void Stop(const std::string& url, const DownLoadItem::Loaded& sucessCallBack, const LoadFailed& failCallBack,
              bool stop);
    using System::Stop;

    /// Once a frame.
    void Update();
    bool IsAllCompleted() const { return m_wait.empty() && m_loding.empty(); }

    EDownLoadPlatForm DownloadPlatForm = EDownLoadPlatForm::EEditor;
    /// Where to look, in order.
    std::optional<std::vector<EDownLoadUrl>> LoadUrls;
    Delegate<AssetPtr(std::string)> LoadAction;
    std::size_t BundleOffset = 0;

private:
    friend class DownLoadItem;

    DownLoadItem* Find(const std::string& url) const;
    bool IsQueued(const DownLoadItem& item) const;
    void DudgeVersion(DownLoadItem& item, bool skipWaitDownLoad, std::uint32_t assetID);
    bool IsOnDevice(DownLoadItem& item, std::uint32_t assetID);
    void FreeSlot(DownLoadItem& item) { std::erase(m_loding, &item); }

    std::unordered_map<std::string, std::shared_ptr<DownLoadItem>> m_cache;
    std::deque<DownLoadItem*> m_wait;
    std::vector<DownLoadItem*> m_loding;
    std::vector<DownLoadItem*> m_stop;
    CompareCallBackAction m_compareAction;
};

} // namespace Nimbus
