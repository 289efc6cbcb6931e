#pragma once

#include "base/TypeName.h"
#include "platform/core/Fields.h"

namespace Nimbus {

/// What a data asset's `static void Describe(AssetFields&)` is given.
using AssetFields = FieldsOf<Asset>;

/// How libraries teach bundles their kinds of asset. Each does so in the function that registers its components,
/// before anything is loaded; doing it again is harmless. A decoder throws for input that it cannot use, and the
/// bundle adds the names of the file and the asset. See docs/content.md.
namespace AssetKinds {

/// May run on a worker, so it touches nothing of the engine. `options` are those of the file's ".meta", as a record.
using FileDecoder = std::shared_ptr<Asset> (*)(std::string_view bytes, const FieldValue& options);
/// Runs on the main thread with all members of the JSON file but "type". References are assets by then.
using DataDecoder = std::shared_ptr<Asset> (*)(const FieldValue::Record& members);

/// For files that end so, as in ".ogg".
void RegisterFile(std::string extension, FileDecoder decoder);
/// For JSON files with this "type".
void RegisterData(std::string type, DataDecoder decoder);

/// A data asset with declared fields, under its class name. They are set in the order of the file.
template <std::derived_from<Asset> T>
void RegisterData() {
    RegisterData(ShortTypeName(typeid(T)), [](const FieldValue::Record& members) -> std::shared_ptr<Asset> {
        AssetFields fields;
        T::Describe(fields);
        auto asset = std::make_shared<T>();
        for (const FieldValue::Member& member : members) {
            fields.Set(*asset, member.name, member.value);
        }
        return asset;
    });
}

/// Null for a kind that is not registered. Any thread may ask.
FileDecoder FindFile(std::string_view extension);
DataDecoder FindData(std::string_view type);

} // namespace AssetKinds
} // namespace Nimbus
