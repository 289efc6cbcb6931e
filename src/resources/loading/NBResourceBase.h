#pragma once

#include "resources/loading/DownLoadItem.h"

namespace Nimbus {

class NBResourceManager;

using AssetLoaded = Delegate<void(AssetPtr)>;

/// One bundle of a resource. Dependencies lie in the "shared" folder of their type.
struct NBAssetsInfo {
    NBAssetsInfo() = default;
    NBAssetsInfo(std::string resName, const std::string& typeName, std::string resKey, int level, bool depend);

    std::string ResName;
    std::string Url;
    /// Of the main asset inside the bundle.
    std::string ResKey;
    int Level = 1;
};

/// One loadable asset: its main bundle, the bundles that needs, and the state of loading them. Held by `shared_ptr`.
class NBResourceBase final : public Shared {
public:
    explicit NBResourceBase(EDownLoadFormat downloadFormat = EDownLoadFormat::ELocal, bool loadAsset = true)
        : m_downloadFormat(downloadFormat), m_loadAsset(loadAsset) {}

    void SetMainAsset(std::string resName, const std::string& typeName, std::string resKey, int level);
    void SetDependAssets(std::string resName, const std::string& typeName, std::string resKey, int level);
    const NBAssetsInfo& MainAsset() const { return m_mainAsset; }

    /// `sync` reads backwards: true queues the reads, and false does them now. Each callback is called at most once,
    /// the last given first, and perhaps before this returns. A level's bundle succeeds with no asset.
    void Load(bool sync, AssetLoaded sucessCallBack = {}, LoadFailed failCallBack = {});
    /// Gives the load up, and drops its callbacks uncalled.
    void Stop();
    Routine WaitLoadAndDone();
    const AssetPtr& Res() const { return m_res; }
    bool LoadAsset() const { return m_loadAsset; }

    /// Drops the asset, and with `clear` the main bundle too, unless a load is in flight.
    void Unload(bool clear);
    /// Also unloads the dependencies, whoever else uses them.
    void Release();
    /// Frees the asset but keeps the bundles, so that the next load reads no file.
    void UnloadAssets();

    /// The last load has ended, well or not.
    bool IsDone = false;
    /// The download level of the main bundle.
    int Levle = 1;
    /// Kept for the scripts.
    static inline int m_curLevel = 0;
    std::uint32_t AssetID = 0;
    std::weak_ptr<NBResourceManager> BelongResMgr;
    /// Kept by those who share the resource.
    std::uint32_t referenceCount = 0;
    /// A bundle that is not on the device fails instead of waiting for its download.
    bool skipWaitDownLoad = false;

private:
    /// The routines take the number of their load, and do nothing once that is over.
    static Routine TakeAssetLater(std::shared_ptr<NBResourceBase> self, unsigned load);
    static Routine CountDependencyLater(std::shared_ptr<NBResourceBase> self, unsigned load, DownLoadItem* item);

    void OnMainLoaded(DownLoadItem& item);
    void OnDependencyLoaded(DownLoadItem& item);
    void OnFailed(EDownLoadError kind, std::string text);
    void TakeAssetIfReady(bool queued);
    void Finish();
    void Break();
    void EndLoad();

    NBAssetsInfo m_mainAsset;
    std::vector<NBAssetsInfo> m_dependAssets;
    EDownLoadFormat m_downloadFormat;
    /// Carried from the manager that listed it; nothing reads it yet.
    bool m_loadAsset;
    AssetPtr m_res;
    DownLoadItem* m_mainDownLoadItem = nullptr;
    std::size_t m_dependLoadNum = 0;
    unsigned m_loadNumber = 0;
    bool m_loding = false;
    bool m_wasDone = false;
    Signal<AssetPtr> m_loadedSucessSingal;
    Signal<EDownLoadError, std::string> m_loadedFailSingal;
};

using ResourcePtr = std::shared_ptr<NBResourceBase>;

} // namespace Nimbus
