/*
 * Loads scalable fonts, finds a substitute for characters a font lacks, and keeps drawn glyphs in
 * one shared texture. Fontconfig supplies the ordered list of installed fonts, and FreeType reads
 * the faces and renders the glyphs. A lookup in the atlas goes by font id, glyph index and pixel
 * size, and only a miss sizes the face, renders and stores. When the texture is full, a blank one
 * replaces it and the generation goes up, so callers must look their glyphs up again.
 */
#include "platform/widgets/text/Font.h"

#include "base/Files.h"
#include "platform/core/Engine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <atomic>
#include <map>
#include <utility>

namespace Nimbus {

namespace {

/// The machine's fonts, best match for a sans-serif first. Each is read when it is first needed.
class MachineFonts final : public System {
public:
    MachineFonts() {
        FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:scalable=true"));
        // Fontconfig expects both substitutions before sorting: the first applies the configured
        // aliases, the second fills in defaults.
        FcConfigSubstitute(m_config, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result;
        // FcTrue trims the list, dropping fonts that add no characters to those before them.
        m_list = FcFontSort(m_config, wanted, FcTrue, nullptr, &result);
        FcPatternDestroy(wanted);
    }

    ~MachineFonts() override {
        if (m_list) {
            FcFontSetDestroy(m_list);
        }
        if (m_config) {
            FcConfigDestroy(m_config);
        }
    }

    /// Null if none has it.
    std::shared_ptr<Font> For(char32_t character) {
        for (int i = 0; m_list && i < m_list->nfont; ++i) {
            FcCharSet* covered = nullptr;
            // The character set comes from Fontconfig's own data, so a font file is opened only if
            // it should have the character. If it cannot be loaded, the search goes on.
            if (FcPatternGetCharSet(m_list->fonts[i], FC_CHARSET, 0, &covered) == FcResultMatch &&
                FcCharSetHasChar(covered, character) && Load(i)) {
                return Load(i);
            }
        }
        return nullptr;
    }

private:
    const std::shared_ptr<Font>& Load(int place) {
        // The entry is made before loading and stays null after a failure, so a bad file is tried
        // only once. Entries are not removed, which keeps the references handed out by Font::For
        // valid as long as this system lives.
        const auto [entry, isNew] = m_loaded.try_emplace(place);
        FcChar8* path = nullptr;
        int index = 0;
        if (isNew && FcPatternGetString(m_list->fonts[place], FC_FILE, 0, &path) == FcResultMatch) {
            // A font collection holds several faces in one file; the index picks one and stays 0
            // if the pattern names none.
            FcPatternGetInteger(m_list->fonts[place], FC_INDEX, 0, &index);
            try {
                entry->second = std::make_shared<Font>(TryReadFile(reinterpret_cast<char*>(path)).value_or(""), index);
            } catch (const std::invalid_argument&) {
                // The next one in the list serves.
            }
        }
        return entry->second;
    }

    FcConfig* m_config = FcInitLoadConfigAndFonts();
    FcFontSet* m_list = nullptr;
    std::map<int, std::shared_ptr<Font>> m_loaded;
};

/// Fills its texture row by row.
class Atlas final : public System {
public:
    GlyphAtlas::Glyph Find(const Font& font, std::uint32_t glyphIndex, int pixelSize) {
        const std::tuple key(font.Id(), glyphIndex, pixelSize);
        if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) {
            return found->second;
        }
        const FT_Face face = font.FaceAt(pixelSize);
        const bool drawn =
            FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0;
        const GlyphAtlas::Glyph glyph = drawn ? Store(*face->glyph) : GlyphAtlas::Glyph();
        // The glyph is entered only after Store, which may clear the map while making room. A
        // failed load is stored as an empty glyph and not tried again.
        return m_glyphs[key] = glyph;
    }

    std::shared_ptr<Texture> texture = Blank(FirstSide);
    std::uint32_t generation = 0;

private:
    static constexpr int FirstSide = 512;
    static constexpr int LastSide = 4096;
    static constexpr int Gap = 1;

    static std::shared_ptr<Texture> Blank(int side) {
        auto blank = std::make_shared<Texture>(side, side, Colors::White.WithAlpha(0));
        blank->SetSampling({.wrap = TextureWrap::Clamp});
        return blank;
    }

    void MakeRoom(int width, int height) {
        // A glyph that does not fit beside the last one starts a new row, above the tallest glyph
        // of the finished one.
        if (m_x + width + Gap > texture->Width()) {
            m_x = Gap;
            m_y += std::exchange(m_rowHeight, 0) + Gap;
        }
        if (m_y + height + Gap > texture->Height()) {
            // The side doubles from 512 up to 4096, and from then on a full texture is replaced by
            // a blank one of equal size. Whoever still holds the old texture keeps it alive.
            texture = Blank(std::min(texture->Width() * 2, LastSide));
            m_glyphs.clear();
            m_x = m_y = Gap;
            m_rowHeight = 0;
            ++generation;
        }
    }

