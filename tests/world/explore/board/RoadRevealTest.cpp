/*
 * Checks how a road's steps come into view and go out, both as a whole and one by one as the main
 * character walks. The tests set a road's state by hand, start a routine or move the character,
 * and let 10 ms frames pass. The outcome is read from the active pieces and from the calls that
 * the scripts noted, with their times. A reveal by walking needs hidden steps and an active state,
 * so `HideChunks` and `SetState(true)` come before the character is placed.
 */
#include "engine/objects/NBEngine.h"
#include "platform/navigation/Navigation.h"
#include "platform/render/MeshRenderer.h"
#include "tests/world/explore/board/RevealFixture.h"
#include "world/explore/TreeMapNavMeshManager.h"

#include <algorithm>

namespace Nimbus {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using namespace TreeMap;

/// Between the starts of two pieces of a step.
constexpr double PieceGap = 0.15;
// One frame of 10 ms and a millisecond for the rounding of the clock.
constexpr double OneFrame = 0.011;

/// The planks of a step lie at x = ±1.75 and z = 1.75 inside it, 2.5 wide: a step's size is half the distance of
/// (-3, 0, 0.5) and (3, 0, 3), 3.25, and it is revealed from 5.75 away.
class RoadReveal : public RevealTest {
protected:
    RoadReveal() : reveal(MakeRoad()) {}

    Entity& StepObject(std::size_t i) const { return reveal.Chunks[i]->GetEntity(); }
    int ShownPieces() const { return ActivePieces(StepObject(0)) + ActivePieces(StepObject(1)); }
    bool Blocked() { return reveal.ForbidObj().GetEntity().IsActiveSelf(); }
    NBLinkBehavior* Link() const { return roadObject->GetComponent<NBLinkBehavior>(); }

    /// The calls in order of their text, for pieces that come in at random.
    std::vector<std::string> SortedCalls() {
        std::vector<std::string> calls = TakeCallTexts();
        std::ranges::sort(calls);
        return calls;
    }

    LinkAppearCtrl& reveal;
};

TEST_F(RoadReveal, AWholeRoadShowBringsInAStepsPiecesAndReportsEachOnceItHasBegun) {
    Begin();
    // It hides the shown road first.
    const RoutineHandle run = Start(reveal.ShowLinkByAnim());
    EXPECT_EQ(ActivePieces(StepObject(0)), 1);
    EXPECT_EQ(ActivePieces(StepObject(1)), 0);
    TickUntilCalls(4);
    const auto calls = TakeCalls();
    ASSERT_EQ(calls.size(), 4U);
    // A call follows the start of its piece by one gap. The first piece is active as soon as the
    // routine starts but is reported at 0.15 s, and the fourth is reported at 0.60 s.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_NEAR(calls[i].second, PieceGap * static_cast<double>(i + 1), OneFrame) << i;
    }
    // Two numbers a step, in a random order within it.
    std::vector<std::string> first{calls[0].first, calls[1].first};
    // The number is twice the step plus the piece: 0 and 1 for the first step, 2 and 3 for the
    // second. Sorting each pair by itself still checks that the first step is finished before the
    // second is reported.
    std::vector<std::string> second{calls[2].first, calls[3].first};
    std::ranges::sort(first);
    std::ranges::sort(second);
    EXPECT_THAT(first, ElementsAre("true 52 0 true", "true 52 1 true"));
    EXPECT_THAT(second, ElementsAre("true 52 2 true", "true 52 3 true"));
    EXPECT_FALSE(run.IsRunning());
    // These 0.3 s outlast the 0.25 s show clip, so the last piece has come to rest before the
    // count.
    Tick(30);
    EXPECT_EQ(ShownPieces(), 4);
    EXPECT_EQ(reveal.SubCount, 0);
    // The steps keep the state of the hide that began it.
    EXPECT_EQ(reveal.Members()[1].State, CtrlState::Active);
}

TEST_F(RoadReveal, AWholeRoadHideTakesTheStepsOutAndSettlesBeforeItGoesIdle) {
    reveal.ShowChunks();
    reveal.SetState(true);
    Begin();
    const RoutineHandle run = Start(reveal.HideLinkByAnim());
    // Both steps count as hidden as soon as the routine starts, while their pieces are still to go
    // out.
    EXPECT_EQ(reveal.SubCount, 2);
    TickUntilCalls(4);
    const auto calls = TakeCalls();
    ASSERT_EQ(calls.size(), 4U);
    EXPECT_THAT(calls.back(), Pair(testing::StartsWith("false 52 "), DoubleNear(4 * PieceGap, OneFrame)));
    EXPECT_THAT(calls.front().first, testing::EndsWith(" true"));
    // The last call comes at 0.60 s and the routine runs on for 0.4 s, the length of the hide
    // clip, so it ends near 1.0 s. The bound of two seconds keeps a routine that never ends from
    // hanging the test.
    while (run.IsRunning() && Since() < 2) {
        EXPECT_EQ(reveal.LimitState, CtrlState::Active);
        Tick();
    }
    EXPECT_NEAR(Since(), 4 * PieceGap + 0.4, OneFrame);
    EXPECT_EQ(reveal.LimitState, CtrlState::Idle);
    EXPECT_EQ(ShownPieces(), 0);
}

