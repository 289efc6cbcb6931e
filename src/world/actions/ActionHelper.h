#pragma once

#include "base/EAnimName.h"
#include "engine/objects/NBSkeleton.h"
#include "platform/core/Routine.h"
#include "resources/loading/NBResourceManager.h"

namespace Nimbus {

class NBAvatar;

/// Plays one action of an avatar: an animation, perhaps with an effect on one of its skeleton points, then back to
/// idle. The caller starts the routines.
class ActionHelper {
public:
    /// Ends early, and goes back to nothing, once the avatar is destroyed.
    static Routine PlayAction(std::shared_ptr<NBAvatar> avatar, EAnimName anim, std::uint32_t effectId,
                              ESkeleton eSkeleton);
    /// Ends once the resource has loaded or failed; at once for id 0 or an id that `mgr` does not know.
    static Routine WaitLoadAssets(ResourceManagerPtr mgr, std::uint32_t resId);
};

} // namespace Nimbus
