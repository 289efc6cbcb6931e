#pragma once

#include "base/Port.h"
#include "engine/scene/BaseElement.h"

namespace Nimbus {

class Camera;
class NBScene;

/// The world's kinds of scene.
namespace SceneMainType {
inline constexpr int MainScene = 1;
inline constexpr int FightScene = 3;
inline constexpr int MazeScene = 5;
inline constexpr int WorldMazeScene = 6;
} // namespace SceneMainType

/// What the camera helpers and the look need of the world scene above them. Unwired, there is no world scene.
class GameWorld : public Port<GameWorld> {
public:
    virtual NBScene* Scene() { return nullptr; }
    /// A `SceneMainType`; none while there is no world scene.
    virtual std::optional<int> MainType() { return std::nullopt; }
    virtual ElementPtr MainCharacter() { return nullptr; }
    virtual int GameTime() { return 0; }
    /// Raises the world's `updateGameTime` with its game time, so that it applies its time of day again.
    virtual void UpdateGameTime() {}
    virtual void EnableSceneRealShadow() {}
    virtual void DisableSceneRealShadow() {}
};

/// What the scene engine needs of the UI above it.
class UiRoots : public Port<UiRoots> {
public:
    /// The UI application object, under which UI-wide objects hang.
    virtual Transform* App() { return nullptr; }
    virtual Camera* UiCamera() { return nullptr; }
};

} // namespace Nimbus
