/*
 * Turns the content under "assets/" into a map of sources, keyed by the path below that folder,
 * each with the names it refers to. ReadSources reads the files one by one and applies the ".meta"
 * beside each, then BakeNavMeshes works on the whole map. The references are checked last, against
 * what baking leaves. Closure follows the same references to gather what a source needs, and
 * throws from at() if one is not in the map.
 */
#include "packer/Sources.h"

#include "base/crypto/Crypto.h"
#include "packer/NavRecipe.h"
#include "platform/assets/AssetError.h"
#include "platform/assets/Json.h"
#include "platform/assets/Model.h"
#include "platform/assets/Texture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>

namespace Nimbus::Packer {

namespace {

using Json = nlohmann::json;

const std::string MetaExtension = ".meta";

void ReadMeta(const std::string& text, Source& source) {
    const Json meta = Json::parse(text);
    for (const auto& [key, value] : meta.get_ref<const Json::object_t&>()) {
        if (key == "level") {
            source.level = value;
        } else if (key == "version") {
            source.version = value;
        } else if (key == "oldName") {
            source.oldName = value;
        } else if (key == "options") {
            source.entry.options = value.dump();
        } else {
            // An unknown key is an error, so that a misspelt setting stops the build instead of
            // being ignored.
            throw AssetError("there is no setting \"" + key + "\"");
        }
    }
}

void ReadReferences(Source& source) {
    FieldValue json = ParseJson(source.entry.bytes);
    const FieldValue* type = FindMember(json, "type");
    source.entry.isLevel = type && type->Read<std::string>() == "Level";
    WalkFields(json, [&](FieldValue& value) {
        if (const std::string* name = ReferencedAsset(value)) {
            // A source is known by its file, so the part from '#' on is cut off: "a.glb#body"
            // gives "a.glb". Without a '#' the whole name stays. A file named twice is listed
            // twice; Closure drops the repeats.
            source.references.push_back(name->substr(0, name->find('#')));
        }
        return false;
    });
}

/// A model in a bundle reads no other file.
std::string EmbedBuffers(const std::string& path, const FileSet& content) {
    Json gltf = Json::parse(content.at(path));
    if (!gltf.contains("buffers")) {
        return content.at(path);
    }
    for (Json& buffer : gltf["buffers"]) {
        const std::string uri = buffer.value("uri", "");
        if (!uri.starts_with("data:")) {
            // The uri is relative to the model's own folder: "../b/m.bin" in "assets/a/m.gltf"
            // looks up "assets/b/m.bin". The path has to be normalized, because the keys are
            // compared as plain text.
            const auto found = content.find((std::filesystem::path(path).parent_path() / uri).lexically_normal());
            if (found == content.end()) {
                throw AssetError("its buffer \"" + uri + "\" is missing");
            }
            buffer["uri"] = "data:application/octet-stream;base64," + ToBase64(found->second);
        }
    }
    return gltf.dump();
}

Source ReadSource(const std::string& path, const FileSet& content) {
    Source source{{path.substr(SourceFolder.size()), content.at(path)}};
    const std::string extension = source.entry.Extension();
    // Models and pictures are decoded once, so that a broken one stops the build and not the game.
    if (extension == ".json") {
        ReadReferences(source);
    } else if (extension == ".png") {
        Texture::FromPng(source.entry.bytes);
    } else if (extension == ".glb") {
        Model::FromGltf(source.entry.bytes);
    } else if (extension == ".gltf") {
        // Embedding comes before decoding, as FromGltf gets the text alone and cannot look up
        // other files of the content.
        source.entry.bytes = EmbedBuffers(path, content);
        Model::FromGltf(source.entry.bytes);
    }
    if (const auto meta = content.find(path + MetaExtension); meta != content.end()) {
        AtPlace(MetaExtension, [&] { ReadMeta(meta->second, source); });
    }
    return source;
}

} // namespace

Sources ReadSources(const FileSet& content) {
    Sources sources;
    for (const auto& file : content) {
        const std::string& path = file.first;
        // Neither a ".meta" nor a ".bin" file is a source of its own: the first is read with the
        // file it describes, the second is embedded in the models that name it.
        if (path.starts_with(SourceFolder) && !path.ends_with(MetaExtension) && !path.ends_with(".bin")) {
            sources.emplace(path.substr(SourceFolder.size()), AtPlace(path, [&] { return ReadSource(path, content); }));
        }
    }
    BakeNavMeshes(sources);
    for (const auto& [name, source] : sources) {
        for (const std::string& reference : source.references) {
            // A level is refused as a reference even though it exists, with the same message as a
            // missing file.
            if (!sources.contains(reference) || sources.at(reference).entry.isLevel) {
                throw AssetError(std::string(SourceFolder) + name + ": there is no asset \"" + reference + "\"");
            }
        }
    }
    return sources;
}

std::vector<std::string> Closure(const Sources& sources, const std::string& name) {
    std::vector<std::string> names{name};
    std::set<std::string> seen{name};
    // The list grows while it is walked, so the loop uses an index and reads the size anew each
    // time. If a names b and c, and b names a and d, the result is a, b, c, d; `seen` is what ends
    // such a cycle.
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (const std::string& reference : sources.at(names[i]).references) {
            if (seen.insert(reference).second) {
                names.push_back(reference);
            }
        }
    }
    return names;
}

} // namespace Nimbus::Packer
