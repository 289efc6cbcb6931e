#pragma once

#include "base/Port.h"
#include "engine/scene/BaseElement.h"
#include "platform/core/Routine.h"

namespace Nimbus {

class Transform;

/// What a scene switch needs of the story system above the world. Unwired, there are no stories.
class SceneStory : public Port<SceneStory> {
public:
    virtual void Reset() {}
    virtual void ClearStoryInstancePool() {}
    virtual void StartStory(int /*storyId*/) {}
};

/// What a scene switch needs of the program's global context. Unwired, nothing is unloaded.
class SceneHost : public Port<SceneHost> {
public:
    /// Empties the resource managers and frees the unused assets; empty when there is nothing to wait for.
    virtual Routine UnloadResource() { return {}; }
};

/// What the world scene needs of the following and the main character's walking. Unwired, nobody follows.
class SceneMovement : public Port<SceneMovement> {
public:
    /// The leader of the element with that id, when it follows one.
    virtual bool IsFollower(std::uint32_t /*id*/) { return false; }
    virtual ElementPtr FollowTarget(std::uint32_t /*id*/) { return nullptr; }
    /// Stops the main character's walk; with `isBreak` it is given up.
    virtual void ReviseMainCharMove(bool /*isBreak*/) {}
    /// Takes up an auto-walk that a switch interrupted.
    virtual void ResumeMainCharWalk() {}
};

/// What risk and world-maze scenes need of the exploration board and the fog. Unwired, they get neither.
class SceneExploration : public Port<SceneExploration> {
public:
    /// Builds the board under the scene's root and ends once its places are set; empty when there is nothing to wait
    /// for.
    virtual Routine BuildBoard(Transform* /*root*/) { return {}; }
    /// The board's map, once `BuildBoard` has run.
    virtual std::uint32_t MapId() { return 0; }
    virtual Routine LoadFogConfig(std::uint32_t /*mapId*/) { return {}; }
    virtual void UpdateFog(float /*milliseconds*/) {}
};

} // namespace Nimbus
