#include "bindings/services/ServiceBindings.h"

#include "lua/Binder.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/video/VideoPlayer.h"

namespace Nimbus {

namespace {

// Declared fields need no line here.

void BindPhysics(Lua::Binder& lua) {
    lua.Class<Collider, Component>("Collider").Property("WorldBounds", &Collider::WorldBounds);
    lua.Class<CharacterController, Collider>("CharacterController").Method("Move", &CharacterController::Move);
    lua.Class<RigidBody, Component>("RigidBody")
        .Field("velocity", &RigidBody::velocity)
        .Method("AddForce", &RigidBody::AddForce);
    lua.Struct<RayHit>("RayHit")
        .ReadOnly("collider", &RayHit::collider)
        .ReadOnly("point", &RayHit::point)
        .ReadOnly("normal", &RayHit::normal)
        .ReadOnly("distance", &RayHit::distance);
    constexpr float Far = std::numeric_limits<float>::max();
    // A mask may be written as a signed or an unsigned number.
    const auto masked = [](auto cast) {
        return [cast](const Ray& ray, float length, std::int64_t layers) {
            return cast(ray, length, static_cast<std::uint32_t>(layers));
        };
    };
    lua.Table("Physics")
        .Static("Cast", masked(&Physics::Cast), Far, Physics::DefaultLayers)
        .Static("CastAll", masked(&Physics::CastAll), Far, Physics::DefaultLayers);
}

void BindNavigation(Lua::Binder& lua) {
    using enum PathStatus;
    lua.Enum<PathStatus>("PathStatus", {{"Complete", Complete}, {"Partial", Partial}, {"Invalid", Invalid}});
    lua.Struct<NavPath>("NavPath").ReadOnly("status", &NavPath::status).ReadOnly("corners", &NavPath::corners);
    lua.Table("Navigation")
        .Static("FindPath", &Navigation::FindPath, Navigation::AllAreas)
        .Static("NearestPoint", &Navigation::NearestPoint, Navigation::AllAreas);
    lua.Class<NavAgent, Component>("NavAgent")
        .Field("isStopped", &NavAgent::isStopped)
        .Property("Destination", &NavAgent::Destination, &NavAgent::SetDestination)
        .Property("IsPathPending", &NavAgent::IsPathPending)
        .Property("RemainingDistance", &NavAgent::RemainingDistance);
}

void BindMedia(Lua::Binder& lua) {
    lua.Class<AudioClip, Asset>("AudioClip").Property("Length", &AudioClip::Length);
    lua.Class<AudioSource, Component>("AudioSource")
        .Property("IsPlaying", &AudioSource::IsPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("Stop", &AudioSource::Stop);
    lua.Class<VideoPlayer, Component>("VideoPlayer")
        .Field("onEnd", &VideoPlayer::onEnd)
        .Property("IsPlaying", &VideoPlayer::IsPlaying)
        .Property("Position", &VideoPlayer::Position, &VideoPlayer::Seek)
        .Property("Length", &VideoPlayer::Length)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

} // namespace

void BindEngineServices(Lua::Binder& lua) {
    BindPhysics(lua);
    BindNavigation(lua);
    BindMedia(lua);
}

} // namespace Nimbus
