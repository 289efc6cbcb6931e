/*
 * Checks the mesh that characters walk on, and the roads and rooms that feed it. The tests build a
 * small board, let `TreeMapNavMeshManager` analyse it from a current room, and then change rooms,
 * forbid roads or ask for rebuilds. An analysis makes the current room walkable at once and leaves
 * the rest to a rebuild that later frames take in, so tests of the full mesh have to step or wait
 * first. The remaining tests drive `LinkAppearCtrl`, `RoomAppearCtrl` and `NavMeshSourceTag`
 * directly. The manager and the list of collected meshes are shared by the whole process and have
 * to be emptied between tests.
 */
#include "platform/core/ThreadPool.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/engine/Near.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/meshes/Floor.h"
#include "tests/world/explore/board/BoardFixture.h"
#include "world/explore/NavMeshSourceTag.h"
#include "world/explore/RoomAppearCtrl.h"
#include "world/explore/TreeMapNavMeshManager.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace TreeMap;

/// A chain of rooms 11, 12, 13 and 14 along +x, each with a walkable floor 9.5 across; road 21 from 11 to 12 is one
/// way, the others go both ways.
class WalkableMesh : public BoardTest {
protected:
    WalkableMesh() : mesh(TreeMapNavMeshManager::instance()) {
        Run("calls = {}; CreateRiskRoomCommand = {FixTerrainHeight = function() calls[#calls + 1] = 'height' end,"
            "BridgeEvent = function(show, road, piece, animated)"
            "  calls[#calls + 1] = string.format('%s %d %d %s', tostring(show), road, piece, tostring(animated)) end}");
    }
    ~WalkableMesh() override {
        // The reset comes first because it works on the instance. After `DestroyInstance` the
        // reference `mesh` must not be used.
        mesh.Reset();
        TreeMapNavMeshManager::DestroyInstance();
    }

    // The template applies to road 21 alone, so a test can give that road planks while the other
    // two keep the usual one.
    void BuildChain(std::uint32_t firstRoadTemplate = RoadTemplate) {
        PreloadRoads();
        CfgExplorationRoad oneWay = Road(21, 11, 0, 12, 1, 3);
        oneWay.back_flag = 0;
        oneWay.road_index = 1;
        oneWay.resID = {firstRoadTemplate};
        Build({Room(11), Room(12), Room(13), Room(14)}, {oneWay, Road(22, 12, 0, 13, 1, 3), Road(23, 13, 0, 14, 1, 3)});
        AwaitRooms();
        Position();
        // The rooms must be loaded and in place by now, as each floor becomes a child of its
        // room's node. The layer matters as well: a renderer on another layer is not collected for
        // the walkable mesh.
        for (const std::uint32_t id : board.GetAllRooms()) {
            Entity& floor = Entity::Create("Floor", &board.GetNodeTransform(id)->GetEntity());
            floor.SetLayer(NavMeshSourceTag::WalkableLayer);
            floor.AddComponent<MeshRenderer>().SetSharedMesh(FloorMesh(9.5f));
        }
    }

    // The road must already have its reveal component, so call this after `StarAnalysis`; the
    // result is not checked for null.
    LinkAppearCtrl& RevealOf(std::uint32_t road) {
        return *mesh.GetLink(road)->GetEntity().GetComponent<LinkAppearCtrl>();
    }
    RoomAppearCtrl& RoomRevealOf(std::uint32_t room) {
        return *board.GetNodeTransform(room)->GetEntity().GetComponent<RoomAppearCtrl>();
    }
    bool Blocked(std::uint32_t road) { return RevealOf(road).ForbidObj().GetEntity().IsActiveSelf(); }
    // Reading empties the list, so each use sees just the calls made since the one before.
    std::vector<std::string> Calls() {
        return Run<std::vector<std::string>>("local taken = calls; calls = {}; return taken");
    }
    // The point need not lie exactly on the mesh; a walkable point within 0.5 of it will do.
    bool Walkable(Vector3 point) { return Navigation::NearestPoint(point, 0.5f).has_value(); }

    TreeMapNavMeshManager& mesh;
};

