/*
 * Gives scripts two tables of functions that play actions and animation clips.
 */
#include "bindings/world/WorldBindings.h"
#include "engine/objects/NBAvatar.h"
#include "lua/Binder.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "world/actions/ActionHelper.h"
#include "world/actions/AnimationHelper.h"

namespace Nimbus {

void BindWorldActions(Lua::Binder& lua) {
    lua.Table("ActionHelper")
        .Static("PlayAction", &ActionHelper::PlayAction)
        .Static("WaitLoadAssets", &ActionHelper::WaitLoadAssets);
    using ById = Routine (*)(std::uint32_t, Transform*, Vector3, Vector3);
    using ByClip = Routine (*)(std::shared_ptr<AnimationClip>, Transform*, Vector3, Vector3);
    // PlayClip is overloaded, so the casts to ById and ByClip tell the compiler which function is
    // meant. Both go under one script name. Only the form by id gets default vectors; with a clip
    // object, scripts pass both vectors themselves.
    lua.Table("AnimationHelper")
        .Static("PlayClip", static_cast<ById>(&AnimationHelper::PlayClip), Vector3(0), Vector3(0))
        .Static("PlayClip", static_cast<ByClip>(&AnimationHelper::PlayClip))
        .Static("PlayAnimationClip", &AnimationHelper::PlayAnimationClip);
}

} // namespace Nimbus
