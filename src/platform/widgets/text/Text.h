#pragma once

#include "platform/widgets/Graphic.h"
#include "platform/widgets/text/TextLayout.h"

namespace Nimbus {

/// Shows a text. Its mesh has a quad for each of the layout's glyphs, in their order; that of a space is empty.
class Text : public Graphic, public LayoutSource {
public:
    static void Describe(Fields& fields);

    virtual const std::string& GetText() const { return m_text; }
    virtual void SetText(std::string text) { Reshape(m_text, std::move(text)); }
    /// Null for the default one.
    const std::shared_ptr<Font>& GetFont() const { return m_font; }
    void SetFont(std::shared_ptr<Font> font) { Reshape(m_font, std::move(font)); }
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size) { Reshape(m_fontSize, size); }
    bool ReadsTags() const { return m_readsTags; }
    void SetReadsTags(bool reads) { Reshape(m_readsTags, reads); }
    float LineSpacing() const { return m_box.lineSpacing; }
    void SetLineSpacing(float spacing) { Reshape(m_box.lineSpacing, spacing); }
    Alignment GetAlignment() const { return m_box.alignment; }
    void SetAlignment(Alignment alignment) { Reshape(m_box.alignment, alignment); }
    bool Wraps() const { return m_box.wraps; }
    void SetWraps(bool wraps) { Reshape(m_box.wraps, wraps); }

    /// Without wrapping.
    virtual float PreferredWidth();
    /// At its present width.
    virtual float PreferredHeight();
    /// Arranged in its present rectangle, whose top left is `LayoutOrigin`.
    const TextLayout& Layout();
    Vector2 LayoutOrigin() const;
    /// The target of the link at a point of the entity's space.
    std::optional<std::string> LinkAt(Vector2 point);

    std::shared_ptr<Texture> MainTexture() const override { return GlyphAtlas::GetTexture(); }
    SizeWish Wish(int axis) override { return {.preferred = axis == 0 ? PreferredWidth() : PreferredHeight()}; }

protected:
    void OnBuildMesh(Geometry& mesh) override;
    /// A subclass hides the glyphs that only hold a place, such as those under an inline picture. `character`
    /// counts the characters of the layout's markup.
    virtual bool ShowsGlyph(std::size_t /*character*/) const { return true; }
    /// For a subclass whose `GetText` changed without `SetText`.
    void MarkUnshaped();
    bool IsMeshStale() const override { return m_atlasGeneration != GlyphAtlas::Generation(); }

private:
    template <class T>
    void Reshape(T& setting, T value) {
        if (setting != value) {
            setting = std::move(value);
            MarkUnshaped();
        }
    }

    std::string m_text;
    std::shared_ptr<Font> m_font;
    int m_fontSize = 14;
    bool m_readsTags = true;
    TextLayout::Box m_box;

    TextLayout m_layout;
    bool m_shaped = false;
    std::uint32_t m_atlasGeneration = 0;
};

} // namespace Nimbus
