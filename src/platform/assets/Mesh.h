#pragma once

#include "platform/assets/GraphicsAsset.h"
#include "platform/core/Color.h"
#include "platform/core/Shapes.h"

#include <array>
#include <vector>

namespace Nimbus {

/// The bones that move one vertex, as indices of bind poses. The weights add up to 1.
struct SkinWeights {
    std::array<std::uint16_t, 4> bones{};
    std::array<float, 4> weights{};
};

struct MeshData {
    std::vector<Vector3> positions;
    /// Each of these is empty or as long as `positions`. (0, 0) is a texture's bottom left; `uv2` is for light maps.
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<SkinWeights> skin;
    /// For each bone, from the mesh's space to the bone's.
    std::vector<Matrix4> bindPoses;
    /// One list of triangles for each material. Seen from its front a triangle runs clockwise, so that its normal
    /// is cross(b - a, c - a).
    std::vector<std::vector<std::uint32_t>> submeshes;

    /// Each vertex gets the mean of the triangles that use it. Throws for an index out of range.
    void ComputeNormals();
};

/// Triangles whose lists are known to fit each other, so that no user need check an index.
class Mesh final : public GraphicsAsset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) { SetData(std::move(data)); }

    const MeshData& Data() const { return m_data; }
    /// Throws `std::invalid_argument`, and changes nothing, if the lists do not fit or a position is not finite.
    void SetData(MeshData data);

    /// Around all positions, in the bind pose.
    const Bounds& GetBounds() const { return m_bounds; }
    bool IsSkinned() const { return !m_data.skin.empty(); }

private:
    MeshData m_data;
    Bounds m_bounds;
};

} // namespace Nimbus
