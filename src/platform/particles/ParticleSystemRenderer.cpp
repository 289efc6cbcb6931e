/*
 * Turns each particle of the ParticleSystem on the same entity into a world-space quad and submits
 * them all as one draw call. WorldBounds gives a box around the quads; Submit uses it first to
 * skip what is out of view and later passes on its centre with the call. The vertices are rebuilt
 * in each Submit that gets past the visibility test.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"

#include <cmath>

namespace Nimbus {

namespace {

Matrix4 ToWorld(const ParticleSystem& system) {
    return system.worldSpace ? Matrix4() : system.GetTransform().LocalToWorld();
}

/// Particles grow with their entity.
float SizeScale(const ParticleSystem& system) {
    // The first column's length is the scale along x, so under a non-uniform scale x alone
    // decides.
    return glm::length(Vector3(system.GetTransform().LocalToWorld()[0]));
}

/// Half the width and half the height of a particle of size 1.
struct Axes {
    Vector3 right;
    Vector3 up;

    Axes Turned(float angle) const {
        if (angle == 0) {
            return *this;
        }
        const float sine = std::sin(angle * DegreesToRadians);
        const float cosine = std::cos(angle * DegreesToRadians);
        // At 90 degrees right becomes up, and up becomes minus right.
        return {right * cosine + up * sine, up * cosine - right * sine};
    }
};

} // namespace

void ParticleSystemRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("mode", &ParticleSystemRenderer::mode);
    fields.Add("lengthScale", &ParticleSystemRenderer::lengthScale);
}

Bounds ParticleSystemRenderer::WorldBounds() {
    const auto* system = GetEntity().GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty()) {
        return {GetTransform().Position(), Vector3(0)};
    }
    // Starts inside out, so that the first particle sets both corners.
    Vector3 least(Unlimited);
    Vector3 most(-Unlimited);
    float size = 0;
    for (const ParticleSystem::Particle& particle : system->Particles()) {
        least = glm::min(least, particle.position);
        most = glm::max(most, particle.position);
        size = std::max(size, std::abs(particle.size));
    }
    const float length = mode == ParticleMode::Stretched ? lengthScale : 1;
    Bounds bounds = Bounds::FromCorners(least, most).Transformed(ToWorld(*system));
    // Up to here the box holds only the centres. This adds the diagonal of the largest quad, which
    // covers it at any rotation: with size 1 and lengthScale 2 that is hypot(2, 1), about 2.24. A
    // particle is largest at its birth or its end, hence the greater of 1 and endSize.
    bounds.size += size * SizeScale(*system) * std::max(std::abs(system->endSize), 1.0f) * std::hypot(length, 1.0f);
    return bounds;
}

void ParticleSystemRenderer::Submit(DrawList& list) {
    const auto* system = GetEntity().GetComponent<ParticleSystem>();
    const Bounds bounds = WorldBounds();
    if (!system || system->Particles().empty() || !list.IsVisible(bounds)) {
        return;
    }
    const Transform& eye = list.GetCamera().GetTransform();
    const Vector3 sight = eye.Forward();
    const Axes facing = mode == ParticleMode::Horizontal ? Axes{Axis::Right * 0.5f, Axis::Forward * 0.5f}
                                                         : Axes{eye.Right() * 0.5f, eye.Up() * 0.5f};
    const Matrix4 toWorld = ToWorld(*system);
    const float scale = SizeScale(*system);
    m_geometry.Clear();
    // Reserves by capacity rather than count, so the amount asked for changes only when the
    // particle vector has reallocated.
    m_geometry.ReserveQuads(system->Particles().capacity());
    for (const ParticleSystem::Particle& particle : system->Particles()) {
        Axes axes = facing.Turned(particle.rotation);
        if (mode == ParticleMode::Stretched) {
            const Vector3 along = Normalized(Vector3(toWorld * Vector4(particle.velocity, 0)));
            // Zero for a particle that is at rest or flies straight along the line of sight. No
            // stretched quad can be built from that, so it falls back to the unrotated
            // camera-facing one.
            const Vector3 across = Normalized(glm::cross(sight, along));
            axes = across == Vector3(0) ? facing : Axes{along * (lengthScale * 0.5f), across * 0.5f};
        }
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        // At age 1 of lifetime 4 with endSize 0, life is 0.25 and three quarters of the starting
        // size remain.
        const float size = particle.size * scale * Lerp(1.0f, system->endSize, life);
        const Vector3 center = toWorld * Vector4(particle.position, 1);
        const Vector3 right = axes.right * size;
        const Vector3 up = axes.up * size;
        const Color color = system->startColor * system->colorOverLifetime.Evaluate(life);
        m_geometry.AddQuad({center - right - up, color, {0, 0}}, {center - right + up, color, {0, 1}},
                           {center + right + up, color, {1, 1}}, {center + right - up, color, {1, 0}});
    }
    DrawCall call = NewCall();
    call.geometry = &m_geometry;
    SubmitGeometry(list, call, bounds.center);
}

} // namespace Nimbus
