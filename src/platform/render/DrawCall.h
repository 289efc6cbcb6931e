#pragma once

#include "platform/core/Color.h"
#include "platform/core/Shapes.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Nimbus {

class Geometry;
class Material;
class Mesh;
class Texture;

/// One run of triangles with one material. What it points to must live until it has been drawn.
struct DrawCall {
    static constexpr std::size_t AllIndices = SIZE_MAX;
    static constexpr int NoLightmap = -1;

    /// One of these two.
    const Geometry* geometry = nullptr;
    const Mesh* mesh = nullptr;
    std::size_t firstIndex = 0;
    std::size_t indexCount = AllIndices;
    /// The indices are pairs, not triples.
    bool lines = false;

    /// Null stands for the plain interface material: texture times vertex colour, blended.
    const Material* material = nullptr;
    /// In place of the material's "_MainTex".
    const Texture* texture = nullptr;
    Matrix4 localToWorld;
    /// In the x and y of the vertices' own space. The interface shaders honour it.
    std::optional<Rect> clip;
    int sortingOrder = 0;
    /// Drawn over all that came before it, whatever its depth: a screen's layers are stacked by their order alone.
    bool ignoresDepth = false;

    /// From the mesh's space to the world, for each bone.
    std::span<const Matrix4> bones;
    int lightmapIndex = NoLightmap;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};
    bool receivesShadows = false;
};

} // namespace Nimbus
