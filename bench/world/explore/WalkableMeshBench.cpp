/*
 * Compares the time the manager takes to build the scene's walkable mesh with the time Recast
 * takes when called directly on the same triangles. A board of rooms and strips is laid as
 * entities whose tags gather mesh sources, and the direct build takes those sources with the
 * manager's own bounds and settings. Both are built once first and must agree on a non-zero number
 * of layers, or the program ends with 1 and times nothing.
 */
#include "bench/support/Compare.h"
#include "platform/assets/Mesh.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/render/MeshRenderer.h"
#include "world/explore/LinkAppearCtrl.h"
#include "world/explore/NavMeshSourceTag.h"
#include "world/explore/Registration.h"
#include "world/explore/TreeMapNavMeshManager.h"

#include <recastnavigation/Recast.h>

#include <cmath>
#include <stdexcept>

using namespace Nimbus;
using namespace Nimbus::TreeMap;

namespace {

constexpr int Side = 4;
constexpr float Spacing = 22.5f;
constexpr float RoomSide = 13.5f;

/// A floor of many triangles, as a room's walkable mesh has.
std::shared_ptr<Mesh> Grid(float side, int cells) {
    MeshData data;
    data.submeshes.emplace_back();
    const float step = side / static_cast<float>(cells);
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            // Heights run 0, 0.05, 0.1 and round again, so the floor is not flat. Twelve cells a
            // side give 169 vertices and 288 triangles.
            data.positions.emplace_back(x * step - side / 2, 0.05f * static_cast<float>((x + z) % 3),
                                        z * step - side / 2);
        }
    }
    // Has to match the order in which the vertices were added, x running fastest: with 12 cells,
    // at(1, 2) is 2 * 13 + 1 = 27.
    const auto at = [cells](int x, int z) { return static_cast<std::uint32_t>(z * (cells + 1) + x); };
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            data.submeshes[0].insert(data.submeshes[0].end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z),
                                                               at(x + 1, z + 1), at(x + 1, z)});
        }
    }
    return std::make_shared<Mesh>(std::move(data));
}

/// Rooms on a grid joined by road strips along x, collected as the board collects them.
void LayBoard() {
    const std::shared_ptr<Mesh> floor = Grid(RoomSide, 12);
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            Entity& room = Entity::Create("Room");
            room.GetTransform().SetLocalPosition({column * Spacing, 0, row * Spacing});
            Entity& ground = Entity::Create("Floor", &room);
            ground.SetLayer(NavMeshSourceTag::WalkableLayer);
            ground.AddComponent<MeshRenderer>().SetSharedMesh(floor);
            room.AddComponent<NavMeshSourceTag>().LocalCollect();
            if (column + 1 < Side) {
                Entity& strip = Entity::Create("Strip");
                strip.SetLayer(NavMeshSourceTag::WalkableLayer);
                strip.GetTransform().SetLocalPosition({column * Spacing + Spacing / 2, 0, row * Spacing});
                // The gap between two rooms is 22.5 - 13.5 = 9; the 2 added lets a mesh of unit
                // length reach 1 into the room at either end, so that the surfaces overlap.
                strip.GetTransform().SetLocalScale({Spacing - RoomSide + 2, 1, 4.25f});
                strip.AddComponent<MeshRenderer>().SetSharedMesh(LinkAppearCtrl::navMesh());
                strip.AddComponent<NavMeshSourceTag>().LocalCollect();
            }
        }
    }
}

/// The same triangles through Recast's own steps, tile by tile as the mesh is made, without the scene in between.
class DirectBuild {
public:
    // The bounds start inside out, so the first vertex sets both corners. Without vertices they
    // stay that way, and Run then finds no tiles and returns 0.
    DirectBuild(const std::vector<NavSource>& sources, const Bounds& box, const NavSettings& settings)
        : m_settings(settings), m_min(box.Max()), m_max(box.Min()) {
        for (const NavSource& source : sources) {
            const MeshData& data = source.mesh->Data();
            for (const Vector3& position : data.positions) {
                const Vector3 world(source.toWorld * Vector4(position, 1));
                m_min = glm::min(m_min, world);
                m_max = glm::max(m_max, world);
            }
            // Unrolls the indices, because this form of rcRasterizeTriangles reads three vertices
            // in a row for each triangle: nine floats, hence the division by 9 for the areas.
            for (const std::uint32_t index : data.submeshes[0]) {
                const Vector3 world(source.toWorld * Vector4(data.positions[index], 1));
                m_vertices.insert(m_vertices.end(), {world.x, world.y, world.z});
            }
        }
        m_min = glm::max(m_min, box.Min());
        m_max = glm::min(m_max, box.Max());
        // Lowers the bottom to a whole cell and two cells further, then lifts it by a hair. A
        // lowest surface at height 0 thus lies just under two cells up, not on the edge between
        // two cells, where rounding would decide.
        m_min.y = (std::floor(m_min.y / NavMesh::CellHeight) - 2) * NavMesh::CellHeight + 0.0005f;
        m_max.y += NavMesh::CellHeight;
        m_areas.assign(m_vertices.size() / 9, RC_WALKABLE_AREA);
    }

