/*
 * Builds the client's package from the content files. Files outside the source folder are copied,
 * with scripts moved below the resource folder, while sources become bundles. Built-in and
 * platform sources are bundled whole, and each other type goes through a TypePacker, which writes
 * its bundles and a manifest. That class works in a fixed order: it finds main assets, groups what
 * they share, writes the shared bundles, then the main ones, each step reading maps that earlier
 * steps filled.
 */
#include "packer/Packer.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "packer/Sources.h"
#include "packer/Tables.h"
#include "platform/assets/AssetError.h"

#include <pugixml.hpp>
#include <zlib.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace Nimbus::Packer {

namespace {

constexpr std::string_view ResourceFolder = "resource/";
constexpr std::string_view LanguageFolder = "zlanguage/";
/// Scripts are installed with the resources, so that a patch may replace them.
constexpr std::string_view ScriptFolder = "lua/";
constexpr std::string_view BuiltInType = "builtin";
/// The channel's own small bundles, which the client finds by file name.
constexpr std::string_view PlatformType = "platformres";

/// A bundle as a manifest lists it.
struct Listing {
    std::string name;
    std::string oldName;
    int level = 1;
    // Empty until WriteBundle fills it in, unless the source fixes a version. Describe
    // dereferences it, so it may only be given listings that WriteBundle returned.
    std::optional<std::uint32_t> version;
    std::size_t size = 0;
};

/// A source whose name begins with a resource id.
struct MainAsset {
    std::string name;
    // Must begin with the asset's own name, because the code takes everything after the first
    // element as its dependencies.
    std::vector<std::string> closure;
};

/// Empty for a file that lies in no type folder.
std::string TypeOf(std::string_view name) {
    // The search starts behind the language prefix, so "Prefab/12_Hero.prefab" gives "prefab" but
    // "zlanguage/EN/3_a.png" gives "zlanguage/en".
    const std::size_t end = name.find('/', name.starts_with(LanguageFolder) ? LanguageFolder.size() : 0);
    return end == std::string_view::npos ? "" : ToLower(name.substr(0, end));
}

// The stem "12_hero" gives 12, while "hero" and "hero_big" give nothing. In an ordinary type
// folder, a source without an id is packed only as a dependency.
std::optional<std::uint32_t> IdOf(const BundleEntry& entry) {
    const std::string stem = entry.Stem();
    const std::size_t end = stem.find('_');
    return end == std::string::npos ? std::nullopt : ParseNumber<std::uint32_t>(stem.substr(0, end));
}

std::string MakeBundle(const Sources& sources, const std::vector<std::string>& names) {
    std::vector<BundleEntry> entries;
    for (const std::string& name : names) {
        entries.push_back(sources.at(name).entry);
    }
    return BundleFile::Write(entries);
}

void AddFile(FileSet& package, const std::string& path, std::string bytes) {
    if (!package.emplace(path, std::move(bytes)).second) {
        throw AssetError(path + " would be written twice");
    }
}

void Describe(pugi::xml_node element, const Listing& listing) {
    element.append_attribute("Name") = listing.name.c_str();
    element.append_attribute("Version") = *listing.version;
    element.append_attribute("OldName") = listing.oldName.c_str();
    element.append_attribute("Level") = listing.level;
    element.append_attribute("Size") = listing.size;
}

/// The bundles and the manifest of one type folder.
class TypePacker {
public:
    TypePacker(const Sources& sources, std::string type, FileSet& package)
        : m_sources(sources),
          m_type(std::move(type)),
          m_folder(Format("{0}{1}/", ResourceFolder, m_type)),
          m_package(package) {}

    void Pack() {
        FindMainAssets();
        GroupShared();
        PackShared();
        pugi::xml_document manifest;
        pugi::xml_node list = manifest.append_child("AssetList");
        // A type without main assets skips this loop and still gets a manifest, with an empty
        // list. Assets are listed by ascending id.
        for (const auto& [id, asset] : m_mains) {
            PackMain(id, asset, list.append_child("Asset"));
        }
        std::ostringstream text;
        manifest.save(text, "  ");
        AddFile(m_package, m_folder + "wwwResource.xml", text.str());
    }

private:
    void FindMainAssets() {
        for (const auto& [name, source] : m_sources) {
            const std::optional<std::uint32_t> id = TypeOf(name) == m_type ? IdOf(source.entry) : std::nullopt;
            // Ids need to be unique only within one type, so a prefab and an audio file may both
            // be 12.
            if (id && !m_mains.emplace(*id, MainAsset{name, Closure(m_sources, name)}).second) {
                throw AssetError(Format("{0} and {1} have the same id", m_mains.at(*id).name, name));
            }
        }
    }

    /// What two main assets need is shared. Dependencies are loaded in any order, so shared assets that refer to each
    /// other go into one bundle, which is named for the first of them.
    void GroupShared() {
        std::set<std::string> needed;
        for (const auto& [id, asset] : m_mains) {
            for (const std::string& name : std::span(asset.closure).subspan(1)) {
                // The first main asset to need a name only records it; a second one makes it
                // shared, as a group of its own.
                if (!needed.insert(name).second) {
                    m_groupOf[name] = name;
                }
            }
        }
        // Repeats until no group changes, as one pass may not carry a name all the way. If b
        // refers to c and c to a, the first pass leaves b in group b and c in a; the second moves
        // b to a, and the third changes nothing. Group names only ever get smaller, so the loop
        // ends.
        for (bool changed = true; changed;) {
            changed = false;
            for (auto& [name, group] : m_groupOf) {
                for (const std::string& reference : m_sources.at(name).references) {
                    // Whatever a shared asset refers to becomes shared as well. Inserting into a
                    // std::map leaves the loop's iterator and the group reference valid, and the
                    // new entry differs from the group, so another pass follows.
                    std::string& other = m_groupOf.try_emplace(reference, reference).first->second;
                    changed = changed || other != group;
                    other = group = std::min(group, other);
                }
            }
        }
    }

