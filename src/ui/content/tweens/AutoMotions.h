#pragma once

#include "base/Vector.h"
#include "platform/core/Component.h"

namespace Nimbus {

/// Spins its entity by `rotationSpeed` degrees every frame.
class AutoRotate final : public Component {
public:
    static void Describe(Fields& fields);

    Vector3 rotationSpeed{0, 0, 5};
    bool isRotate = true;

private:
    void OnEnabled() override;
    void OnFrame() override;
};

/// Pulses the scale of its entity between two values, by `scaleSpeed` every frame.
class AutoScale final : public Component {
public:
    static void Describe(Fields& fields);

    /// On runs only between two different scales; off leaves the entity at `commonScale`.
    void SetState(bool on, float commonScale);
    /// Starts again with these.
    void SetValue(float firstValue, float endValue, float speedValue);

    bool isScale = true;
    float firstScale = 1;
    float endScale = 1;
    float scaleSpeed = 0.1f;

    /// The present leg runs from `first` to `end`.
    float first = 1;
    float end = 1;
    float speed = 0.1f;

private:
    void OnEnabled() override;
    void OnFrame() override;
    void Begin();
};

} // namespace Nimbus
