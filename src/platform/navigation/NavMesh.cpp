/*
 * Checks navigation meshes and turns them into bytes and back. The constructor holds the rules, so
 * a mesh that was just built and one read by `FromBytes` pass the same tests. The bytes are a
 * mark, the settings, the origin and then layers up to the end, without a count; `ToBytes` and
 * `FromBytes` must agree on this order.
 */
#include "platform/navigation/NavMesh.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace Nimbus {

namespace {

static_assert(std::endian::native == std::endian::little, "the file is little-endian");

constexpr std::string_view Magic = "NAV1";
constexpr int Side = NavMesh::TileCells;
constexpr std::size_t MaxLayers = 1 << 12;

void Require(bool sound, const char* complaint) {
    if (!sound) {
        throw std::invalid_argument(std::string("navigation mesh: ") + complaint);
    }
}

void Check(const NavMesh::Layer& layer) {
    constexpr int Far = 1 << 16;
    // The tile cache's header stores the base in 16 bits.
    Require(std::min({layer.x, layer.z, layer.base}) >= 0 && std::max({layer.x, layer.z, layer.base}) < Far,
            "a tile is out of range");
    for (const auto* grid : {&layer.heights, &layer.areas, &layer.links}) {
        Require(grid->size() == Side * Side, "a tile has the wrong size");
    }
    // `AreaCount` itself is allowed, since stored areas are one more than a source's and 0 is
    // blocked. The sizes are checked before this, as the greatest of an empty grid is undefined.
    Require(std::ranges::max(layer.areas) <= NavMesh::AreaCount, "an area is out of range");
    // Links are followed unchecked later. Their bits are -x, +z, +x and -z.
    for (int i = 0; i < Side; ++i) {
        // Tests the outer column or row on each side for the bit that points out of the tile. For
        // i = 5, cell 320 is at the -x edge and may not have bit 1.
        const int outward = (layer.links[i * Side] & 1) | (layer.links[(Side - 1) * Side + i] & 2) |
                            (layer.links[i * Side + Side - 1] & 4) | (layer.links[i] & 8);
        Require(outward == 0, "a link leaves its tile");
    }
}

template <class T>
void Put(std::string& bytes, const T& value) {
    // Writes the memory as it is, so a changed field in `NavSettings` changes the file format.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string_view TakeBytes(std::string_view& bytes, std::size_t count) {
    Require(bytes.size() >= count, "the file is cut short");
    const std::string_view taken = bytes.substr(0, count);
    // Moves the caller's view on, so that successive calls read the file in order.
    bytes.remove_prefix(count);
    return taken;
}

template <class T>
T Take(std::string_view& bytes) {
    T value;
    // Copied because the bytes need not be aligned for `T`.
    std::memcpy(static_cast<void*>(&value), TakeBytes(bytes, sizeof value).data(), sizeof value);
    return value;
}

} // namespace

NavMesh::NavMesh(const NavSettings& settings, Vector3 origin, std::vector<Layer> layers)
    : m_settings(settings), m_origin(origin), m_layers(std::move(layers)) {
    const auto within = [](float value, float least, float most) { return value >= least && value <= most; };
    // NaN fails both comparisons, so it is out of range as well. The agent's radius may span 20
    // cells at most, which is 4 for cells of 0.2.
    Require(within(settings.cellSize, 0.01f, 10) && within(settings.agentRadius, 0, 20 * settings.cellSize) &&
                within(settings.agentHeight, 0.3f, 20) && within(settings.stepHeight, 0, 20) &&
                within(settings.maxSlope, 0, 89),
            "the settings are out of range");
    Require(glm::length(origin) < 1e6f, "it is too far from the origin");
    Require(m_layers.size() <= MaxLayers, "it has too many tiles");
    std::ranges::for_each(m_layers, Check);
}

std::string NavMesh::ToBytes() const {
    std::string bytes(Magic);
    Put(bytes, m_settings);
    Put(bytes, m_origin);
    for (const Layer& layer : m_layers) {
        for (const std::int32_t number : {layer.x, layer.z, layer.base}) {
            Put(bytes, number);
        }
        for (const auto* grid : {&layer.heights, &layer.areas, &layer.links}) {
            bytes.append(grid->begin(), grid->end());
        }
    }
    return bytes;
}

std::shared_ptr<NavMesh> NavMesh::FromBytes(std::string_view bytes) {
    Require(TakeBytes(bytes, Magic.size()) == Magic, "the file is of another kind");
    const auto settings = Take<NavSettings>(bytes);
    const auto origin = Take<Vector3>(bytes);
    std::vector<Layer> layers;
    // Each round takes 12 + 3 * 4096 = 12300 bytes, and a shorter remainder throws.
    while (!bytes.empty()) {
        Layer& layer = layers.emplace_back();
        for (std::int32_t* number : {&layer.x, &layer.z, &layer.base}) {
            *number = Take<std::int32_t>(bytes);
        }
        for (auto* grid : {&layer.heights, &layer.areas, &layer.links}) {
            const std::string_view cells = TakeBytes(bytes, Side * Side);
            grid->assign(cells.begin(), cells.end());
        }
    }
    return std::make_shared<NavMesh>(settings, origin, std::move(layers));
}

} // namespace Nimbus
