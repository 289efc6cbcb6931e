#pragma once

#include "platform/assets/AssetError.h"
#include "platform/assets/BundleFile.h"
#include "platform/assets/LoadRequest.h"
#include "platform/core/Asset.h"

namespace Nimbus {

class Bundle;
struct FieldValue;

class BundleRequest : public LoadRequest {
public:
    /// Null until it is done, and after a failure.
    const std::shared_ptr<Bundle>& Result() const { return m_bundle; }

protected:
    std::shared_ptr<Bundle> m_bundle;
};

class AssetsRequest : public LoadRequest {
public:
    /// Empty until it is done, and after a failure.
    const std::vector<std::shared_ptr<Asset>>& Result() const { return m_assets; }

protected:
    std::vector<std::shared_ptr<Asset>> m_assets;
};

/// An open bundle file. It stays open until it is unloaded or its last owner lets go, and meanwhile the assets of
/// other bundles can refer to its own. Failures throw `AssetError`. Main thread only.
class Bundle final : public Shared {
public:
    /// The path may lie inside the package; see `Folders::ToFilePath`.
    static std::shared_ptr<Bundle> Open(const std::string& path, std::size_t offset = BundleFile::PrefixLength);
    static std::shared_ptr<BundleRequest> OpenInBackground(std::string path,
                                                           std::size_t offset = BundleFile::PrefixLength);
    /// `path` only serves in messages.
    static std::shared_ptr<Bundle> FromEntries(std::string path, std::vector<BundleEntry> entries);
    ~Bundle() override;

    const std::string& Path() const { return m_path; }
    bool HoldsLevels() const;

    /// In order, the main asset first; none from a bundle that holds levels. An asset is made only once for as long
    /// as it lives, and the bundle keeps it alive until it is released.
    std::vector<std::shared_ptr<Asset>> LoadAll();
    std::shared_ptr<AssetsRequest> LoadAllInBackground();
    /// From this bundle, or else from any open one. "model.glb#Body" is a mesh of that model.
    std::shared_ptr<Asset> Load(const std::string& name);

    /// Closes it for good. Whatever has been made from it stays usable.
    void Unload();

    /// The bundle that keeps this asset lets go of it, so that it is freed with its last user.
    static void Release(const Asset& asset);
    /// The same for all assets of all bundles.
    static void FreeUnusedAssets();

private:
    friend class BundlePreparation;
    friend class LevelLoader;

    struct Slot;
    using Entries = std::shared_ptr<const std::vector<BundleEntry>>;

    Bundle(std::string path, std::vector<BundleEntry> entries);

    /// Oldest first.
    static std::vector<std::shared_ptr<Bundle>> AllOpen();
    void RequireOpen() const;
    std::shared_ptr<Asset> LoadIfHeld(const std::string& name);
    std::shared_ptr<Asset> LoadAt(std::size_t index);
    /// The entry as a value: an asset, or JSON with assets in place of its references.
    FieldValue Resolve(std::size_t index);

    std::string m_path;
    /// Shared with workers, and null once unloaded.
    Entries m_entries;
    /// One for each entry.
    std::vector<Slot> m_slots;
};

} // namespace Nimbus
