/*
 * Drives an NBToggle by simulated clicks, by calls from code and by disabling it, then checks its
 * mark, sounds, press animation and the components it switches. The toggles come from one helper
 * whose callbacks append to the shared `heard` log, so the log shows which callbacks ran and in
 * what order. A click and a call to SetOn are expected to run the same steps. The last test shows
 * that switched components follow only the change to on, so turning the toggle off again does not
 * bring back their earlier state.
 */
#include "platform/animation/Animator.h"
#include "tests/ui/controls/ControlTest.h"
#include "ui/framework/controls/NBToggle.h"

namespace Nimbus {
namespace {

using namespace Colors;
using testing::ElementsAre;
using testing::IsEmpty;

class ToggleTest : public ControlTest {
protected:
    // For a 40 by 40 toggle at the origin the mark covers 10 to 30 on both axes, so pixel (20, 20)
    // reads the mark while a click at (5, 5) lands beside it.
    NBToggle& AddListenedToggle(Rect area) {
        NBToggle& toggle = AddOnImage<NBToggle>(area, Blue);
        toggle.SetMark(AddBox({10, 10, 20, 20}, Green, &toggle));
        toggle.SetParamCallFunc(
            [this](const Value& obj, bool isOn) { heard.push_back(obj.ToString() + (isOn ? " on" : " off")); },
            Value("t"));
        toggle.OnClickFunc = [this] { heard.push_back("plain"); };
        return toggle;
    }
};

TEST_F(ToggleTest, TurningOnSoundsAndShowsTheCheckAndTurningOffIsSilent) {
    NBToggle& toggle = AddListenedToggle({0, 0, 40, 40});
    Click({5, 5});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(toggle.Mark()->GetEntity().IsActiveSelf());
    EXPECT_THAT(PixelAt(20, 20), LooksLike(Green));
    Click({5, 5});
    EXPECT_FALSE(toggle.Mark()->GetEntity().IsActiveSelf());
    EXPECT_THAT(PixelAt(20, 20), LooksLike(Blue, 0.06f));
    // A change by code runs the same steps.
    toggle.SetOn(true);
    // Three changes, on, off and on again, give two sounds because turning off is silent.
    EXPECT_THAT(audio.played, ElementsAre(5101, 5101));
    EXPECT_THAT(heard, ElementsAre("t on", "plain", "t off", "plain", "t on", "plain"));

    // The toggle is on at this point, so it is turned off first; otherwise the second call would
    // not be a change and the unchanged sound count would prove nothing.
    toggle.SetIsAudioEnable(false);
    toggle.SetOn(false);
    toggle.SetOn(true);
    EXPECT_EQ(audio.played.size(), 2u);
}

TEST_F(ToggleTest, ANonInteractableToggleStillPlaysItsPressAnimation) {
    NBToggle& toggle = AddListenedToggle({0, 0, 40, 40});
    Animator& animator = toggle.GetEntity().AddComponent<Animator>();
    animator.SetController(PressController(0.4f, 0.3f));
    toggle.press.ani = animator;
    toggle.SetInteractable(false);
    Click({5, 5});
    // The click is refused as a change of state, yet the press flags below show that its down and
    // up were still handled.
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_TRUE(toggle.press.isUp);
    EXPECT_TRUE(toggle.press.isPlayAni);

    // Disabling the toggle must clear the animation flag too, or a press would seem to be still
    // playing on a disabled control.
    toggle.SetEnabled(false);
    EXPECT_FALSE(toggle.press.isPlayAni);
    EXPECT_FALSE(toggle.press.isDown);
}

TEST_F(ToggleTest, ToggledComponentsSwitchOnlyWhenTheToggleTurnsOn) {
    Graphic& shown = AddBox({100, 0, 20, 20}, Red);
    Graphic& hidden = AddBox({130, 0, 20, 20}, Red);
    Graphic& shortForm = AddBox({160, 0, 20, 20}, Red);
    shown.SetEnabled(false);

    NBToggle& toggle = AddListenedToggle({0, 0, 40, 40});
    Entity& holder = toggle.GetEntity();
    // The entity is off while the component is filled, so the lists and the target are in place
    // before it first becomes active.
    holder.SetActive(false);
    auto& components = holder.AddComponent<NBToggledComponents>();
    components.activate = {shown};
    components.deactivate = {hidden};
    components.target = shortForm;
    holder.SetActive(true);
    // Activation empties `target`, so the single reference is a short way to fill the component
    // and not lasting state.
    EXPECT_FALSE(components.target);

    toggle.SetOn(true);
    EXPECT_TRUE(shown.Enabled());
    EXPECT_FALSE(hidden.Enabled());
    // Turning off undoes nothing: `shown` stays enabled and `hidden` stays disabled.
    toggle.SetOn(false);
    EXPECT_TRUE(shown.Enabled());
    EXPECT_FALSE(hidden.Enabled());
    EXPECT_TRUE(shortForm.Enabled());

    // With only a target and `inverse`, the target is switched off.
    NBToggle& other = AddListenedToggle({50, 50, 40, 40});
    other.GetEntity().SetActive(false);
    auto& inverse = other.GetEntity().AddComponent<NBToggledComponents>();
    inverse.target = shortForm;
    inverse.inverse = true;
    other.GetEntity().SetActive(true);
    other.SetOn(true);
    EXPECT_FALSE(shortForm.Enabled());
    other.SetOn(false);
    EXPECT_FALSE(shortForm.Enabled());
    // The empty list shows that an inverse target was not put among the components to enable.
    EXPECT_THAT(inverse.activate, IsEmpty());
}

} // namespace
} // namespace Nimbus
