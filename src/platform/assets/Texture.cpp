/*
 * Keeps a texture's pixels in memory and converts them from and to PNG. Rows are stored from the
 * bottom up, with (x, y) at `y * width + x`, while a PNG begins at the top, so both conversions
 * turn the rows round. A texture made with `WithoutPixels` has a size but no pixels, which is why
 * the methods test for an empty list before they index it.
 */
#include "platform/assets/Texture.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/ScopeExit.h"
#include "platform/core/Math.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <stdexcept>

namespace Nimbus {

namespace {

constexpr int ChannelCount = sizeof(Pixel);
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
/// No PNG holds more pixels than this for each of its bytes: a bit for each, deflated as far as it goes.
constexpr std::size_t MostPixelsPerByte = 8 * 1032;

void CheckSize(int width, int height) {
    if (width < 1 || height < 1 || width > Texture::MaxSide || height > Texture::MaxSide) {
        throw std::invalid_argument(Format("a texture cannot be {0} by {1} pixels", width, height));
    }
}

std::uint8_t ToByte(float channel) {
    // The half rounds to the nearest: 0.5 gives 128, and 1 gives 255.5, cut to 255.
    return Truncate<std::uint8_t>(channel * 255 + 0.5f);
}

int Fold(int position, int size, TextureWrap wrap) {
    // In C++ the remainder of a negative number is not positive, hence the added size. At size 4,
    // -1 wraps to 3 and 5 to 1, while clamping gives 0 and 3.
    return wrap == TextureWrap::Clamp ? Clamp(position, 0, size - 1) : (position % size + size) % size;
}

} // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Texture::Texture(int width, int height, WithoutPixels) : m_width(width), m_height(height) {
    CheckSize(width, height);
}

// The other constructor checks the size before any memory is taken for it.
Texture::Texture(int width, int height, Color fill) : Texture(width, height, WithoutPixels()) {
    m_pixels.assign(width * height, Pixel::From(fill));
}

std::shared_ptr<Texture> Texture::FromPng(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = Truncate(static_cast<double>(bytes.size()));
    int width = 0;
    int height = 0;
    // The image library reads other formats too, so the signature is tested first. Only the size
    // is read here, which allows it to be checked before anything is decoded.
    if (!bytes.starts_with(PngSignature) || !stbi_info_from_memory(data, size, &width, &height, nullptr)) {
        throw std::invalid_argument("not a PNG image");
    }
    CheckSize(width, height);
    // 100 bytes can hold at most 825600 pixels, so a header that claims 1000 by 1000 is refused
    // without decoding.
    const bool plausible = static_cast<std::size_t>(width * height) <= bytes.size() * MostPixelsPerByte;
    stbi_uc* rows = plausible ? stbi_load_from_memory(data, size, &width, &height, nullptr, ChannelCount) : nullptr;
    if (!rows) {
        throw std::invalid_argument("the PNG image is damaged");
    }
    // Frees the rows even if making the texture throws.
    const ScopeExit release([rows] { stbi_image_free(rows); });

    auto texture = std::make_shared<Texture>(width, height);
    const int stride = width * ChannelCount;
    for (int y = 0; y < height; ++y) {
        std::memcpy(&texture->m_pixels[y * width], rows + (height - 1 - y) * stride, stride);
    }
    return texture;
}

std::string Texture::ToPng() const {
    if (m_pixels.empty()) {
        throw std::logic_error("the texture has no pixels in memory");
    }
    std::string png;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    };
    // Writing starts at the last row in memory, and the negative stride steps back to the first.
    const Pixel* topRow = &m_pixels[(m_height - 1) * m_width];
    if (!stbi_write_png_to_func(append, &png, m_width, m_height, ChannelCount, topRow, -m_width * ChannelCount)) {
        throw std::bad_alloc();
    }
    return png;
}

void Texture::SetSampling(TextureSampling sampling) {
    m_sampling = sampling;
    MarkChanged();
}

std::span<Pixel> Texture::EditPixels() {
    // The change is counted before the caller writes, so pixels written after the renderer's next
    // copy need another call.
    MarkChanged();
    return m_pixels;
}

Color Texture::GetPixel(int x, int y) const {
    if (m_pixels.empty()) {
        return Colors::Clear;
    }
    return m_pixels[Fold(y, m_height, m_sampling.wrap) * m_width + Fold(x, m_width, m_sampling.wrap)].ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    // Unlike `GetPixel`, this does not fold a position outside: it is ignored, and the revision
    // stays as it was.
    if (!m_pixels.empty() && x >= 0 && y >= 0 && x < m_width && y < m_height) {
        EditPixels()[y * m_width + x] = Pixel::From(color);
    }
}

} // namespace Nimbus
