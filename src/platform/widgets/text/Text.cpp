/*
 * Keeps one shaped layout between frames and turns it into a mesh of glyph quads. A changed
 * setting marks the layout unshaped. Measuring, link lookup and mesh building then fetch it
 * through `Layout`, which brings it up to date first, so they agree on one arrangement.
 */
#include "platform/widgets/text/Text.h"

#include "platform/core/Fields.h"
#include "platform/widgets/WidgetSystem.h"

namespace Nimbus {

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("font", &Text::GetFont, &Text::SetFont);
    fields.Add("fontSize", &Text::FontSize, &Text::SetFontSize);
    fields.Add("readsTags", &Text::ReadsTags, &Text::SetReadsTags);
    fields.Add("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing);
    fields.Add("alignment", &Text::GetAlignment, &Text::SetAlignment);
    fields.Add("wraps", &Text::Wraps, &Text::SetWraps);
    fields.Add("text", &Text::GetText, &Text::SetText);
}

void Text::MarkUnshaped() {
    m_shaped = false;
    MarkMeshDirty();
    WidgetSystem::LayoutChanged();
}

const TextLayout& Text::Layout() {
    const Vector2 size = GetRect().LocalRect().Size();
    if (m_shaped && size == m_box.size) {
        return m_layout;
    }
    m_box.size = size;
    // `exchange` yields the old flag. If it was true, just the size differs, so the glyphs are
    // kept and the lines are arranged anew.
    if (std::exchange(m_shaped, true)) {
        m_layout.Arrange(m_box);
    } else {
        m_layout.Shape(GetText(), m_font, m_fontSize, m_readsTags, m_box);
    }
    return m_layout;
}

Vector2 Text::LayoutOrigin() const {
    const Rect& rect = GetRect().LocalRect();
    return {rect.x, rect.Max().y};
}

// `Measure` breaks lines into a list of its own, so asking for a width does not disturb the
// arrangement that the mesh uses.
float Text::PreferredWidth() {
    return Layout().Measure({.wraps = false}).x;
}

float Text::PreferredHeight() {
    return Layout().Measure(m_box).y;
}

std::optional<std::string> Text::LinkAt(Vector2 point) {
    const std::optional<std::size_t> character = Layout().CharacterAt(point - LayoutOrigin());
    const Markup& markup = m_layout.GetMarkup();
    const int link = character ? markup.styles[*character].link : Markup::NoLink;
    return link == Markup::NoLink ? std::nullopt : std::optional(markup.links[link]);
}

void Text::OnBuildMesh(Geometry& mesh) {
    const TextLayout& layout = Layout();
    const auto size = static_cast<float>(Clamp(m_fontSize, 1, TextLayout::MaxFontSize));
    // At size 14 and 1.5 pixels per unit the image has 21 pixels and `scale` is 14 / 21, so a pen
    // at 10 units rounds at pixel 15.
    const float pixelSize = Clamp(std::round(size * PixelsPerUnit()), 1.0f, float{TextLayout::MaxFontSize});
    const float scale = size / pixelSize;
    const Vector2 origin = LayoutOrigin();
    // Taken before the lookups: should one of them move the generation on, `IsMeshStale` reports
    // this mesh as stale.
    m_atlasGeneration = GlyphAtlas::Generation();
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (!ShowsGlyph(glyph.character)) {
            continue;
        }
        const GlyphAtlas::Glyph image = GlyphAtlas::Find(*glyph.font, glyph.index, static_cast<int>(pixelSize));
        // Whole pixels keep the strokes sharp.
        const Vector2 pen = glm::round((origin + glyph.pen + glyph.offset) / scale);
        const std::optional<Color>& tagged = layout.GetMarkup().styles[glyph.character].color;
        AddRect(mesh, Rect::FromCorners((pen + image.box.Min()) * scale, (pen + image.box.Max()) * scale), image.uv,
                tagged ? tagged->WithAlpha(tagged->a * GetColor().a) : GetColor());
    }
}

} // namespace Nimbus