TEST_F(WalkableMesh, TheBoxHoldsTheFloorsRoomsAndTheOrigin) {
    BuildChain();
    board.GetNodeTransform(11)->GetTransform().SetLocalPosition({20.5f, 0, 10.25f});
    board.GetNodeTransform(12)->GetTransform().SetLocalPosition({60.75f, 1.5f, 30.5f});
    board.GetNodeTransform(13)->GetTransform().SetLocalPosition({44, 0, -3.25f});
    const_cast<CfgExplorationRoom*>(rooms->GetConfig(14))->floor = 2;
    board.GetNodeTransform(14)->GetTransform().SetLocalPosition({-80.5f, -6, 0});

    // Along x the floor's rooms and the origin span 0 to 60.75, which gives the centre 30.375 and,
    // with 100 added, the size 160.75. Without the origin the span would start at 20.5. Heights
    // run from 0 to 1.5 and z from -3.25 to 30.5, and are treated alike.
    const Bounds first = mesh.QuantizedBounds(1);
    EXPECT_THAT(first.center, IsNear(30.375f, 0.75f, 13.625f));
    EXPECT_THAT(first.size, IsNear(160.75f, 101.5f, 133.75f));
    // Floor 0 stands for all floors. Room 14 now counts and stretches x to -80.5 and y to -6, so x
    // is 141.25 + 100 = 241.25 in size.
    const Bounds all = mesh.QuantizedBounds(0);
    EXPECT_THAT(all.center, IsNear(-9.875f, -2.25f, 13.625f));
    EXPECT_THAT(all.size, IsNear(241.25f, 107.5f, 133.75f));
}

TEST_F(WalkableMesh, TheCurrentRoomIsWalkableAtOnceAndTheRestAfterTheRebuild) {
    BuildChain();
    mesh.StarAnalysis(11, false);
    EXPECT_EQ(mesh.m_FirstRoodId, 11U);
    ASSERT_NE(mesh.Surface(), nullptr);
    EXPECT_TRUE(Walkable(PositionOfRoom(11)));
    EXPECT_FALSE(Walkable(PositionOfRoom(13)));
    // The height refresh belongs to the rebuild, so the scripts have heard nothing after the
    // first, immediate build.
    EXPECT_THAT(Calls(), IsEmpty());

    EXPECT_TRUE(StepUntil([&] { return Walkable(PositionOfRoom(13)); }));
    EXPECT_THAT(Calls(), ElementsAre("height"));
    EXPECT_TRUE(RoomRevealOf(11).room()->ShowState);
    EXPECT_FALSE(RoomRevealOf(12).room()->ShowState);
    EXPECT_THAT(mesh.GetCurRoomColliders(), testing::SizeIs(4));
}

TEST_F(WalkableMesh, AnAnalysisOfAnotherFloorKeepsOnlyItsOwnRooms) {
    BuildChain();
    // The row is changed before the analysis, which sorts the rooms by their floor.
    const_cast<CfgExplorationRoom*>(rooms->GetConfig(14))->floor = 2;
    mesh.StarAnalysis(11, false);
    EXPECT_THAT(mesh.GetCurRoomColliders(), testing::SizeIs(3));
    // Road 23 starts on floor 1 and ends on floor 2.
    EXPECT_TRUE(mesh.GetLink(23)->GetEntity().IsActiveSelf());
    mesh.Reset();
    mesh.StarAnalysis(14, false);
    // The size is asserted, not just expected, because the next line dereferences the first entry.
    ASSERT_THAT(mesh.GetCurRoomColliders(), testing::SizeIs(1));
    EXPECT_EQ(mesh.GetCurRoomColliders().begin()->first, 14U);
    // No road starts on floor 2.
    EXPECT_FALSE(mesh.GetLink(21)->GetEntity().IsActiveSelf());
    EXPECT_FALSE(mesh.GetLink(23)->GetEntity().IsActiveSelf());
}

TEST_F(WalkableMesh, LeavingARoomClosesTheOneWayRoadsThatEndInIt) {
    BuildChain();
    mesh.StarAnalysis(11, false);
    // Only the roads of the current room are open.
    EXPECT_FALSE(Blocked(21));
    // Road 22 joins rooms 12 and 13 and does not touch the current room 11.
    EXPECT_TRUE(Blocked(22));
    mesh.CalcLinkState(12);
    EXPECT_FALSE(Blocked(21));
    EXPECT_FALSE(Blocked(22));
    mesh.CalcLinkState(13);
    // Road 21 leads from 11 into 12 and cannot be walked back. While 12 was the current room it
    // stayed open, and it closes once the character moves on to 13. Road 22 also ends in the room
    // just left, but it goes both ways and stays open.
    EXPECT_TRUE(Blocked(21));
    EXPECT_FALSE(Blocked(22));
    EXPECT_FALSE(Blocked(23));
    // The current room and its neighbours take part in the reveal; room 11 no longer.
    EXPECT_EQ(RevealOf(21).LimitState, CtrlState::Idle);
    EXPECT_EQ(RevealOf(22).LimitState, CtrlState::Active);
    EXPECT_EQ(RoomRevealOf(11).LimitState, CtrlState::Idle);
    EXPECT_EQ(RoomRevealOf(12).LimitState, CtrlState::Active);
    EXPECT_EQ(RoomRevealOf(14).LimitState, CtrlState::Active);
}

