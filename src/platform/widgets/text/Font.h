#pragma once

#include "platform/assets/Texture.h"
#include "platform/core/Shapes.h"

struct FT_FaceRec_;

namespace Nimbus {

/// A typeface. The characters that it lacks come from the machine's other fonts.
class Font final : public Asset {
public:
    using Face = FT_FaceRec_*;

    /// Throws `std::invalid_argument` for anything but a scalable font file. Any thread may call it.
    explicit Font(std::string bytes, int faceIndex = 0);
    Font(const Font&) = delete;
    ~Font() override;

    /// The machine's sans-serif. Throws `std::runtime_error` if it has no font at all.
    static std::shared_ptr<Font> Default();
    /// This font, or the first of the machine's that has the character.
    const Font& For(char32_t character) const;
    /// Set to that size.
    Face FaceAt(int pixelSize) const;
    std::uint32_t Id() const { return m_id; }
    /// As shares of the size.
    float Ascent() const;
    float LineHeight() const;

private:
    struct Native;

    std::unique_ptr<Native> m_native;
    std::uint32_t m_id;
};

/// The one texture that holds the glyphs in use, white with their shape in alpha. Main thread only.
namespace GlyphAtlas {

struct Glyph {
    /// In pixels from the pen.
    Rect box;
    Rect uv;
};

Glyph Find(const Font& font, std::uint32_t glyphIndex, int pixelSize);
std::shared_ptr<Texture> GetTexture();
/// Changes when the texture was full and began anew, which makes every glyph found before invalid.
std::uint32_t Generation();

} // namespace GlyphAtlas

} // namespace Nimbus
