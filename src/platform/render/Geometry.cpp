/*
 * Builds vertex and index lists, marking each content change for upload.
 */
#include "platform/render/Geometry.h"

namespace Nimbus {

std::vector<Vertex>& Geometry::EditVertices() {
    MarkChanged();
    return m_vertices;
}

std::vector<std::uint32_t>& Geometry::EditIndices() {
    MarkChanged();
    return m_indices;
}

void Geometry::Clear() {
    // Marks the change for the indices too.
    EditVertices().clear();
    m_indices.clear();
}

void Geometry::ReserveQuads(std::size_t count) {
    // The count is the total, not an addition.
    m_vertices.reserve(4 * count);
    m_indices.reserve(6 * count);
}

void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), {a, b, c, d});
    // With four vertices present, this adds 4, 5, 6 and 6, 7, 4.
    m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    MarkChanged();
}

} // namespace Nimbus
