/*
 * Gives tests content made in memory: packed into the package folder, held in a bundle, or drawn
 * as a PNG of one colour.
 */
#include "tests/support/content/TestContent.h"

#include "packer/Packer.h"
#include "packer/Sources.h"
#include "platform/assets/Texture.h"
#include "platform/core/Folders.h"

namespace Nimbus {

void InstallAssets(const Packer::FileSet& assets) {
    Packer::FileSet content;
    for (const auto& [name, bytes] : assets) {
        // Callers leave out the source folder, which the packer expects in front of each name.
        content.emplace(std::string(Packer::SourceFolder) + name, bytes);
    }
    Packer::WriteFolder(Folders::Package(), Packer::Pack(content));
}

std::shared_ptr<Bundle> MakeBundle(std::vector<BundleEntry> entries) {
    return Bundle::FromEntries("test.asset", std::move(entries));
}

std::string SolidPng(int width, int height, Color color) {
    return Texture(width, height, color).ToPng();
}

} // namespace Nimbus
