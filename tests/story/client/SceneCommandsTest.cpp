/*
 * Checks the story commands that act on the scene and on the dialogue window. The first fixture
 * puts one hidden character on a flat walkable floor, and its tests move, show and hide it, hang
 * effects on it or create another from a table row. The second replaces the dialogue window with a
 * recorder and checks both what is queued and what is announced when the window closes. A missing
 * character, row or group is reported on the engine console, apart from the log system, and the
 * story goes on; only a command that throws ends its story.
 */
#include "engine/scene/SceneCharacter.h"
#include "platform/navigation/Navigation.h"
#include "story/engine/StoryCommandManager.h"
#include "story/engine/commands/ClonedCommand.h"
#include "tables/records/CharacterTables.h"
#include "tables/records/DialogTables.h"
#include "tests/story/client/ClientStoryFixture.h"
#include "tests/support/meshes/Floor.h"

namespace Nimbus::StorySystem {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::uint32_t Trainer = 3001;

class SceneCommands : public ClientStoryTest {
protected:
    SceneCommands() {
        trainer = std::make_shared<SceneCharacter>(ESceneObjectType::Npc, scene.get(), NBEngine::resMgr());
        trainer->SetID(Trainer);
        trainer->SetPosition({1, 0, 1});
        scene->AddCharacter(trainer);
        // Hidden at first, so that a test can tell that a command made it visible.
        trainer->SetVisible(false);
        Entity::Create("ground").AddComponent<NavSurface>().mesh =
            NavMesh::Build({{FloorMesh(GroundSide)}}, {Vector3(0), Vector3(GroundSide)});
    }

    /// Ticks with the trainer's walk stepped each frame, as the scene does.
    void Walk(int frames) {
        // The runner ticks before the character steps, so a move ordered in a frame already counts
        // in that frame's step.
        for (int i = 0; i < frames; ++i) {
            Tick();
            trainer->Breathe();
        }
    }

    static constexpr float GroundSide = 30;
    std::shared_ptr<SceneCharacter> trainer;
};

TEST_F(SceneCommands, MovingShowsTheCharacterAndWalksItToTheGroundWhileTheStoryGoesOn) {
    WriteStories(
        R"(story(300) { onmessage("start") { movescenecharacter(3001, vector3(4.5, 7, -2.5)); log("next"); }; };)");
    runner.StartStory(300);
    Tick();
    EXPECT_THAT(Said(), ElementsAre("next"));
    EXPECT_TRUE(trainer->Visible());
    // At up to 8 units a second the 4.95 units take more than 0.6 s.
    Walk(4);
    // Four frames of 33 ms are 0.132 s, or at most about 1.06 of the 4.95 units. The character
    // must have left its place but still be more than one unit away. Sixty more frames, about 2 s,
    // are ample for the rest.
    EXPECT_NE(trainer->Position(), Vector3(1, 0, 1));
    EXPECT_GT(glm::distance(trainer->Position(), Vector3(4.5f, 0, -2.5f)), 1.0f);
    Walk(60);
    EXPECT_NEAR(trainer->Position().x, 4.5f, 0.01f);
    EXPECT_NEAR(trainer->Position().y, 0, 0.01f);
    EXPECT_NEAR(trainer->Position().z, -2.5f, 0.01f);
}

TEST_F(SceneCommands, FlashingPutsTheCharacterOnTheGroundAtOnce) {
    WriteStories(R"(story(310) { onmessage("start") { flashscenecharacter(3001, vector3(1.25, 9, 2)); }; };)");
    runner.StartStory(310);
    Tick();
    EXPECT_TRUE(trainer->Visible());
    // The written height of 9 is replaced by that of the ground, and no walking step is needed:
    // one tick is enough.
    EXPECT_EQ(trainer->Position(), Vector3(1.25f, 0, 2));
}

/// Moves what the test points it at, as a scene command would, through a handle that may outlive it.
class NudgeCommand final : public CommonCommands::ClonedCommand<NudgeCommand> {
public:
    // Static, because the factory creates the command and the test never holds an instance to
    // which it could give the target.
    static inline Ref<Transform> target;

protected:
    bool ExecCommand(StoryInstance& /*instance*/, std::int64_t /*delta*/) override {
        // Using the handle throws once its object is gone, and the runner treats that like any
        // other exception from a command.
        target->SetLocalPosition({0, 1, 0});
        return false;
    }
};

TEST_F(SceneCommands, AStoryThatUsesAGoneObjectEndsWhileTheOthersGoOn) {
    StoryCommandManager::Instance().RegisterCommandFactory("nudge",
                                                           std::make_unique<StoryCommandFactoryHelper<NudgeCommand>>());
    WriteStories(R"(
        story(350) { onmessage("start") { nudge(); log("not reached"); }; };
        story(351) { onmessage("start") { wait(40); log("351 goes on"); }; };
    )");
    // The handle has to be taken while the character's object still exists. DestroyNow then
    // removes the object before either story starts, so the command meets a handle that is already
    // stale.
    NudgeCommand::target = trainer->TransForm();
    trainer->GameObject()->DestroyNow();
    runner.StartStory(351);
    runner.StartStory(350);
    Tick();
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    // The runner's error names the story that threw. Story 351, started earlier and so ticked
    // later in the same pass, is not affected.
    EXPECT_THAT(errors[0], HasSubstr("story 350"));
    EXPECT_THAT(runner.RunningStoryIds(), ElementsAre(351));
    Tick(3);
    EXPECT_THAT(Said(), ElementsAre("351 goes on"));
}

TEST_F(SceneCommands, VisibilityFollowsTheBoolAndMissingCharactersAndRowsAreNamed) {
    WriteStories(R"(story(320) {
        onmessage("start") {
            scenecharactervisible(3001, true);
            scenecharactervisible(77, true);
            createnpc(5);
            log("goes on");
        };
        onmessage("hide") { scenecharactervisible(3001, false); };
    };)");
    runner.StartStory(320);
    Tick();
    EXPECT_TRUE(trainer->Visible());
    // The story stays alive after its start handler, so a message sent between ticks reaches its
    // other handler on the next tick.
    runner.SendMessage("hide", {});
    Tick();
    EXPECT_FALSE(trainer->Visible());
    // On the engine console, not in the log system.
    EXPECT_THAT(TakeErrors(), ElementsAre("story error SceneCharacter is null id:77scene:1031",
                                          "story error CfgNpcBase is null id:5scene:1031"));
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_THAT(Said(), ElementsAre("goes on"));
}

