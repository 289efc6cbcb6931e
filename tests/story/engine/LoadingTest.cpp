#include "base/Files.h"
#include "base/Format.h"
#include "story/engine/StoryCommandManager.h"
#include "story/engine/commands/SimpleCommands.h"
#include "tests/story/engine/StoryFixture.h"
#include "tests/support/Paths.h"

#include <array>
#include <thread>

namespace Nimbus::StorySystem {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Loading : public StoryTest {
protected:
    /// The local @v of a fresh clone of that story, or "none" if there is no template.
    std::string Version(std::int32_t storyId, std::int32_t sceneId = 0) const {
        const std::unique_ptr<StoryInstance> story = m_store.NewStoryInstance(storyId, sceneId);
        if (!story) {
            return "no template";
        }
        const auto found = story->LocalVariables().find("@v");
        return found == story->LocalVariables().end() ? "no @v" : Describe(found->second);
    }
};

TEST_F(Loading, KeysJoinStoryAndSceneIn32Bits) {
    EXPECT_EQ(StoryConfigManager::GenId(7, 3), 307);
    EXPECT_EQ(StoryConfigManager::GenId(5, 2), StoryConfigManager::GenId(205, 0));
    EXPECT_EQ(StoryConfigManager::GenId(-1, 1), 99);
    EXPECT_EQ(StoryConfigManager::GenId(2147483647, 1), -2147483549);
}

TEST_F(Loading, TheFirstDefinitionOfAKeyWinsAcrossFilesAndScenes) {
    m_store.LoadStoryText("story(1) { local { @v(11); }; }; script(2) { local { @v(12); }; };", "a.dsl", 0);
    m_store.LoadStoryText("story(1) { local { @v(21); }; }; story(3) { local { @v(23); }; };", "b.dsl", 0);
    m_store.LoadStoryText("story(5) { local { @v(35); }; };", "c.dsl", 2);
    m_store.LoadStoryText("story(205) { local { @v(40); }; };", "d.dsl", 0);

    EXPECT_EQ(Version(1), "int 11");
    EXPECT_EQ(Version(2), "int 12");
    EXPECT_EQ(Version(3), "int 23");
    EXPECT_EQ(Version(205), "int 35");
    EXPECT_EQ(Version(5, 2), "int 35");
    EXPECT_EQ(Version(5), "no template");
    EXPECT_TRUE(m_store.ExistStory(3, 0));
    EXPECT_FALSE(m_store.ExistStory(3, 1));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Loading, AFileThatCannotBeReadAsStoriesKeepsTheStoriesBeforeTheFault) {
    struct Case {
        std::string_view fault;
        std::string_view named;
    };
    const std::string half(40'004, 'x');
    const std::string tooLong = Format(R"(story(2) {{ local {{ @a("{0}" + "{0}"); }}; }})", half);
    const Case cases[] = {
        {tooLong, "a text of 80008 bytes"},
        {"story(x2) {}", "x2"},
        {"story(2) { onmessage(\"start\") { @a = 1.2.3; }; }", "1.2.3"},
        {"story(2) { onmessage(\"start\") { wait(0x); }; }", "\"0x\""},
        {"story(2) { onmessage(\"start\") { log(\"{0}\", $one); }; }", "$one"},
        {"story(2) { local { @a(99999999999); }; }", "99999999999"},
    };
    for (const Case& test : cases) {
        StoryConfigManager store;
        const std::string script = "story(1) {}; " + std::string(test.fault) + "; story(4) {};";
        store.LoadStoryText(script, "broken.dsl", 0);
        EXPECT_TRUE(store.ExistStory(1, 0)) << test.fault;
        EXPECT_FALSE(store.ExistStory(2, 0)) << test.fault;
        EXPECT_FALSE(store.ExistStory(4, 0)) << test.fault;
        const std::vector<std::string> errors = Errors();
        ASSERT_EQ(errors.size(), 1u) << test.fault;
        EXPECT_THAT(errors[0], HasSubstr("broken.dsl")) << test.fault;
        EXPECT_THAT(errors[0], HasSubstr(test.named)) << test.fault;
    }
}

TEST_F(Loading, ASyntaxErrorRegistersNothingOfTheFile) {
    m_store.LoadStoryText("story(1) {}; story(2) { onmessage(\"start\") { wait(1; }; };", "syntax.dsl", 0);
    EXPECT_FALSE(m_store.ExistStory(1, 0));
    EXPECT_FALSE(m_store.ExistStory(2, 0));
}

TEST_F(Loading, OnlyNumberedStoryStatementsAreStories) {
    m_store.LoadStoryText("story {}; story() {}; skill(1) {}; x = 3; script(6) {};", "mixed.dsl", 0);
    EXPECT_TRUE(m_store.ExistStory(6, 0));
    EXPECT_FALSE(m_store.ExistStory(1, 0));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Loading, MisshapenPartsAreReportedAndSkipped) {
    Start(R"(story(1) {
        chapter { };
        local;
        onmessage;
        local { @a(3); @@g(4); other(5); @b; @a(6); };
        onmessage("start") { jump(3); log("after"); };
    };)");
    EXPECT_THAT(Errors(),
                ElementsAre("StoryInstance::Init, unknown part chapter", "Story 1 DSL, local must be a function !",
                            "Story 1 DSL, onmessage must be a function !", "CreateCommand failed, unkown type:jump"));
    EXPECT_EQ(Local("@a"), "int 6");
    EXPECT_EQ(Local("@@g"), "missing");
    EXPECT_EQ(Local("@b"), "missing");
    Tick();
    EXPECT_THAT(Logged(), ElementsAre("after"));
}

TEST_F(Loading, LocalsHoldWhatTheirValuesHaveOnceLoaded) {
    Start(R"(story(1) {
        local { @sum(1 + 2); @text("abc"); @arg($1); @copy(@sum); @late(@sum + 1); @keyword("time"); };
    };)");
    EXPECT_EQ(Local("@sum"), "int 3");
    EXPECT_EQ(Local("@text"), "text abc");
    EXPECT_EQ(Local("@arg"), "none");
    EXPECT_EQ(Local("@copy"), "none");
    EXPECT_EQ(Local("@late"), "none");
    // A quoted keyword is built by its factory, and the clock has not been read at load.
    EXPECT_EQ(Local("@keyword"), "none");
}