TEST_F(WalkableMesh, ForbiddenRoadsStayBlockedAndReportTheirRevealState) {
    BuildChain();
    mesh.StarAnalysis(12, false);
    EXPECT_EQ(mesh.GetLinkState(nullptr), TreeMapNavMeshManager::NoLinkState);
    EXPECT_EQ(mesh.GetLinkState(mesh.GetLink(21)), OpenState);
    // Back out of room 12 along the one-way road is forbidden; entering 12 again does not reopen it.
    mesh.SetUnWalkRoad(12);
    // An open road reports `OpenState`. Once it is forbidden, the state of its reveal is reported
    // instead, which is why the same call now gives `Active`.
    EXPECT_EQ(mesh.GetLinkState(mesh.GetLink(21)), static_cast<int>(CtrlState::Active));
    mesh.CalcLinkState(11);
    mesh.CalcLinkState(12);
    EXPECT_TRUE(Blocked(21));
    // Lifting the obstacles of a room does not lift a ban: road 22 opens and road 21, still
    // forbidden, does not.
    mesh.SetLinkObstacle(12, false);
    EXPECT_TRUE(Blocked(21));
    EXPECT_FALSE(Blocked(22));
    // The flag says whether the road may be walked, so true lifts the ban and false, further down,
    // sets it. `SetForbid` on a reveal takes its flag the other way round.
    mesh.SetLinkForbidState(21, true);
    EXPECT_EQ(mesh.GetLinkState(mesh.GetLink(21)), OpenState);
    EXPECT_FALSE(Blocked(21));
    mesh.SetLinkForbidState(22, false);
    EXPECT_EQ(mesh.GetLinkState(mesh.GetLink(22)), static_cast<int>(CtrlState::Active));
    EXPECT_TRUE(Blocked(22));
}

TEST_F(WalkableMesh, OnlyTheNewestRebuildIsUsedAndEveryHeightRefreshRuns) {
    BuildChain();
    mesh.StarAnalysis(11, false);
    EXPECT_TRUE(StepUntil([&] { return Walkable(PositionOfRoom(13)); }));
    // Throws away the height refresh of the first rebuild, so that the list at the end holds just
    // what follows.
    Calls();
    mesh.UpdateNavmesh(true);
    // The newest collects one more floor, and asks for no height refresh of its own.
    Entity& extra = Entity::Create("Extra", &board.GetNodeTransform(14)->GetEntity());
    extra.SetLayer(NavMeshSourceTag::WalkableLayer);
    // The extra floor reaches from 18 to 22.5 along z, clear of the room's own floor, which ends
    // at 4.75. Its centre can be walkable only if the newest rebuild was used.
    extra.GetTransform().SetLocalPosition({0, 0, 20.25f});
    extra.AddComponent<MeshRenderer>().SetSharedMesh(FloorMesh(4.5f));
    board.GetNodeTransform(14)->GetEntity().GetComponent<NavMeshSourceTag>()->RoadMesh.clear();
    mesh.SetWalkRoad(14);
    mesh.UpdateNavmesh(false);
    const Vector3 added = extra.GetTransform().Position();
    // The rebuilds finish on worker threads and their results are taken in by later frames, so
    // both waits are needed. The single "height" then comes from the first request, whose mesh was
    // superseded but whose refresh still had to run.
    ThreadPool::WaitUntilIdle();
    Step(2);
    EXPECT_TRUE(Walkable(added));
    EXPECT_THAT(Calls(), ElementsAre("height"));
}

