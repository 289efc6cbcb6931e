/*
 * Turns an XML manifest into registered resources and lists the bundles that the device lacks.
 * `InitConfigByText` starts `ManifestReader::Run`, a routine that reads asset after asset and
 * waits a frame whenever enough files have been looked for. `ReadAsset` checks an asset's numbers
 * and names before it registers anything; `Note` and `DudgeExit` then put missing bundles above
 * level 1 on lists that outlive the reader. Damage ends the read with a log line: assets
 * registered before it stay, but `m_init` is not set.
 */
#include "resources/loading/NBResourceManager.h"

#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "framework/log/Log.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"

#include <pugixml.hpp>

#include <string_view>

namespace Nimbus {

namespace {

/// Looking for files is slow, so a frame is waited after this many.
constexpr int FileTestsPerFrame = 20;

// A type of its own, so that `Run` catches damage to the manifest and lets other exceptions
// through.
struct DamagedManifest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// pugixml gives empty text for an attribute that is absent, so a single test covers a missing
// number and a malformed one.
template <class T>
T ReadNumber(pugi::xml_node node, const char* name) {
    const std::optional<T> number = ParseNumber<T>(node.attribute(name).value());
    if (!number) {
        throw DamagedManifest(Format("\"{0}\" is missing or no number at byte {1}", name, node.offset_debug()));
    }
    return *number;
}

// What an asset element and its `Depend` children have in common. The order of the fields matters:
// `versionedName` is built from `name`, which therefore has to be declared before it.
struct ListedBundle {
    std::string name;
    std::string versionedName;
    std::string oldName;
    int level;
    int size;

    // Name "Hero" with version 3 gives "Hero_3". Version and level must be there; a size may be
    // absent and then counts as 0, but one that is present and no number is damage.
    explicit ListedBundle(pugi::xml_node node)
        : name(node.attribute("Name").value()),
          versionedName(name + "_" + std::to_string(ReadNumber<std::uint32_t>(node, "Version"))),
          oldName(node.attribute("OldName").value()),
          level(ReadNumber<int>(node, "Level")),
          size(node.attribute("Size") ? ReadNumber<int>(node, "Size") : 0) {}

    // These names become parts of file paths, so none may lead out of its folder. An empty old
    // name means there is none to check.
    bool StaysInside() const {
        return StaysInsideFolder(versionedName) && (oldName.empty() || StaysInsideFolder(oldName));
    }
};

} // namespace

/// Reads one manifest into a manager.
class ManifestReader {
public:
    ManifestReader(ResourceManagerPtr manager, std::string type, int resLevel, bool remember,
                   NBResourceManager::Rename rename)
        : manager(std::move(manager)),
          type(std::move(type)),
          resLevel(resLevel),
          remember(remember),
          rename(std::move(rename)) {}

    ResourceManagerPtr manager;
    std::string type;
    // Goes into the preference name that `LevelMarker` makes; it is not compared with a bundle's
    // own level.
    int resLevel;
    // Whether versioned names go into `mResourceStrList2` too.
    bool remember;
    // Called with the folder, the present file name and the old one, before the file is looked
    // for.
    NBResourceManager::Rename rename;
    // Counted since the last wait for a frame.
    int fileTests = 0;
    /// The manifest's asset count, so that a level's look-up set grows once.
    std::size_t assetCount = 0;
    /// The level lists again, for quick look-ups.
    std::map<int, NameIndex> listed;

    // The routine owns the reader and the text, as both have to last across its waits. The text is
    // parsed in place, so the document's nodes point into it.
    static Routine Run(std::shared_ptr<ManifestReader> reader, std::string text) {
        reader->manager->resType = reader->type;
        pugi::xml_document document;
        // Comments are kept, so that they are refused with any other child that is no asset element.
        const pugi::xml_parse_result parsed =
            document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default | pugi::parse_comments);
        try {
            if (!parsed || !document.child("AssetList")) {
                throw DamagedManifest(parsed ? "it has no AssetList"
                                             : Format("{0} at byte {1}", parsed.description(), parsed.offset));
            }
            reader->MakeRoom(document.child("AssetList"));
            for (pugi::xml_node asset = document.child("AssetList").first_child(); asset;
                 asset = asset.next_sibling()) {
                if (asset.type() != pugi::node_element) {
                    throw DamagedManifest(Format("AssetList holds a node that is no element: {0}", asset.value()));
                }
                reader->ReadAsset(asset);
                // Tested between assets, so a frame can go over the number: after 19 tests, an
                // asset with three dependencies may bring it to 23.
                if (reader->fileTests >= FileTestsPerFrame) {
                    reader->fileTests = 0;
                    co_await NextFrame();
                }
            }
            // Reached only when the whole list has been read.
            reader->manager->m_init = true;
        } catch (const DamagedManifest& error) {
            Log::Write(LogLevel::ERROR, "The manifest of \"{0}\" is damaged: {1}", reader->type, error.what());
        }
    }

private:
    /// A long manifest would otherwise grow its tables many times over while it is read.
    void MakeRoom(pugi::xml_node list) {
        const auto assets = static_cast<std::size_t>(std::distance(list.begin(), list.end()));
        assetCount = assets;
        // The present size is added because the manager may hold assets already: 300 there and 200
        // listed make room for 500.
        manager->m_resourceList.reserve(manager->m_resourceList.size() + assets);
        manager->mResourceStrList.Reserve(manager->mResourceStrList.Size() + assets);
        if (remember) {
            // Each asset lists its own bundle and, mostly, one it depends on.
            manager->mResourceStrList2.Reserve(manager->mResourceStrList2.Size() + 2 * assets);
        }
    }

