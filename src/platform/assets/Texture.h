#pragma once

#include "platform/assets/GraphicsAsset.h"
#include "platform/core/Color.h"

#include <span>

namespace Nimbus {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Pixel&) const = default;
};

enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Repeat, Clamp };

struct TextureSampling {
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Repeat;
    bool mipmaps = false;

    bool operator==(const TextureSampling&) const = default;

    static void Describe(auto& fields) {
        fields.Add("filter", &TextureSampling::filter);
        fields.Add("wrap", &TextureSampling::wrap);
        fields.Add("mipmaps", &TextureSampling::mipmaps);
    }
};

/// A picture. Its rows run from the bottom up.
class Texture : public GraphicsAsset {
public:
    static constexpr int MaxSide = 8192;

    /// Throws `std::invalid_argument` unless both sides are from 1 to `MaxSide`.
    Texture(int width, int height, Color fill = Colors::White);
    /// Throws `std::invalid_argument` for anything but a sound PNG file. Any thread may call these two.
    static std::shared_ptr<Texture> FromPng(std::string_view bytes);
    std::string ToPng() const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const TextureSampling& Sampling() const { return m_sampling; }
    void SetSampling(TextureSampling sampling);

    /// Empty for a texture that lives only on the graphics card.
    std::span<const Pixel> Pixels() const { return m_pixels; }
    /// Counts as a change; do not keep it beyond the frame.
    std::span<Pixel> EditPixels();
    /// Outside the picture it wraps or clamps as sampling does.
    Color GetPixel(int x, int y) const;
    /// Outside the picture it does nothing.
    void SetPixel(int x, int y, Color color);

protected:
    /// For a render target, which has a size but no pixels in memory.
    struct WithoutPixels {};
    Texture(int width, int height, WithoutPixels);

private:
    int m_width;
    int m_height;
    TextureSampling m_sampling;
    std::vector<Pixel> m_pixels;
};

} // namespace Nimbus
