/*
 * Checks that a mesh's lists fit each other, and works out its normals and bounds. `SetData` runs
 * both checks on its argument before it touches the mesh, then moves the data in, measures it and
 * marks the change for the renderer. `ComputeNormals` checks only the triangles, since it reads
 * nothing but positions and indices.
 */
#include "platform/assets/Mesh.h"

#include "base/Format.h"

#include <cmath>
#include <stdexcept>

namespace Nimbus {

namespace {

void CheckTriangles(const MeshData& data) {
    for (const std::vector<std::uint32_t>& indices : data.submeshes) {
        if (indices.size() % 3 != 0) {
            throw std::invalid_argument(Format("{0} indices are not whole triangles", indices.size()));
        }
        for (const std::uint32_t index : indices) {
            if (index >= data.positions.size()) {
                throw std::invalid_argument(Format("index {0} is beyond {1} vertices", index, data.positions.size()));
            }
        }
    }
}

void CheckVertices(const MeshData& data) {
    for (const std::size_t count :
         {data.normals.size(), data.colors.size(), data.uv.size(), data.uv2.size(), data.skin.size()}) {
        // With 4 positions, a list of 0 or 4 values passes and one of 3 throws.
        if (count != 0 && count != data.positions.size()) {
            throw std::invalid_argument(Format("{0} values are given for {1} vertices", count, data.positions.size()));
        }
    }
    for (const Vector3& position : data.positions) {
        // A NaN or an infinity in one coordinate survives the addition, so one test serves for
        // three.
        if (!std::isfinite(position.x + position.y + position.z)) {
            throw std::invalid_argument("a position is not finite");
        }
    }
    for (const SkinWeights& vertex : data.skin) {
        // All four bones are checked, even those of weight 0, so an unused place must still name
        // an existing bone.
        for (const std::uint16_t bone : vertex.bones) {
            if (bone >= data.bindPoses.size()) {
                throw std::invalid_argument(Format("bone {0} is beyond {1} bind poses", bone, data.bindPoses.size()));
            }
        }
    }
}

} // namespace

void MeshData::ComputeNormals() {
    CheckTriangles(*this);
    normals.assign(positions.size(), Vector3(0));
    for (const std::vector<std::uint32_t>& indices : submeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vector3 corner = positions[indices[i]];
            // Its length is twice the triangle's area, so larger triangles count for more in the
            // sum.
            const Vector3 normal = glm::cross(positions[indices[i + 1]] - corner, positions[indices[i + 2]] - corner);
            for (std::size_t j = i; j < i + 3; ++j) {
                normals[indices[j]] += normal;
            }
        }
    }
    for (Vector3& normal : normals) {
        const float length = glm::length(normal);
        // The length is 0 for a vertex that no triangle uses or whose normals cancel out.
        normal = length > 0 ? normal / length : Axis::Up;
    }
}

void Mesh::SetData(MeshData data) {
    CheckVertices(data);
    CheckTriangles(data);
    m_data = std::move(data);

    // Starting from zero would stretch the box to the origin. Without positions it is an empty box
    // there.
    Vector3 least = m_data.positions.empty() ? Vector3(0) : m_data.positions.front();
    Vector3 most = least;
    for (const Vector3& position : m_data.positions) {
        least = glm::min(least, position);
        most = glm::max(most, position);
    }
    m_bounds = Bounds::FromCorners(least, most);
    MarkChanged();
}

} // namespace Nimbus