TEST_F(SceneCommands, EffectsHangUnderTheirParentOrNowhereWithTheirLocalPlace) {
    WriteStories(R"(story(330) {
        local { @turn(vector3(0, 90, 0)); };
        onmessage("start") {
            createeffect(240001, 0, vector3(1.5, 0.25, -2), @turn);
            firemessage("place", vector3(-1, 2, 3), vector3(0, 30, 0));
            createeffect(240001, 3001, vector3(0, 1.75, 0), vector3(10, 0, 0));
        };
        onmessage("place") { createeffect(240001, 77, $0, $1); };
    };)");
    // The scene already has roots and the character may have children, so both lists are noted
    // first and only the difference is checked. The children are copied, because Children gives a
    // reference to the live list and its size would grow with the new effect.
    const std::vector<Entity*> rootsBefore = Entity::Roots();
    const std::vector<Entity*> childrenBefore = trainer->GameObject()->Children();
    runner.StartStory(330);
    // The story hears its own "place" message one tick after sending it, so the second tick is
    // needed, and the effect for the absent parent 77 becomes the later of the two new roots.
    Tick(2);
    std::vector<Entity*> newRoots;
    for (Entity* root : Entity::Roots()) {
        if (std::ranges::find(rootsBefore, root) == rootsBefore.end()) {
            newRoots.push_back(root);
        }
    }
    // A parent that is not in the scene is passed over without a word.
    ASSERT_EQ(newRoots.size(), 2u);
    EXPECT_EQ(newRoots[0]->GetTransform().LocalPosition(), Vector3(1.5f, 0.25f, -2));
    EXPECT_NEAR(newRoots[0]->GetTransform().LocalEulerAngles().y, 90, 0.01f);
    EXPECT_EQ(newRoots[1]->GetTransform().LocalPosition(), Vector3(-1, 2, 3));
    EXPECT_NEAR(newRoots[1]->GetTransform().LocalEulerAngles().y, 30, 0.01f);
    const std::vector<Entity*>& children = trainer->GameObject()->Children();
    // Just one of the three effects names a parent that exists, so the character gains a single
    // child, placed relative to it.
    ASSERT_EQ(children.size(), childrenBefore.size() + 1);
    EXPECT_EQ(children.back()->GetTransform().LocalPosition(), Vector3(0, 1.75f, 0));
    EXPECT_NEAR(children.back()->GetTransform().LocalEulerAngles().x, 10, 0.01f);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(SceneCommands, AnNpcFromItsRowJoinsTheSceneWhereTheRowPutsIt) {
    // The row's cellx becomes x and its celly becomes z, so 4 and -3 put the character at (4, 0,
    // -3). The row has no height; that comes from the ground.
    tables.Add(CfgNpcBase{.id = 3005, .name = "guard", .modelId = 220001, .cellx = 4, .dir = 200, .celly = -3});
    WriteStories(R"(story(340) { onmessage("start") { createnpc(3005); }; };)");
    runner.StartStory(340);
    Tick();
    const auto npc = scene->GetCharacterById(3005);
    ASSERT_TRUE(npc);
    // Put on the ground, which lies a hair above the walkable mesh's floor.
    EXPECT_FLOAT_EQ(npc->Position().x, 4);
    EXPECT_NEAR(npc->Position().y, 0, 0.01f);
    EXPECT_FLOAT_EQ(npc->Position().z, -3);
    EXPECT_EQ(npc->Layer(), ELayer::Layer_GameObject);
    EXPECT_EQ(npc->Type(), ESceneObjectType::Npc);
}

