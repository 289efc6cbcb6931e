/*
 * Test base that answers the world and movement interfaces from its own scene and leader map, so a
 * test steers following by editing that map.
 */
#pragma once

#include "engine/objects/NBEngine.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/scene/TestScene.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/WorldServices.h"

#include <map>

namespace Nimbus {

/// A world scene on the sample art, wired as the game's, with followers that the test names.
template <class Base = EngineTest>
class WorldFixture : public Base, public GameWorld, public SceneMovement {
protected:
    template <class... Args>
    explicit WorldFixture(Args... arguments) : Base(arguments...) {
        StartSampleSceneEngine();
        scene = NBGameScene::Create();
        scene->Regiest(NBEngine::objRoot(), nullptr);
    }

    NBScene* Scene() override { return scene.get(); }
    ElementPtr MainCharacter() override { return scene->mainChar; }
    bool IsFollower(std::uint32_t id) override { return leaders.contains(id); }
    // A missing id gives null rather than the exception at() would throw; an id mapped to null
    // still counts as a follower.
    ElementPtr FollowTarget(std::uint32_t id) override { return leaders.contains(id) ? leaders.at(id) : nullptr; }

    ElementPtr Add(std::uint32_t id, Vector3 position, int type = ESceneObjectType::Npc) {
        auto element = std::make_shared<BaseElement>(type, scene.get(), "element");
        element->SetID(id);
        element->SetPosition(position);
        scene->AddElement(element);
        return element;
    }

    std::shared_ptr<NBGameScene> scene;
    std::map<std::uint32_t, ElementPtr> leaders;
    LogCapture log;
    // Declared after the scene and map, so both wirings are destroyed before the data those
    // overrides read. They are also built before the constructor body runs, while Scene() still
    // returns null.
    GameWorld::Wiring worldWiring{*this};
    SceneMovement::Wiring movementWiring{*this};
};

} // namespace Nimbus
