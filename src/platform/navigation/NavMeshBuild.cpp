/*
 * Builds a `NavMesh` from triangles with Recast. `Gather` checks the input and copies it into
 * world space on the caller's thread, `BuildAll` divides the box into tiles, and `BuildTile` turns
 * each into voxels and adds a layer for every storey it finds. As `Input` holds copies only, a
 * worker needs nothing from the sources. `PoolJob` hands the result back, and `over` is set last.
 */
#include "platform/navigation/NavMesh.h"

#include "base/ScopeExit.h"
#include "platform/assets/Mesh.h"
#include "platform/core/ThreadPool.h"

#include <recastnavigation/Recast.h>

#include <atomic>
#include <cmath>
#include <stdexcept>

namespace Nimbus {

namespace {

constexpr int MaxTiles = 1 << 12;

struct Triangle {
    Vector3 corners[3];
    /// As the voxels count them: 0 blocks, and any other is one more than ours.
    unsigned char area;
};

struct Input {
    NavSettings settings;
    Vector3 min;
    Vector3 max;
    std::vector<Triangle> triangles;
};

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("navigation mesh: a tile is too intricate to build");
    }
}

void AddSource(const NavSource& source, Input& input) {
    if (source.area < 0 || source.area >= NavMesh::AreaCount) {
        throw std::invalid_argument("navigation mesh: a source's area is out of range");
    }
    const MeshData& mesh = source.mesh->Data();
    const glm::mat3 axes(source.toWorld);
    // A mirroring matrix, such as a scale of -1 along x, reverses the winding and with it the
    // normals. The sign of the determinant undoes that, or mirrored floors would count as
    // ceilings.
    const float handedness = glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0 ? -1 : 1;
    // The y of a unit normal is the cosine of the slope: for 45 degrees it must exceed 0.707.
    const float leastRise = std::cos(input.settings.maxSlope * DegreesToRadians);
    for (const std::vector<std::uint32_t>& indices : mesh.submeshes) {
        const auto corner = [&](std::size_t i) {
            return Vector3(source.toWorld * Vector4(mesh.positions[indices[i]], 1));
        };
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 a = corner(i);
            const Vector3 b = corner(i + 1);
            const Vector3 c = corner(i + 2);
            const bool level = Normalized(glm::cross(b - a, c - a)).y * handedness > leastRise;
            const bool walkable = level && source.area != NavSource::Unwalkable;
            // Steep triangles are kept as blocking ones, since they are still walls to the agent.
            // Area 0 becomes 1 and 15 becomes 16, because Recast takes 0 for blocked.
            input.triangles.push_back({{a, b, c}, static_cast<unsigned char>(walkable ? source.area + 1 : 0)});
        }
    }
}

Input Gather(const std::vector<NavSource>& sources, const Bounds& box, const NavSettings& settings) {
    // The empty mesh is made only for the checks in its constructor, which throw before the
    // settings are used. The limits start out crossed so that the first source replaces them;
    // without a source they stay so, and `BuildAll` gives an empty mesh.
    Input input{NavMesh(settings, {}, {}).Settings(), Vector3(Unlimited), Vector3(-Unlimited)};
    for (const NavSource& source : sources) {
        if (source.mesh) {
            AddSource(source, input);
            const Bounds reach = source.mesh->GetBounds().Transformed(source.toWorld);
            // Negated so that NaN from a broken matrix throws too.
            if (!(glm::length(reach.center) + glm::length(reach.size) < 1e6f)) {
                throw std::invalid_argument("navigation mesh: a source is too far from the origin");
            }
            input.min = glm::min(input.min, reach.Min());
            input.max = glm::max(input.max, reach.Max());
        }
    }
    input.min = glm::max(input.min, box.Min());
    input.max = glm::min(input.max, box.Max());
    // Ground is rounded up to a cell's top, so round heights are put just below one.
    input.min.y = (std::floor(input.min.y / NavMesh::CellHeight) - 2) * NavMesh::CellHeight + 0.0005f;
    input.max.y += NavMesh::CellHeight;
    return input;
}

