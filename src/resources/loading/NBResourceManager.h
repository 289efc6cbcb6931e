#pragma once

#include "base/OrderedMap.h"
#include "resources/loading/NBResourceBase.h"
#include "resources/loading/NameIndex.h"

#include <map>

namespace Nimbus {

using ResourceList = std::vector<ResourcePtr>;

/// The resources of one kind, by id, as its manifests list them. Held by `shared_ptr`. Main thread only.
class NBResourceManager final : public Shared {
public:
    /// Offered each bundle above level 1: its folder, its lower-case name, and the name it had before.
    using Rename = Delegate<void(std::string folder, std::string newName, std::string oldName)>;

    /// For all managers, by download level: the bundles that are not on the device, as their manifests write them,
    /// and the sum of their sizes.
    static std::map<int, std::vector<std::string>>& m_resLevList();
    static std::map<int, int>& m_resLevSizeList();
    /// The preference that says that a level is complete for a resource version.
    static std::string LevelMarker(int level, int resVersion);

    /// `size` is how many resources to make room for; `loadAsset` goes to each resource that a manifest lists.
    explicit NBResourceManager(int size = 0, bool loadAsset = true);

    /// Registers the ids that are new. A damaged manifest is logged, and leaves `Init` as it was. With `remember`
    /// the versioned names are kept for `GetResourceID2`.
    Routine InitConfigByText(std::string text, std::string type, int resLevel, bool remember, Rename fun = {});
    /// From a table with the columns "id" and "FilePath"; these come through the queue's local load function.
    void InitResourceByConfig(const std::string& table, std::string type);
    /// Whether a manifest or table has been read to its end.
    bool Init() const { return m_init; }
    bool LoadAsset() const { return m_loadAsset; }

    /// Null for one that is not registered. Names are stored in lower case, and `GetResource` does not convert.
    ResourcePtr GetResourceById(std::uint32_t id) const;
    ResourcePtr GetResource(const std::string& name) const;
    std::uint32_t GetResourceID(std::string_view name) const;
    /// Whether that is the versioned name of a listed bundle.
    bool GetResourceID2(std::string_view name) const;
    const OrderedMap<std::uint32_t, ResourcePtr>& GetAllResource() const { return m_resourceList; }
    /// Appends the resource unless it is unknown or there already.
    ResourceList& AddResToList(std::uint32_t resourceID, ResourceList& list) const;

    /// As `NBResourceBase::Load`; an unknown resource fails with "res is null" and gives null.
    ResourcePtr Load(std::uint32_t id, bool sync, AssetLoaded sucessCallBack = {}, LoadFailed failCallBack = {}) const;
    static ResourcePtr Load(const ResourcePtr& res, bool sync, AssetLoaded sucessCallBack = {},
                            LoadFailed failCallBack = {});
    /// True for an unknown id too.
    bool ResourceIsLoadedToAsset(std::uint32_t resourceID) const;
    Routine WaitLoadAndDone(std::uint32_t resourceID) const;

    void UnloadAll(bool clear);
    /// With `reload` it also forgets them all, ready for another manifest.
    void ReleaseAll(bool reload);

    /// The type folder of the last manifest.
    std::string resType;
    std::uint32_t SvnVersion = 0;

private:
    friend class ManifestReader;

    NBResourceBase& Register(std::uint32_t id, std::string_view name, EDownLoadFormat format, bool loadAsset = true);
    ResourceList Snapshot() const;

    OrderedMap<std::uint32_t, ResourcePtr> m_resourceList;
    NameIndex mResourceStrList;
    NameIndex mResourceStrList2;
    bool m_init = false;
    bool m_loadAsset;
};

using ResourceManagerPtr = std::shared_ptr<NBResourceManager>;

} // namespace Nimbus