/// Notes what the dialogue window is asked to show.
class NotedDialogs final : public PlotDialogs {
public:
    void AddPlot(const CfgPlotDiaog& row) override { lines.push_back(row.dialog); }
    void Excute(const PlotRunSettings& settings) override { runs.push_back(settings); }

    // AddPlot adds one entry for each row and Excute one for each run, so a group of two rows
    // gives two lines but a single run.
    std::vector<std::string> lines;
    std::vector<PlotRunSettings> runs;
};

class PlotDialog : public ClientStoryTest {
protected:
    PlotDialog() {
        tables.Add(CfgPlotDiaog{.nGroup = 1001, .dialog = "first"}, CfgPlotDiaog{.nGroup = 1001, .dialog = "second"},
                   CfgPlotDiaog{.nGroup = 1002, .dialog = "other"});
    }

    NotedDialogs dialogs;
    // Declared after dialogs, so it is destroyed first and never outlives the object it refers to.
    PlotDialogs::Wiring wiring{dialogs};
};

TEST_F(PlotDialog, TheFormsQueueTheGroupAndRunWithTheirSettings) {
    // The second call has seven arguments where the third has nine. That is too few for the full
    // form, so its false and 1.5 are ignored and the defaults apply, though its type 1 is kept.
    // Group 1003 has no rows: it causes a console error and no run, which leaves three runs for
    // four calls.
    WriteStories(R"(story(400) { onmessage("start") {
        showplotdialog(1001, 2);
        showplotdialog(1002, 1, false, 1.5, 0.25, true, false);
        showplotdialog(1002, 1, false, 1.5, 0.25, false, false, false, true);
        showplotdialog(1003, 1);
        log("the story goes on");
    }; };)");
    runner.StartStory(400);
    Tick();
    EXPECT_THAT(dialogs.lines, ElementsAre("first", "second", "other", "other"));
    ASSERT_EQ(dialogs.runs.size(), 3u);
    // The short form, and a form with too few settings, type a character in a fiftieth of a second.
    for (const PlotRunSettings& run : {dialogs.runs[0], dialogs.runs[1]}) {
        EXPECT_FLOAT_EQ(run.intervalTime, 3);
        EXPECT_FLOAT_EQ(run.charPerSecond, 0.02f);
        EXPECT_TRUE(run.clearRes && run.touchEnd && run.touchNext && run.writeBg);
        EXPECT_FALSE(run.hideOtherUI);
    }
    EXPECT_EQ(dialogs.runs[0].exeType, 2u);
    EXPECT_EQ(dialogs.runs[1].exeType, 1u);
    const PlotRunSettings& full = dialogs.runs[2];
    EXPECT_FLOAT_EQ(full.intervalTime, 1.5f);
    EXPECT_FLOAT_EQ(full.charPerSecond, 0.25f);
    EXPECT_FALSE(full.clearRes || full.touchEnd || full.touchNext || full.writeBg);
    EXPECT_TRUE(full.hideOtherUI);
    EXPECT_THAT(TakeErrors(), ElementsAre("story error CfgPlotDiaog is null id:1003scene:1031"));
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_THAT(Said(), ElementsAre("the story goes on"));
}

TEST_F(PlotDialog, TheCloseAnnouncesEachShownGroupOncePerCommandToTheStoriesRunningThen) {
    WriteStories(R"(
        story(410) {
            onmessage("show") { showplotdialog($0, 2); };
            onmessage("also") { showplotdialog(1001, 2); };
        };
        story(411) {
            onmessage("OnDialogEnd1001") { log("end 1001"); };
            onmessage("OnDialogEnd1002") { log("end 1002"); };
        };
    )");
    runner.StartStory(410);
    Tick();
    // The command under "show" runs three times, twice with 1001, and the one under "also" shows
    // 1001 once more. A group counts once for each command, so the close announces 1001 and 1002
    // for the first command and 1001 again for the second: three ends, not four.
    for (const std::uint32_t group : {1001u, 1002u, 1001u}) {
        runner.SendMessage("show", {group});
        Tick();
    }
    runner.SendMessage("also", {});
    Tick();
    // The story that showed them is gone by the close; the one running then hears every group.
    runner.StopStory(410);
    runner.StartStory(411);
    Tick();
    runner.PlotDialogEnds().WindowClosed();
    Tick();
    // The close queues the ends together, but the story hears one on each tick, so the other two
    // need two ticks more.
    EXPECT_THAT(Said(), ElementsAre("end 1001"));
    Tick(2);
    EXPECT_THAT(Said(), ElementsAre("end 1002", "end 1001"));
    // The first close used up the noted groups, so a second one has nothing to announce.
    runner.PlotDialogEnds().WindowClosed();
    Tick(2);
    EXPECT_THAT(Said(), IsEmpty());
}

} // namespace
} // namespace Nimbus::StorySystem