TEST_F(RoadReveal, TheWalkableMeshShowsARoadOpenAndHidesItBlocked) {
    TreeMapNavMeshManager& mesh = TreeMapNavMeshManager::instance();
    reveal.HideChunks();
    // Hidden and blocked to begin with, so that the open road below can only come from the
    // routine.
    reveal.SetObstacle(true);
    const RoutineHandle shown = Start(mesh.ShowLinkByAnim(Link(), false));
    EXPECT_TRUE(StepUntil([&] { return !shown.IsRunning(); }));
    EXPECT_EQ(ShownPieces(), 4);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(mesh.GetLinkState(Link()), OpenState);

    const RoutineHandle hidden = Start(mesh.HideLinkByAnim(Link(), true));
    EXPECT_TRUE(StepUntil([&] { return !hidden.IsRunning(); }));
    EXPECT_EQ(ShownPieces(), 0);
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(reveal.GetForbid());
    EXPECT_EQ(mesh.GetLinkState(Link()), static_cast<int>(CtrlState::Idle));

    // A null link and a link without a reveal component both give a routine that is over at once.
    EXPECT_FALSE(Start(mesh.ShowLinkByAnim(nullptr, true)).IsRunning());
    Entity& bare = Entity::Create("Bare");
    EXPECT_FALSE(Start(mesh.HideLinkByAnim(&bare.AddComponent<NBLinkBehavior>(), true)).IsRunning());
    TreeMapNavMeshManager::DestroyInstance();
}

struct WalkCase {
    const char* what;
    Vector3 hero;
    bool forbidden;
    // In the order of their text, to match `SortedCalls`. The last word of a call tells whether
    // the piece was animated.
    std::vector<std::string> reported;
};

class RoadWalk : public RoadReveal, public testing::WithParamInterface<WalkCase> {};

TEST_P(RoadWalk, TheStepNearestByItsPiecesIsRevealedAndStandingOnOneRevealsTheRest) {
    reveal.HideChunks();
    reveal.SetState(true);
    if (GetParam().forbidden) {
        reveal.SetForbid(true);
    }
    PlaceHero(GetParam().hero);
    // 0.4 s leaves room for one animated step, whose two calls are due about 0.15 s and 0.30 s
    // after it begins.
    Tick(40);
    EXPECT_EQ(SortedCalls(), GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(
    Reveals, RoadWalk,
    testing::Values(
        // 5 from the first step: only it comes in.
        WalkCase{"NearTheFirstStep", {5, 0, 0}, false, {"true 52 0 true", "true 52 1 true"}},
        // Nearer the first step's planks than the second's, 3.3 from the first step and on the second.
        WalkCase{"ByThePiecesCentres",
                 {0, 0, 3.3f},
                 false,
                 {"true 52 0 true", "true 52 1 true", "true 52 2 false", "true 52 3 false"}},
        WalkCase{"OnAStep",
                 {0.5f, 0, 5.5f},
                 false,
                 {"true 52 0 false", "true 52 1 false", "true 52 2 false", "true 52 3 false"}},
        WalkCase{"OutOfReach", {0, 0, -5.8f}, false, {}}, WalkCase{"Forbidden", {0.5f, 0, 5.5f}, true, {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RoadReveal, ARevealThatHasNothingLeftToShowStops) {
    reveal.SetState(true);
    reveal.ShowChunks();
    Tick();
    EXPECT_EQ(reveal.LimitState, CtrlState::Idle);
}

TEST_F(RoadReveal, TheWalkableStripIsNeverDrawn) {
    EXPECT_FALSE(reveal.meshFilter().Enabled());
    EXPECT_EQ(reveal.meshFilter().GetEntity().Layer(), ELayer::Layer_TerrainObject);
}

TEST_F(RoadReveal, AMarginSetByHandServesEveryStep) {
    EXPECT_EQ(reveal.AppearRange(), 2.5f);
    reveal.SetRange(-4);
    // A negative margin is replaced by 1. The reach of a step is its size plus the margin, here
    // 3.25 + 1 = 4.25.
    EXPECT_EQ(reveal.AppearRange(), 1);
    EXPECT_NEAR(reveal.Members()[0].limitRange, 4.25f, 1e-5f);
    EXPECT_NEAR(reveal.Members()[1].limitRange, 4.25f, 1e-5f);
}

TEST_F(RoadReveal, StepsWithoutPiecesReportNothing) {
    LinkAppearCtrl& bare = MakeRoad(false);
    ASSERT_EQ(bare.Chunks.size(), 2U);
    bare.HideChunks();
    EXPECT_FALSE(Start(bare.ShowLinkByAnim()).IsRunning());
    Tick(40);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

} // namespace
} // namespace Nimbus
