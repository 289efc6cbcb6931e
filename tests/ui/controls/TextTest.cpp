/*
 * Checks the label's text processing, its automatic sizing, its own line breaking and the two
 * effects that alter its mesh. Expected widths are measured with a plain text of the same font
 * size, so the tests do not depend on fixed glyph sizes. Text is rewritten when it is set, with
 * the original kept beside it, while spacing and gradient act later, when the mesh is rebuilt. The
 * parser is registered for all labels and is removed after each test.
 */
#include "platform/widgets/layout/Layout.h"
#include "tests/ui/controls/ControlTest.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/TextEffects.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;

class TextTest : public ControlTest {
protected:
    // The parser is static, so one left registered would go on rewriting the texts of later tests.
    ~TextTest() override { NBText::ReigsterTextParsr(nullptr); }

    NBText& AddLabel(float width) {
        NBText& label = Add<NBText>({0, 100, width, 90});
        label.SetFontSize(FontSize);
        return label;
    }

    /// Of one line of `text` in the labels' font.
    float WidthOf(const std::string& text) {
        // A temporary text does the measuring. Its preferred width is that of the unbroken line,
        // however small its own box is, and it is destroyed so that it does not show in the
        // window.
        Text& ruler = Add<Text>({0, 0, 10, 10});
        ruler.SetFontSize(FontSize);
        ruler.SetText(text);
        const float width = ruler.PreferredWidth();
        ruler.GetEntity().DestroyNow();
        return width;
    }

    /// A label on which exactly `fitting` fits one line, breaking adaptively.
    NBText& AddAdaptLabel(const std::string& fitting) {
        // The extra unit keeps rounding from pushing the last character out, yet is too little to
        // let another one in.
        NBText& label = AddLabel(WidthOf(fitting) + 1);
        label.isAdapt = true;
        return label;
    }

    static std::vector<float> QuadLefts(const Graphic& text) {
        std::vector<float> lefts;
        const std::vector<Vertex>& vertices = text.GetMesh().Vertices();
        // Each character is a quad of four vertices, so every fourth vertex gives one position per
        // character.
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            lefts.push_back(vertices[i].position.x);
        }
        return lefts;
    }

    // Labels and the measuring text must share this size, or the measured widths would not apply
    // to the labels.
    static constexpr int FontSize = 16;
};

TEST_F(TextTest, EveryTextPassesTheParserAndTheOriginalIsKept) {
    NBText::ReigsterTextParsr([](const std::string& text) { return text == "{12}" ? "Twelve" : text; });
    NBText& label = AddLabel(100);
    label.SetText("{12}");
    EXPECT_EQ(label.GetText(), "Twelve");
    EXPECT_EQ(label.OriginalText(), "{12}");

    // The layout's text goes through it too, unless a text came first.
    for (const bool assignedFirst : {false, true}) {
        Entity& entity = Entity::Create("label", &canvas.GetEntity());
        // Adding the component to an inactive entity delays its start-up, which leaves time to
        // fill `m_lanText` the way a layout does. Activation then applies that text through the
        // parser, unless `SetText` came first: "mine" has to survive.
        entity.SetActive(false);
        NBText& fromLayout = entity.AddComponent<NBText>();
        fromLayout.m_lanText = "{12}";
        if (assignedFirst) {
            fromLayout.SetText("mine");
        }
        entity.SetActive(true);
        EXPECT_EQ(fromLayout.GetText(), assignedFirst ? "mine" : "Twelve");
        EXPECT_FALSE(fromLayout.bNeedInitText);
    }
}

TEST_F(TextTest, AutomaticLayoutSizesTheLabelAndItsCompanion) {
    NBText& label = AddLabel(300);
    Graphic& backdrop = AddBox({0, 0, 10, 10}, Colors::Grey);
    label.obj = backdrop.GetRect();
    label.isAutoLayout = true;
    label.isWidthVariable = true;
    label.widthSpace = 10;
    label.heightSpace = 4;
    label.SetText("Nimbus");
    const float natural = WidthOf("Nimbus");
    // The label is as wide as its text plus `widthSpace`, and the companion rectangle in `obj`
    // follows it. The height works the same way with `heightSpace`.
    EXPECT_NEAR(label.GetRect().LocalRect().width, natural + 10, 0.01f);
    EXPECT_NEAR(backdrop.GetRect().LocalRect().width, natural + 10, 0.01f);
    EXPECT_NEAR(backdrop.GetRect().LocalRect().height, label.PreferredHeight() + 4, 0.01f);

    // The limit applies to the text and the space is added afterwards: 20 + 10 = 30. The words
    // must then wrap, which makes the label more than two font sizes high.
    label.maxWidth = 20;
    label.SetText("Nimbus Nimbus Nimbus");
    EXPECT_NEAR(label.GetRect().LocalRect().width, 30, 0.01f);
    EXPECT_GT(label.GetRect().LocalRect().height, 2 * FontSize);
}

