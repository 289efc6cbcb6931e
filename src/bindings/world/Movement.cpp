/*
 * Lets scripts make one character follow another and steer the main character's walk. Following
 * works on data objects that scripts create or get from a manager, while walking is a table of
 * static functions. BindWorldMovement also registers the world actions, so a caller of it should
 * not bind those a second time.
 */
#include "bindings/world/WorldBindings.h"
#include "lua/Binder.h"
#include "world/movement/MainCharWalkManager.h"
#include "world/movement/NBFollowMoveManager.h"

namespace Nimbus {

namespace {

using Lua::Overload;

// The data object can be built empty and filled through its four setters, or built complete from
// two characters and two floats.
void BindFollowing(Lua::Binder& lua) {
    lua.Class<NBFollowMoveData>("NBFollowMoveData")
        .Constructor<>()
        .Constructor<CharacterPtr, CharacterPtr, float, float>()
        .Property("TargetElement", &NBFollowMoveData::TargetElement, &NBFollowMoveData::SetTargetElement)
        .Property("FollowElement", &NBFollowMoveData::FollowElement, &NBFollowMoveData::SetFollowElement)
        .Property("Distance", &NBFollowMoveData::Distance, &NBFollowMoveData::SetDistance)
        .Property("Yaw", &NBFollowMoveData::Yaw, &NBFollowMoveData::SetYaw);
    using Manager = NBFollowMoveManager;
    // Follow and UnFollow are overloaded, so Overload picks each form by its parameter types.
    // UnFollow accepts the data object, a character or a numeric id.
    lua.Class<Manager>("NBFollowMoveManager")
        .StaticProperty("instance", [] { return SharedFrom(&Manager::instance()); })
        .Method("Follow", Overload<CharacterPtr, CharacterPtr, float, float>(&Manager::Follow))
        .Method("Follow", Overload<const FollowDataPtr&>(&Manager::Follow))
        .Method("UnFollow", Overload<const FollowDataPtr&>(&Manager::UnFollow))
        .Method("UnFollow", Overload<const CharacterPtr&>(&Manager::UnFollow))
        .Method("UnFollow", Overload<std::uint32_t>(&Manager::UnFollow))
        .Method("IsFollow", &Manager::IsFollow)
        .Method("GetFollowData", &Manager::GetFollowData);
}

void BindWalking(Lua::Binder& lua) {
    using Walk = MainCharWalkManager;
    // Defaults fill trailing arguments only. MainCharMoveTo called with just its leading arguments
    // gets the default acceleration and angular speed, 0, an empty callback and Run; to change the
    // animation, a script has to pass everything before it.
    lua.Table("MainCharWalkManager")
        .Static("GotoTarget", &Walk::GotoTarget, 0, std::shared_ptr<MoveCallBack>(), EAnimName::Run)
        .Static("MainCharMoveTo", &Walk::MainCharMoveTo, Walk::DefaultAcceleration, Walk::DefaultAngularSpeed, 0.0f,
                std::shared_ptr<MoveCallBack>(), EAnimName::Run)
        .Static("ReviseMove", &Walk::ReviseMove)
        .Static("Goon", &Walk::Goon)
        .Static("Clear", &Walk::Clear);
}

} // namespace

void BindWorldMovement(Lua::Binder& lua) {
    BindFollowing(lua);
    BindWalking(lua);
    BindWorldActions(lua);
}

} // namespace Nimbus
