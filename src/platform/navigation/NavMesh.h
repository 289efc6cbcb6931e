#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Shapes.h"
#include "platform/core/Wait.h"

#include <vector>

namespace Nimbus {

class Mesh;

/// Who is to walk on a navigation mesh, and how finely it is made.
struct NavSettings {
    float agentRadius = 0.4f;
    float agentHeight = 2;
    float stepHeight = 0.4f;
    /// In degrees.
    float maxSlope = 45;
    float cellSize = 0.2f;
};

struct NavSource {
    std::shared_ptr<Mesh> mesh;
    Matrix4 toWorld{1};
    /// From 0 to `NavMesh::AreaCount` - 1; bit n of a path's mask allows area n. `Unwalkable` only blocks.
    int area = 0;

    static constexpr int Unwalkable = 1;
};

/// Walkable ground, before any obstacle is carved out of it. It never changes; a `NavSurface` puts it to use.
class NavMesh final : public Asset {
public:
    static constexpr int AreaCount = 16;
    /// A tile's side in cells, and a cell's height.
    static constexpr int TileCells = 64;
    static constexpr float CellHeight = 0.1f;

    /// One storey of one tile: a grid of heights above `base`, areas, and links to the neighbouring cells.
    struct Layer {
        std::int32_t x = 0;
        std::int32_t z = 0;
        std::int32_t base = 0;
        std::vector<std::uint8_t> heights;
        std::vector<std::uint8_t> areas;
        std::vector<std::uint8_t> links;
    };

    /// The running form of `Build`, for a routine to `co_await`.
    class Job;

    /// From what lies inside the box. Throws `std::invalid_argument` for settings or a size out of range.
    static std::shared_ptr<NavMesh> Build(const std::vector<NavSource>& sources, const Bounds& box,
                                          const NavSettings& settings = {});
    /// On a worker; the sources are copied first.
    static std::shared_ptr<Job> BuildInBackground(const std::vector<NavSource>& sources, const Bounds& box,
                                                  const NavSettings& settings = {});

    /// The ".navmesh" file. Reading throws `std::invalid_argument` for a damaged one.
    std::string ToBytes() const;
    static std::shared_ptr<NavMesh> FromBytes(std::string_view bytes);

    /// Throws `std::invalid_argument` unless it is all safe to walk on.
    NavMesh(const NavSettings& settings, Vector3 origin, std::vector<Layer> layers);

    const NavSettings& Settings() const { return m_settings; }
    Vector3 Origin() const { return m_origin; }
    const std::vector<Layer>& Layers() const { return m_layers; }

private:
    NavSettings m_settings;
    Vector3 m_origin;
    std::vector<Layer> m_layers;
};

class NavMesh::Job : public Wait {
public:
    /// Null until it is over, and after a failure, which is logged.
    virtual std::shared_ptr<NavMesh> Result() const = 0;
};

} // namespace Nimbus
