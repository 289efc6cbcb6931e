/*
 * Opens the package's own bundles by name and keeps them in an engine system, so that each file is
 * opened once. Loading an asset goes through the same table.
 */
#include "platform/assets/BuiltIn.h"

#include "base/Files.h"
#include "base/Text.h"
#include "platform/assets/Bundle.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Folders.h"

#include <map>

namespace Nimbus::BuiltIn {

namespace {

struct BuiltInBundles final : System {
    std::map<std::string, std::shared_ptr<Bundle>> byPath;
};

} // namespace

std::shared_ptr<Bundle> OpenBundle(std::string_view name) {
    const std::string path = Folders::Package() + "/builtin/" + ToLower(name) + ".asset";
    auto& open = Engine::Get<BuiltInBundles>().byPath;
    if (const auto found = open.find(path); found != open.end()) {
        return found->second;
    }
    // Checked before the disk is touched. A name that fails is not remembered, so a file that
    // appears later is found.
    if (!StaysInsideFolder(name) || !FileExists(path)) {
        return nullptr;
    }
    return open.emplace(path, Bundle::Open(path)).first->second;
}

std::shared_ptr<Asset> LoadAsset(std::string_view name) {
    std::vector<std::shared_ptr<Asset>> assets;
    Guarded([&] {
        if (const std::shared_ptr<Bundle> bundle = OpenBundle(name)) {
            // Loads the whole bundle, though only its first asset is returned. A failure leaves
            // the list empty and so gives null.
            assets = bundle->LoadAll();
        }
    });
    return assets.empty() ? nullptr : assets.front();
}

} // namespace Nimbus::BuiltIn
