/*
 * Boots the engine on the sample art with one scene registered at the object root, and lets tests
 * load levels, add and dress characters and pass frames. Load and Dress start work that ends some
 * frames later and wait for it through RunUntil. RunUntil and RunFrames call the scene's Breathe
 * once per engine step, so a test that steps the base alone leaves the scene without its tick.
 */
#pragma once

#include "framework/oper/NBQueue.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Near.h"
#include "tests/support/scene/TestScene.h"

namespace Nimbus {

/// A scene on the sample art. `Base` is `EngineTest`, or `GraphicsTest` to draw it.
template <class Base>
class SceneFixture : public Base {
protected:
    template <class... Args>
    explicit SceneFixture(Args... arguments) : Base(arguments...) {
        StartSampleSceneEngine();
        scene = std::make_shared<NBScene>();
        scene->Regiest(NBEngine::objRoot(), nullptr);
    }

    /// Says whether the scene reported its completion.
    bool Load(std::uint32_t level = Sample::Town, Routine addObjects = {}) {
        bool completed = false;
        progress.clear();
        scene->loadScene(
            {1, 2, level, "town"}, std::make_shared<NBQueue>(), [&] { completed = true; },
            [this](const std::string&, float fraction) { progress.push_back(fraction); }, addObjects);
        // Waits for IsLoading to drop and not for the completion, so a load that fails ends the
        // wait too and gives false.
        EXPECT_TRUE(RunUntil([&] { return !scene->IsLoading; }));
        return completed;
    }

    CharacterPtr AddCharacter(std::uint32_t id, Vector3 position = {0, 0, -5}) {
        auto character = std::make_shared<SceneCharacter>(ESceneObjectType::Npc, scene.get(), nullptr, "someone");
        character->SetID(id);
        character->SetPosition(position);
        scene->AddCharacter(character);
        return character;
    }

    void Dress(SceneCharacter& character, std::vector<PartDataPtr> parts) {
        bool done = false;
        character.AddAvatarParts([&](const std::shared_ptr<NBAvatar>&) { done = true; }, std::move(parts));
        EXPECT_TRUE(RunUntil([&] { return done; }));
    }

    bool RunUntil(const std::function<bool()>& condition) {
        return this->StepUntil([&] {
            // Breathes before asking, so the condition sees the scene as this step left it.
            scene->Breathe();
            return condition();
        });
    }

    void RunFrames(int frames, float seconds = Base::FrameSeconds) {
        for (int i = 0; i < frames; ++i) {
            this->Step(1, seconds);
            scene->Breathe();
        }
    }

    std::shared_ptr<NBScene> scene;
    std::vector<float> progress;
};

// Inactive entities count too, so something merely hidden still shows as left behind.
inline std::size_t EntityCount() {
    return Entity::FindAll<Transform>(Inactive::Include).size();
}

} // namespace Nimbus