    GlyphAtlas::Glyph Store(const FT_GlyphSlotRec& slot) {
        const int width = static_cast<int>(slot.bitmap.width);
        const int height = static_cast<int>(slot.bitmap.rows);
        // Glyphs without pixels, such as a space, take no room. The limit of 510 lets any other
        // glyph fit even into an empty first texture, with a gap on both sides.
        if (width == 0 || std::max(width, height) > FirstSide - 2 * Gap) {
            return {};
        }
        MakeRoom(width, height);
        // The pixels must be fetched after MakeRoom, which may have replaced the texture.
        const std::span<Pixel> pixels = texture->EditPixels();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // FreeType's rows run from the top here and the texture's from the bottom, so row
                // 0 of the bitmap lands on the highest one. `pitch` is the distance between rows
                // in bytes and can exceed the width.
                pixels[(m_y + height - 1 - y) * texture->Width() + m_x + x].a =
                    slot.bitmap.buffer[y * slot.bitmap.pitch + x];
            }
        }
        const Vector2 size(width, height);
        // `bitmap_top` is the height of the upper edge above the baseline: with a top of 8 and 10
        // rows, the box begins at -2.
        const Vector2 corner(slot.bitmap_left, slot.bitmap_top - height);
        const Vector2 place(m_x, m_y);
        const auto side = static_cast<float>(texture->Width());
        m_x += width + Gap;
        m_rowHeight = std::max(m_rowHeight, height);
        return {Rect::FromCorners(corner, corner + size), Rect::FromCorners(place / side, (place + size) / side)};
    }

    std::map<std::tuple<std::uint32_t, std::uint32_t, int>, GlyphAtlas::Glyph> m_glyphs;
    int m_x = Gap;
    int m_y = Gap;
    int m_rowHeight = 0;
};

std::atomic<std::uint32_t> g_nextFontId;

} // namespace

/// A library of its own lets a font be made on any thread.
struct Font::Native {
    // FreeType reads from this memory without copying it, so it must outlive the face. The
    // destructor's body runs before the members go, which gives that order.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int pixelSize = 0;

    // Closing the library also frees the faces opened from it.
    ~Native() { FT_Done_FreeType(library); }
};

Font::Font(std::string bytes, int faceIndex) : m_native(new Native{std::move(bytes)}), m_id(++g_nextFontId) {
    Native& native = *m_native;
    // If any step fails, the throw destroys `m_native`, which releases what was opened so far. The
    // check for zero units protects the divisions in Ascent and LineHeight.
    if (FT_Init_FreeType(&native.library) != 0 ||
        FT_New_Memory_Face(native.library, reinterpret_cast<const FT_Byte*>(native.bytes.data()),
                           std::ssize(native.bytes), faceIndex, &native.face) != 0 ||
        !FT_IS_SCALABLE(native.face) || native.face->units_per_EM == 0) {
        throw std::invalid_argument("not a scalable font");
    }
}

// It is defined here because `unique_ptr` needs the complete Native to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::Default() {
    std::shared_ptr<Font> font = Engine::Get<MachineFonts>().For(U'a');
    if (!font) {
        throw std::runtime_error("no font is installed");
    }
    return font;
}

const Font& Font::For(char32_t character) const {
    // Index 0 is FreeType's answer for a character that the font lacks.
    if (FT_Get_Char_Index(m_native->face, character) != 0) {
        return *this;
    }
    const Font* other = Engine::Get<MachineFonts>().For(character).get();
    return other ? *other : *this;
}

Font::Face Font::FaceAt(int pixelSize) const {
    // The face is shared by all sizes, so a face got for 16 pixels changes when 32 is asked for.
    // It should be used before the next call.
    if (std::exchange(m_native->pixelSize, pixelSize) != pixelSize) {
        FT_Set_Pixel_Sizes(m_native->face, 0, pixelSize);
    }
    return m_native->face;
}

float Font::Ascent() const {
    return static_cast<float>(m_native->face->ascender) / m_native->face->units_per_EM;
}

float Font::LineHeight() const {
    return static_cast<float>(m_native->face->height) / m_native->face->units_per_EM;
}

GlyphAtlas::Glyph GlyphAtlas::Find(const Font& font, std::uint32_t glyphIndex, int pixelSize) {
    return Engine::Get<Atlas>().Find(font, glyphIndex, pixelSize);
}

std::shared_ptr<Texture> GlyphAtlas::GetTexture() {
    // Fetch it after the glyphs, since finding one may replace the texture.
    return Engine::Get<Atlas>().texture;
}

std::uint32_t GlyphAtlas::Generation() {
    // Without an atlas the answer is 0, the same as a new atlas gives, so its creation does not
    // look like a change.
    const Atlas* atlas = Engine::Find<Atlas>();
    return atlas ? atlas->generation : 0;
}

} // namespace Nimbus
