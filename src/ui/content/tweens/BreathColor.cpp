/*
 * Tweens the colour of a graphic and counts the same time down beside the tween to know when the
 * leg is over. When looping, the end of a leg calls `SetValue` with the two colours exchanged, so
 * the colour fields describe the present leg.
 */
#include "ui/content/tweens/BreathColor.h"

#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Graphic.h"

namespace Nimbus {

void BreathColor::Describe(Fields& fields) {
    fields.Add("originalColor", &BreathColor::originalColor);
    fields.Add("targetColor", &BreathColor::targetColor);
    fields.Add("time", &BreathColor::time);
    fields.Add("isLoop", &BreathColor::isLoop);
    fields.Add("isActive", &BreathColor::isActive);
}

void BreathColor::OnCreated() {
    // Kept apart because looping exchanges `originalColor` and `targetColor`; enabling and
    // stopping paint this one.
    firstColor = originalColor;
    target = GetEntity().GetComponent<Graphic>();
}

void BreathColor::OnEnabled() {
    Paint(firstColor);
    SetValue(originalColor, targetColor, time, isLoop);
}

void BreathColor::OnFrame() {
    if (!isActive) {
        return;
    }
    // With a `time` of 1 and frames of 0.4 the third frame reaches -0.2 and starts the way back,
    // which gets its full time again.
    subTime -= Time::Delta();
    if (subTime <= 0 && isLoop) {
        SetValue(targetColor, originalColor, time, true);
    }
}

void BreathColor::SetValue(Color star, Color end, float t, bool loop) {
    if (!isActive) {
        return;
    }
    if (time <= 0) {
        isActive = false;
        return;
    }
    originalColor = star;
    targetColor = end;
    time = t;
    isLoop = loop;
    StartBreath();
}

void BreathColor::StartBreath() {
    // Ended before painting, so that the start colour overwrites whatever the old tween set last.
    KillTween();
    Paint(originalColor);
    // The tween's functions hold this reference and never touch the component.
    const Ref<Graphic> graphic = target;
    if (graphic) {
        tween = Tweens::To<Color>([graphic] { return graphic->GetColor(); },
                                  [graphic](Color color) { graphic->SetColor(color); }, targetColor, time);
        tween->SetTarget(graphic);
    }
    subTime = time;
}

void BreathColor::StarBreath() {
    isActive = true;
    SetValue(originalColor, targetColor, time, isLoop);
}

void BreathColor::StopBreath() {
    isActive = false;
    KillTween();
    Paint(firstColor);
}

void BreathColor::KillTween() {
    if (tween) {
        tween->Kill(true);
        tween = nullptr;
    }
}

void BreathColor::Paint(Color color) const {
    if (target) {
        target->SetColor(color);
    }
}

} // namespace Nimbus
