/*
 * Feeds the layers of a `NavMesh` to Detour's tile cache, cuts boxes out of the polygons made from
 * them, and answers queries for paths and near points. The constructor starts the cache, the mesh
 * and the query in that order, then adds each layer and builds its polygons. `Carve` compares the
 * wanted boxes with those in `carved` and lets the cache settle after each single change. Both
 * queries first snap their positions onto a polygon. They read the polygons that carving rebuilds
 * and share one pool of search nodes, so calls must not overlap, though the queries are const.
 */
#include "platform/navigation/CarvedMesh.h"

#include "platform/core/EngineLog.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace Nimbus {

namespace {

// Counts pieces, not boxes: a large box takes several of these.
constexpr int MaxObstacles = 2048;
constexpr int MaxPiecesPerBox = 1024;
/// Turned by 45 degrees, a square of this side is still no wider than a tile.
constexpr float PieceShareOfTile = 0.7f;
// Where Detour's references have 32 bits, this is the limit: 4096 tiles, the most a `NavMesh`
// holds, take 12 bits and 1024 polygons take 10, which leaves the 10 that Detour demands for
// itself. Raise either and `init` fails for a full mesh.
constexpr int MaxPolygonsPerTile = 1024;
// A longer corridor is cut off at its far end, so the path comes out as partial.
constexpr int MaxPathPolygons = 2048;
// A search that runs out of nodes still succeeds, with a corridor to the polygon nearest the goal
// that it came upon.
constexpr int MaxSearchNodes = 16384;
/// How far off the mesh the ends of a path may lie.
constexpr float Reach = 4;

/// What one box is in the cache.
using Pieces = std::vector<dtObstacleRef>;

void Require(dtStatus status) {
    if (dtStatusFailed(status)) {
        throw std::runtime_error(Format("navigation mesh: cannot be put to use (status {0:X})", status));
    }
}

// Infinity and NaN fail the comparison too, so they are turned away here.
bool IsSane(Vector3 vector) {
    return glm::length(vector) < 1e7f;
}

/// Layers are small, and bundles compress them anyway.
struct PlainCopy final : dtTileCacheCompressor {
    // The cache sizes its buffer by this, so `compress` has room for the whole layer.
    int maxCompressedSize(const int size) override { return size; }

    dtStatus compress(const unsigned char* from, const int size, unsigned char* to, const int room,
                      int* written) override {
        *written = std::min(size, room);
        std::memcpy(to, from, *written);
        return DT_SUCCESS;
    }

    dtStatus decompress(const unsigned char* from, const int size, unsigned char* to, const int room,
                        int* written) override {
        return compress(from, size, to, room, written);
    }
};

struct AreasAsFlags final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* tile, unsigned char* areas, unsigned short* flags) override {
        for (int i = 0; i < tile->polyCount; ++i) {
            // Area 0 is blocked ground and gets no flag, so no filter lets it through. Stored area
            // 1 gives bit 0 and 16 gives bit 15, the highest that fits. The shift to the left
            // comes first because a shift by -1 would be undefined for area 0.
            flags[i] = static_cast<unsigned short>(1 << areas[i] >> 1);
        }
    }
};

dtQueryFilter Filter(int areaMask) {
    dtQueryFilter filter;
    // A polygon passes if it shares a bit with the mask. Only the low 16 bits count, so a mask of
    // -1 allows every area.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return filter;
}

} // namespace

// The cache keeps pointers to the allocator, the copier and the flagger, and the query keeps one
// to the polygons. Each is declared before its user, so that it is destroyed after it.
struct CarvedMesh::State {
    NavSettings settings;
    dtTileCacheAlloc allocator;
    PlainCopy copier;
    AreasAsFlags flagger;
    dtTileCache cache;
    dtNavMesh polygons;
    dtNavMeshQuery query;
    /// A box that could not be carved has no pieces.
    std::vector<std::pair<Box, Pieces>> carved;

