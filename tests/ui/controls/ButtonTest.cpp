/*
 * Drives the buttons through simulated pointer input on a widget window and reads back callbacks,
 * sounds, pixels and pooled release overlays. Most callbacks append a word to `heard`, so one
 * comparison checks both which of them ran and in what order. Time passes through stepped frames,
 * which is what lets long presses, double clicks and overlay animations run out. The audio manager
 * and the overlay pool are global, so tests register their own manager or compare the pool with an
 * earlier count.
 */
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "tests/ui/controls/ControlTest.h"
#include "ui/framework/controls/ButtonHelpers.h"
#include "ui/framework/controls/LongPressDoubleClickButton.h"
#include "ui/framework/controls/NbAnimatorParams.h"

namespace Nimbus {
namespace {

using namespace Colors;
using testing::ElementsAre;
using testing::IsEmpty;

class ButtonTest : public ControlTest {
protected:
    // Wires the three kinds of callback to distinct words. The parameter is 7, so its callback
    // leaves "param 7", which shows that the stored value reached the call.
    NBButton& AddListenedButton(Rect area) {
        NBButton& button = AddOnImage<NBButton>(area);
        button.onGuideClickFunc = [this] { heard.push_back("guide"); };
        button.onClickFunc = [this] { heard.push_back("plain"); };
        button.SetParamCallFunc([this](const Value& obj) { heard.push_back("param " + obj.ToString()); }, Value(7));
        return button;
    }

    static std::shared_ptr<Sprite> WhiteSprite() { return Sprite::FromTexture(std::make_shared<Texture>(4, 4, White)); }

    // Counts overlays that still exist and are playing. The pool outlives a single button, so a
    // caller should compare two counts and not expect an absolute number.
    static int OverlaysInUse() {
        return static_cast<int>(std::ranges::count_if(
            NbAnimatorParams::list(), [](const auto& overlay) { return !overlay->IsGone() && overlay->isPlay(); }));
    }