    void PackShared() {
        std::map<std::string, std::vector<std::string>> members;
        for (const auto& [name, group] : m_groupOf) {
            members[group].push_back(name);
        }
        for (const auto& [group, names] : members) {
            // A group "ui/a.png" is listed as "ui_a_png". INT_MAX is only a start for the minimum
            // below: main assets of levels 3 and 1 give the bundle level 1.
            Listing listing{ToLower(ReplaceAll(ReplaceAll(group, "/", "_"), ".", "_")), "", INT_MAX};
            for (const auto& [id, asset] : m_mains) {
                if (std::ranges::count(GroupsOf(asset), group) > 0) {
                    listing.level = std::min(listing.level, m_sources.at(asset.name).level);
                }
            }
            m_shared[group] = WriteBundle(m_folder + "shared/", listing, names);
        }
    }

    // A set, so that several dependencies lying in one bundle give a single Depend element.
    std::set<std::string> GroupsOf(const MainAsset& asset) const {
        std::set<std::string> groups;
        for (const std::string& name : std::span(asset.closure).subspan(1)) {
            if (const auto found = m_groupOf.find(name); found != m_groupOf.end()) {
                groups.insert(found->second);
            }
        }
        return groups;
    }

    void PackMain(std::uint32_t id, const MainAsset& asset, pugi::xml_node element) {
        const Source& source = m_sources.at(asset.name);
        const std::string stem = source.entry.Stem();
        // Only the part up to the first underscore is dropped: "12_Hero_Big" becomes "hero_big".
        const Listing listing{ToLower(stem.substr(stem.find('_') + 1)), source.oldName, source.level, source.version};
        std::vector<std::string> own = asset.closure;
        // Shared dependencies are left to their own bundles, but the main asset stays in this one
        // even when others share it.
        std::erase_if(own, [&](const std::string& name) { return name != asset.name && m_groupOf.contains(name); });

        element.append_attribute("Id") = id;
        Describe(element, WriteBundle(m_folder, listing, own));
        element.append_attribute("Key") = asset.name.c_str();
        element.append_attribute("AssetType") = m_type.c_str();
        for (const std::string& group : GroupsOf(asset)) {
            Describe(element.append_child("Depend"), m_shared.at(group));
        }
    }

    Listing WriteBundle(const std::string& folder, Listing listing, const std::vector<std::string>& names) {
        std::string bytes = MakeBundle(m_sources, names);
        // The file's name then changes exactly when its content does.
        const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
        // A version fixed by the source wins over the checksum.
        listing.version = listing.version.value_or(static_cast<std::uint32_t>(checksum));
        // The size has to be read before the bytes are moved into the package.
        listing.size = bytes.size();
        AddFile(m_package, Format("{0}{1}_{2}.asset", folder, listing.name, *listing.version), std::move(bytes));
        return listing;
    }

    const Sources& m_sources;
    // Must stay declared before m_folder, whose initializer reads it after the constructor's
    // argument has been moved from.
    const std::string m_type;
    const std::string m_folder;
    FileSet& m_package;
    std::map<std::uint32_t, MainAsset> m_mains;
    // Maps each shared asset to its group's name. A dependency that is not in here goes into the
    // main asset's own bundle.
    std::map<std::string, std::string> m_groupOf;
    std::map<std::string, Listing> m_shared;
};

} // namespace

FileSet Pack(const FileSet& content) {
    FileSet package;
    // The client does not start without a manifest for each of these and for its language.
    std::set<std::string> types{"animation", "audio", "prefab", "scene", "uiresources"};
    for (const auto& [path, bytes] : content) {
        if (!path.starts_with(SourceFolder)) {
            package.emplace(path.starts_with(ScriptFolder) ? Format("{0}{1}", ResourceFolder, path) : path, bytes);
        }
        // A file "resource/zlanguage/en/a.txt" adds the type "zlanguage/en", so that language gets
        // a manifest even without any sources.
        if (path.starts_with(Format("{0}{1}", ResourceFolder, LanguageFolder))) {
            types.insert(TypeOf(path.substr(ResourceFolder.size())));
        }
    }

    const Sources sources = ReadSources(content);
    for (const auto& [name, source] : sources) {
        const std::string type = TypeOf(name);
        const bool whole = type == BuiltInType || type == PlatformType;
        if (!whole) {
            // Sources without an id or a type folder add an empty name, which is erased after the
            // loop.
            types.insert(IdOf(source.entry) ? type : "");
        } else if (std::ranges::count(name, '/') == 1) {
            // Only files directly in the folder get a bundle; deeper ones come along when a
            // closure includes them. "builtin/Shaders.mat" becomes "builtin/shaders.asset",
            // whereas platform bundles go below the resource folder.
            const std::string_view folder = type == BuiltInType ? "" : ResourceFolder;
            AddFile(package, Format("{0}{1}/{2}.asset", folder, type, ToLower(source.entry.Stem())),
                    MakeBundle(sources, Closure(sources, name)));
        }
    }
    types.erase("");
    for (const std::string& type : types) {
        TypePacker(sources, type, package).Pack();
    }
    AddBinaryTables(content, package);
    return package;
}

} // namespace Nimbus::Packer
