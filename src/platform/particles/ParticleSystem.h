#pragma once

#include "platform/render/Geometry.h"
#include "platform/render/Renderer.h"

#include <random>

namespace Nimbus {

/// Cones and boxes emit along the entity's +z axis; circles lie in its xy plane and emit outwards.
enum class EmitterShape { Cone, Sphere, Box, Circle };

/// Emits and moves particles; the `ParticleSystemRenderer` on the same entity draws them.
class ParticleSystem final : public Component {
public:
    struct Burst {
        float time = 0;
        int count = 0;

        static void Describe(auto& fields) {
            fields.Add("time", &Burst::time);
            fields.Add("count", &Burst::count);
        }
    };

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float size;
        float rotation;
        float age;
        float lifetime;
    };

    static void Describe(Fields& fields);

    /// Starts emitting from the beginning, unless it already emits.
    void Play();
    /// Ends emission; the particles live on.
    void Stop() { m_emitting = false; }
    void Clear() { m_particles.clear(); }
    void Emit(int count);
    /// Advances by that much of its own time. The engine does so each frame.
    void Simulate(float seconds);
    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
    const std::vector<Particle>& Particles() const { return m_particles; }

    float duration = 5;
    bool loop = true;
    /// Whenever it becomes enabled.
    bool playOnEnable = true;
    float startDelay = 0;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Colors::White;
    /// The share by which lifetime, speed and size may each fall short.
    float variation = 0;
    /// Downward acceleration.
    float gravity = 0;
    /// Degrees a second. If it is not 0, particles start at random angles.
    float spin = 0;
    /// The size at the end of life, as a share of that at the start.
    float endSize = 1;
    Gradient colorOverLifetime;
    /// Particles a second.
    float rate = 10;
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    /// Between a cone's axis and its side.
    float angle = 25;
    Vector3 boxSize{1};
    /// Whether particles stay behind when the entity moves.
    bool worldSpace = false;
    float simulationSpeed = 1;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void RunEmission(float seconds);
    Ray PickStart();
    float Random();

    std::vector<Particle> m_particles;
    std::minstd_rand m_random;
    /// Negative during the start delay.
    float m_time = 0;
    float m_owed = 0;
    bool m_emitting = false;
};

/// Billboards face the camera, stretched ones also lie along their velocity, and horizontal ones lie flat.
enum class ParticleMode { Billboard, Stretched, Horizontal };

class ParticleSystemRenderer final : public Renderer {
public:
    static void Describe(Fields& fields);

    Bounds WorldBounds() override;
    void Submit(DrawList& list) override;
    bool CastsShadows() const override { return false; }

    ParticleMode mode = ParticleMode::Billboard;
    /// The length of a stretched particle over its width.
    float lengthScale = 2;

private:
    Geometry m_geometry;
};

/// Registers the particle system, its renderer and the trail renderer.
void RegisterParticleComponents();

} // namespace Nimbus
