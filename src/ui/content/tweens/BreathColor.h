#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace Nimbus {

class Graphic;

/// Turns the colour of the graphic on its entity from one colour to another, and with `isLoop` back and forth.
class BreathColor final : public Component {
public:
    static void Describe(Fields& fields);

    /// Does nothing while inactive; turns itself off when the time held before the call is not positive.
    void SetValue(Color star, Color end, float t, bool loop);
    void StarBreath();
    void StopBreath();

    Color originalColor = Colors::White;
    Color targetColor{1, 1, 1, 0};
    float time = 1;
    bool isLoop = false;
    bool isActive = true;

    Color firstColor = Colors::White;
    Ref<Graphic> target;
    TweenPtr tween;
    float subTime = 0;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

    void StartBreath();
    void KillTween();
    void Paint(Color color) const;
};

} // namespace Nimbus
