/*
 * Turns text into placed glyphs in two stages. `Shape` parses the tags and shapes paragraph by
 * paragraph into `m_shaped` and `m_advances`, which do not depend on the box. `Arrange` then
 * breaks lines, copies the glyphs and places them, and can be repeated for another box without
 * shaping. `Measure` runs the line breaking alone, while the point and cell queries read what the
 * last `Arrange` left.
 */
#include "platform/widgets/text/TextLayout.h"

#include <raqm.h>

namespace Nimbus {

namespace {

/// One size for all shaping, so that a text measures the same on every screen.
constexpr int ShapingSize = 64;
// FreeType's positions are fixed point with 64 steps to a pixel.
constexpr float UnitsPerPixel = 64;

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u3000';
}

bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x1F000;
}

// The two lists win over the rule below: a closing mark does not start a line even after a space.
// Otherwise a break needs a blank or hyphen before it, or an ideograph on either side, so a Latin
// word stays whole.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst = U"，。、！？；：）》」』】,.!?;:)";
    constexpr std::u32string_view NeverLast = U"（《「『【(";
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) {
        return false;
    }
    return IsBlank(before) || before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

} // namespace

void TextLayout::Shape(std::string_view text, std::shared_ptr<Font> font, int fontSize, bool readsTags,
                       const Box& box) {
    fontSize = Clamp(fontSize, 1, MaxFontSize);
    m_font = font ? std::move(font) : Font::Default();
    m_markup = Markup::Parse(text, readsTags);
    m_ascent = m_font->Ascent() * static_cast<float>(fontSize);
    m_lineHeight = m_font->LineHeight() * static_cast<float>(fontSize);
    m_shaped.clear();
    const std::u32string& characters = m_markup.characters;
    m_advances.assign(characters.size(), 0);
    // "ab\n\ncd" gives the paragraphs 0 to 2 and 4 to 6; the empty one at 3 is passed over. Line
    // feeds are not shaped and keep an advance of 0.
    for (std::size_t first = 0; first < characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', first), characters.size());
        if (end > first) {
            ShapeParagraph(first, end, fontSize);
        }
        first = end + 1;
    }
    Arrange(box);
}

void TextLayout::Shape(std::string_view text, std::shared_ptr<Font> font, int fontSize, bool readsTags) {
    Shape(text, std::move(font), fontSize, readsTags, Box{});
}

void TextLayout::ShapeParagraph(std::size_t first, std::size_t end, int fontSize) {
    std::vector<std::uint32_t> text;
    for (std::size_t i = first; i < end; ++i) {
        // Control characters such as a tab are shaped as spaces. One goes in for each character,
        // so the shaper's clusters still count characters from `first`.
        text.push_back(std::max(m_markup.characters[i], U' '));
    }
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), text.data(), text.size());
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    std::vector<const Font*> fonts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        fonts.push_back(&m_font->For(text[i]));
        raqm_set_freetype_face_range(shaper.get(), fonts.back()->FaceAt(ShapingSize), i, 1);
    }
    std::size_t count = 0;
    // When the layout fails there are no glyphs, and the paragraph's advances stay 0.
    const raqm_glyph_t* glyphs = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;
    // At font size 16 this is 16 / 64 / 64 = 1/256, so an advance of 2560 becomes 10 units.
    const float scale = static_cast<float>(fontSize) / ShapingSize / UnitsPerPixel;
    for (const raqm_glyph_t& glyph : std::span(glyphs, glyphs ? count : 0)) {
        const float advance = static_cast<float>(glyph.x_advance) * scale;
        m_shaped.push_back({fonts.at(glyph.cluster), glyph.index, first + glyph.cluster, advance,
                            Vector2(glyph.x_offset, glyph.y_offset) * scale});
        // Several glyphs may share a cluster, so their advances add up. A ligature gives its whole
        // advance to its first character and leaves the others at 0.
        m_advances[first + glyph.cluster] += advance;
    }
}

