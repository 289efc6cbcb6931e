#pragma once

#include "bindings/story/StoryBindings.h"
#include "story/client/ClientStorySystem.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/tables/TestTables.h"
#include "tests/world/scene/WorldFixture.h"

namespace Nimbus::StorySystem {

/// The client's runner over a world scene whose row names a story file that the test writes, ticked on a clock that
/// the test steps together with the engine. Story templates are kept for the whole run, so each test uses story
/// numbers of its own.
class ClientStoryTest : public WorldFixture<LuaTest> {
protected:
    static constexpr std::uint32_t SceneId = 1031;
    static constexpr std::int64_t FrameMilliseconds = 33;

    ClientStoryTest();
    ~ClientStoryTest() override;

    /// The story file of the scene's row.
    void WriteStories(std::string_view text);
    /// One runner tick and one engine frame, each time.
    void Tick(int count = 1);
    /// What the stories logged since the last call, without the runner's own lines.
    std::vector<std::string> Said();
    std::vector<std::string> Errors() { return log.TakeErrors(); }
    std::string Global(const std::string& name);

    ClientStorySystem& runner = RenderClientStorySystem::Instance();
    TestTables tables;
    std::int64_t now = 1000;
};

} // namespace Nimbus::StorySystem