TEST_F(WalkableMesh, AResetCancelsRebuildsAndAnAnalysisReplacesTheSurface) {
    BuildChain();
    mesh.StarAnalysis(11, false);
    mesh.StarAnalysis(12, false);
    // A frame passes before the surfaces are counted, so the one from the first analysis has had
    // time to go.
    Step();
    EXPECT_EQ(Entity::FindAll<NavSurface>().size(), 1U);
    EXPECT_TRUE(StepUntil([&] { return !Calls().empty(); }));
    mesh.UpdateNavmesh(true);
    mesh.Reset();
    // The rebuild asked for just before the reset is given every chance to finish. Its height
    // refresh must still not reach the scripts, nor may it bring back a surface.
    ThreadPool::WaitUntilIdle();
    Step(2);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(mesh.Surface(), nullptr);
    EXPECT_EQ(mesh.NavMeshData(), nullptr);
    EXPECT_EQ(mesh.m_CurRoomId, 0U);
    EXPECT_TRUE(mesh.GetCurRoomColliders().empty());
    EXPECT_TRUE(NavMeshSourceTag::m_Meshes.empty());
}

TEST_F(WalkableMesh, MissingRoomsAreSkippedAndACurrentRoomWithoutARowEndsTheAnalysis) {
    PreloadRoads();
    // Road 31 starts in a room without a row; road 32 ends in one.
    Build({Room(11), Room(12)}, {Road(31, 98, 0, 11, 1, 2), Road(32, 11, 0, 99, 1, 2), Road(33, 11, 1, 12, 0, 2)});
    AwaitRooms();
    Position();
    mesh.StarAnalysis(97, false);
    EXPECT_EQ(mesh.Surface(), nullptr);
    TakeErrors();
    mesh.StarAnalysis(11, false);
    // A road needs the room it starts in. Road 31 is put away because room 98 has no row, while
    // road 32 stays because it starts in room 11, even though its far end is missing.
    EXPECT_FALSE(mesh.GetLink(31)->GetEntity().IsActiveSelf());
    EXPECT_TRUE(mesh.GetLink(32)->GetEntity().IsActiveSelf());
    EXPECT_FALSE(Blocked(32));
    mesh.CalcLinkState(12);
    EXPECT_TRUE(RoomRevealOf(12).LimitState == CtrlState::Active);
}

TEST_F(WalkableMesh, ARoadIsLaidInStepsWithItsBlockerStripAndCollider) {
    BuildChain(BridgeTemplate);
    // The length is changed from 3 to 4 before `Init`, which lays one step for each unit of it.
    const_cast<CfgExplorationRoad*>(roads->list[0])->road_length = 4;
    LinkAppearCtrl& road = mesh.GetLink(21)->GetEntity().AddComponent<LinkAppearCtrl>();
    road.Init();
    ASSERT_EQ(road.Chunks.size(), 4U);
    EXPECT_EQ(mesh.GetLink(21)->AppearRange, 4.25f);
    // The piece template itself is put away; only its copies are shown.
    EXPECT_FALSE(mesh.GetLink(21)->GetEntity().FindChild("Plank")->IsActiveSelf());
    ASSERT_TRUE(mesh.GetLink(21)->ShowAnimation && mesh.GetLink(21)->HideAnimation);
    EXPECT_NE(mesh.GetLink(21)->ShowAnimation, mesh.GetLink(21)->HideAnimation);
    const Vector3 start = mesh.GetLink(21)->StartJoin().GetTransform().LocalPosition();
    for (int i = 0; i < 4; ++i) {
        const Transform& step = *road.Chunks[static_cast<std::size_t>(i)];
        EXPECT_EQ(step.GetEntity().Name(), "Chunk");
        EXPECT_EQ(step.GetEntity().Parent(), &mesh.GetLink(21)->GetEntity());
        // Steps are 2.75 apart, so four of them make a road 11 long. Within a step the three lanes
        // lie at x = -2.75, 0 and 2.75, and each plank's centre is half a step along, at 1.375.
        EXPECT_THAT(step.LocalPosition() - start, IsNear(0, 0, 2.75f * static_cast<float>(i)));
        ASSERT_EQ(step.GetEntity().Children().size(), 3U);
        for (int lane = 0; lane < 3; ++lane) {
            const Entity& piece = *step.GetEntity().Children()[static_cast<std::size_t>(lane)];
            EXPECT_EQ(piece.Name(), "Plank");
            EXPECT_TRUE(piece.IsActiveSelf());
            EXPECT_THAT(piece.GetTransform().LocalPosition(), IsNear(2.75f * static_cast<float>(lane - 1), 0, 1.375f));
        }
    }
    const NavObstacle& blocker = road.ForbidObj();
    // The blocker and the collider cover exactly the 11 of the road, centred at 5.5. The strip to
    // walk on has the same centre but is 13 long, so it reaches 1 beyond each end and overlaps the
    // ground there.
    EXPECT_THAT(blocker.size, IsNear(9.25f, 6, 11));
    EXPECT_THAT(blocker.center, IsNear(0, 0, 5.5f));
    EXPECT_THAT(road.meshFilter().GetTransform().LocalScale(), IsNear(9.25f, 6, 13));
    EXPECT_THAT(road.meshFilter().GetTransform().LocalPosition() - start, IsNear(0, 0, 5.5f));
    EXPECT_THAT(road.collider().size, IsNear(9.25f, 0, 11));
    EXPECT_THAT(road.NavSource().RoadMesh, ElementsAre(Ref<MeshRenderer>(&road.meshFilter())));
    // The quad only holds the mesh to walk on; it is never drawn.
    EXPECT_FALSE(road.meshFilter().Enabled());

    // A second Init with the same length lays nothing anew.
    const Ref<Transform> first = road.Chunks[0];
    road.Init();
    EXPECT_EQ(road.Chunks[0], first);

    // Two numbers a step, whatever the lane count: step 1's first piece and step 0's third are both 2.
    road.SetShowState(false);
    for (const Ref<Transform>& step : road.Chunks) {
        EXPECT_FALSE(step->GetEntity().Children()[0]->IsActiveSelf());
    }
    road.ShowChunks();
    const std::vector<std::string> calls = Calls();
    // Four steps of three pieces. Nothing was read from the list before, so the count also shows
    // that neither `Init` nor hiding the road reported a piece.
    ASSERT_EQ(calls.size(), 12U);
    EXPECT_EQ(calls[2], "true 21 2 false");
    EXPECT_EQ(calls[3], "true 21 2 false");
    // The last piece of the last step: 2 * 3 + 2 = 8. The "false" at the end marks a piece shown
    // without animation.
    EXPECT_EQ(calls[11], "true 21 8 false");
}