    static void PressOn(LongPressDoubleClickButton& button, const PointerEvent& event = {}) {
        button.OnPointerDown(event);
    }
};

TEST_F(ButtonTest, AClickPlaysItsSoundAndCallsGuidePlainAndParameterInOrder) {
    struct Case {
        bool isClose;
        bool audioEnabled;
        bool managerRegistered;
        std::vector<int> sounds;
    };
    // `IsClose` selects sound 5109 in place of 5101. Switching the button's audio off, or having
    // no manager registered, leaves the list empty but must not hold back any callback.
    const Case cases[] = {
        {false, true, true, {5101}},
        {true, true, true, {5109}},
        {true, false, true, {}},
        {false, true, false, {}},
    };
    for (const Case& test : cases) {
        NBButton& button = AddListenedButton({0, 0, 50, 50});
        button.IsClose = test.isClose;
        button.SetIsAudioEnable(test.audioEnabled);
        NBUIGlobals::RegiestAudioManager(test.managerRegistered ? &audio : nullptr);
        audio.played.clear();
        heard.clear();
        Click({10, 10});
        EXPECT_EQ(audio.played, test.sounds);
        EXPECT_THAT(heard, ElementsAre("guide", "plain", "param 7"));
        // The next round puts its button on the same spot, so this one has to be gone before the
        // click.
        button.GetEntity().DestroyNow();
    }
}

TEST_F(ButtonTest, DisablingTintsTheBackgroundAndEnablingRestoresItsOwnColour) {
    NBButton& button = AddOnImage<NBButton>({0, 0, 50, 50}, Red);
    button.SetEnable(true);
    // The pointer goes outside the 50 by 50 button before the pixel is read, which keeps a hover
    // state out of the colour.
    MoveTo({150, 150});
    EXPECT_THAT(PixelAt(25, 25), LooksLike(Red));

    button.SetEnable(false);
    EXPECT_FALSE(button.Interactable());
    // Disabling writes the tint into the background itself: 200 / 255 is about 0.78 for red and
    // 128 / 255 about 0.5 for alpha. The button must therefore remember its red to bring it back
    // below.
    const Color tint = button._btnBg->GetColor();
    EXPECT_NEAR(tint.r, 200 / 255.0f, 1e-6f);
    EXPECT_NEAR(tint.a, 128 / 255.0f, 1e-6f);
    int clicks = 0;
    button.onClickFunc = [&] { ++clicks; };
    Click({10, 10});
    EXPECT_EQ(clicks, 0);

    button.SetEnable(true);
    MoveTo({150, 150});
    EXPECT_THAT(PixelAt(25, 25), LooksLike(Red));
    Click({10, 10});
    EXPECT_EQ(clicks, 1);
}

// The callback gets true for each firing of the long press and false when a press that fired is
// released. Firings are stored as times and releases as words, so the two can be checked apart.
TEST_F(ButtonTest, ALongPressFiresAfterItsTimeRepeatsAndSuppressesTheClick) {
    auto& button = AddOnImage<LongPressDoubleClickButton>({0, 0, 50, 50});
    std::vector<double> firedAt;
    button.SetLongPressFunc(
        [&](const Value&, bool result) { result ? firedAt.push_back(Time::Now()) : heard.push_back("released"); },
        Value("slot"), true, 0.5f);
    button.onClickFunc = [this] { heard.push_back("click"); };
    button.SetClickUpFunc([this](const Value& obj) { heard.push_back("up " + obj.ToString()); }, Value("u"));

    Press({10, 10});
    const double pressedAt = Time::Now();
    // The 75 frames cover the firings at about 1.0, 1.5 and 2.0 seconds after the press, but not
    // the one that would follow at 2.5.
    Step(75);
    Release();
    ASSERT_EQ(firedAt.size(), 3u);
    EXPECT_NEAR(firedAt[0] - pressedAt, 1.0, 0.05);
    EXPECT_NEAR(firedAt[1] - firedAt[0], 0.5, 0.05);
    EXPECT_NEAR(firedAt[2] - firedAt[1], 0.5, 0.05);
    // No "click" appears, because a press that has fired is no longer a click. The click-up
    // callback still runs, after the release report.
    EXPECT_THAT(heard, ElementsAre("released", "up u"));

    // Without repetition it fires once however long it is held; a short press is a plain click.
    button.m_repetition = false;
    firedAt.clear();
    heard.clear();
    Press({10, 10});
    Step(75);
    Release();
    Click({10, 10});
    EXPECT_EQ(firedAt.size(), 1u);
    // The first two words come from the long hold and the last two from the short click. The short
    // one has no "released", since its long press never fired, and its click-up callback runs
    // ahead of the click.
    EXPECT_THAT(heard, ElementsAre("released", "up u", "up u", "click"));
    EXPECT_THAT(audio.played, IsEmpty());
}

TEST_F(ButtonTest, LeavingTheButtonCancelsTheLongPressAndTheClick) {
    auto& button = AddOnImage<LongPressDoubleClickButton>({0, 0, 50, 50});
    int longPresses = 0;
    button.SetLongPressFunc([&](const Value&, bool result) { longPresses += result ? 1 : 0; }, Value(1), false, 0.5f);
    button.onClickFunc = [this] { heard.push_back("click"); };
    Press({10, 10});
    // Going out and back within one press must not revive it. The 40 frames that follow outlast
    // the one-second hold, so a timer left running or restarted on return would show up as a
    // firing.
    MoveTo({150, 150});
    MoveTo({10, 10});
    Step(40);
    Release();
    EXPECT_EQ(longPresses, 0);
    EXPECT_THAT(heard, IsEmpty());
}

// The first click is reported at once, without waiting to see whether a second follows. The second
// is then reported as a double click in place of another plain click.
TEST_F(ButtonTest, ADoubleClickIsAClickAndThenADoubleClickOnlyWithItsParameter) {
    auto& button = AddOnImage<LongPressDoubleClickButton>({0, 0, 50, 50});
    button.onClickFunc = [this] { heard.push_back("click"); };
    button.SetDoubleClickFunc([this](const Value& obj) { heard.push_back("double " + obj.ToString()); }, Value(2));
    Click({10, 10});
    Click({10, 10});
    EXPECT_THAT(heard, ElementsAre("click", "double 2"));

    heard.clear();
    // With an empty parameter the second click reports nothing at all: it does not fall back to a
    // plain click, so two clicks leave a single word.
    button._doubleClickParam = Value();
    // Lets the earlier pair lapse, so that the next click starts a new pair and does not join the
    // old one.
    Step(30);
    Click({10, 10});
    Click({10, 10});
    EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(ButtonTest, TheReleasePlaysAnOverlayOnEachVisibleImageAndFreesItAfterwards) {
    auto& button = AddOnImage<LongPressDoubleClickButton>({0, 0, 50, 50});
    auto& background = *button.GetEntity().GetComponent<NBImage>();
    background.SetSprite(WhiteSprite());
    NBImage& icon = Add<NBImage>({10, 10, 20, 20}, &button);
    icon.SetSprite(WhiteSprite());
    NBImage& hidden = Add<NBImage>({10, 10, 20, 20}, &button);
    hidden.SetSprite(WhiteSprite());
    // An alpha of zero makes this image invisible although it has a sprite. The image added next
    // has a colour but no sprite. Neither may get an overlay, which leaves the background and the
    // icon, hence the count of 2.
    hidden.SetColor(White.WithAlpha(0));
    Add<NBImage>({0, 0, 5, 5}, &button);
    Animator& animator = button.GetEntity().AddComponent<Animator>();
    animator.SetController(PressController(0.2f, 0.3f));
    button.press.ani = animator;

    const int before = OverlaysInUse();
    Click({10, 10});
    EXPECT_EQ(OverlaysInUse() - before, 2);
    EXPECT_TRUE(button.press.isPlayAni);
    // The countdown starts from the 0.3 seconds of the "UpEffect" clip, not from the 0.2 of "Up",
    // and the click has already used up one frame of it.
    EXPECT_NEAR(button.press.AniLength, 0.3f - FrameSeconds, 1e-4f);
    for (NBImage* image : {&background, &icon}) {
        EXPECT_EQ(image->GetEntity().Children().front()->Name(), "NbAnimatorParams");
    }
    // The long-press button counts its animation down like any other, so the overlays go back to the pool.
    Step(30);
    EXPECT_FALSE(button.press.isPlayAni);
    EXPECT_THAT(button.press.curAniList, IsEmpty());
    EXPECT_EQ(OverlaysInUse(), before);

    // A second release reuses the pooled overlays; an overlay never gets one of its own.
    const std::size_t pooled = NbAnimatorParams::list().size();
    // The pool's size is compared here and not the number in use: playing again must take back the
    // two overlays that were freed, without creating more.
    Click({10, 10});
    EXPECT_EQ(NbAnimatorParams::list().size(), pooled);
    // An overlay carries an image of its own and sits among the button's children, so a search for
    // images can come across it. The null result is what stops overlays from piling up on
    // overlays.
    NBImage& overlayImage = *NbAnimatorParams::list().back()->Img;
    EXPECT_EQ(NbAnimatorParams::Get(overlayImage, animator), nullptr);
}

TEST_F(ButtonTest, AnOverlayWhoseImageIsDestroyedLeavesThePool) {
    NBButton& button = AddOnImage<NBButton>({0, 0, 50, 50});
    NBImage& icon = Add<NBImage>({10, 10, 20, 20}, &button);
    icon.SetSprite(WhiteSprite());
    Animator& animator = button.GetEntity().AddComponent<Animator>();
    animator.SetController(PressController(0.2f, 0.3f));
    button.press.ani = animator;
    Click({10, 10});
    // The button's own image has no sprite, so the icon is the one image that gets an overlay.
    ASSERT_EQ(button.press.curAniList.size(), 1u);
    // Keeps a copy of the entry, because `curAniList` is emptied before the pool is searched for
    // it.
    const auto overlay = button.press.curAniList.front();
    icon.GetEntity().DestroyNow();
    Step(2);
    EXPECT_THAT(button.press.curAniList, IsEmpty());
    // Asks for another overlay before searching the pool, so the dead entry need only be gone by
    // the time of the next request.
    NbAnimatorParams::Get(*button.GetEntity().GetComponent<NBImage>(), animator);
    EXPECT_EQ(std::ranges::count(NbAnimatorParams::list(), overlay), 0);
}

// The cover lies over both buttons and takes the pointer first. Where the two overlap, just the
// upper one may hear the click, so a click is passed on once and not to everything below.
TEST_F(ButtonTest, APenetratingOverlayHandsClicksOnlyToTheUpperButtonUnderIt) {
    NBButton& lower = AddOnImage<NBButton>({0, 0, 100, 100}, Blue);
    NBButton& upper = AddOnImage<NBButton>({20, 20, 60, 60}, Green);
    lower.onClickFunc = [this] { heard.push_back("lower"); };
    upper.onClickFunc = [this] { heard.push_back("upper"); };
    Graphic& cover = AddBox({0, 0, 150, 150}, Red.WithAlpha(0.5f));
    cover.GetEntity().AddComponent<NBEventPenetration>();
    // This drag starts and ends over the upper button but must not count as a click: "upper"
    // appears once below, from the press and release that follow.
    Drag({30, 30}, {80, 80});
    Press({30, 30});
    // The press itself is not handed down, only the finished click, so the covered button never
    // enters its pressed state.
    EXPECT_FALSE(upper.IsPressed());
    Release();
    EXPECT_THAT(heard, ElementsAre("upper"));
    // At x = 90 the point is beyond the upper button, which ends at 80, but still inside the lower
    // one, which reaches 100.
    Click({90, 10});
    EXPECT_THAT(heard, ElementsAre("upper", "lower"));
    SaveScreenshot("penetrating_overlay");
}

TEST_F(ButtonTest, AHolderGivesNothingOutsideItsArrays) {
    NBComponentsGet& holder = canvas.GetEntity().AddComponent<NBComponentsGet>();
    NBButton& button = AddOnImage<NBButton>({0, 0, 10, 10});
    holder.btns = {button};
    holder.trans = {canvas.GetTransform()};
    EXPECT_EQ(holder.GetUIButtonByIndex(0), &button);
    EXPECT_EQ(holder.GetTransformByIndex(0), &canvas.GetTransform());
    // Covers a negative index, the first one past a single entry, and one far beyond it. The
    // sprite and holder arrays were never filled, so index 1 also checks an empty array.
    for (const int index : {-1, 1, 1 << 30}) {
        EXPECT_EQ(holder.GetUIButtonByIndex(index), nullptr);
        EXPECT_EQ(holder.GetUISpriteByIndex(index), nullptr);
        EXPECT_EQ(holder.GetNBComponentsGetByIndex(index), nullptr);
    }
}

} // namespace
} // namespace Nimbus
