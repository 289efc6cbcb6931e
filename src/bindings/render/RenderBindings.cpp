/*
 * Exposes rendering to Lua: shaders, materials and textures, then renderers and particles, then
 * cameras, lighting and the window. Material functions that expect a property id are wrapped so
 * that scripts can pass a name. Lighting and window entries look up the current object on each
 * call, so no binding holds on to one.
 */
#include "bindings/render/RenderBindings.h"

#include "lua/Binder.h"
#include "platform/host/Window.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"

namespace Nimbus {

namespace {

// Scripts name a property by its text.

template <class T>
auto ByName(T (Material::*get)(PropertyId) const) {
    // Wraps a const getter so that its first argument is text, which is converted to a PropertyId
    // on every call. The member pointer is captured by value because the lambda outlives this
    // function.
    return [get](const Material& self, std::string_view name) { return (self.*get)(name); };
}

// The setter counterpart, chosen when the member function returns nothing and takes a second
// argument. T is deduced from that argument, so the one wrapper serves floats, vectors, colours
// and textures alike.
template <class T>
auto ByName(void (Material::*set)(PropertyId, T)) {
    return [set](Material& self, std::string_view name, T value) { (self.*set)(name, std::move(value)); };
}

void BindMaterials(Lua::Binder& lua) {
    lua.Class<Shader, Asset>("Shader")
        .Static("Find", &Shader::Find)
        .Property("MaximumDetail", &Shader::MaximumDetail, &Shader::SetMaximumDetail);

    // New and Clone give a script further materials. SetTexture may be called with the name alone,
    // which passes a null texture.
    lua.Class<Material, Asset>("Material")
        .Static("New", &Material::Create)
        .Property("Shader", &Material::GetShader, &Material::SetShader)
        .Property("Queue", &Material::Queue, &Material::SetQueue)
        .Property("Keywords", &Material::Keywords, &Material::SetKeywords)
        .Method("Clone", &Material::Clone)
        .Method("CopyPropertiesFrom", &Material::CopyPropertiesFrom)
        .Method("HasKeyword", &Material::HasKeyword)
        .Method("SetKeyword", &Material::SetKeyword)
        .Method("HasProperty", ByName(&Material::HasProperty))
        .Method("GetFloat", ByName(&Material::GetFloat))
        .Method("SetFloat", ByName(&Material::SetFloat))
        .Method("GetVector", ByName(&Material::GetVector))
        .Method("SetVector", ByName(&Material::SetVector))
        .Method("GetColor", ByName(&Material::GetColor))
        .Method("SetColor", ByName(&Material::SetColor))
        .Method("GetTexture", ByName(&Material::GetTexture))
        .Method("SetTexture", ByName(&Material::SetTexture), nullptr)
        .Method("SetTextureScale", ByName(&Material::SetTextureScale))
        .Method("SetTextureOffset", ByName(&Material::SetTextureOffset));

    lua.Class<Sprite, Asset>("Sprite")
        .Static("FromTexture", &Sprite::FromTexture)
        .ReadOnly("texture", &Sprite::texture)
        .ReadOnly("rect", &Sprite::rect);
    // Scripts choose only the size; the third value of the description is always true.
    lua.Class<RenderTexture, Texture>("RenderTexture").Static("New", [](int width, int height) {
        return RenderTexture::Create({width, height, true});
    });
}

void BindRenderers(Lua::Binder& lua) {
    // SharedMaterial and OwnMaterial are separate properties with separate setters. The
    // OwnMaterial getter takes a renderer that is not const, so reading it may change the
    // renderer, unlike a plain query.
    lua.Class<Renderer, Component>("Renderer")
        .Property("SharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Property(
            "OwnMaterial", [](Renderer& self) { return self.OwnMaterial(); }, &Renderer::SetOwnMaterial)
        .Property("OwnMaterials", &Renderer::OwnMaterials)
        .Property("WorldBounds", &Renderer::WorldBounds);
    lua.Class<TrailRenderer, Renderer>("TrailRenderer").Method("Clear", &TrailRenderer::Clear);
    // Its sprite and colour are declared fields; it is named so that the dynamic atlas can fill one.
    lua.Class<SpriteRenderer, Renderer>("SpriteRenderer");
    lua.Class<ParticleSystem, Component>("ParticleSystem")
        .Property("IsPlaying", &ParticleSystem::IsPlaying)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);
}

// Publishes one member of a settings type as a readable and writable property. Both type arguments
// are deduced from the member pointer. Settings::Current() is called on each access, so if another
// settings object becomes current, scripts read and write that one.
template <class Settings, class T>
void BindSetting(auto& table, const char* name, T Settings::* member) {
    table.StaticProperty(
        name, [member] { return Settings::Current().*member; },
        [member](T value) { Settings::Current().*member = value; });
}

void BindView(Lua::Binder& lua) {
    lua.Class<Camera, Component>("Camera")
        .StaticProperty("Main", &Camera::Main)
        .Property("PixelSize", &Camera::PixelSize)
        .Property("Aspect", &Camera::Aspect)
        .Method("WorldToScreen", &Camera::WorldToScreen)
        .Method("ScreenToWorld", &Camera::ScreenToWorld)
        .Method("WorldToViewport", &Camera::WorldToViewport)
        .Method("ViewportToWorld", &Camera::ViewportToWorld)
        .Method("ScreenRay", &Camera::ScreenRay)
        .Method("ViewportRay", &Camera::ViewportRay);

    // The table needs a variable of its own because BindSetting takes it by non-const reference,
    // which a temporary cannot bind to.
    auto lighting = lua.Table("Lighting");
    BindSetting(lighting, "ambient", &Lighting::ambient);
    BindSetting(lighting, "fog", &Lighting::fog);
    BindSetting(lighting, "fogColor", &Lighting::fogColor);
    BindSetting(lighting, "fogStart", &Lighting::fogStart);
    BindSetting(lighting, "fogEnd", &Lighting::fogEnd);

    // When there is no current window the call does nothing and reports no error to the script.
    lua.Table("Window").Static("SetResolution", [](int width, int height, bool fullScreen) {
        if (Window* window = Window::Current()) {
            window->SetResolution(width, height, fullScreen);
        }
    });
}

} // namespace

// Materials are registered before the renderers whose properties hand them out.
void BindRender(Lua::Binder& lua) {
    BindMaterials(lua);
    BindRenderers(lua);
    BindView(lua);
}

} // namespace Nimbus