TEST_F(WalkableMesh, AWalkableMeshThatIsGoneIsLeftOut) {
    BuildChain();
    mesh.StarAnalysis(11, false);
    const Vector3 far = PositionOfRoom(14);
    // Destroyed at once, after its renderer was collected, so the next build meets an entry whose
    // mesh no longer exists.
    board.GetNodeTransform(14)->GetEntity().FindChild("Floor")->DestroyNow();
    mesh.BuildNow();
    EXPECT_TRUE(Walkable(PositionOfRoom(13)));
    EXPECT_FALSE(Walkable(far));
}

TEST_F(WalkableMesh, ATagCollectsItsWalkableMeshesEachTimeAndTakesThemAllOutAgain) {
    BuildChain();
    Entity& room = board.GetNodeTransform(12)->GetEntity();
    room.FindChild("Walls/North")->AddComponent<MeshRenderer>().SetSharedMesh(FloorMesh(1));
    NavMeshSourceTag& tag = *room.GetComponent<NavMeshSourceTag>();
    tag.LocalCollect();
    tag.LocalCollect();
    board.GetNodeTransform(13)->GetEntity().GetComponent<NavMeshSourceTag>()->LocalCollect();
    // The walls' renderers are not on the walkable layer.
    EXPECT_THAT(tag.RoadMesh, testing::SizeIs(1));
    // Each collection adds to the shared list: room 12 twice and room 13 once. The tag's own list
    // is filled anew each time and still holds one.
    EXPECT_THAT(NavMeshSourceTag::m_Meshes, testing::SizeIs(3));
    // Emptied by a script, the list is filled again before the meshes are taken out.
    tag.RoadMesh.clear();
    tag.RemoveCollect();
    // Both entries of room 12 are gone and the one of room 13 is left.
    EXPECT_THAT(NavMeshSourceTag::m_Meshes, testing::SizeIs(1));
    // The list is static and would otherwise carry room 13's mesh into the next test.
    NavMeshSourceTag::ClearCollected();
}

