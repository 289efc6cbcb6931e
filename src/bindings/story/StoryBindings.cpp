#include "bindings/story/StoryBindings.h"

#include "lua/Binder.h"
#include "story/client/ClientStorySystem.h"

namespace Nimbus {

using StorySystem::ClientStorySystem;
using StorySystem::RenderClientStorySystem;

void BindStory(Lua::Binder& lua) {
    lua.Class<ClientStorySystem>("ClientStorySystem")
        .Method("StartStory", &ClientStorySystem::StartStory)
        .Method("StopStory", &ClientStorySystem::StopStory)
        .Method("SendMessage", &ClientStorySystem::SendMessage)
        .Method("Reset", &ClientStorySystem::Reset)
        .Method("ClearStoryInstancePool", &ClientStorySystem::ClearStoryInstancePool)
        .Method("PreloadStoryInstance", &ClientStorySystem::PreloadStoryInstance)
        .Property("ActiveStoryCount", &ClientStorySystem::ActiveStoryCount);
    lua.Class<RenderClientStorySystem, ClientStorySystem>("RenderClientStorySystem")
        .StaticProperty("Instance", &RenderClientStorySystem::Instance);
}

} // namespace Nimbus
