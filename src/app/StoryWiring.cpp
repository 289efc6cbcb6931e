#include "app/StoryWiring.h"

#include "framework/util/TimeHelpers.h"
#include "story/client/ClientStorySystem.h"

namespace Nimbus {

using StorySystem::RenderClientStorySystem;

void ClientSceneStory::Reset() {
    RenderClientStorySystem::Instance().Reset();
}

void ClientSceneStory::ClearStoryInstancePool() {
    RenderClientStorySystem::Instance().ClearStoryInstancePool();
}

void ClientSceneStory::StartStory(int storyId) {
    RenderClientStorySystem::Instance().StartStory(storyId);
}

void InitStorySystem() {
    static const bool registered = [] {
        RenderClientStorySystem::Instance().Init();
        return true;
    }();
    (void)registered;
}

void TickStorySystem() {
    RenderClientStorySystem::Instance().Tick(TimeUtility::GetLocalMilliseconds());
}

} // namespace Nimbus