// Fills each line as far as it goes, then returns to the last place that allowed a break. With
// advances of 10 and a width of 40, "aa bb" overflows at the last b; the line ends after the space
// with a width of 20, and reading resumes at the first b.
std::vector<TextLayout::Line> TextLayout::Break(const Box& box) const {
    // A box that was sized to the text must hold it, despite rounding.
    constexpr float Slack = 0.01f;
    const std::u32string& text = m_markup.characters;
    std::vector<Line> lines;
    Line line{};
    Line atLastBreak{};
    float pen = 0;
    const auto finish = [&](Line done) {
        lines.push_back(done);
        line = atLastBreak = {done.end, done.end};
        pen = 0;
    };
    while (line.end < text.size()) {
        const std::size_t i = line.end;
        // A line's first character is taken however narrow the box is, or the loop would not
        // advance. Blanks may hang over the edge, and characters without an advance stay with the
        // one before them.
        if (i > line.first && !IsBlank(text[i]) && m_advances[i] > 0) {
            if (MayBreakBetween(text[i - 1], text[i])) {
                atLastBreak = line;
            }
            if (box.wraps && pen + m_advances[i] > box.size.x + Slack) {
                // `finish` sets both to the new line's start, so an end beyond `first` means that
                // a break was found. Without one the word is cut before this character.
                finish(atLastBreak.end > line.first ? atLastBreak : line);
                continue;
            }
        }
        pen += m_advances[i];
        line.width = IsBlank(text[i]) ? line.width : pen;
        ++line.end;
        if (text[i] == U'\n') {
            finish(line);
        }
    }
    // Added even when empty, so an empty text has one line and a final line feed opens another.
    // `Measure` and `CaretAt` rely on there being a line.
    lines.push_back(line);
    return lines;
}

float TextLayout::Height(std::size_t lines, const Box& box) const {
    // Three lines of height 20 at spacing 1.5 take 20 * (1 + 2 * 1.5) = 80. `lines` must not be 0,
    // since the subtraction is unsigned.
    return m_lineHeight * (1 + static_cast<float>(lines - 1) * box.lineSpacing);
}

Vector2 TextLayout::Measure(const Box& box) const {
    const std::vector<Line> lines = Break(box);
    return {std::ranges::max(lines, {}, &Line::width).width, Height(lines.size(), box)};
}

void TextLayout::Arrange(const Box& box) {
    const auto margin = [&](int axis, float used) {
        const float share = AlignmentShare(box.alignment, axis);
        // A share of 0 skips the product, which would be NaN for an infinite size.
        return share == 0 ? 0 : (box.size[axis] - used) * share;
    };
    m_lines = Break(box);
    m_cells.resize(m_advances.size() + 1);
    std::vector<std::size_t> lineOf(m_advances.size());
    std::vector<float> pens;
    float top = -margin(1, Height(m_lines.size(), box));
    for (Line& line : m_lines) {
        line.origin = {margin(0, line.width), top};
        top -= m_lineHeight * box.lineSpacing;
        // Those without a glyph keep this place.
        float x = line.origin.x;
        // The cell at `line.end` is written too. The next line overwrites it with its own start;
        // after the last line it stays as the text's end. A width of 0 marks a cell that no glyph
        // has claimed.
        for (std::size_t i = line.first; i <= line.end; ++i) {
            m_cells[i] = {x, line.origin.y - m_lineHeight, 0, m_lineHeight};
            x += i < line.end ? m_advances[i] : 0;
        }
        std::fill(lineOf.begin() + line.first, lineOf.begin() + line.end, pens.size());
        pens.push_back(line.origin.x);
    }

    m_placed = m_shaped;
    const auto byLine = [&](const Glyph& glyph) { return lineOf[glyph.character]; };
    // Only text that runs against the line order needs sorting, and sorting costs more than this check.
    if (!std::ranges::is_sorted(m_placed, {}, byLine)) {
        std::ranges::stable_sort(m_placed, {}, byLine);
    }
    for (Glyph& glyph : m_placed) {
        const std::size_t line = lineOf[glyph.character];
        glyph.pen = {pens[line], m_lines[line].origin.y - m_ascent};
        // The first glyph of a character sets its cell, with the advance of all its glyphs; later
        // ones find a width and leave it.
        if (Rect& cell = m_cells[glyph.character]; cell.width == 0) {
            cell.x = pens[line];
            cell.width = m_advances[glyph.character];
        }
        pens[line] += glyph.advance;
    }
}

Rect TextLayout::CellOf(std::size_t character) const {
    return m_cells[std::min(character, m_cells.size() - 1)];
}

std::optional<std::size_t> TextLayout::CharacterAt(Vector2 point) const {
    const auto found = std::ranges::find_if(m_cells, [&](const Rect& cell) { return cell.Contains(point); });
    return found == m_cells.end() ? std::nullopt : std::optional<std::size_t>(found - m_cells.begin());
}

std::size_t TextLayout::CaretAt(Vector2 point) const {
    const auto fromLine = [&](const Line& line) { return std::abs(line.origin.y - m_lineHeight / 2 - point.y); };
    const Line& line = *std::ranges::min_element(m_lines, {}, fromLine);
    // The gap after a line's last character is the start of the next line.
    const auto end = m_cells.begin() + line.end + (&line == &m_lines.back() ? 1 : 0);
    // With left edges at 0, 10 and 20, an x of 14 gives the gap at 10.
    const auto fromCell = [&](const Rect& cell) { return std::abs(cell.x - point.x); };
    return std::ranges::min_element(m_cells.begin() + line.first, end, {}, fromCell) - m_cells.begin();
}

} // namespace Nimbus
