/*
 * Simulates particles: each step ages and moves the existing ones, drops the dead and then emits
 * new ones. RunEmission walks the emitter's clock through the step and hands bursts and the steady
 * rate to Emit, which takes origins and directions from PickStart. Positions and velocities are
 * held in world space or in the entity's own space, depending on worldSpace, so whoever reads them
 * must look at that flag too.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/particles/EffectsSystem.h"

#include <algorithm>
#include <cmath>

namespace Nimbus {

namespace {

/// Whatever the content asks for.
constexpr int MostParticles = 100'000;
constexpr float ShortestDuration = 0.01f;
constexpr int MostLoopsPerStep = 100;

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    fields.Add("duration", &ParticleSystem::duration);
    fields.Add("loop", &ParticleSystem::loop);
    fields.Add("playOnEnable", &ParticleSystem::playOnEnable);
    fields.Add("startDelay", &ParticleSystem::startDelay);
    fields.Add("startLifetime", &ParticleSystem::startLifetime);
    fields.Add("startSpeed", &ParticleSystem::startSpeed);
    fields.Add("startSize", &ParticleSystem::startSize);
    fields.Add("startColor", &ParticleSystem::startColor);
    fields.Add("variation", &ParticleSystem::variation);
    fields.Add("gravity", &ParticleSystem::gravity);
    fields.Add("spin", &ParticleSystem::spin);
    fields.Add("endSize", &ParticleSystem::endSize);
    fields.Add("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    fields.Add("rate", &ParticleSystem::rate);
    fields.Add("bursts", &ParticleSystem::bursts);
    fields.Add("maxParticles", &ParticleSystem::maxParticles);
    fields.Add("shape", &ParticleSystem::shape);
    fields.Add("radius", &ParticleSystem::radius);
    fields.Add("angle", &ParticleSystem::angle);
    fields.Add("boxSize", &ParticleSystem::boxSize);
    fields.Add("worldSpace", &ParticleSystem::worldSpace);
    fields.Add("simulationSpeed", &ParticleSystem::simulationSpeed);
}

void ParticleSystem::Play() {
    if (!m_emitting) {
        m_emitting = true;
        // A negative clock is the delay: with startDelay 2, m_time climbs from -2, and the rate
        // yields nothing until it passes 0.
        m_time = startDelay > 0 ? -startDelay : 0;
        m_owed = 0;
    }
}

void ParticleSystem::Emit(int count) {
    // Negative when maxParticles has been lowered below the live count; the loop then adds none.
    const int room = std::clamp(maxParticles, 0, MostParticles) - static_cast<int>(m_particles.size());
    const Matrix4 toSpace = worldSpace ? GetTransform().LocalToWorld() : Matrix4();
    // Only ever shortens: with variation 0.25, a value of 4 ends up between 3 and 4.
    const auto varied = [this](float value) { return value * (1 - Clamp01(variation) * Random()); };
    for (int i = 0; i < std::min(count, room); ++i) {
        const Ray start = PickStart();
        m_particles.push_back({.position = toSpace * Vector4(start.origin, 1),
                               .velocity = toSpace * Vector4(start.direction * varied(startSpeed), 0),
                               .size = varied(startSize),
                               .rotation = spin == 0 ? 0 : 360 * Random(),
                               .age = 0,
                               .lifetime = varied(startLifetime)});
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (!(seconds > 0)) {
        return;
    }
    // Particles in local space need the world's down turned into that space, or gravity would tilt
    // with the entity.
    const Vector3 down = worldSpace ? -Axis::Up : GetTransform().DirectionToLocal(-Axis::Up);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity += down * (gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += spin * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
    // Follows the move, so that new particles keep their starting point until the next step.
    RunEmission(seconds);
}

void ParticleSystem::OnEnabled() {
    m_random.seed(static_cast<unsigned>(InstanceId()) * 2654435761u);
    Engine::Get<EffectsSystem>().emitters.Add(*this);
    if (playOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisabled() {
    Engine::Get<EffectsSystem>().emitters.Remove(*this);
    Stop();
    Clear();
}

void ParticleSystem::RunEmission(float seconds) {
    const float length = duration > ShortestDuration ? duration : ShortestDuration;
    // Each turn covers the step up to the end of the loop at most. With duration 5, m_time 4.9 and
    // a step of 0.3, the first turn runs from 4.9 to 5 and the second from 0 to 0.2. The limit on
    // turns bounds the work when a short duration meets a long step.
    for (int turn = 0; m_emitting && seconds > 0 && turn < MostLoopsPerStep; ++turn) {
        const float from = m_time;
        const float to = std::min(from + seconds, length);
        for (const Burst& burst : bursts) {
            // Half open, so that a burst on the border between two steps fires in the later one
            // alone.
            if (burst.time >= from && burst.time < to) {
                Emit(burst.count);
            }
        }
        // m_owed carries the fraction over: at rate 10, steps of 0.04 s owe 0.4, 0.8 and then 1.2,
        // which emits one particle and keeps 0.2.
        const float due = m_owed + rate * (std::max(to, 0.0f) - std::max(from, 0.0f));
        m_owed = due > 0 ? std::min<float>(due, MostParticles) : 0;
        Emit(static_cast<int>(m_owed));
        m_owed -= std::floor(m_owed);

        if (to < length) {
            m_time = to;
            return;
        }
        seconds -= to - from;
        m_time = 0;
        m_emitting = loop;
    }
}

Ray ParticleSystem::PickStart() {
    const float turn = 360 * DegreesToRadians * Random();
    const Vector3 outwards(std::cos(turn), std::sin(turn), 0);
    switch (shape) {
    case EmitterShape::Sphere: {
        const float z = 2 * Random() - 1;
        const Vector3 direction = outwards * std::sqrt(1 - z * z) + Axis::Forward * z;
        // The cube root spreads the origins evenly through the volume; without it they would crowd
        // around the centre.
        return {direction * (radius * std::cbrt(Random())), direction};
    }
    case EmitterShape::Box:
        return {(Vector3{Random(), Random(), Random()} - 0.5f) * boxSize, Axis::Forward};
    case EmitterShape::Circle:
        return {outwards * radius, outwards};
    default:
        // The square root spreads the origins evenly over the disc. The same number sets the tilt,
        // so a particle at the rim leaves at the full angle and one in the middle goes straight
        // ahead.
        const float offAxis = std::sqrt(Random());
        const float tilt = angle * DegreesToRadians * offAxis;
        return {outwards * (radius * offAxis), outwards * std::sin(tilt) + Axis::Forward * std::cos(tilt)};
    }
}

float ParticleSystem::Random() {
    // Above 0 and at most 1, since minstd_rand does not produce 0.
    return static_cast<float>(static_cast<double>(m_random()) / std::minstd_rand::max());
}

} // namespace Nimbus