    dtCompressedTileRef AddLayer(const NavMesh::Layer& layer, int storey, Vector3 origin) {
        const float side = NavMesh::TileCells * settings.cellSize;
        // Cells outside the layer have the greatest height.
        int top = 0;
        // Blocked cells are passed over, or their height of 255 would stretch the bounds of every
        // layer that has a gap.
        for (std::size_t i = 0; i < layer.heights.size(); ++i) {
            top = std::max(top, layer.areas[i] != 0 ? layer.heights[i] : 0);
        }
        // With cells of 0.2 a tile is 12.8 wide, so tile 2 begins 25.6 from the origin, and a base
        // of 30 lifts it by 3.
        const Vector3 min = origin + Vector3(layer.x * side, layer.base * NavMesh::CellHeight, layer.z * side);
        const Vector3 max = min + Vector3(side, top * NavMesh::CellHeight, side);
        // The last four numbers of the header are the first and last used cell on each axis: the
        // whole tile, as the border was dropped when it was built.
        constexpr unsigned char Last = NavMesh::TileCells - 1;
        dtTileCacheLayerHeader header{DT_TILECACHE_MAGIC,
                                      DT_TILECACHE_VERSION,
                                      layer.x,
                                      layer.z,
                                      storey,
                                      {min.x, min.y, min.z},
                                      {max.x, max.y, max.z},
                                      static_cast<unsigned short>(layer.base),
                                      static_cast<unsigned short>(layer.base + top),
                                      NavMesh::TileCells,
                                      NavMesh::TileCells,
                                      0,
                                      Last,
                                      0,
                                      Last};
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtBuildTileCacheLayer(&copier, &header, layer.heights.data(), layer.areas.data(), layer.links.data(),
                                      &data, &size));
        dtCompressedTileRef tile = 0;
        // From here the cache owns the data and frees it with the tile, but only if it accepts it.
        // After a failure it is still ours, and must be freed before `Require` throws.
        const dtStatus status = cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, &tile);
        if (dtStatusFailed(status)) {
            dtFree(data);
        }
        Require(status);
        return tile;
    }

    void Settle() {
        for (bool settled = false; !settled;) {
            // One update rebuilds a single tile at most, hence the loop until nothing is waiting.
            Require(cache.update(0, &polygons, &settled));
        }
    }

    /// The cache carves only the first eight tiles that an obstacle may touch, so a box goes in as pieces that reach
    /// into four at most, however they are turned.
    Pieces AddBox(const Box& box) {
        // The mesh is where an agent's centre may be, so the hole is wider than the box and reaches below it.
        const Vector3 size = box.size + 2.0f * Vector3(settings.agentRadius, settings.stepHeight, settings.agentRadius);
        // With cells of 0.2 this is 8.96, whose diagonal of 12.67 still fits in a tile of 12.8. A
        // box that is 20 wide after widening is cut into 3 pieces, each with a half width of 3.33.
        const float longest = NavMesh::TileCells * settings.cellSize * PieceShareOfTile;
        // Height is never divided: its 0 becomes a count of 1, as does that of a box without
        // width.
        const Vector3 counts = glm::max(glm::ceil(Vector3(size.x, 0, size.z) / longest), 1.0f);
        const Vector3 half = size / counts * 0.5f;
        const Quaternion turn = AroundAxis(Axis::Up, box.yaw);

        Pieces pieces;
        // The number of pieces is compared as a float, before the loop casts it to an int that a
        // huge box would overflow.
        bool fits = IsSane(box.center) && IsSane(size) && counts.x * counts.z <= MaxPiecesPerBox;
        for (int i = 0; fits && i < static_cast<int>(counts.x * counts.z); ++i) {
            const Vector3 place(i % static_cast<int>(counts.x), 0, i / static_cast<int>(counts.x));
            // Spreads the pieces evenly about the centre, then turns them with the box. Three in a
            // row lie at -2, 0 and 2 half widths, which is -6.67, 0 and 6.67 for the box of 20.
            const Vector3 center = box.center + turn * ((2.0f * place + 1.0f - counts) * half);
            dtObstacleRef piece = 0;
            fits = dtStatusSucceed(cache.addBoxObstacle(&center.x, &half.x, box.yaw * DegreesToRadians, &piece));
            if (fits) {
                pieces.push_back(piece);
                Settle();
            }
        }
        // Pieces that went in before the failure stay cut and are returned, so that they can be
        // removed with the box. `Carve` records the box either way, so it is neither tried nor
        // logged again while it stays in the list.
        if (!fits) {
            EngineLog::Error("An obstacle at ({0}, {1}) cannot be carved: too large, or too many", box.center.x,
                             box.center.z);
        }
        return pieces;
    }

    /// The polygon, or 0; the position is moved onto it.
    dtPolyRef Snap(Vector3& position, float radius, const dtQueryFilter& filter) const {
        // Written as a negation so that a radius of NaN is refused as well.
        if (!IsSane(position) || !(radius >= 0)) {
            return 0;
        }
        // An endless radius is allowed, but the search goes no further than this along each axis.
        constexpr float MaxRadius = 1000;
        const Vector3 extents(std::min(radius, MaxRadius));
        dtPolyRef polygon = 0;
        Vector3 nearest;
        query.findNearestPoly(&position.x, &extents.x, &filter, &polygon, &nearest.x);
        // Detour searches a box, whose corners lie beyond the radius: for 4, up to 6.9 away. The
        // polygon is tested first because `nearest` is not set when none was found.
        if (polygon == 0 || glm::distance(nearest, position) > radius) {
            return 0;
        }
        position = nearest;
        return polygon;
    }
};

