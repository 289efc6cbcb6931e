#pragma once

#include "packer/FileSet.h"
#include "platform/assets/Bundle.h"
#include "platform/core/Color.h"

namespace Nimbus {

// `assets` are named as under the content's "assets" folder: {{"prefab/7_box.json", R"({"type": "Template"})"}}.
// docs/content.md has the formats.

/// Packs them into the engine's package folder, with manifests, replacing those of an earlier call.
void InstallAssets(const Packer::FileSet& assets);
/// Opens one bundle of these, in this order, without a file.
std::shared_ptr<Bundle> MakeBundle(std::vector<BundleEntry> entries);

/// The asset that one JSON text describes.
template <class T>
std::shared_ptr<T> AssetFromJson(std::string json) {
    return std::dynamic_pointer_cast<T>(MakeBundle({{"test.json", std::move(json)}})->LoadAll().at(0));
}

std::string SolidPng(int width, int height, Color color);

} // namespace Nimbus
