#pragma once

#include "platform/widgets/layout/Layout.h"
#include "platform/widgets/text/Font.h"
#include "platform/widgets/text/Markup.h"

namespace Nimbus {

/// A text that has been shaped, which is the costly step, and can then be broken into lines at any width. It needs
/// no widget and no window. Positions are units from the top left of the box, so y is negative.
class TextLayout {
public:
    static constexpr int MaxFontSize = 300;

    struct Glyph {
        const Font* font;
        std::uint32_t index;
        /// The first of the characters that it stands for.
        std::size_t character;
        float advance;
        Vector2 offset;
        /// On the base line.
        Vector2 pen;
    };

    struct Line {
        /// Of its characters; a line feed belongs to the line that it ends.
        std::size_t first;
        std::size_t end;
        /// Without the spaces at its end.
        float width;
        /// Its top left.
        Vector2 origin;
    };

    struct Box {
        Vector2 size{Unlimited};
        bool wraps = true;
        Alignment alignment = Alignment::TopLeft;
        float lineSpacing = 1;
    };

    /// A null font stands for the default one. The text is then arranged in `box`, or in an unlimited one.
    void Shape(std::string_view text, std::shared_ptr<Font> font, int fontSize, bool readsTags, const Box& box);
    void Shape(std::string_view text, std::shared_ptr<Font> font, int fontSize, bool readsTags);
    /// How large it would be in that box; this leaves the arrangement as it is.
    Vector2 Measure(const Box& box) const;
    void Arrange(const Box& box);

    const Markup& GetMarkup() const { return m_markup; }
    /// There is always one.
    const std::vector<Line>& Lines() const { return m_lines; }
    float LineHeight() const { return m_lineHeight; }
    /// Line by line, from left to right.
    const std::vector<Glyph>& Glyphs() const { return m_placed; }
    /// The cell of a character, as high as its line. One past the last has an empty cell at the text's end.
    Rect CellOf(std::size_t character) const;
    std::optional<std::size_t> CharacterAt(Vector2 point) const;
    /// The gap between characters that is nearest to the point.
    std::size_t CaretAt(Vector2 point) const;

private:
    void ShapeParagraph(std::size_t first, std::size_t end, int fontSize);
    std::vector<Line> Break(const Box& box) const;
    float Height(std::size_t lines, const Box& box) const;

    std::shared_ptr<Font> m_font;
    Markup m_markup;
    /// Paragraph by paragraph, from left to right.
    std::vector<Glyph> m_shaped;
    /// For each character.
    std::vector<float> m_advances;
    float m_ascent = 0;
    float m_lineHeight = 0;

    std::vector<Line> m_lines{1};
    std::vector<Glyph> m_placed;
    std::vector<Rect> m_cells{1};
};

} // namespace Nimbus
