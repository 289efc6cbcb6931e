#pragma once

#include "base/Vector.h"
#include "platform/assets/GraphicsAsset.h"
#include "platform/core/Color.h"

#include <cstdint>
#include <vector>

namespace Nimbus {

struct Vertex {
    Vector3 position;
    Color color = Colors::White;
    Vector2 uv;
};

/// Unlit vertices that code rebuilds often: widgets, sprites, particles. They go to the GPU again after each change.
class Geometry final : public GraphicsAsset {
public:
    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    /// These count as a change when they are called, so do not keep the reference beyond the rebuild.
    std::vector<Vertex>& EditVertices();
    std::vector<std::uint32_t>& EditIndices();

    /// Keeps the memory.
    void Clear();
    void ReserveQuads(std::size_t count);
    /// The corners in order around the rim.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

private:
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

} // namespace Nimbus