    // The first asset with an id wins. A repeated one is skipped, though its own numbers are read
    // before that, so damage in them still ends the whole read.
    void ReadAsset(pugi::xml_node node) {
        const auto id = ReadNumber<std::uint32_t>(node, "Id");
        const ListedBundle main(node);
        if (manager->m_resourceList.contains(id)) {
            return;
        }
        manager->mResourceStrList.Prefetch(ToLower(main.name));
        if (remember) {
            manager->mResourceStrList2.Prefetch(ToLower(main.versionedName));
        }
        const std::string assetType = ToLower(node.attribute("AssetType").value());
        bool safe = main.StaysInside() && (assetType.empty() || StaysInsideFolder(assetType));
        std::vector<ListedBundle> dependencies;
        for (const pugi::xml_node child : node.children("Depend")) {
            // The call stands before `&& safe` so that it is made for every dependency. The other
            // way round, those after the first bad name would not be read, nor damage in them
            // found.
            safe = dependencies.emplace_back(child).StaysInside() && safe;
        }
        // A bad name costs this asset alone, and nothing of it has been registered yet.
        if (!safe) {
            Log::Write(LogLevel::ERROR, "The manifest of \"{0}\": a name of asset {1} leaves its folder", type, id);
            return;
        }

        const ResourcePtr resource =
            SharedFrom(&manager->Register(id, main.name, EDownLoadFormat::EAB, manager->m_loadAsset));
        // `NBResourceBase::Load` hands `Levle` to the queue for the main bundle, not the level
        // inside `SetMainAsset`, so both are set.
        resource->Levle = main.level;
        resource->SetMainAsset(main.versionedName, assetType, node.attribute("Key").value(), main.level);
        for (const ListedBundle& dependency : dependencies) {
            resource->SetDependAssets(dependency.versionedName, assetType, dependency.versionedName, dependency.level);
            Note(dependency, id, "/shared/");
        }
        Note(main, id, "/");
    }

    // Several assets may share a bundle, so its name may be here already. Bundles of level 1 or
    // lower are not looked for on the device.
    void Note(const ListedBundle& bundle, std::uint32_t id, const char* subfolder) {
        if (remember) {
            manager->mResourceStrList2.TryAdd(ToLower(bundle.versionedName), id);
        }
        if (bundle.level > 1) {
            DudgeExit(bundle, type + subfolder);
        }
    }

    /// The look-up set of a level's list.
    NameIndex& KnownOn(int level, const std::vector<std::string>& missing) {
        // Only the first use of a level copies its list, which may hold entries from manifests
        // read before. A `std::map` does not move its elements, so the returned reference stays
        // good when other levels are added.
        const auto [found, added] = listed.try_emplace(level);
        if (added) {
            found->second.Reserve(missing.size() + assetCount);
            for (const std::string& entry : missing) {
                found->second.TryAdd(entry, 0);
            }
        }
        return found->second;
    }

    /// Puts the bundle on its level's list unless it is on the device.
    void DudgeExit(const ListedBundle& bundle, const std::string& place) {
        // Type "UI" and bundle "Hero_3" lead to the file "hero_3.asset" in "/resource/ui/". The
        // list entry made below keeps its capitals: "UI/Hero_3".
        const std::string folder = Folders::Writable() + "/resource/" + ToLower(place);
        const std::string fileName = ToLower(bundle.versionedName);
        // Bundles lie under lower-case names, whatever their old name looked like.
        rename(folder, fileName, ToLower(bundle.oldName));

        std::vector<std::string>& missing = NBResourceManager::m_resLevList()[bundle.level];
        auto& known = KnownOn(bundle.level, missing);
        const std::string entry = place + bundle.versionedName;
        known.Prefetch(entry);
        // A level whose marker is set, or a bundle listed already, needs no look at the disk and
        // does not count towards the frame's tests. It also keeps a shared bundle's size from
        // being added twice.
        if (Preferences::Has(NBResourceManager::LevelMarker(bundle.level, resLevel)) || known.Contains(entry)) {
            return;
        }
        ++fileTests;
        if (!FileExists(folder + fileName + ".asset")) {
            known.TryAdd(entry, 0);
            missing.push_back(entry);
            int& total = NBResourceManager::m_resLevSizeList()[bundle.level];
            // The sum is made in `double` because two large sizes can pass the range of an `int`:
            // 2,000,000,000 and 1,000,000,000 would overflow it.
            total = Truncate(static_cast<double>(total) + bundle.size);
        }
    }
};

// The reader shares ownership of the manager, which therefore lives until the routine ends. For
// that the manager itself must be held by a `shared_ptr`.
Routine NBResourceManager::InitConfigByText(std::string text, std::string type, int resLevel, bool remember,
                                            Rename fun) {
    return ManifestReader::Run(
        std::make_shared<ManifestReader>(SharedFrom(this), std::move(type), resLevel, remember, std::move(fun)),
        std::move(text));
}

} // namespace Nimbus
