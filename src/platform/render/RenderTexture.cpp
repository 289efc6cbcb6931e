/*
 * Creates textures to draw to, with their sides clamped and their sampling chosen by pixel format.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>

namespace Nimbus {

std::shared_ptr<RenderTexture> RenderTexture::Create(const RenderTextureFormat& format) {
    return std::shared_ptr<RenderTexture>(new RenderTexture(format));
}

RenderTexture::RenderTexture(const RenderTextureFormat& format)
    : Texture(std::clamp(format.width, 1, MaxSide), std::clamp(format.height, 1, MaxSide), WithoutPixels{}),
      m_format(format) {
    const bool filters = format.pixels != PixelFormat::Depth;
    SetSampling({filters ? TextureFilter::Bilinear : TextureFilter::Point, TextureWrap::Clamp});
}

} // namespace Nimbus
