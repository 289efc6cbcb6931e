/*
 * Builds each story test around the one shared story runner and drives it on a clock that moves
 * only when asked. The constructor adds the scene row that points at the story folder,
 * WriteStories fills that folder's file, and Tick moves runner and engine on together. Since the
 * runner outlives the test, the destructor empties its stories, its pool and its pending dialogue
 * ends.
 */
#include "tests/story/client/ClientStoryFixture.h"

#include "base/Files.h"
#include "tables/records/SceneTables.h"

namespace Nimbus::StorySystem {

namespace {

constexpr const char* StoryFolder = "Story/Test";

} // namespace

ClientStoryTest::ClientStoryTest()
    : WorldFixture<LuaTest>(std::initializer_list<LuaScriptManager::Bindings>{BindStory}) {
    // The static initialiser makes Init run once in the process, however many fixtures are built.
    static const bool registered = [] {
        RenderClientStorySystem::Instance().Init();
        return true;
    }();
    (void)registered;
    tables.Add(CfgSceneInfo{.id = SceneId, .StoryDslFile = StoryFolder});
    scene->data.typeID = SceneId;
}

ClientStoryTest::~ClientStoryTest() {
    runner.Reset();
    runner.ClearStoryInstancePool();
    runner.PlotDialogEnds().WindowClosed();
}

void ClientStoryTest::WriteStories(std::string_view text) {
    const std::string path = DBConfigManager::Instance().GetAbsolutePath(std::string(StoryFolder) + "/Story.dsl");
    WriteFile(path, text);
}

void ClientStoryTest::Tick(int count) {
    for (int i = 0; i < count; ++i) {
        now += FrameMilliseconds;
        runner.Tick(now);
        Step();
    }
}

std::vector<std::string> ClientStoryTest::Said() {
    std::vector<std::string> said = log.Take(Log_Type::LT_Info);
    std::erase_if(said, [](const std::string& line) { return line.starts_with("StartStory "); });
    return said;
}

std::string ClientStoryTest::Global(const std::string& name) {
    const auto found = runner.GlobalVariables().find(name);
    return found == runner.GlobalVariables().end() ? "missing" : found->second.ToString();
}

} // namespace Nimbus::StorySystem