TEST_F(WalkableMesh, ARoomShowsAndHidesEveryPieceOfItsParts) {
    BuildChain();
    RoomAppearCtrl& room = RoomRevealOf(12);
    const Entity& walls = *board.GetNodeTransform(12)->GetEntity().FindChild("Walls");
    const auto shown = [&] {
        return walls.FindChild("North")->IsActiveSelf() && walls.FindChild("South")->IsActiveSelf();
    };
    const auto hidden = [&] {
        return !walls.FindChild("North")->IsActiveSelf() && !walls.FindChild("South")->IsActiveSelf();
    };
    // The starting value, not a count of parts. The first hide or show replaces it with the number
    // of hidden parts, which is 1 and then 0 below.
    EXPECT_EQ(room.SubCount, 10);
    ASSERT_TRUE(room.ShowAnimation && room.HideAnimation);
    EXPECT_NE(room.ShowAnimation, room.HideAnimation);
    EXPECT_EQ(room.AppearRange, 2.5f);
    room.HideChunks();
    EXPECT_TRUE(hidden());
    EXPECT_EQ(room.SubCount, 1);
    EXPECT_EQ(room.Members()[0].State, CtrlState::Active);
    EXPECT_FALSE(room.room()->ShowState);
    room.ShowChunks();
    EXPECT_TRUE(shown());
    EXPECT_EQ(room.SubCount, 0);
    EXPECT_TRUE(room.room()->ShowState);
    room.SetShowState(false);
    EXPECT_TRUE(hidden());
    room.SetShowState(true);
    EXPECT_TRUE(shown());
    // Forbidden, it hides and no longer answers to shows or states.
    room.SetForbid(true);
    room.SetShowState(true);
    room.SetState(true);
    EXPECT_TRUE(hidden());
    EXPECT_EQ(room.GetState(), static_cast<int>(CtrlState::Idle));
    // No show follows, so lifting the ban has to bring the pieces back by itself.
    room.SetForbid(false);
    EXPECT_TRUE(shown());
    EXPECT_EQ(room.GetState(), OpenState);
}

TEST_F(WalkableMesh, AScriptErrorForOnePieceLeavesTheOthersShownAndReported) {
    BuildChain(BridgeTemplate);
    // The call is noted before the error is raised, so the list still counts every attempt.
    Run("CreateRiskRoomCommand.BridgeEvent = function(show, road, piece) calls[#calls + 1] = piece; error('broken') "
        "end");
    LinkAppearCtrl& road = mesh.GetLink(21)->GetEntity().AddComponent<LinkAppearCtrl>();
    road.Init();
    road.HideChunks();
    road.ShowChunks();
    // Three steps of three planks. One error for each of the nine shows that a failed call neither
    // stops the loop nor keeps its piece hidden.
    EXPECT_EQ(Run<int>("return #calls"), 9);
    for (const Ref<Transform>& step : road.Chunks) {
        for (const Entity* piece : step->GetEntity().Children()) {
            EXPECT_TRUE(piece->IsActiveSelf());
        }
    }
    EXPECT_THAT(TakeErrors(), testing::SizeIs(9));
}

TEST_F(WalkableMesh, ARevealWithoutARoadLaysNothing) {
    LinkAppearCtrl& road = Entity::Create("Stray").AddComponent<LinkAppearCtrl>();
    road.Init();
    EXPECT_THAT(road.Chunks, IsEmpty());
    // The strip is a mesh source even when there is no road to lay steps for.
    EXPECT_THAT(road.NavSource().RoadMesh, testing::SizeIs(1));
    road.SetForbid(true);
    EXPECT_EQ(road.GetState(), static_cast<int>(CtrlState::Idle));
    road.SetForbid(false);
    EXPECT_EQ(road.GetState(), OpenState);
}

TEST_F(WalkableMesh, ARoadOfCountlessStepsIsRefused) {
    BuildChain();
    // A board's roads are a few steps long; beyond 1024 a length is bad data.
    for (const std::uint32_t steps : {4000000000U, 1025U}) {
        const_cast<CfgExplorationRoad*>(roads->list[0])->road_length = steps;
        LinkAppearCtrl& road = mesh.GetLink(21)->GetEntity().GetOrAddComponent<LinkAppearCtrl>();
        LogCapture log;
        road.Init();
        EXPECT_THAT(road.Chunks, IsEmpty());
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(testing::HasSubstr("exploration road 21: " + std::to_string(steps) + " steps")));
        // Still one source after the second refusal, since the same component is used again and
        // the strip must not be added twice.
        EXPECT_THAT(road.NavSource().RoadMesh, testing::SizeIs(1));
    }
}

} // namespace
} // namespace Nimbus