TEST_F(TextTest, AdaptBreakingMovesAWordWholeBehindALineBreak) {
    struct Case {
        std::string fitting;
        std::string text;
        std::string shown;
    };
    // In the first case the line has room up to "won", so the break would fall inside "wonderful".
    // It moves back to the start of that word, and the whole word goes to the next line.
    const Case cases[] = {
        {"一二三四五六七八九十won", "一二三四五六七八九十wonderful", "一二三四五六七八九十\nwonderful"},
        // The tags go back around their own characters.
        {"一二三四五六七八九十won", "<color=#ff0000>一二三四五六七八九十won</color>derful",
         "<color=#ff0000>一二三四五六七八九十\nwon</color>derful"},
        // A word longer than the line is broken where it stops fitting.
        {"abcdefgh", "abcdefghijklmnop", "abcdefgh\nijklmnop"},
        // A space at the break stays at the start of the next line, with no break of its own.
        {"一二三四五", "一二三四五 六七", "一二三四五 六七"},
        // A line feed of the text is kept, and so is every tag after it.
        {"一二三四五", "一二三四五\n六<color=#00ff00>七</color>八", "一二三四五\n六<color=#00ff00>七</color>八"},
        // Nor is a tag lost behind a line feed that ends the text.
        {"一二三四五", "<color=#00ff00>一二三四五\n</color>", "<color=#00ff00>一二三四五\n</color>"},
    };
    for (const Case& test : cases) {
        NBText& label = AddAdaptLabel(test.fitting);
        label.SetText(test.text);
        EXPECT_EQ(label.GetText(), test.shown) << test.text;
        // The inserted break is confined to the shown text; the original must stay as it was
        // given.
        EXPECT_EQ(label.OriginalText(), test.text);
        label.GetEntity().DestroyNow();
    }
}

// Such a label has no fixed width to break at: with a preferred fit its width follows the text,
// and without wrapping the text may run past the edge. The label clears `isAdapt` itself when the
// text is set.
TEST_F(TextTest, ALabelThatDoesNotWrapItsWidthNeverBreaks) {
    for (const bool fitted : {false, true}) {
        NBText& label = AddAdaptLabel("abcdefgh");
        if (fitted) {
            label.GetEntity().AddComponent<SizeFitter>().horizontal = FitMode::Preferred;
        } else {
            label.SetWraps(false);
        }
        label.SetText("abcdefghijklmnop");
        EXPECT_FALSE(label.isAdapt);
        EXPECT_EQ(label.GetText(), "abcdefghijklmnop");
    }
}

TEST_F(TextTest, LetterSpacingMovesEachCharacterByItsNumber) {
    NBText& label = AddLabel(1000);
    label.SetText("abcdefghij");
    Step();
    const std::vector<float> plain = QuadLefts(label);
    ASSERT_EQ(plain.size(), 10u);
    label.GetEntity().AddComponent<NBTextSpace>();
    label.MarkMeshDirty();
    Step();
    const std::vector<float> spread = QuadLefts(label);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // The default spacing is one unit, and the shift adds up along the line: character 0
        // stays, character 1 moves by 1 and character 9 by 9.
        EXPECT_FLOAT_EQ(spread[i] - plain[i], static_cast<float>(i));
    }

    label.SetText("a");
    Step();
    const float alone = QuadLefts(label).front();
    // Even a large spacing leaves a single character in place, because its number is 0 and 0 * 50
    // is 0.
    label.GetEntity().GetComponent<NBTextSpace>()->_textSpacing = 50;
    label.MarkMeshDirty();
    Step();
    EXPECT_FLOAT_EQ(QuadLefts(label).front(), alone);
}

TEST_F(TextTest, AGradientColoursTopAndBottomAndWaitsForTheNextRebuild) {
    NBText& label = AddLabel(1000);
    label.SetText("AB");
    GradualColor& gradient = label.GetEntity().AddComponent<GradualColor>();
    label.MarkMeshDirty();
    Step();
    const auto colours = [&] {
        std::vector<Color> seen;
        for (const Vertex& vertex : label.GetMesh().Vertices()) {
            seen.push_back(vertex.color);
        }
        return seen;
    };
    using namespace Colors;
    // Two characters make eight vertices. In each quad the top two come first and take the first
    // colour, and the bottom two take the second.
    EXPECT_EQ(colours(), (std::vector<Color>{White, White, Black, Black, White, White, Black, Black}));

    gradient.ChangeColorLua(Red, Blue);
    Step();
    // Changing the colours does not request a rebuild, so a frame later the mesh still shows the
    // old ones. A caller has to mark it dirty for the new colours to appear.
    EXPECT_EQ(colours().front(), White);
    label.MarkMeshDirty();
    Step();
    EXPECT_EQ(colours(), (std::vector<Color>{Red, Red, Blue, Blue, Red, Red, Blue, Blue}));
}

} // namespace
} // namespace Nimbus
