/*
 * Keeps the render system's list of enabled lights and its current lighting in step with the
 * components' lives. A level's lighting is copied into the system on creation, and the system
 * remembers which component it came from.
 */
#include "platform/render/Light.h"

#include "platform/core/Fields.h"
#include "platform/render/RenderSystem.h"

namespace Nimbus {

void Light::Describe(Fields& fields) {
    fields.Add("type", &Light::type);
    fields.Add("color", &Light::color);
    fields.Add("intensity", &Light::intensity);
    fields.Add("range", &Light::range);
    fields.Add("spotAngle", &Light::spotAngle);
    fields.Add("cullingMask", &Light::cullingMask);
    fields.Add("shadows", &Light::shadows);
    fields.Add("shadowStrength", &Light::shadowStrength);
}

void Light::OnEnabled() {
    RenderSystem::Get().lights.push_back(this);
}

void Light::OnDisabled() {
    std::erase(RenderSystem::Get().lights, this);
}

Lighting& Lighting::Current() {
    return RenderSystem::Get().lighting;
}

void LevelLighting::Describe(Fields& fields) {
    // The members belong to the Lighting base, so the component type must be named rather than
    // deduced from the pointer.
    fields.Add<LevelLighting, Color>("ambient", &Lighting::ambient);
    fields.Add<LevelLighting, bool>("fog", &Lighting::fog);
    fields.Add<LevelLighting, Color>("fogColor", &Lighting::fogColor);
    fields.Add<LevelLighting, float>("fogStart", &Lighting::fogStart);
    fields.Add<LevelLighting, float>("fogEnd", &Lighting::fogEnd);
    fields.Add<LevelLighting, std::vector<Lightmap>>("lightmaps", &Lighting::lightmaps);
}

void LevelLighting::OnCreated() {
    RenderSystem& system = RenderSystem::Get();
    // Copies just the Lighting part. Later changes to the component do not reach the current
    // lighting, nor the other way round.
    system.lighting = *this;
    system.lightingOwner = this;
}

void LevelLighting::OnDestroyed() {
    RenderSystem& system = RenderSystem::Get();
    // If level B is created before level A is destroyed, B owns the lighting by then, and A must
    // not reset it.
    if (system.lightingOwner == this) {
        system.lighting = {};
        system.lightingOwner = nullptr;
    }
}

Quality& Quality::Current() {
    return RenderSystem::Get().quality;
}

} // namespace Nimbus
