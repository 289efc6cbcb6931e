/*
 * Registers the effect components of the included headers with the component registry in one call.
 * The type list is the whole of the work, and the includes are there to bring in the definitions
 * of the listed types.
 */
#include "engine/effects/Registration.h"
#include "engine/effects/CameraEffects.h"
#include "engine/effects/EffectBehaviours.h"
#include "engine/effects/EffectHelper.h"
#include "engine/effects/FollowBehaviours.h"
#include "engine/effects/SceneDecorations.h"

namespace Nimbus {

void RegisterEffectComponents() {
    ComponentType::Register<NcDestroyEvent, FollowToPos, EffectScaleAdapter, NcEffectFlying, FixedWorldRotation,
                            FlyEffect, NBEffectAutoMove, NBEffectDiyScale, UVdh, SMUVScroller, NcDisableDelayActive,
                            NcPlayEffect, NcPreEffect, NBFollowPosition, NBFollowRotation, NBFollwScale, NcCameraEffect,
                            NcLightEffect, NBTriggerArtist>();
}

} // namespace Nimbus
