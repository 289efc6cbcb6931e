#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <vector>

namespace Nimbus {

class Animator;
class Entity;
class NbAnimatorParams;

/// The press animation that buttons and toggles share: "Pressed" on the press, "Up" on the release with an
/// "UpEffect" overlay on each visible image of the control. The control decides when each step may run.
struct PressAnimation {
    static constexpr float UpTail = 0.1f;

    /// Fires "Pressed".
    void Press();
    /// Fires "Up" and starts the overlays of the images on `owner` and below it.
    void Release(Entity& owner);
    /// Counts the up animation down and retires the overlays that have played out.
    void Step(float seconds);
    void StopOverlays();
    void ClearFlags() { isDown = isUp = isPlayAni = false; }

    Ref<Animator> ani;
    bool isDown = false;
    bool isUp = false;
    bool isPlayAni = false;
    float AniLength = 0;
    std::vector<std::shared_ptr<NbAnimatorParams>> curAniList;
};

} // namespace Nimbus
