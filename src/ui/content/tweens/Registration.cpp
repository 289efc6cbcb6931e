/*
 * Hands the component types of this folder to the type registry in one call; a new tween component
 * has to join the list to be found by its class name.
 */
#include "ui/content/tweens/Registration.h"

#include "ui/content/tweens/AutoAdjustCamSize.h"
#include "ui/content/tweens/AutoIndent.h"
#include "ui/content/tweens/AutoMotions.h"
#include "ui/content/tweens/BreathColor.h"
#include "ui/content/tweens/NBUIImageFade.h"
#include "ui/content/tweens/UIFollowTarget.h"
#include "ui/content/tweens/UIMotions.h"

namespace Nimbus {

void RegisterTweenComponents() {
    ComponentType::Register<NBUIImageFade, NBUIMoveAnimation, NBUIRotateScale, BreathColor, AutoRotate, AutoScale,
                            AutoIndent, UIFollowTarget, AutoAdjustCamSize>();
}

} // namespace Nimbus