TEST_F(Loading, ParenthesesResolveToTheExpressionInside) {
    Start(R"(story(1) {
        local { @b(5); };
        onmessage("start") { @r = (1 + 2) * 3; @s = (((@b - 1))) * 2; };
    };)");
    Tick();
    EXPECT_EQ(Local("@r"), "int 9");
    EXPECT_EQ(Local("@s"), "int 8");
}

TEST_F(Loading, EveryNewInstanceIsAFreshCloneOfTheTemplate) {
    m_store.LoadStoryText("story(1) { local { @v(1); }; };", "a.dsl", 0);
    EXPECT_EQ(m_store.NewStoryInstance(2, 0), nullptr);

    const std::unique_ptr<StoryInstance> first = m_store.NewStoryInstance(1, 0);
    first->LocalVariables()["@v"] = 2;
    const std::unique_ptr<StoryInstance> second = m_store.NewStoryInstance(1, 0);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(Describe(second->LocalVariables().at("@v")), "int 1");
    EXPECT_EQ(second->StoryId(), 1);
    EXPECT_EQ(second->GlobalVariables(), nullptr);
}

TEST_F(Loading, FilesAreReadOnlyForKeysThatAreMissing) {
    const TempFolder folder;
    WriteFile(folder / "one.dsl", "story(1) { local { @v(1); }; };");
    WriteFile(folder / "two.dsl", "story(1) { local { @v(2); }; }; story(9) { local { @v(9); }; };");
    const std::vector<std::string> files = {folder / "missing.dsl", folder / "one.dsl"};
    const std::vector<std::string> others = {folder / "two.dsl"};

    m_store.LoadStoryIfNotExist(1, 0, files);
    m_store.LoadStoryIfNotExist(1, 0, others);
    EXPECT_EQ(Version(1), "int 1");
    EXPECT_FALSE(m_store.ExistStory(9, 0));

    m_store.LoadStoryIfNotExist(9, 0, others);
    EXPECT_EQ(Version(9), "int 9");
    EXPECT_EQ(Version(1), "int 1");
    m_store.LoadStory("", 0);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Loading, ThreadsMayLoadAndCloneSideBySide) {
    constexpr int Threads = 4;
    constexpr int StoriesEach = 20;
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([this, t] {
            std::string script;
            for (int i = 0; i < StoriesEach; ++i) {
                script += Format("story({0}) {{ local {{ @v({1}); }}; }};", t * StoriesEach + i, t);
            }
            // Every thread also loads story 0 of its own, of which only the first registration stays.
            script += Format("story(0) {{ local {{ @v({0}); }}; }};", t);
            m_store.LoadStoryText(script, Format("thread{0}.dsl", t), 0);
            for (int i = 0; i < StoriesEach; ++i) {
                EXPECT_NE(m_store.NewStoryInstance(t * StoriesEach + i, 0), nullptr);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int t = 0; t < Threads; ++t) {
        EXPECT_EQ(Version(t * StoriesEach + 1), Format("int {0}", t));
    }
    EXPECT_TRUE(m_store.ExistStory(0, 0));
}

TEST_F(Loading, StoresOnSeveralThreadsMayLoadStoriesThatShareVariableNames) {
    constexpr int Threads = 4;
    constexpr int Names = 300;
    // Each store its own, so that nothing but the names is shared; each thread also brings names of its own.
    std::array<StoryConfigManager, Threads> stores;
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&stores, t] {
            std::string commands;
            for (int i = 0; i < Names; ++i) {
                commands += Format("@shared{0} = {1}; @@own{1}_{0} = @shared{0} + {0};", i, t);
            }
            stores[t].LoadStoryText(Format(R"(story(1) {{ onmessage("start") {{ {0} }}; }};)", commands),
                                    Format("names{0}.dsl", t), 0);
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int t = 0; t < Threads; ++t) {
        m_globals.clear();
        const std::unique_ptr<StoryInstance> story = stores[t].NewStoryInstance(1, 0);
        ASSERT_NE(story, nullptr) << t;
        story->SetGlobalVariables(&m_globals);
        story->Start();
        story->Tick(m_time);
        EXPECT_EQ(Describe(story->LocalVariables().at("@shared217")), Format("int {0}", t)) << t;
        EXPECT_EQ(Describe(m_globals.at(Format("@@own{0}_217", t))), Format("int {0}", t + 217)) << t;
        EXPECT_EQ(std::distance(m_globals.begin(), m_globals.end()), Names) << t;
    }
}

TEST_F(Loading, AKeywordRegisteredTwiceKeepsItsFirstFactory) {
    StoryCommandManager& commands = StoryCommandManager::Instance();
    commands.RegisterCommandFactory("probe", std::make_unique<StoryCommandFactoryHelper<CommonCommands::LogCommand>>());
    commands.RegisterCommandFactory("probe",
                                    std::make_unique<StoryCommandFactoryHelper<CommonCommands::TerminateCommand>>());
    commands.RegisterCommandFactory("wait",
                                    std::make_unique<StoryCommandFactoryHelper<CommonCommands::TerminateCommand>>());
    Start(R"(story(1) { onmessage("start") { probe("probed"); wait(10); log("waited"); }; };)");
    Tick();
    EXPECT_THAT(Logged(), ElementsAre("probed"));
    EXPECT_FALSE(m_story->IsTerminated());
    Ticks(2);
    EXPECT_THAT(Logged(), ElementsAre("waited"));
}

} // namespace
} // namespace Nimbus::StorySystem
