#include "platform/render/MeshRenderer.h"
#include "tests/support/meshes/Floor.h"
#include "tests/world/explore/board/RevealFixture.h"
#include "world/explore/TreeMapNavMeshManager.h"

namespace Nimbus {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;
using namespace TreeMap;

/// Between the starts of two pieces of a room's part.
constexpr double PieceGap = 0.02;
/// A frame, and a little for the rounding of the clock.
constexpr double OneFrame = 0.011;

class RoomReveal : public RevealTest {
protected:
    RoomReveal() : reveal(MakeRoom()) {}

    Entity& East() const { return *roomObject->FindChild("East"); }
    Entity& North() const { return *roomObject->FindChild("North"); }
    bool Shown() const { return roomObject->GetComponent<NBNodeBehavior>()->ShowState; }

    RoomAppearCtrl& reveal;
};

TEST_F(RoomReveal, AWholeRoomShowBringsEachPartsPiecesInAndWaitsForTheLastBeforeTellingTheScripts) {
    reveal.HideChunks();
    Begin();
    const RoutineHandle run = Start(reveal.ShowRoomByAnim());
    // The pieces come in one every 0.02 s, each from a metre below where it stands.
    EXPECT_EQ(ActivePieces(East()), 1);
    EXPECT_EQ(reveal.AnimationTime, ShowLength);
    Tick(2);
    EXPECT_EQ(ActivePieces(East()), 2);
    Tick(2);
    EXPECT_EQ(ActivePieces(East()), 3);
    EXPECT_EQ(ActivePieces(North()), 0);
    for (const Entity* piece : East().Children()) {
        EXPECT_LT(piece->GetTransform().Position().y, -0.5f);
    }
    TickUntilCalls(1);
    // The last piece of "East" began at 0.04 and plays for 0.25 s; its end is seen in the next frame, and then
    // "North" begins.
    TickUntilCalls(2);
    const double first = 2 * PieceGap + ShowLength + Frame;
    EXPECT_THAT(TakeCalls(), ElementsAre(Pair("true 37", DoubleNear(first, OneFrame)),
                                         Pair("true 37", DoubleNear(first + PieceGap + ShowLength + Frame, OneFrame))));
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(reveal.SubCount, 0);
    for (const Entity* part : {&East(), &North()}) {
        for (const Entity* piece : part->Children()) {
            EXPECT_TRUE(piece->IsActiveSelf());
            EXPECT_NEAR(piece->GetTransform().Position().y, 0, 1e-5f);
        }
    }
}

TEST_F(RoomReveal, AWholeRoomHideTakesThePartsOutAndLeavesThemToBeRevealedByWalking) {
    reveal.ShowChunks();
    reveal.SetState(true);
    Begin();
    Start(reveal.HideRoomByAnim());
    // Only the two real parts are counted as hidden.
    EXPECT_EQ(reveal.SubCount, 2);
    EXPECT_EQ(reveal.AnimationTime, HideLength);
    TickUntilCalls(2);
    const double first = 2 * PieceGap + HideLength + Frame;
    EXPECT_THAT(TakeCalls(),
                ElementsAre(Pair("false 37", DoubleNear(first, OneFrame)),
                            Pair("false 37", DoubleNear(first + PieceGap + HideLength + Frame, OneFrame))));
    EXPECT_EQ(ActivePieces(East()) + ActivePieces(North()), 0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(reveal.LimitState, CtrlState::Idle);

    // Walking near "East" brings it back.
    reveal.SetState(true);
    PlaceHero({5, 0, -1});
    Tick();
    EXPECT_EQ(ActivePieces(East()), 1);
    EXPECT_EQ(reveal.SubCount, 1);
}

TEST_F(RoomReveal, AShownRoomIsNotShownAgainNorAHiddenOneHiddenAgain) {
    reveal.ShowChunks();
    EXPECT_FALSE(Start(reveal.ShowRoomByAnim()).IsRunning());
    reveal.HideChunks();
    EXPECT_FALSE(Start(reveal.HideRoomByAnim()).IsRunning());
    Tick(100);
    EXPECT_EQ(CallCount(), 0U);
    EXPECT_EQ(ActivePieces(East()), 0);
}

TEST_F(RoomReveal, WalkingRevealsTheNearestPartAcrossTheGroundAndTheNextOnlyOnceItsAnimationHasRunOut) {
    reveal.HideChunks();
    reveal.SetState(true);
    // "East" is 5.5 away across the ground and "North" 6, though "North" is nearer in a straight line. Both are
    // within 5.75.
    PlaceHero(Vector3(0));
    Begin();
    Tick();
    EXPECT_EQ(ActivePieces(East()), 1);
    EXPECT_EQ(ActivePieces(North()), 0);
    EXPECT_EQ(reveal.SubCount, 1);
    // The wait ends with the frame that takes the animation time to 0.
    while (ActivePieces(North()) == 0 && Since() < 1) {
        EXPECT_GT(reveal.AnimationTime, 0);
        Tick();
    }
    EXPECT_NEAR(Since(), ShowLength + Frame, OneFrame);
    EXPECT_EQ(reveal.SubCount, 0);
    TickUntilCalls(2);
    EXPECT_THAT(TakeCallTexts(), ElementsAre("true 37", "true 37"));
    Tick();
    EXPECT_EQ(reveal.LimitState, CtrlState::Idle);
    // Switching the component off or on forgets the time left.
    reveal.AnimationTime = 0.125f;
    reveal.SetEnabled(false);
    EXPECT_EQ(reveal.AnimationTime, 0);
}

struct ChoiceCase {
    const char* what;
    Vector3 hero;
    const char* revealed;
    /// Once the first part's animation has run out.
    int hiddenLater;
};

class RoomChoice : public RoomReveal, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(RoomChoice, OnlyPartsLessThanAThousandAwayAcrossTheGroundAreChosenAndElseTheFirstPart) {
    reveal.SetRange(1500);
    reveal.HideChunks();
    reveal.SetState(true);
    PlaceHero(GetParam().hero);
    Tick();
    EXPECT_EQ(ActivePieces(*roomObject->FindChild(GetParam().revealed)), 1);
    EXPECT_EQ(reveal.SubCount, 1);
    // Beyond the thousand, "North" leaves the choice to "East", which is shown and is not played again.
    Tick(60);
    EXPECT_EQ(reveal.SubCount, GetParam().hiddenLater);
    EXPECT_EQ(CallCount(), static_cast<std::size_t>(2 - GetParam().hiddenLater));
}

INSTANTIATE_TEST_SUITE_P(Reveals, RoomChoice,
                         testing::Values(ChoiceCase{"NorthWithin", {-996.5f, 0, 3}, "North", 0},
                                         ChoiceCase{"NorthJustBeyond", {-997.5f, 0, 3}, "East", 1}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(RoomReveal, NothingIsRevealedWhileForbiddenIdleOrOutOfReach) {
    reveal.HideChunks();
    PlaceHero({5.5f, 0, 0.5f});
    Tick(3);
    reveal.SetState(true);
    reveal.SetForbid(true);
    Tick(3);
    EXPECT_EQ(ActivePieces(East()), 0);
    reveal.SetForbid(false);
    reveal.HideChunks();
    // Above "North": 2.5 from it across the ground, but 6.5 in a straight line.
    PlaceHero({5.5f, 6, 3});
    Tick(3);
    EXPECT_EQ(ActivePieces(East()) + ActivePieces(North()), 0);
    EXPECT_EQ(CallCount(), 0U);
    // Exactly 5.75 from "East" is within reach.
    PlaceHero({-0.25f, 0, 0});
    Tick();
    EXPECT_EQ(ActivePieces(East()), 1);
}

TEST_F(RoomReveal, ARoomWithoutPartsStopsItsRevealAtOnceAndIsShownByItsAnimation) {
    reveal.Chunks = {nullptr};
    reveal.SetState(true);
    Tick();
    EXPECT_EQ(reveal.SubCount, 0);
    EXPECT_EQ(reveal.LimitState, CtrlState::Idle);
    Start(reveal.ShowRoomByAnim());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(CallCount(), 0U);
}

TEST_F(RoomReveal, APartWithoutPiecesStillTellsTheScriptsAtOnce) {
    reveal.Chunks = {&Entity::Create("Bare", roomObject).GetTransform()};
    reveal.HideChunks();
    Begin();
    Start(reveal.ShowRoomByAnim());
    EXPECT_THAT(TakeCalls(), ElementsAre(Pair("true 37", 0.0)));
    EXPECT_TRUE(Shown());
}

TEST_F(RoomReveal, AScriptErrorAfterOnePartLeavesTheNextToCome) {
    Run("CreateRiskRoomCommand.LayDownRoomEvents = function() calls[#calls + 1] = {'broken', 0}; error('broken') end");
    reveal.HideChunks();
    Start(reveal.ShowRoomByAnim());
    TickUntilCalls(2);
    EXPECT_EQ(ActivePieces(North()), 2);
    EXPECT_TRUE(Shown());
    EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
}

TEST_F(RoomReveal, APartsSizeSpansItsShownRenderersWithTheFirstOnesHeight) {
    Entity& low = *East().Children()[0];
    Entity& high = *East().Children()[1];
    low.AddComponent<MeshRenderer>().SetSharedMesh(FloorMesh(2));
    high.AddComponent<MeshRenderer>().SetSharedMesh(FloorMesh(2));
    high.GetTransform().SetLocalPosition({6, 5, 0});
    // Corners (4.5, 0, -1) and (12.5, 0, 1), 8.2462 apart: half of that is the part's size.
    reveal.SetRange(-3);
    EXPECT_NEAR(reveal.Members()[0].limitRange, 4.1231f + 1, 1e-4f);
    EXPECT_NEAR(reveal.Members()[1].limitRange, 1, 1e-6f);
    reveal.SetRange(0);
    EXPECT_NEAR(reveal.Members()[0].limitRange, 4.1231f, 1e-4f);
}

TEST_F(RoomReveal, ARevealWithoutARoomRowOrWithoutARoomTellsTheScriptsOfRoomZero) {
    roomObject->GetComponent<NBNodeBehavior>()->Data = nullptr;
    reveal.Chunks = {&Entity::Create("Bare", roomObject).GetTransform()};
    Start(reveal.ShowRoomByAnim());
    Entity& stray = Entity::Create("Stray");
    RoomAppearCtrl& alone = stray.AddComponent<RoomAppearCtrl>();
    alone.Chunks = {&Entity::Create("Bare", &stray).GetTransform()};
    const RoutineHandle run = Start(alone.ShowRoomByAnim());
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(alone.SubCount, 0);
    EXPECT_THAT(TakeCallTexts(), ElementsAre("true 0", "true 0"));
}

TEST_F(RoomReveal, TheWalkableMeshRunsARoomsAnimationsAndEndsAtOnceWithoutOne) {
    TreeMapNavMeshManager& mesh = TreeMapNavMeshManager::instance();
    reveal.HideChunks();
    const RoutineHandle run = Start(mesh.ShowRoomByAnim(roomObject->GetComponent<NBNodeBehavior>()));
    TickUntilCalls(2);
    EXPECT_TRUE(Shown());
    Start(mesh.HideRoomByAnim(roomObject->GetComponent<NBNodeBehavior>()));
    TickUntilCalls(4);
    EXPECT_THAT(TakeCallTexts(), ElementsAre("true 37", "true 37", "false 37", "false 37"));
    EXPECT_FALSE(Start(mesh.ShowRoomByAnim(nullptr)).IsRunning());
    Entity& bare = Entity::Create("Bare");
    EXPECT_FALSE(Start(mesh.HideRoomByAnim(&bare.AddComponent<NBNodeBehavior>())).IsRunning());
    TreeMapNavMeshManager::DestroyInstance();
}

} // namespace
} // namespace Nimbus
