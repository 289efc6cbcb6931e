/*
 * Finds a bundle by name, opens it and hands out its first asset. `LoadFromFile` looks among the
 * remembered assets before it touches the disk, and `UnloadAll` empties that shared map, after
 * which a name is loaded afresh.
 */
#include "config/PlatformABHelper.h"

#include "base/Files.h"
#include "platform/assets/Bundle.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Folders.h"

#include <map>

namespace Nimbus::PlatformABHelper {

namespace {

struct Remembered final : System {
    std::map<std::string, std::shared_ptr<Asset>> assets;
};

std::shared_ptr<Asset> LoadMainAsset(const std::string& path) {
    // `GetLoadPath` falls back to the installation folder without a look at it, so a file that is
    // in neither folder is caught here.
    if (!FileExists(Folders::ToFilePath(path))) {
        EngineLog::Error("AssetBundleHelper bundle is empty! {0}", path);
        return nullptr;
    }
    const std::shared_ptr<Bundle> bundle = Bundle::Open(path);
    if (bundle->HoldsLevels()) {
        return nullptr;
    }
    const std::vector<std::shared_ptr<Asset>> assets = bundle->LoadAll();
    if (assets.empty()) {
        EngineLog::Error("AssetBundleHelper resource toassets error! {0}", path);
        return nullptr;
    }
    return assets.front();
}

} // namespace

std::string GetLoadPath(const std::string& name) {
    const std::string relative = "/resource/platformres/" + name;
    const std::string downloaded = Folders::Writable() + relative;
    return FileExists(downloaded) ? downloaded : Folders::Installation() + "!assets" + relative;
}

std::shared_ptr<Asset> LoadFromFile(const std::string& name, bool save) {
    auto& remembered = Engine::Get<Remembered>().assets;
    if (const auto found = remembered.find(name); found != remembered.end()) {
        return found->second;
    }
    std::shared_ptr<Asset> asset;
    // The asset is assigned only when the load returns, so an exception on the way leaves it null.
    Guarded([&] { asset = LoadMainAsset(GetLoadPath(name)); });
    // A failure is not remembered, so the next call tries the file again.
    if (asset && save) {
        remembered[name] = asset;
    }
    return asset;
}

void UnloadAll() {
    Engine::Get<Remembered>().assets.clear();
}

} // namespace Nimbus::PlatformABHelper
