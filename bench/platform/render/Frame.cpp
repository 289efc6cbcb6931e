/*
 * Measures the engine's own share of a frame, without the GL driver's, for a scene of skinned
 * characters, props and particles with soft shadows and bloom. MeasureFrame builds the scene in a
 * fresh engine, warms it up while drawing for real, then takes the GL context away, counts
 * allocations and keeps the fastest single frame. main does this for one and for two copies of the
 * scene: steady frames must not allocate, and twice the scene may take at most 2.3 times as long.
 */
#include "bench/support/Compare.h"
#include "platform/animation/Animation.h"
#include "platform/assets/Mesh.h"
#include "platform/core/Entity.h"
#include "platform/host/Window.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PostProcess.h"
#include "tests/support/allocations/Allocations.h"

#include <SDL_video.h>

#include <chrono>
#include <stdexcept>

using namespace Nimbus;

namespace {

constexpr int Characters = 24;
constexpr int Props = 500;
constexpr int Emitters = 20;
constexpr int ParticlesEach = 100;
constexpr int Bones = 24;
constexpr int TimedFrames = 5000;
constexpr float FrameSeconds = 0.033f;

/// An upright strip with one bone for each rung.
std::shared_ptr<Mesh> Ladder() {
    MeshData data;
    data.submeshes.resize(1);
    for (std::uint16_t bone = 0; bone < Bones; ++bone) {
        const float height = 0.1f * bone;
        data.positions.insert(data.positions.end(), {{-0.3f, height, 0}, {0.3f, height, 0}});
        // Both corners of the rung follow this one bone with full weight.
        data.skin.insert(data.skin.end(), 2, {{bone}, {1}});
        // Brings the rung down to height zero, so that the bone's own transform decides where it
        // appears.
        data.bindPoses.push_back(ComposeMatrix({0, -height, 0}, Quaternion(), Vector3(1)));
        // Two triangles join each rung to the one below: bone 1 has corners 2 and 3 and adds 0, 2,
        // 3 and 3, 1, 0. The first rung has nothing below it to join.
        if (const std::uint32_t left = 2 * bone; bone > 0) {
            data.submeshes[0].insert(data.submeshes[0].end(), {left - 2, left, left + 1, left + 1, left - 1, left - 2});
        }
    }
    data.ComputeNormals();
    return std::make_shared<Mesh>(data);
}

std::shared_ptr<AnimationClip> Sway() {
    std::vector<AnimationTrack> tracks;
    std::string path = "bone";
    // The path grows to "bone", "bone/bone" and so on, which matches the chain of equally named
    // children that AddCharacter builds.
    for (int bone = 0; bone < Bones; ++bone, path += "/bone") {
        // The first and last keys are equal, so the loop has no jump.
        tracks.push_back({path, "", "localEulerAngles", {0, 0.5f, 1}, {{0, 0, -3, 0}, {0, 0, 3, 0}, {0, 0, -3, 0}}});
    }
    return std::make_shared<AnimationClip>(tracks, WrapMode::Loop);
}

/// Somewhere in view.
Entity& Place() {
    // Starts from the default seed, so each run places things alike. Being static, it carries on
    // from the first scene into the second.
    static std::minstd_rand random;
    std::uniform_real_distribution<float> spread(-12, 12);
    Entity& entity = Entity::Create();
    entity.GetTransform().SetPosition(Vector3{spread(random), 0, spread(random)});
    return entity;
}

void AddCharacter(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<AnimationClip>& clip) {
    Entity* bone = &Place();
    auto& animation = bone->AddComponent<Animation>();
    auto& skin = bone->AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(mesh);
    skin.SetSharedMaterial(Material::Create(ShaderNames::Toon));
    for (int i = 0; i < Bones; ++i) {
        bone = &Entity::Create("bone", bone);
        bone->GetTransform().SetLocalPosition({0, 0.1f, 0});
        // The order must be that of the mesh's bind poses, since the skin refers to bones by
        // index.
        skin.bones.emplace_back(bone->GetTransform());
    }
    animation.AddClip(clip, "Idle");
    animation.Play("Idle");
}

void AddEmitter() {
    Entity& entity = Place();
    auto& system = entity.AddComponent<ParticleSystem>();
    system.startSpeed = 1;
    system.startSize = 0.2f;
    system.startLifetime = 1;
    // Emits 300 against a limit of 100 with a lifetime of 1, so that the emitter stays full and
    // its work is steady from frame to frame.
    system.rate = 3 * ParticlesEach;
    system.maxParticles = ParticlesEach;
    entity.AddComponent<ParticleSystemRenderer>().SetSharedMaterial(Material::Create("Nimbus/Effect Additive"));
}

void BuildScene(int copies) {
    auto& camera = Entity::Create().AddComponent<Camera>();
    camera.GetTransform().SetPosition({0, 20, -22});
    camera.GetTransform().LookAt({0, 0, 0});
    camera.GetEntity().AddComponent<PostProcessLayer>();
    camera.GetEntity().AddComponent<PostProcessVolume>().bloomIntensity = 1;
    auto& sun = Entity::Create().AddComponent<Light>();
    sun.shadows = LightShadows::Soft;
    sun.GetTransform().SetEulerAngles({50, 30, 0});
    Quality::Current().level = 1;

    const auto mesh = Ladder();
    const auto clip = Sway();
    const auto scenery = Material::Create(ShaderNames::Scenery);
    for (int i = 0; i < copies * Characters; ++i) {
        AddCharacter(mesh, clip);
    }
    for (int i = 0; i < copies * Props; ++i) {
        auto& prop = Place().AddComponent<MeshRenderer>();
        prop.SetSharedMesh(mesh);
        // Even props share one material and odd ones each have a clone, so the renderer meets both
        // repeated and distinct materials.
        prop.SetSharedMaterial(i % 2 == 0 ? scenery : scenery->Clone());
    }
    for (int i = 0; i < copies * Emitters; ++i) {
        AddEmitter();
    }
}

struct Cost {
    double seconds;
    double allocations;
};

Cost MeasureFrame(int copies) {
    Engine engine;
    Window::Open({.width = 320, .height = 180, .offScreen = true});
    BuildScene(copies);
    const Bench::Workload frames = Bench::Repeat([&] { engine.Step(FrameSeconds); });
    // Lets caches and buffers grow to their lasting size before anything is counted.
    frames(20);

    // With no context current every GL call returns at once, which leaves exactly our share of the frame.
    SDL_GL_MakeCurrent(nullptr, nullptr);
    const std::size_t before = AllocationCount();
    frames(100);
    const auto allocations = static_cast<double>(AllocationCount() - before);
    // Single frames, since a busy machine interrupts any longer run. Steady frames all do the same work.
    double seconds = Unlimited;
    for (int i = 0; i < TimedFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        frames(1);
        seconds = std::min(seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // Guards against a good time won by drawing too little. One copy must reach 2 * (24 + 500) +
    // 20 = 1068 draw calls: two for each character and prop, one for each emitter.
    if (Graphics::Statistics().drawCalls < copies * (2 * (Characters + Props) + Emitters)) {
        throw std::logic_error("part of the scene was not drawn");
    }
    return {seconds, allocations};
}

} // namespace

int main() {
    const Cost single = MeasureFrame(1);
    const Cost doubled = MeasureFrame(2);
    Bench::AtMost("platform/frame_allocations", single.allocations + doubled.allocations, 0);
    Bench::AtMost("platform/frame_doubled_scene_engine_share", doubled.seconds / single.seconds, 2.3);
}
