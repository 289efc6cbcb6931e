/*
 * Finds resources by id or name and passes loads and unloads on to them. They come in through
 * `Register`, from a table here or from a manifest in `ManifestReader`, and names are stored in
 * lower case with the id they stand for. The lists of missing bundles belong to the engine and not
 * to a manager, so what one manager adds is seen by the others.
 */
#include "resources/loading/NBResourceManager.h"

#include "base/Text.h"
#include "framework/log/Log.h"
#include "platform/core/Engine.h"
#include "tables/format/TabFile.h"

#include <algorithm>
#include <filesystem>

namespace Nimbus {

namespace {

constexpr int MaxReservedResources = 4096;

// Both maps are keyed by download level: the entries still missing, and the sum of their sizes.
struct MissingBundles final : System {
    std::map<int, std::vector<std::string>> entries;
    std::map<int, int> sizes;
};

// Takes the resource by value, so the wait goes on even if the manager drops it. An unknown id is
// logged and ends the wait at once.
Routine WaitFor(ResourcePtr resource, std::uint32_t id) {
    if (resource) {
        co_await resource->WaitLoadAndDone();
    } else {
        Log::Write(LogLevel::ERROR, "找不到资源ID:{0}", id);
    }
}

} // namespace

std::map<int, std::vector<std::string>>& NBResourceManager::m_resLevList() {
    return Engine::Get<MissingBundles>().entries;
}

std::map<int, int>& NBResourceManager::m_resLevSizeList() {
    return Engine::Get<MissingBundles>().sizes;
}

// Level 2 and version 7 give "2LevelResDownOver7". The text is a key in the stored preferences, so
// markers saved under another wording would no longer be found.
std::string NBResourceManager::LevelMarker(int level, int resVersion) {
    return Format("{0}LevelResDownOver{1}", level, resVersion);
}

void NBResourceManager::InitResourceByConfig(const std::string& table, std::string type) {
    resType = std::move(type);
    TabFile rows(resType, table);
    while (rows.Next()) {
        const auto id = rows.Get<std::uint32_t>("id");
        const std::string path = rows.GetString("FilePath");
        // The first row with an id wins. The path "ui/hero.png" is found under the name "hero",
        // while the whole path serves as url and key, as the type is empty.
        if (!m_resourceList.contains(id)) {
            Register(id, std::filesystem::path(path).stem().string(), EDownLoadFormat::ELocal)
                .SetMainAsset(path, "", path, 1);
        }
    }
    m_init = true;
}

// A size of -5 makes room for none and 1,000,000 for 4096.
NBResourceManager::NBResourceManager(int size, bool loadAsset) : m_loadAsset(loadAsset) {
    // Only a hint: the largest list has a few hundred entries, and a script's huge number must not take the memory.
    const auto room = static_cast<std::size_t>(std::clamp(size, 0, MaxReservedResources));
    mResourceStrList.Reserve(room);
    mResourceStrList2.Reserve(room);
}

// An id given again replaces the resource, but a name stays with the first id it was added for.
// Callers that want the first resource kept check the id beforehand. The link back to the manager
// is weak, since the manager owns the resource and a strong one would keep both alive for ever.
NBResourceBase& NBResourceManager::Register(std::uint32_t id, std::string_view name, EDownLoadFormat format,
                                            bool loadAsset) {
    const auto resource = std::make_shared<NBResourceBase>(format, loadAsset);
    resource->AssetID = id;
    resource->BelongResMgr = WeakFrom(this);
    m_resourceList[id] = resource;
    mResourceStrList.TryAdd(ToLower(name), id);
    return *resource;
}

ResourcePtr NBResourceManager::GetResourceById(std::uint32_t id) const {
    const ResourcePtr* found = m_resourceList.Find(id);
    return found ? *found : nullptr;
}

// The name is looked up as it stands, so the caller passes it in lower case; `GetResourceID`
// converts it itself.
ResourcePtr NBResourceManager::GetResource(const std::string& name) const {
    const std::uint32_t* id = mResourceStrList.Find(name);
    return id ? GetResourceById(*id) : nullptr;
}

// 0 stands for an unknown name, and `AddResToList` skips that id.
std::uint32_t NBResourceManager::GetResourceID(std::string_view name) const {
    const std::uint32_t* id = mResourceStrList.Find(ToLower(name));
    return id ? *id : 0;
}

// Tells only whether the versioned name, such as "hero_3", is known. That list is filled by
// manifests read with `remember`.
bool NBResourceManager::GetResourceID2(std::string_view name) const {
    return mResourceStrList2.Contains(ToLower(name));
}

// Id 0, an unknown id and a resource already listed leave the list as it is.
ResourceList& NBResourceManager::AddResToList(std::uint32_t resourceID, ResourceList& list) const {
    const ResourcePtr resource = resourceID != 0 ? GetResourceById(resourceID) : nullptr;
    if (resource && std::ranges::count(list, resource) == 0) {
        list.push_back(resource);
    }
    return list;
}

ResourcePtr NBResourceManager::Load(std::uint32_t id, bool sync, AssetLoaded sucessCallBack,
                                    LoadFailed failCallBack) const {
    return Load(GetResourceById(id), sync, std::move(sucessCallBack), std::move(failCallBack));
}

// Returns the resource, not its asset, which may still be on its way. For a null resource the
// failure callback runs before this returns null.
ResourcePtr NBResourceManager::Load(const ResourcePtr& res, bool sync, AssetLoaded sucessCallBack,
                                    LoadFailed failCallBack) {
    // A callback may overwrite what `res` refers to.
    ResourcePtr resource = res;
    if (resource) {
        resource->Load(sync, std::move(sucessCallBack), std::move(failCallBack));
    } else {
        failCallBack(EDownLoadError::EUrlError, "res is null");
    }
    return resource;
}

// An unknown id counts as loaded, so that nobody waits for it for ever. A load that failed counts
// as well, because `IsDone` is set either way.
bool NBResourceManager::ResourceIsLoadedToAsset(std::uint32_t resourceID) const {
    const ResourcePtr resource = GetResourceById(resourceID);
    return !resource || resource->IsDone;
}

Routine NBResourceManager::WaitLoadAndDone(std::uint32_t resourceID) const {
    return WaitFor(GetResourceById(resourceID), resourceID);
}

void NBResourceManager::UnloadAll(bool clear) {
    for (const ResourcePtr& resource : Snapshot()) {
        resource->Unload(clear);
    }
}

void NBResourceManager::ReleaseAll(bool reload) {
    for (const ResourcePtr& resource : Snapshot()) {
        resource->Release();
    }
    // `ReadAsset` and the table reader skip ids they know, so the lists must be empty before the
    // same resources can be registered afresh.
    if (reload) {
        m_resourceList.clear();
        mResourceStrList.Clear();
        mResourceStrList2.Clear();
    }
}

// Unloading can run listeners that add or remove resources, which would upset a walk over the list
// itself. The copies also keep each resource alive until its turn.
ResourceList NBResourceManager::Snapshot() const {
    ResourceList resources;
    for (const auto& [id, resource] : m_resourceList) {
        resources.push_back(resource);
    }
    return resources;
}

} // namespace Nimbus
