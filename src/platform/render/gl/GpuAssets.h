#pragma once

#include "platform/assets/GraphicsAsset.h"
#include "platform/render/gl/GlObject.h"

#include <optional>

namespace Nimbus {

class Geometry;
class Mesh;
class RenderTexture;
class Texture;
enum class PixelFormat;

/// Whether a target of those pixels gets them, and not bytes in their place.
bool CanDrawTo(PixelFormat pixels);

/// The inputs of "vertex.glsl".
enum VertexInput : unsigned { PositionInput, NormalInput, ColorInput, UvInput, Uv2Input, BonesInput, WeightsInput };

/// A mesh or geometry on the GPU. Updating leaves its vertex array bound.
struct GpuShape final : GpuCopy {
    explicit GpuShape(const std::shared_ptr<GlLedger>& ledger);

    void Update(const Mesh& mesh);
    /// An index beyond the vertices is logged, and leaves nothing to draw.
    void Update(const Geometry& geometry);

    /// The vertex array.
    GlObject object;
    GlObject vertices;
    GlObject indices;
    std::size_t indexCount = 0;
    std::uint64_t revision = 0;
};

/// A texture on the GPU. Updating binds it to the active unit.
struct GpuTexture final : GpuCopy {
    explicit GpuTexture(const std::shared_ptr<GlLedger>& ledger) : object(ledger, GlKind::Texture) {}

    void Update(const Texture& texture);
    /// Leaves out that many of the largest mip levels.
    void Limit(const Texture& texture, int levels);

    GlObject object;
    std::uint64_t revision = 0;
    int limit = 0;
};

/// A render texture on the GPU. Making one disturbs the bound texture and frame buffer, and throws if it fails.
struct GpuTarget final : GpuCopy {
    GpuTarget(const std::shared_ptr<GlLedger>& ledger, const RenderTexture& texture);

    unsigned DrawFramebuffer() const { return multisampled ? multisampled->Name() : framebuffer.Name(); }

    /// The texture, and the frame buffer that holds it.
    GlObject object;
    GlObject framebuffer;
    std::optional<GlObject> depth;
    /// With anti-aliasing, drawing goes to these and is resolved into the texture.
    std::optional<GlObject> multisampled;
    std::optional<GlObject> samples;
};

} // namespace Nimbus