CarvedMesh::CarvedMesh(const NavMesh& source) : m_state(std::make_unique<State>()) {
    State& state = *m_state;
    // Refers to the copy in the state, which `AddLayer` and `AddBox` use later, so the source need
    // not outlive the constructor.
    const NavSettings& settings = state.settings = source.Settings();
    const Vector3 origin = source.Origin();
    // Each layer becomes a tile of its own, so storeys count separately. An empty mesh still asks
    // for one.
    const int tiles = std::max(static_cast<int>(source.Layers().size()), 1);
    constexpr float MaxEdgeError = 1.3f;
    const dtTileCacheParams cacheParameters{{origin.x, origin.y, origin.z},
                                            settings.cellSize,
                                            NavMesh::CellHeight,
                                            NavMesh::TileCells,
                                            NavMesh::TileCells,
                                            settings.agentHeight,
                                            settings.agentRadius,
                                            settings.stepHeight,
                                            MaxEdgeError,
                                            tiles,
                                            MaxObstacles};
    Require(state.cache.init(&cacheParameters, &state.allocator, &state.copier, &state.flagger));
    const float side = NavMesh::TileCells * settings.cellSize;
    const dtNavMeshParams meshParameters{{origin.x, origin.y, origin.z}, side, side, tiles, MaxPolygonsPerTile};
    Require(state.polygons.init(&meshParameters));
    Require(state.query.init(&state.polygons, MaxSearchNodes));

    std::map<std::pair<int, int>, int> storeys;
    for (const NavMesh::Layer& layer : source.Layers()) {
        // Numbers the layers that share a place 0, 1, 2 and so on in the order they come. The
        // cache refuses a second tile with the same place and number.
        const dtCompressedTileRef tile = state.AddLayer(layer, storeys[{layer.x, layer.z}]++, origin);
        Require(state.cache.buildNavMeshTile(tile, &state.polygons));
    }
}

// Defaulted here because `State` is incomplete in the header, where `unique_ptr` could not delete
// it.
CarvedMesh::~CarvedMesh() = default;

bool CarvedMesh::Carve(const std::vector<Box>& boxes) {
    State& state = *m_state;
    using Entry = std::pair<Box, Pieces>;
    // Order counts: the same boxes in another order give true, though no tile is rebuilt.
    if (std::ranges::equal(boxes, state.carved, {}, {}, &Entry::first)) {
        return false;
    }
    // One change at a time, since the cache's queue of requests is short.
    std::vector<Entry> former = std::exchange(state.carved, {});
    for (const Box& box : boxes) {
        // A kept box takes its pieces along and leaves `former`, so of two equal boxes each needs
        // an entry of its own. What remains in `former` is no longer wanted.
        if (const auto kept = std::ranges::find(former, box, &Entry::first); kept != former.end()) {
            state.carved.push_back(std::move(*kept));
            former.erase(kept);
        } else {
            state.carved.emplace_back(box, state.AddBox(box));
        }
    }
    // The old pieces go after the new ones are in, so for a while both count towards
    // `MaxObstacles`.
    for (const Entry& gone : former) {
        for (const dtObstacleRef piece : gone.second) {
            state.cache.removeObstacle(piece);
            state.Settle();
        }
    }
    return true;
}

NavPath CarvedMesh::FindPath(Vector3 from, Vector3 to, int areaMask) const {
    const dtNavMeshQuery& query = m_state->query;
    const dtQueryFilter filter = Filter(areaMask);
    // `from` and `to` are copies, which `Snap` moves onto the mesh, so the path begins and ends
    // there and not at the points asked for.
    const dtPolyRef first = m_state->Snap(from, Reach, filter);
    const dtPolyRef last = m_state->Snap(to, Reach, filter);
    std::vector<dtPolyRef> corridor(MaxPathPolygons);
    int count = 0;
    if (first == 0 || last == 0 ||
        dtStatusFailed(
            query.findPath(first, last, &from.x, &to.x, &filter, corridor.data(), &count, MaxPathPolygons))) {
        return {};
    }
    // Leaves room for both ends and a corner for each polygon. A search that succeeds gives at
    // least the first polygon, so `count - 1` is a valid index.
    NavPath path{PathStatus::Complete, std::vector<Vector3>(count + 2)};
    // The goal was not reached, so the path ends at the point of the last polygon that is closest
    // to it. `wanted` keeps the input apart from the output, which is written to `to`.
    if (corridor[count - 1] != last) {
        path.status = PathStatus::Partial;
        const Vector3 wanted = to;
        query.closestPointOnPoly(corridor[count - 1], &wanted.x, &to.x, nullptr);
    }
    int corners = 0;
    query.findStraightPath(&from.x, &to.x, corridor.data(), count, &path.corners[0].x, nullptr, nullptr, &corners,
                           count + 2);
    path.corners.resize(corners);
    // Without corners there is nothing to walk along, so the result is the same as for no path.
    return corners > 0 ? path : NavPath();
}

std::optional<Vector3> CarvedMesh::NearestPoint(Vector3 position, float radius, int areaMask) const {
    // `Snap` has moved `position` onto the mesh by the time it is returned.
    return m_state->Snap(position, radius, Filter(areaMask)) != 0 ? std::optional(position) : std::nullopt;
}

} // namespace Nimbus
