/*
 * Steps an NBTypewriterEffect frame by frame and compares what its label holds after each frame.
 * The fixture sets the pace to one character a frame, so an index into the result of Type() is
 * also a count of typing steps. Coloured characters are shown one by one in their own pair of
 * tags, and the last step puts the source text back as it was given. `finished` counts the
 * callbacks over a whole test.
 */
#include "platform/widgets/text/Text.h"
#include "tests/ui/controls/ControlTest.h"
#include "ui/framework/controls/NBTypewriterEffect.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;

class TypewriterTest : public ControlTest {
protected:
    TypewriterTest() {
        label.SetText("from the layout");
        // The value works as the seconds between two characters, not as a rate: one frame's length
        // types one character each Step(), while a value of 1 shows nothing within three frames.
        writer.charsPerSecond = FrameSeconds;
        writer.onFinishCallBack = [this] { ++finished; };
        // This frame lets the effect start before a test hands it a text; after it the label is
        // empty, as the first test checks.
        Step();
    }

    /// What was shown after each of that many frames.
    std::vector<std::string> Type(int frames) {
        std::vector<std::string> shown;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            shown.push_back(label.GetText());
        }
        return shown;
    }

    // `label` must stay declared before `writer`, because members are initialised in declaration
    // order and `writer` is added to the label's entity.
    Text& label = Add<Text>({0, 0, 200, 50});
    NBTypewriterEffect& writer = label.GetEntity().AddComponent<NBTypewriterEffect>();
    int finished = 0;
};

TEST_F(TypewriterTest, PlainAndColouredCharactersAreTypedInOrderEachInItsOwnTags) {
    EXPECT_EQ(label.GetText(), "");
    writer.SetTypewriter("abcdef<color=#ff0000>hello</color>g");
    // Six plain characters, five coloured ones, one frame for leaving the coloured run and one for
    // the last letter make 13 frames.
    const std::vector<std::string> shown = Type(13);
    const std::string red = "<color=#ff0000>";
    EXPECT_EQ(shown[5], "abcdef");
    EXPECT_EQ(shown[6], "abcdef" + red + "h</color>");
    EXPECT_EQ(shown[10], "abcdef" + red + "h</color>" + red + "e</color>" + red + "l</color>" + red + "l</color>" +
                             red + "o</color>");
    EXPECT_EQ(shown[11], shown[10]);
    // On the last character the label switches from a pair of tags for each letter to the source
    // string with its single pair.
    EXPECT_EQ(shown[12], "abcdef<color=#ff0000>hello</color>g");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(writer.isActive);
    Type(5);
    EXPECT_EQ(finished, 1);
}

TEST_F(TypewriterTest, ATextThatStartsWithAColourIsTypedInSourceOrder) {
    writer.SetTypewriter("<color=#00ff00>hi</color>yo");
    const std::vector<std::string> shown = Type(5);
    EXPECT_THAT(shown, ElementsAre("<color=#00ff00>h</color>", "<color=#00ff00>h</color><color=#00ff00>i</color>",
                                   "<color=#00ff00>h</color><color=#00ff00>i</color>",
                                   "<color=#00ff00>h</color><color=#00ff00>i</color>y", "<color=#00ff00>hi</color>yo"));
    EXPECT_EQ(finished, 1);
}

TEST_F(TypewriterTest, ANewTextStartsCleanAndTagsThatDoNotPairStillFinish) {
    writer.SetTypewriter("abcdef");
    Type(3);
    writer.SetTypewriter("xyz");
    EXPECT_THAT(Type(3), ElementsAre("x", "xy", "xyz"));
    // The abandoned first text makes no callback; only the one that was typed to its end counts.
    EXPECT_EQ(finished, 1);

    // These are an unclosed colour, tags that do not match, a closing tag before an opening one,
    // an empty text and multibyte characters. Each must end within twenty frames, showing its
    // source unchanged and calling back once.
    for (const std::string text : {"<color=#ff0000>abc", "a<b>c</color>d", "</color><color=#ff0000>", "", "終わり"}) {
        const int before = finished;
        writer.SetTypewriter(text);
        Type(20);
        EXPECT_EQ(finished, before + 1) << text;
        EXPECT_EQ(label.GetText(), text);
        EXPECT_FALSE(writer.isActive);
    }
}

TEST_F(TypewriterTest, FinishShowsTheWholeTextAndCallsBackEvenWhenIdle) {
    writer.SetTypewriter("slowly");
    writer.charsPerSecond = 1;
    Type(3);
    EXPECT_EQ(label.GetText(), "");
    writer.Finish();
    EXPECT_EQ(label.GetText(), "slowly");
    writer.Finish();
    // One call interrupts the typing and the other finds the effect idle, and both call back, so
    // the total is two.
    EXPECT_EQ(finished, 2);

    // Without a value it types what the label shows.
    label.SetText("abc");
    writer.charsPerSecond = FrameSeconds;
    writer.SetTypewriter();
    EXPECT_THAT(Type(3), ElementsAre("a", "ab", "abc"));
}

} // namespace
} // namespace Nimbus
