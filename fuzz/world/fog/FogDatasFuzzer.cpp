#include "config/IniDocument.h"
#include "world/fog/FOWGrid.h"
#include "world/fog/FogConfig.h"

#include <cstdlib>

using namespace Nimbus;

namespace {

/// Small enough for many runs a second, and not a square that a cache of round size would fit.
constexpr int Side = 37;

} // namespace

/// The input is a saved fog configuration. Whatever its "FogDatas" holds is restored into a grid, recomputed and saved
/// again: the explored area may only grow, the save has a byte for every texel, and it reads back as written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    IniDocument file(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::optional<std::string> text = file.Read(FogConfig::FOG_CONFIG, FogConfig::FOG_CONFIG_VALUE_KEY);
    const std::optional<IniBytes> cache = text ? FromIniText<IniBytes>(*text) : std::nullopt;
    if (!cache) {
        return 0;
    }
    FOWGrid grid(Side);
    CopyExplored(*cache, grid.mBuffer1, &Pixel::g);
    FogPass pass{.worldSize = Side, .blurIterations = static_cast<int>(cache->size() % 3), .catchUp = 1};
    pass.revealers.push_back({.position = {Side / 2.0f, 0, Side / 3.0f}, .radius = 4, .fallsOff = true});
    const std::atomic<bool> going = true;
    grid.UpdateBuffer(pass, going);

    IniBytes saved(static_cast<std::size_t>(Side) * Side);
    for (std::size_t k = 0; k < saved.size(); ++k) {
        saved[k] = grid.mBuffer0[k].a;
        if (k < cache->size() && saved[k] < (*cache)[k]) {
            std::abort();
        }
    }
    file.Write(FogConfig::FOG_CONFIG, FogConfig::FOG_CONFIG_VALUE_KEY, ToIniText(saved));
    const std::optional<std::string> back =
        IniDocument(file.Text()).Read(FogConfig::FOG_CONFIG, FogConfig::FOG_CONFIG_VALUE_KEY);
    if (!back || FromIniText<IniBytes>(*back) != saved) {
        std::abort();
    }
    return 0;
}
