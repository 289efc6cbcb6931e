#pragma once

#include <string>
#include <string_view>

namespace Nimbus::ReadFileHelper {

/// A resource as text, from the resource folders that start-up keeps in `ServiceInfo`. With `mIsBinary` the path is
/// lower-cased and a downloaded copy wins. A missing file, or one in a folder not yet set, is logged and gives the
/// empty text.
std::string LoadData(std::string_view path, bool mIsBinary);

} // namespace Nimbus::ReadFileHelper
