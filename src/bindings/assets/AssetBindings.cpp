#include "bindings/assets/AssetBindings.h"

#include "lua/Binder.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/assets/BuiltIn.h"
#include "platform/assets/Levels.h"
#include "platform/assets/Mesh.h"
#include "platform/assets/Template.h"
#include "platform/assets/Texture.h"

namespace Nimbus {

namespace {

void BindAnimation(Lua::Binder& lua) {
    using enum WrapMode;
    lua.Enum<WrapMode>("WrapMode",
                       {{"Once", Once}, {"Loop", Loop}, {"PingPong", PingPong}, {"ClampForever", ClampForever}});
    lua.Class<AnimationClip, Asset>("AnimationClip")
        .Property("Length", &AnimationClip::Length)
        .Property("FrameRate", &AnimationClip::FrameRate)
        .Property("WrapMode", &AnimationClip::GetWrapMode)
        .Method("Sample", &AnimationClip::Sample);
    lua.Class<AnimationState>("AnimationState")
        .Property("Name", &AnimationState::Name)
        .Property("Clip", &AnimationState::Clip)
        .Property("Length", &AnimationState::Length)
        .Property("IsPlaying", &AnimationState::IsPlaying)
        .Field("time", &AnimationState::time)
        .Field("speed", &AnimationState::speed)
        .Field("wrapMode", &AnimationState::wrapMode);
    lua.Class<Animation, Component>("Animation")
        .Method("FindState", &Animation::FindState)
        .Method("AddClip", &Animation::AddClip)
        .Method("GetClip", &Animation::GetClip)
        .Method("Play", Lua::Overload<>(&Animation::Play))
        .Method("Play", Lua::Overload<std::string_view>(&Animation::Play))
        .Method("CrossFade", &Animation::CrossFade, Animation::DefaultFade)
        .Method("CrossFadeQueued", &Animation::CrossFadeQueued, Animation::DefaultFade)
        .Method("Stop", &Animation::Stop)
        .Method("Rewind", &Animation::Rewind)
        .Method("IsPlaying", [](Animation& self) { return self.IsPlaying(); })
        .Method("IsPlaying", [](Animation& self, std::string_view name) { return self.IsPlaying(name); });
    lua.Class<Animator, Component>("Animator")
        .Property("CurrentState", &Animator::CurrentState)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("SetInteger", &Animator::SetInteger)
        .Method("GetInteger", &Animator::GetInteger);
}

} // namespace

void BindAssets(Lua::Binder& lua) {
    lua.Class<Texture, Asset>("Texture")
        .Property("Width", &Texture::Width)
        .Property("Height", &Texture::Height)
        .Method("GetPixel", &Texture::GetPixel)
        .Method("SetPixel", &Texture::SetPixel);
    lua.Class<Mesh, Asset>("Mesh").Property("Bounds", &Mesh::GetBounds);
    lua.Class<Template, Asset>("Template")
        .Property("Root", &Template::Root)
        .Method("Instantiate", &Template::Instantiate, nullptr);
    lua.Table("BuiltIn").Static("Load", &BuiltIn::LoadAsset);
    lua.Table("Levels").StaticProperty("Active", &Levels::Active);
    BindAnimation(lua);
}

} // namespace Nimbus
