#pragma once

#include "platform/core/Asset.h"

#include <string_view>

namespace Nimbus {

class Bundle;

/// The content that needs no manifest: one bundle for each name, in the package's "builtin" folder. Case does not
/// matter in a name. Main thread only.
namespace BuiltIn {

/// Null if there is none of that name; a damaged one throws `AssetError`. It stays open for the run.
std::shared_ptr<Bundle> OpenBundle(std::string_view name);

/// Null if there is none of that name; a damaged one is logged and gives null too.
std::shared_ptr<Asset> LoadAsset(std::string_view name);

/// Null also for an asset of another kind.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    return std::dynamic_pointer_cast<T>(LoadAsset(name));
}

} // namespace BuiltIn
} // namespace Nimbus