void BuildTile(const Input& input, int x, int z, std::vector<NavMesh::Layer>& layers) {
    const NavSettings& settings = input.settings;
    // Radius and height are rounded up so that the agent surely fits. The defaults give 2 cells
    // and 20, and a climb of 4.
    const auto radius = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
    const auto height = static_cast<int>(std::ceil(settings.agentHeight / NavMesh::CellHeight));
    const auto climb = static_cast<int>(std::round(settings.stepHeight / NavMesh::CellHeight));
    // A border lets the tile see the walls of its neighbours.
    const int border = radius + 3;
    // With a radius of 2 cells the border is 5 and the side 64 + 10 = 74.
    const int side = NavMesh::TileCells + 2 * border;
    const Vector3 min =
        input.min + Vector3(x * NavMesh::TileCells - border, 0, z * NavMesh::TileCells - border) * settings.cellSize;
    const Vector3 max(min.x + side * settings.cellSize, input.max.y, min.z + side * settings.cellSize);

    rcContext context(false);
    rcHeightfield solid;
    Require(rcCreateHeightfield(&context, solid, side, side, &min.x, &max.x, settings.cellSize, NavMesh::CellHeight));
    for (const auto& [corners, area] : input.triangles) {
        Require(rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x, area, solid, climb));
    }
    // This has to come first: it makes a blocked span walkable if it is no more than a climb above
    // walkable ground, as with a kerb, and would undo what the next two rule out. Ledges and low
    // ceilings are then removed from the outcome.
    rcFilterLowHangingWalkableObstacles(&context, climb, solid);
    rcFilterLedgeSpans(&context, height, climb, solid);
    rcFilterWalkableLowHeightSpans(&context, height, solid);

    rcCompactHeightfield open;
    Require(rcBuildCompactHeightfield(&context, height, climb, solid, open));
    for (int cell = 0; cell < side * side; ++cell) {
        const Vector3 middle = min + Vector3(cell % side + 0.5f, 0, cell / side + 0.5f) * settings.cellSize;
        if (middle.x < input.min.x || middle.z < input.min.z || middle.x > input.max.x || middle.z > input.max.z) {
            // Ground beyond the limits is blocked before the erosion, so that the agent's centre
            // keeps its radius from the edge of the box as it does from a wall.
            std::fill_n(open.areas + open.cells[cell].index, +open.cells[cell].count, RC_NULL_AREA);
        }
    }
    // Takes a radius off all walkable ground, which lets paths treat the agent as a point.
    Require(rcErodeWalkableArea(&context, radius, open));
    rcHeightfieldLayerSet storeys;
    // Sorts ground that lies above other ground into separate storeys and drops the border, so
    // each grid is `TileCells` wide, as the constructor of `NavMesh` demands.
    Require(rcBuildHeightfieldLayers(&context, open, border, height, storeys));
    for (int i = 0; i < storeys.nlayers; ++i) {
        const rcHeightfieldLayer& storey = storeys.layers[i];
        const auto grid = [&](const unsigned char* cells) {
            return std::vector(cells, cells + storey.width * storey.height);
        };
        // `hmin` counts cells above the lowest point of the input, and the heights count from
        // `hmin`.
        layers.push_back({x, z, storey.hmin, grid(storey.heights), grid(storey.areas), grid(storey.cons)});
    }
}

/// Gives null if told to give up.
std::shared_ptr<NavMesh> BuildAll(const Input& input, bool (*giveUp)()) {
    // A width of 30 with cells of 0.2 is 2.34 tiles, so 3 are built.
    const Vector3 tiles = glm::ceil((input.max - input.min) / (NavMesh::TileCells * input.settings.cellSize));
    // Also catches limits that are crossed or NaN: nothing to walk on is an empty mesh, not an
    // error.
    if (!(tiles.x > 0 && tiles.y > 0 && tiles.z > 0)) {
        return std::make_shared<NavMesh>(input.settings, Vector3(0), std::vector<NavMesh::Layer>());
    }
    // Compared as floats before the loops cast to int. A Recast span can count only so many cells
    // of height.
    if (tiles.x * tiles.z > MaxTiles || input.max.y - input.min.y > RC_SPAN_MAX_HEIGHT * NavMesh::CellHeight) {
        throw std::invalid_argument("navigation mesh: the box is too large for its cell size");
    }
    std::vector<NavMesh::Layer> layers;
    for (int z = 0; z < static_cast<int>(tiles.z); ++z) {
        for (int x = 0; x < static_cast<int>(tiles.x); ++x) {
            // Asked before each tile, so giving up waits for one tile at most.
            if (giveUp()) {
                return nullptr;
            }
            BuildTile(input, x, z, layers);
        }
    }
    // Layers are placed relative to this corner, so it has to be the one the tiles were measured
    // from.
    return std::make_shared<NavMesh>(input.settings, input.min, std::move(layers));
}

struct PoolJob final : NavMesh::Job {
    std::shared_ptr<NavMesh> result;
    std::atomic<bool> over = false;

    bool IsOver(const WaitStart&) const override { return over; }
    // `result` is written before `over` is set, so whoever sees `over` may read it without a lock.
    // Reading it earlier would race with the worker.
    std::shared_ptr<NavMesh> Result() const override { return over ? result : nullptr; }
};

} // namespace

std::shared_ptr<NavMesh> NavMesh::Build(const std::vector<NavSource>& sources, const Bounds& box,
                                        const NavSettings& settings) {
    return BuildAll(Gather(sources, box, settings), [] { return false; });
}

std::shared_ptr<NavMesh::Job> NavMesh::BuildInBackground(const std::vector<NavSource>& sources, const Bounds& box,
                                                         const NavSettings& settings) {
    const auto job = std::make_shared<PoolJob>();
    // `Gather` runs while the capture is made, so bad input throws at the caller and nothing is
    // queued. The captured pointer keeps the job alive if the caller drops it.
    ThreadPool::Queue([job, input = Gather(sources, box, settings)] {
        // Runs when the function is left, even by an exception, so a routine that waits for the
        // job always goes on. The result is then null, as it is when the pool is stopping.
        const ScopeExit finish([&] { job->over = true; });
        job->result = BuildAll(input, ThreadPool::IsStopping);
    });
    return job;
}

} // namespace Nimbus
