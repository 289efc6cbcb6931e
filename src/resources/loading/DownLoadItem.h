#pragma once

#include "framework/signals/Signal.h"
#include "platform/core/Asset.h"
#include "platform/core/Routine.h"

#include <chrono>
#include <cstdint>

namespace Nimbus {

class Bundle;
class BundleRequest;
class WebRequest;

using AssetPtr = std::shared_ptr<Asset>;

enum class EDownLoadFormat { ELocal, EAB, EWWWTexture, EWWWTxt, EWWWAB };
enum class EDownLoadUrl { EPersistent, EStream, ENet };
enum class EDownLoadPlatForm { EEditor, EWindow, EAndroid, EIos };
enum class EDownLoadError { InitError, EUrlError, EWWWError, EBundleError };

using LoadFailed = Delegate<void(EDownLoadError, std::string)>;

/// The reading of one bundle, however many resources want it. `DownLoadManager` keeps it for the whole run.
class DownLoadItem final : public Shared {
public:
    using Loaded = Delegate<void(DownLoadItem&)>;

    /// No manifest lists what a web format reads, so its size is not known: this is generous for one asset. A read
    /// at once holds the frame, so each read has an overall limit. One past either fails as a web error does.
    static constexpr std::int64_t MaxWebBytes = 32 << 20;
    static constexpr std::chrono::seconds WebTimeLimit{60};

    /// The path is relative to a resource folder and has no extension.
    explicit DownLoadItem(std::string url) : m_url(std::move(url)) {}

    const std::string& Url() const { return m_url; }
    bool IsDone() const { return m_isDone; }
    /// As last requested: true means queued.
    bool Sync() const { return m_sync; }

    /// Starts the read; false if that failed, which has been reported.
    bool Load();
    /// Whether the read is over; a failure has been reported by then.
    bool CheckIsDone();
    /// Objects made from the bundle stay. A read in flight fails.
    void Unload();

    /// These put the first asset into `Go`.
    void GetRes();
    Routine GetResIE();
    /// False for what yields none by nature: a level's bundle, or a plain web request.
    bool ShouldHaveAsset() const;
    AssetPtr Go;

    /// For a dependency; once per read.
    void LoadAllAssets();
    Routine LoadAllAssetsIE();

    /// Listeners are once-listeners, and either outcome removes those of the other.
    Signal<DownLoadItem&> LoadedSucessSingal;
    Signal<EDownLoadError, std::string> LoadedFailSingal;
    void FireLoadSucessEvent();
    void FireLoadFailEvent(EDownLoadError kind, const std::string& text);

private:
    friend class DownLoadManager;

    static constexpr int m_maxWWWRetryNum = 2;

    bool Read(const std::string& file, const std::string& address);
    bool Fail(EDownLoadError kind, const std::string& text);
    bool HasAssets() const;
    AssetPtr LoadAssetsNow();
    Routine LoadAssetsInBackground(AssetPtr* first);

    std::string m_url;
    EDownLoadFormat m_downloadFormat = EDownLoadFormat::ELocal;
    int m_level = 1;
    int m_WWWRetryNum = 0;
    bool m_sync = true;
    bool m_isDone = false;
    bool m_isToAssets = false;
    bool m_isLoding = false;
    AssetPtr m_sourceLocal;
    std::shared_ptr<BundleRequest> m_sourceRequest;
    std::shared_ptr<Bundle> m_source;
    std::shared_ptr<WebRequest> m_www;
};

} // namespace Nimbus