    int Run() const {
        const Vector3 tiles = glm::ceil((m_max - m_min) / (NavMesh::TileCells * m_settings.cellSize));
        int layers = 0;
        for (int z = 0; z < static_cast<int>(tiles.z); ++z) {
            for (int x = 0; x < static_cast<int>(tiles.x); ++x) {
                layers += Tile(x, z);
            }
        }
        return layers;
    }

private:
    static void Require(bool succeeded) {
        if (!succeeded) {
            throw std::runtime_error("recast failed");
        }
    }

    int Tile(int x, int z) const {
        // Radius and height round up, so the agent is never taken for smaller than it is: a radius
        // of 2.2 cells becomes 3. The step height goes to the nearest cell.
        const auto radius = static_cast<int>(std::ceil(m_settings.agentRadius / m_settings.cellSize));
        const auto height = static_cast<int>(std::ceil(m_settings.agentHeight / NavMesh::CellHeight));
        const auto climb = static_cast<int>(std::round(m_settings.stepHeight / NavMesh::CellHeight));
        const int border = radius + 3;
        const int side = NavMesh::TileCells + 2 * border;
        // The field starts `border` cells before the tile, so that erosion and the ledge filter
        // see the neighbouring ground at the tile's edge; the layers step leaves the border out
        // again.
        const Vector3 min =
            m_min + Vector3(x * NavMesh::TileCells - border, 0, z * NavMesh::TileCells - border) * m_settings.cellSize;
        const Vector3 max(min.x + side * m_settings.cellSize, m_max.y, min.z + side * m_settings.cellSize);
        rcContext context(false);
        rcHeightfield solid;
        Require(
            rcCreateHeightfield(&context, solid, side, side, &min.x, &max.x, m_settings.cellSize, NavMesh::CellHeight));
        Require(rcRasterizeTriangles(&context, m_vertices.data(), m_areas.data(), static_cast<int>(m_areas.size()),
                                     solid, climb));
        // Has to come before the ledge filter: it makes low obstacles walkable again from the span
        // beneath them, and would undo what the ledge filter had ruled out.
        rcFilterLowHangingWalkableObstacles(&context, climb, solid);
        rcFilterLedgeSpans(&context, height, climb, solid);
        rcFilterWalkableLowHeightSpans(&context, height, solid);
        rcCompactHeightfield open;
        Require(rcBuildCompactHeightfield(&context, height, climb, solid, open));
        Require(rcErodeWalkableArea(&context, radius, open));
        rcHeightfieldLayerSet storeys;
        Require(rcBuildHeightfieldLayers(&context, open, border, height, storeys));
        return storeys.nlayers;
    }

    NavSettings m_settings;
    Vector3 m_min;
    Vector3 m_max;
    std::vector<float> m_vertices;
    std::vector<unsigned char> m_areas;
};

} // namespace

int main() {
    Engine engine;
    RegisterExploreComponents();
    LayBoard();
    TreeMapNavMeshManager& manager = TreeMapNavMeshManager::instance();
    manager.m_Bounds = Bounds::FromCorners(Vector3(-10), Vector3(Side * Spacing + 10));
    std::vector<NavSource> sources;
    NavMeshSourceTag::Collect(sources);
    // The vertices are moved to world space here, once, so the timed Run covers only the Recast
    // steps.
    const DirectBuild direct(sources, manager.m_Bounds, manager.m_DefaultBuildSettings);

    manager.BuildNow();
    std::size_t layers = 0;
    for (const NavMesh::Layer& layer : manager.NavMeshData()->Layers()) {
        layers += layer.heights.empty() ? 0 : 1;
    }
    if (layers == 0 || static_cast<int>(layers) != direct.Run()) {
        return 1;
    }
    const double ratio = Bench::Ratio(Bench::Repeat([&] { manager.BuildNow(); }),
                                      Bench::Repeat([&] { benchmark::DoNotOptimize(direct.Run()); }));
    Bench::AtMost("world/explore_walkable_mesh_over_direct_build", ratio, 1.3);
}
