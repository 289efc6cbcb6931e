/*
 * Checks text layout in two ways: on a bare TextLayout for line breaking, shaping and fallback
 * fonts, and through Text widgets for alignment, links and redrawing. The layout tests share one
 * layout, so a call that shapes a text replaces the one before. The widget tests set a text up,
 * call Step to have it drawn, and then read pixels.
 */
#include "platform/widgets/text/Text.h"

#include "base/Text.h"
#include "tests/support/widgets/WidgetTest.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;

class TextTest : public WidgetTest {
protected:
    TextTest() : WidgetTest(320, 200) {}

    float WidthOf(std::string_view text) {
        layout.Shape(text, nullptr, 20, true);
        return layout.Measure({}).x;
    }

    /// In a box as wide as `sample`.
    std::vector<std::string> LinesOf(std::string_view text, std::string_view sample) {
        // The sample is measured first because both calls shape into `layout`: the text must be
        // the last one shaped when Arrange splits it.
        const float width = WidthOf(sample);
        WidthOf(text);
        layout.Arrange({.size = {width, 100}});
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            lines.push_back(ToUtf8(layout.GetMarkup().characters.substr(line.first, line.end - line.first)));
        }
        return lines;
    }

    TextLayout layout;
};

TEST_F(TextTest, LinesBreakAtSpacesAndBetweenChineseCharacters) {
    EXPECT_THAT(LinesOf("one two three", "one two t"), ElementsAre("one two ", "three"));
    EXPECT_THAT(LinesOf("00000", "00"), ElementsAre("00", "00", "0"));
    // Three characters would fit, but then the comma would open the second line, so 国 moves down
    // with it.
    EXPECT_THAT(LinesOf("云之国，你好", "云之国"), ElementsAre("云之", "国，你", "好"));
    EXPECT_THAT(LinesOf("a\n\nb\n", "abc"), ElementsAre("a\n", "\n", "b\n", ""));
    EXPECT_THAT(LinesOf("ab", ""), ElementsAre("a", "b"));
    // The unmatched closing tag and the unfinished last tag stay as plain characters, while the
    // matched pair is taken out.
    EXPECT_THAT(LinesOf("<color=red>a</color></color><b", "0000000000000"), ElementsAre("a</color><b"));
}

TEST_F(TextTest, TextIsShapedAndMissingCharactersComeFromOtherFonts) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
    WidthOf("a云");
    // Glyph 0 is a font's sign for a missing character.
    EXPECT_NE(layout.Glyphs().at(1).index, 0u);
    WidthOf("אב");
    EXPECT_LT(layout.CellOf(1).x, layout.CellOf(0).x);
    EXPECT_THROW(Font("no font"), std::invalid_argument);
}

TEST_F(TextTest, TheNineAlignmentsPutItInTheNinePlaces) {
    Text& text = Add<Text>({0, 0, 300, 180});
    text.SetFontSize(40);
    text.SetText("█");
    for (int i = 0; i < 9; ++i) {
        text.SetAlignment(static_cast<Alignment>(i));
        Step();
        // For i = 5 this looks at x = 10 + 2 * 140 = 290 and y = 160 - 1 * 70 = 90.
        EXPECT_THAT(PixelAt(10 + i % 3 * 140, 160 - i / 3 * 70), LooksLike(Colors::White)) << i;
    }
}

TEST_F(TextTest, ALinkIsFoundWhereItIsDrawnAfterWrapping) {
    Text& text = Add<Text>({10, 10, 300, 180});
    text.SetFontSize(24);
    text.SetText(
        "欢迎来到云之国，训练师！Take the <color=#ffd040>ember fox</color> to <a href=\"town\"><color=green>█ the town "
        "square</color></a> before dusk.");
    Step();
    SaveScreenshot("text");
    // The index is counted in the parsed characters, as the tags in the source would shift it.
    const Vector2 onLink =
        text.LayoutOrigin() + text.Layout().CellOf(text.Layout().GetMarkup().characters.find(U'█')).Center();
    EXPECT_THAT(PixelAt(camera, text.GetTransform().PointToWorld(Vector3(onLink, 0))), LooksLike(Colors::Green));
    EXPECT_EQ(text.LinkAt(onLink), "town");
    EXPECT_EQ(text.LinkAt(text.LayoutOrigin() + Vector2(5, -5)), std::nullopt);
    EXPECT_GT(text.PreferredHeight(), 2 * text.Layout().LineHeight());
}

TEST_F(TextTest, ATextSurvivesTheGlyphsMovingToALargerTexture) {
    Text& standing = Add<Text>({0, 0, 300, 180});
    standing.SetText("Still here");
    Step();
    const int ink = 320 * 200 - CountPixels(Colors::Black);
    // Lies beyond the 320 wide screen, so its glyphs fill the atlas without adding to the ink.
    Text& huge = Add<Text>({1000, 0, 300, 180});
    huge.SetFontSize(250);
    huge.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    Step();
    EXPECT_GT(GlyphAtlas::Generation(), 0u);
    EXPECT_EQ(320 * 200 - CountPixels(Colors::Black), ink);
}

} // namespace
} // namespace Nimbus
