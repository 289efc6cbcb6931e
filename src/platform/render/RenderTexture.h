#pragma once

#include "platform/assets/Texture.h"

namespace Nimbus {

enum class PixelFormat {
    Bytes,
    /// Falls back to bytes on a device that cannot draw to it.
    HalfFloats,
    /// No colour; a shader reads the depth.
    Depth,
    /// No colour; a shader compares with the depth.
    Shadow,
};

struct RenderTextureFormat {
    int width = 1;
    int height = 1;
    /// With a depth and stencil buffer.
    bool depth = false;
    PixelFormat pixels = PixelFormat::Bytes;
    /// For anti-aliasing; 0 is off.
    int samples = 0;

    bool operator==(const RenderTextureFormat&) const = default;
};

/// A texture that is drawn to. It starts clear, and its pixels exist only on the GPU.
class RenderTexture final : public Texture {
public:
    /// Each side is brought into the range from 1 to `MaxSide`.
    static std::shared_ptr<RenderTexture> Create(const RenderTextureFormat& format);

    const RenderTextureFormat& GetFormat() const { return m_format; }

private:
    explicit RenderTexture(const RenderTextureFormat& format);

    RenderTextureFormat m_format;
};

} // namespace Nimbus
