#pragma once

#include "platform/core/Asset.h"

namespace Nimbus {

/// Loads the small bundles that differ by channel, such as the logo, from "platformres". Main thread only.
namespace PlatformABHelper {

/// A downloaded file wins over the shipped one.
std::string GetLoadPath(const std::string& name);
/// The bundle's main asset, or null after an error, which is logged. With `save` it is remembered for later calls.
std::shared_ptr<Asset> LoadFromFile(const std::string& name, bool save);
void UnloadAll();

} // namespace PlatformABHelper
} // namespace Nimbus
