/*
 * Registers the component classes of the control library in one call, as a list of template
 * arguments whose types come from the headers included here.
 */
#include "ui/framework/controls/Registration.h"

#include "ui/framework/controls/ButtonHelpers.h"
#include "ui/framework/controls/LongPressDoubleClickButton.h"
#include "ui/framework/controls/NBControlView.h"
#include "ui/framework/controls/NBEventHelpers.h"
#include "ui/framework/controls/NBImage.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/controls/NBMoveButton.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/NBToggle.h"
#include "ui/framework/controls/NBTypewriterEffect.h"
#include "ui/framework/controls/NBUIPolygon.h"
#include "ui/framework/controls/TextEffects.h"

namespace Nimbus {

// A new component needs its header above and its name in this list. PressAnimation and
// NbAnimatorParams are absent because neither derives from Component; they are plain objects.
void RegisterControlComponents() {
    ComponentType::Register<NBButton, LongPressDoubleClickButton, ButtonClick, NBEventPenetration, NBComponentsGet,
                            NBToggle, NBToggleGroup, NBToggledComponents, NBText, NBTextSpace, GradualColor,
                            NBTypewriterEffect, NBInputField, XXInputField, NBImage, NBRawImage, NBSlider,
                            NBCircleImage, NBUIPolygon, EventTrigger, NBEventTriggerListener, NBDrag, NBControlView,
                            NBMoveButton, NBMoveButtonGroup>();
}

} // namespace Nimbus
