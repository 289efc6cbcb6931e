#pragma once

#include "engine/camera/NBSceneCamera.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "tests/support/scene/TestScene.h"

namespace Nimbus {

/// A world scene with the camera rig, wired for as long as it lives. Start the scene engine first.
struct CameraWorld final : GameWorld {
    CameraWorld() : scene(std::make_shared<NBScene>()), camera(AddCameraRig()) {
        scene->Regiest(NBEngine::objRoot(), &camera);
    }

    NBScene* Scene() override { return scene.get(); }
    std::optional<int> MainType() override { return mainType; }
    ElementPtr MainCharacter() override { return hero; }
    int GameTime() override { return gameTime; }

    std::shared_ptr<NBScene> scene;
    NBSceneCamera& camera;
    std::optional<int> mainType = 1;
    ElementPtr hero;
    int gameTime = 0;
    Wiring wiring{*this};
};

} // namespace Nimbus
