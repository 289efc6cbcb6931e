#pragma once

#include "platform/core/Math.h"
#include "platform/core/Routine.h"

#include <string>

namespace Nimbus {

class Animation;
class AnimationClip;
class Transform;

/// Moves, turns and scales an object by a clip without playing the clip on it: the clip is sampled frame by frame
/// on a temporary object, whose pose, offset by a position and an angle, is copied onto the object.
class AnimationHelper {
public:
    /// By a clip of the animation resources; a missing id or asset is logged.
    static Routine PlayClip(std::uint32_t aniId, Transform* obj, Vector3 pos = Vector3(0), Vector3 angle = Vector3(0));
    /// Throws `std::invalid_argument` for a null clip or object. However it ends, its tween and its temporary object
    /// go with it; a normal end shows the last frame first.
    static Routine PlayClip(std::shared_ptr<AnimationClip> clip, Transform* obj, Vector3 targetPos,
                            Vector3 targetAngle);
    /// Plays the component's state of that name as its clip; nothing when it has none.
    static void PlayAnimationClip(Animation* ani, const std::string& aniName);
};

} // namespace Nimbus
