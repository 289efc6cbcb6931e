#pragma once

#include "framework/core/NBTimer.h"
#include "framework/oper/NBQueue.h"
#include "tests/world/scene/WorldFixture.h"
#include "world/characters/NBPlayer.h"
#include "world/movement/WorldMovement.h"

namespace Nimbus {

/// The world scene on the sample town, with the real following and walking wired, and a main player.
class MovementFixture : public WorldFixture<> {
protected:
    static constexpr std::uint32_t Town = 1001;
    static constexpr std::int32_t PlayerSpeed = 9;

    MovementFixture() {
        bool loaded = false;
        scene->loadScene({1, Town, Sample::Town, "town"}, std::make_shared<NBQueue>(), [&] { loaded = true; });
        EXPECT_TRUE(StepUntil([&] { return !scene->IsLoading; }));
        EXPECT_TRUE(loaded);
        trainer = Character(1, {0, 0, -5}, ESceneObjectType::MainPlayer);
        player = NBMainPlayer::New(trainer);
        player->speed = PlayerSpeed;
        scene->mainChar = trainer;
        // The refresh would dress every character that comes near.
        scene->isRefreshElementVisible = false;
    }

    CharacterPtr Character(std::uint32_t id, Vector3 position, int type = ESceneObjectType::Npc) {
        auto character = std::make_shared<SceneCharacter>(type, scene.get(), nullptr, "someone");
        character->SetID(id);
        character->SetPosition(position);
        scene->AddCharacter(character);
        return character;
    }

    /// A frame of the game: the clock, the render timers and the characters.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            NBTimerManage::renderTimer().Update();
            scene->Breathe();
        }
    }

    bool FrameUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 600; ++i) {
            if (condition()) {
                return true;
            }
            Frame();
        }
        return condition();
    }

    Vector3 Ground(Vector3 point) const {
        scene->FixTerrainHeight(point);
        return point;
    }

    WorldMovement movement;
    SceneMovement::Wiring realMovement{movement};
    CharacterPtr trainer;
    std::shared_ptr<NBMainPlayer> player;
};

} // namespace Nimbus
