#pragma once

#include "base/Format.h"
#include "platform/assets/AssetError.h"

#include <cstdint>
#include <vector>

namespace tinygltf {
class Model;
}

/// Checked access to a glTF file: the parser trusts the indices and ranges in it. Private to this library.
namespace Nimbus::Gltf {

/// Reads no other file.
void Parse(std::string_view bytes, tinygltf::Model& file);

template <class T>
const T& At(const std::vector<T>& items, int index, std::string_view what) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        throw AssetError(Format("there is no {0} {1}", what, index));
    }
    return items[index];
}

/// All numbers of an accessor that has `width` of them in each element. Normalised ones come as fractions.
std::vector<double> ReadAccessor(const tinygltf::Model& file, int index, int width);

} // namespace Nimbus::Gltf
