/*
 * Checks the models behind the world scene: routes between scenes over their exits, NPCs listed by
 * scene, patrols built from a path string, and the script module that a scene row names. Rows go
 * into the test tables first, and Init then turns them into the lists that lookups read. Patrols
 * are compared as a flat list of steps and also followed through the NPC's action manager. The
 * script tests define their modules in Lua, where handlers note their calls so that order and
 * arguments can be compared.
 */
#include "bindings/world/WorldBindings.h"
#include "engine/scene/MoveActions.h"
#include "resources/loading/NBResourceBase.h"
#include "tables/records/CharacterTables.h"
#include "tables/records/SceneTables.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/tables/TestTables.h"
#include "tests/world/scene/WorldFixture.h"
#include "world/scene/SceneModels.h"
#include "world/scene/SceneStatus.h"

namespace Nimbus {
namespace {

using namespace testing;

// The position is the id times a fixed factor, so exits have distinct points and a point can be
// traced back to its exit. Id 12 gives 10.5 * 12 = 126 and -3.25 * 12 = -39.
CfgLevelEntry Exit(std::uint32_t id, std::uint32_t scene, std::uint32_t target) {
    return {.id = id, .SceneID = scene, .PosX = 10.5f * id, .PosZ = -3.25f * id, .TargetID = target};
}

class Models : public WorldFixture<> {
protected:
    MapModel& maps = WorldModels::Instance().maps;
    NpcModel& npcs = WorldModels::Instance().npcs;
    TestTables tables;
};

struct Route {
    std::uint32_t from;
    std::uint32_t to;
    /// The exits of the route found, by id.
    std::vector<std::uint32_t> exits;
};

// From 1 to 4 the search takes exit 12 to scene 2, 23 to 3 and 34 to 4, and returns that, although
// 15 and 54 would do it in two. An end that cannot be reached, or that is the start itself, gives
// an empty route.
TEST_F(Models, FindsTheFirstRouteOfTheDepthFirstSearchNotTheShortest) {
    // 1 leads to 2 and 5; 2 to 3, 3 to 4 and 5 to 4. From 1 the way by 5 is shorter, but the search meets 2 first.
    // 6 leads only to 7, and 8 has no exits.
    tables.Add(Exit(12, 1, 2), Exit(15, 1, 5), Exit(23, 2, 3), Exit(34, 3, 4), Exit(54, 5, 4), Exit(41, 4, 1),
               Exit(67, 6, 7), Exit(76, 7, 6));
    ASSERT_TRUE(maps.Init());
    const Route routes[] = {
        {1, 4, {12, 23, 34}},
        {1, 2, {12}},
        // The end is a direct target of the start, so no other way reaches it.
        {4, 5, {41, 15}},
        {1, 6, {}},
        {1, 1, {}},
        {1, 8, {}},
        {6, 7, {67}},
    };
    for (const Route& route : routes) {
        std::vector<std::uint32_t> found;
        for (const MovePosInfo& point : maps.Find(route.from, route.to)) {
            // Find returns points rather than rows, so the exit is looked up among those of the
            // point's scene. Exact comparison of floats works because the row's values come
            // through without arithmetic.
            const auto exit = std::ranges::find_if(maps.m_datas[point.sceneID], [&](const CfgLevelEntry* row) {
                return row->PosX == point.pos.x && row->PosZ == point.pos.z && point.pos.y == 0;
            });
            ASSERT_NE(exit, maps.m_datas[point.sceneID].end());
            found.push_back((*exit)->id);
        }
        EXPECT_EQ(found, route.exits) << route.from << " to " << route.to;
    }
    // Points are in the table's tenths, undivided.
    EXPECT_EQ(maps.Find(1, 2).front().pos, Vector3(126, 0, -39));
    // Read again, each exit is listed once.
    ASSERT_TRUE(maps.Init());
    EXPECT_EQ(maps.m_datas[1].size(), 2u);
}

TEST_F(Models, ListsTheNpcsThatShowByThemselvesByScene) {
    // Both 1 and 2 in bAutoShow put an NPC on the list, while 0 keeps it off. Row 9 is added
    // before row 4, yet the list comes out by id, as 4 and 9.
    tables.Add(CfgNpcBase{.id = 9, .mapid = 1001, .bAutoShow = 1}, CfgNpcBase{.id = 4, .mapid = 1001, .bAutoShow = 2},
               CfgNpcBase{.id = 6, .mapid = 1001, .bAutoShow = 0}, CfgNpcBase{.id = 5, .mapid = 0, .bAutoShow = 1});
    ASSERT_TRUE(npcs.Init());
    ASSERT_NE(npcs.getScenNpc(1001), nullptr);
    std::vector<std::uint32_t> ids;
    for (const CfgNpcBase* row : *npcs.getScenNpc(1001)) {
        ids.push_back(row->id);
    }
    EXPECT_THAT(ids, ElementsAre(4, 9));
    ASSERT_TRUE(npcs.Init());
    // Init begins its lists afresh, so a second call leaves two entries rather than four.
    EXPECT_EQ(npcs.getScenNpc(1001)->size(), 2u);
    // A scene without listed NPCs yields null, not an empty list, so callers have to test the
    // pointer before they iterate.
    EXPECT_EQ(npcs.getScenNpc(1002), nullptr);
    // Rows without a map are listed, but never placed.
    WorldModels::Instance().scene.ShowNpc(0);
    EXPECT_THAT(scene->charList, IsEmpty());
}

// A patrol action flattened to plain values. Fields that its kind does not use keep their
// defaults, which lets a whole patrol be compared in one expression.
struct Step {
    EMoveAction kind;
    Vector3 point{0};
    // Holds the waiting time of a Wait step, but the speed of a Move step.
    float seconds = 0;
    EAnimName animation = EAnimName::None;
};

std::vector<Step> StepsOf(const std::vector<MoveActionPtr>& actions) {
    std::vector<Step> steps;
    for (const MoveActionPtr& action : actions) {
        Step step{action->MoveAction};
        // The casts do not exclude each other: a walking action also passes as a flying one, and
        // that is where a Move step gets its point.
        if (const auto* fly = dynamic_cast<const NBMoveFlyAction*>(action.get())) {
            step.point = fly->ToPos;
        }
        if (const auto* walk = dynamic_cast<const NBMoveWalkAction*>(action.get())) {
            step.animation = walk->MoveAniName;
            step.seconds = walk->Speed;
        }
        if (const auto* wait = dynamic_cast<const NBMoveWaitAction*>(action.get())) {
            step.seconds = wait->WaitTime;
        }
        steps.push_back(step);
    }
    return steps;
}

// Points are compared with a small tolerance, but seconds must match exactly, so the samples use
// values such as 2.5 and 0.75 that a float holds without rounding.
MATCHER_P4(IsStep, kind, point, seconds, animation, "") {
    return arg.kind == kind && glm::distance(arg.point, point) < 1e-4f && arg.seconds == seconds &&
           arg.animation == animation;
}

TEST_F(Models, APatrolGoesThereAndBackSkippingWaypointsThatAreNotFiveNumbers) {
    const auto npc = std::make_shared<SceneCharacter>(ESceneObjectType::Npc, scene.get(), nullptr, "npc");
    // No ground under these points: they stay as given.
    const CfgNpcBase row{.id = 77, .path = "2;3;1.5;0;1|-4;5;0;2.5;2|x;1;1;1;1|1;2;3", .speed = 2.5f};
    const Vector3 a(2, 0, 3);
    const Vector3 b(-4, 0, 5);
    const auto none = EAnimName::None;
    // The waypoints are visited as a, b, b, a: the way back begins with the last one again, so the
    // hiding at b happens twice in a row. A zero wait adds no Wait step.
    EXPECT_THAT(
        StepsOf(SceneModel::BuildNpcPath(row, *npc)),
        ElementsAre(
            IsStep(EMoveAction::Move, a, 2.5f, EAnimName::Walk), IsStep(EMoveAction::Wait, Vector3(0), 1.5f, none),
            IsStep(EMoveAction::Move, b, 2.5f, EAnimName::Run), IsStep(EMoveAction::Hide, Vector3(0), 0, none),
            IsStep(EMoveAction::Wait, Vector3(0), 2.5f, none), IsStep(EMoveAction::Fly, b, 0, none),
            IsStep(EMoveAction::Move, b, 2.5f, EAnimName::Run), IsStep(EMoveAction::Hide, Vector3(0), 0, none),
            IsStep(EMoveAction::Wait, Vector3(0), 2.5f, none), IsStep(EMoveAction::Fly, b, 0, none),
            IsStep(EMoveAction::Move, a, 2.5f, EAnimName::Walk), IsStep(EMoveAction::Wait, Vector3(0), 1.5f, none)));
    // The entry with a letter among its five fields is logged, while the one with just three
    // fields is dropped without a message.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("x;1;1;1;1")));
    // A path of "0" stands for no patrol: it builds no steps, and the NPC gets no current action.
    EXPECT_THAT(SceneModel::BuildNpcPath(CfgNpcBase{.path = "0"}, *npc), IsEmpty());
    SceneModel::AddNpcPathAction(CfgNpcBase{.path = "0"}, npc);
    EXPECT_EQ(npc->MoveActionMgr->CurrentAction(), nullptr);
    SceneModel::AddNpcPathAction(row, npc);
    ASSERT_NE(npc->MoveActionMgr->CurrentAction(), nullptr);
    EXPECT_EQ(npc->MoveActionMgr->CurrentAction()->MoveAction, EMoveAction::Move);
    // Building from the same row again meets the malformed entry again, so what that logged is
    // dropped here.
    TakeErrors();
}

TEST_F(Models, AOneWaypointPatrolVisitsItTwiceAndStartsAgainFromTheFirstStep) {
    const auto npc = std::make_shared<SceneCharacter>(ESceneObjectType::Npc, scene.get(), nullptr, "npc");
    // A single waypoint at x 1.5 and z -2 with a wait of 0.75 and no hiding. There and back makes
    // two moves to the same place, each followed by its wait.
    const CfgNpcBase row{.id = 78, .path = "1.5;-2;0.75;0;2", .speed = 3.5f};
    const Vector3 point(1.5f, 0, -2);
    SceneModel::AddNpcPathAction(row, npc);
    // Run, wait, run, wait: after the fourth step the list begins anew instead of ending.
    const std::vector<EMoveAction> kinds{EMoveAction::Move, EMoveAction::Wait, EMoveAction::Move,
                                         EMoveAction::Wait, EMoveAction::Move, EMoveAction::Wait};
    // Six rounds go two past the four steps of the list, so rounds 4 and 5 have to find the first
    // move and wait again.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const MoveActionPtr& current = npc->MoveActionMgr->CurrentAction();
        ASSERT_NE(current, nullptr) << "step " << i;
        EXPECT_EQ(current->MoveAction, kinds[i]) << "step " << i;
        if (const auto* walk = dynamic_cast<const NBMoveWalkAction*>(current.get())) {
            EXPECT_LT(glm::distance(walk->ToPos, point), 1e-4f);
            EXPECT_EQ(walk->MoveAniName, EAnimName::Run);
        }
        npc->MoveActionMgr->NextAction();
    }
}

/// A world scene whose status calls a module of the scene table in a real machine.
class SceneStatus : public WorldFixture<LuaTest> {
protected:
    SceneStatus() : WorldFixture<LuaTest>(std::initializer_list<LuaScriptManager::Bindings>{&BindWorldScenes}) {
        tables.Add(CfgSceneInfo{.id = 1001, .luaFile = "Town"}, CfgSceneInfo{.id = 1002, .luaFile = "0"},
                   CfgSceneInfo{.id = 1003, .luaFile = ""}, CfgSceneInfo{.id = 1004, .luaFile = "Broken"});
        // Town's handlers note the event together with the scene's gameTime, which proves that the
        // right scene was passed. Broken defines just two functions: one raises an error, the
        // other returns a number where a list is expected.
        Run(R"(
            calls = {}
            Town = {}
            for _, event in ipairs({"OnStart", "OnLoaded", "OnDataLoaded", "OnLeaveScene"}) do
                Town[event] = function(scene) calls[#calls + 1] = event .. ":" .. scene.gameTime end
            end
            function Town.WaitingAndLoadRes(scene, list) calls[#calls + 1] = "wait:" .. #list; return list end
            Broken = {}
            function Broken.OnLoaded() error("the module broke") end
            function Broken.WaitingAndLoadRes() return 7 end
        )");
    }

    std::vector<std::string> Calls() { return Run<std::vector<std::string>>("return calls"); }

    /// The scripts see the template id in the game time, which they can read without the engine's bindings.
    void Enter(std::uint32_t templateId) {
        // The type id selects the scene row and with it the module, so it has to be set before a
        // status method is called.
        scene->data.typeID = templateId;
        scene->gameTime = templateId;
    }

    TestTables tables;
};

TEST_F(SceneStatus, CallsTheModuleOfTheSceneRowWithTheScene) {
    SceneStatusBase& status = *scene->sceneStatus;
    Enter(1001);
    status.OnStart();
    status.OnLoaded();
    status.OnDataLoaded();
    EXPECT_THAT(status.WaitingAndLoadRes(), IsEmpty());
    scene->OnLeaveScene();
    EXPECT_THAT(Calls(),
                ElementsAre("OnStart:1001", "OnLoaded:1001", "OnDataLoaded:1001", "wait:0", "OnLeaveScene:1001"));
    // None of these three reaches a module: 1002 names "0", 1003 names nothing, and 1005 has no
    // row. The list of calls therefore stays at the five made for Town, and the resource list is
    // empty.
    for (const std::uint32_t quiet : {1002u, 1003u, 1005u}) {
        Enter(quiet);
        status.OnLoaded();
        EXPECT_THAT(status.WaitingAndLoadRes(), IsEmpty());
        scene->OnLeaveScene();
    }
    EXPECT_EQ(Calls().size(), 5u);
}

TEST_F(SceneStatus, AScriptErrorOrAResultThatIsNoListIsLoggedAndTheSwitchGoesOn) {
    Enter(1004);
    scene->sceneStatus->OnLoaded();
    // The 7 returned by the script is no list, so the caller gets an empty one. Together with the
    // error from OnLoaded that makes exactly two log entries.
    EXPECT_THAT(scene->sceneStatus->WaitingAndLoadRes(), IsEmpty());
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("the module broke")));
    EXPECT_EQ(errors.size(), 2u);
}

} // namespace
} // namespace Nimbus
