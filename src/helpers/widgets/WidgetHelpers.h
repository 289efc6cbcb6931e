#pragma once

#include "platform/tween/Tweens.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/text/Text.h"

namespace Nimbus {

namespace TweenHelper {

TweenPtr ToColor(Graphic& colorTarget, Color endColor, float duration);
/// Gives the bar's tween. The label, if there is one, counts along as "40 / 100".
TweenPtr DOProgress(Slider& slider, Text* label, int endValue, int maxValue, float duration);

} // namespace TweenHelper

namespace Tools {

/// The main camera if it shows the layer, else the first enabled one that does, else null.
Camera* FindCameraForLayer(int layer);
void SetCameraMask(Camera& cam, int layer, bool isShowLayer);
/// Sorts the object by that order, with a canvas of its own if it had none.
void SetUIDeep(Entity& obj, int deep);

} // namespace Tools

namespace Arabo {

/// Wraps the text for the label, and puts each line into its contextual forms and the order in which it is seen,
/// without vowel marks. A line that was turned round starts with U+202D, so that a label does not turn it back.
std::string ReConstruct(std::string_view value, const Text& label);
/// Wraps one line at its blanks. A label without width breaks nothing.
std::string ReConstructString(std::string_view value, const Text& text);

} // namespace Arabo

/// Makes the drag threshold a fifteenth of an inch.
class NBUpdatePixelDragThreshold final : public Component {
private:
    void OnStarted() override;
};

/// This and `ConsoleLog`.
void RegisterWidgetHelpers();

} // namespace Nimbus
