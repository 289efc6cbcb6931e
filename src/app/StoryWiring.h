#pragma once

#include "story/client/DialogEnds.h"
#include "world/scene/WorldServices.h"

namespace Nimbus {

/// The scene switch reaches the client's story runner through this.
class ClientSceneStory final : public SceneStory {
public:
    void Reset() override;
    void ClearStoryInstancePool() override;
    void StartStory(int storyId) override;
};

/// The story system's ports, wired while it lives.
struct StoryWiring {
    ClientSceneStory sceneStory;
    SceneStory::Wiring sceneStoryWiring{sceneStory};
};

/// Registers the client's story commands; once, after the common ones. Further calls do nothing.
void InitStorySystem();
/// One frame of every running story, on the local clock.
void TickStorySystem();

} // namespace Nimbus
