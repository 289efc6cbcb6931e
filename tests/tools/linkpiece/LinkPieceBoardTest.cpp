#include "platform/widgets/LayoutRect.h"
#include "tests/support/engine/EngineTest.h"
#include "tools/linkpiece/RiskLinkData.h"
#include "tools/linkpiece/RiskLinkPieceMgr.h"

#include <cmath>
#include <map>
#include <set>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(LinkPieceGeometry, AnglesOnABorderGoToTheLowerDirection) {
    const std::pair<float, int> table[] = {{0, 1},      {30, 1},    {30.01f, 2}, {90, 2},
                                           {90.5f, 3},  {150, 3},   {150.2f, 4}, {210, 4},
                                           {210.3f, 5}, {270, 5},   {271, 6},    {330, 6},
                                           {330.4f, 1}, {360, 1},   {359.9f, 1}, {RiskLinkPieceMgr::CentreAngle, 0},
                                           {-1, 0},     {-0.1f, 0}, {360.1f, 0}};
    for (const auto& [angle, direction] : table) {
        EXPECT_EQ(RiskLinkPieceMgr::GetPieceLinkID(angle), direction) << angle;
    }
}

TEST(LinkPieceGeometry, SlotsLieOnACircleCountedFromPlusX) {
    const Vector2 third = RiskLinkPieceMgr::GetCirclePosition(120, 150);
    EXPECT_NEAR(third.x, -75, 1e-3);
    EXPECT_NEAR(third.y, 129.904, 1e-3);
    const Vector2 sixth = RiskLinkPieceMgr::GetCirclePosition(300, 42);
    EXPECT_NEAR(sixth.x, 21, 1e-3);
    EXPECT_NEAR(sixth.y, -36.373, 1e-3);
}

TEST(LinkPieceGeometry, StartTurnsAreNeverTheAuthoredOneNorOneStepAway) {
    RiskLinkPieceMgr& manager = RiskLinkPieceMgr::Instance();
    EXPECT_THAT(manager.mRotationList, ElementsAre(60, 120, 180, 240, 300));
    manager.SeedRandom(20260);
    std::vector<int> first;
    std::map<int, int> counts;
    for (int draw = 0; draw < 400; ++draw) {
        first.push_back(manager.GetRandRotationVal());
        ++counts[first.back()];
    }
    EXPECT_THAT(counts, ElementsAre(testing::Key(120), testing::Key(180), testing::Key(240), testing::Key(300)));
    for (const auto& [turn, count] : counts) {
        EXPECT_GT(count, 60) << turn;
    }
    manager.SeedRandom(20260);
    std::vector<int> again;
    for (int draw = 0; draw < 400; ++draw) {
        again.push_back(manager.GetRandRotationVal());
    }
    EXPECT_EQ(first, again);
}

/// Boards built as the editor's layout builds them: each piece holds its markers and its anchors, 75 units out.
class LinkPieceBoard : public EngineTest {
protected:
    LinkPieceBoard() {
        manager.ClearPieceData();
        manager.mStateType = StateType::STATE_VIEW;
    }

    RiskLinkData& Put(int slot, std::vector<int> links, float angles = 0) {
        Entity& piece = Entity::Create(std::to_string(slot), &container);
        const Vector2 place = slot == 0 ? Vector2(0) : RiskLinkPieceMgr::GetCirclePosition((slot - 1) * 60.0f, 150);
        piece.GetTransform().SetLocalPosition({place, 0});
        for (int direction = 1; direction <= 6; ++direction) {
            const Vector2 out = RiskLinkPieceMgr::GetCirclePosition((direction - 1) * 60.0f, 1);
            Entity::Create(std::to_string(direction), &piece).GetTransform().SetLocalPosition({out * 42.0f, 0});
            Entity::Create("p" + std::to_string(direction), &piece).GetTransform().SetLocalPosition({out * 75.0f, 0});
        }
        RiskLinkData& data = piece.AddComponent<RiskLinkData>();
        data.SetLinks(links);
        Turn(data, angles);
        manager.AddLinkPieceData(slot, piece);
        return data;
    }

    static void Turn(RiskLinkData& piece, float angles) {
        piece.angles = angles;
        piece.GetEntity().GetTransform().SetLocalEulerAngles({0, 0, angles});
    }

    RiskLinkPieceMgr& manager = RiskLinkPieceMgr::Instance();
    Entity& screen = Entity::Create("screen");
    Entity& container = Entity::Create("board", &screen);
};

TEST_F(LinkPieceBoard, AnEmptyBoardOrALoneCentreIsSolved) {
    EXPECT_TRUE(manager.CheckIsAllLinkSuccess());
    Put(0, {2}, 120);
    EXPECT_TRUE(manager.CheckIsAllLinkSuccess());
}

TEST_F(LinkPieceBoard, EveryPieceBackAtAWholeTurnIsSolvedWhateverItsLinks) {
    Put(0, {}, -720);
    Put(3, {5}, 360);
    Put(5, {}, 0);
    EXPECT_TRUE(manager.CheckIsAllLinkSuccess());
}

TEST_F(LinkPieceBoard, OneOuterPieceOffItsTurnFails) {
    Put(0, {1, 4}, 0);
    Put(1, {4}, 0);
    RiskLinkData& west = Put(4, {1}, -300);
    EXPECT_FALSE(manager.CheckIsAllLinkSuccess());
    Turn(west, -360);
    EXPECT_TRUE(manager.CheckIsAllLinkSuccess());
}

TEST_F(LinkPieceBoard, ACentreLinkedAllRoundIsSolvedInAnyTurnWhenTheOuterPiecesPointBack) {
    RiskLinkData& centre = Put(0, {1, 2, 3, 4, 5, 6});
    for (int slot = 1; slot <= 6; ++slot) {
        Put(slot, {(slot + 2) % 6 + 1});
    }
    for (const float angles : {60.0f, 180.0f, 240.0f, -300.0f}) {
        Turn(centre, angles);
        EXPECT_TRUE(manager.CheckIsAllLinkSuccess()) << angles;
    }
}

TEST_F(LinkPieceBoard, ATurnedCentreMustStillReachAsManyAnchorsAsThereAreOuterPieces) {
    RiskLinkData& centre = Put(0, {1, 4});
    Put(1, {4});
    Put(4, {1});
    Turn(centre, 120);
    EXPECT_FALSE(manager.CheckIsAllLinkSuccess());
    Turn(centre, 180);
    EXPECT_TRUE(manager.CheckIsAllLinkSuccess());
    // An outer piece that does not point back is not reached.
    Put(2, {});
    EXPECT_FALSE(manager.CheckIsAllLinkSuccess());
}

TEST_F(LinkPieceBoard, AnchorsJoinOnlyWhenTheyLieLessThanThirtyUnitsApart) {
    RiskLinkData& centre = Put(0, {1, 4});
    Turn(centre, 180);
    Entity& west = Put(4, {1}).GetEntity();
    // The turned centre's anchor stands at (-75, 0); the western piece's own anchor 75 units east of its middle.
    for (const auto& [gap, solved] : {std::pair(29.5f, true), std::pair(30.5f, false)}) {
        west.GetTransform().SetLocalPosition({-150.0f - gap, 0, 0});
        EXPECT_EQ(manager.CheckIsAllLinkSuccess(), solved) << gap;
    }
}

TEST_F(LinkPieceBoard, LinksKeepTheOrderOfSwitchingAndFillTheLastFreedPlace) {
    RiskLinkData& piece = Put(4, {});
    for (const int direction : {3, 1, 6, 0, 5}) {
        piece.ToggleLink(direction);
    }
    EXPECT_EQ(piece.GetLinkStr(), "4 3 1 6 5");
    piece.ToggleLink(1);
    piece.ToggleLink(6);
    piece.ToggleLink(2);
    EXPECT_EQ(piece.GetLinkStr(), "4 3 2 5");
    EXPECT_TRUE(piece.GetEntity().FindChild("2")->IsActiveSelf());
    EXPECT_FALSE(piece.GetEntity().FindChild("6")->IsActiveSelf());
    piece.SetLinks({6, 9, 1});
    EXPECT_THAT(piece.GetLinks(), ElementsAre(6, 1));
    EXPECT_TRUE(piece.GetEntity().FindChild("6")->IsActiveSelf());
    EXPECT_FALSE(piece.GetEntity().FindChild("3")->IsActiveSelf());
    piece.CleanLink();
    EXPECT_EQ(piece.GetLinkStr(), "4");
}

TEST_F(LinkPieceBoard, AClickInViewModeTurnsAStepBackAndTheLastTurnShowsTheEffect) {
    Entity& effect = Entity::Create("wanjiemigong_UI", &screen);
    effect.SetActive(false);
    RiskLinkData& centre = Put(0, {1}, 0);
    RiskLinkData& east = Put(1, {4}, 120);
    east.TurnOneStep();
    Step(20);
    EXPECT_EQ(east.angles, 60);
    EXPECT_NEAR(std::fmod(east.GetEntity().GetTransform().LocalEulerAngles().z + 360, 360), 60, 0.01);
    EXPECT_EQ(container.Children().size(), 2u);
    east.TurnOneStep();
    Step(20);
    ASSERT_EQ(container.Children().size(), 3u);
    const Entity& shown = *container.Children().back();
    EXPECT_EQ(shown.Name(), "wanjiemigong_UI");
    EXPECT_TRUE(shown.IsActiveSelf());
    Step(static_cast<int>(4 / FrameSeconds));
    EXPECT_EQ(container.Children().size(), 2u);
    (void)centre;
}

TEST_F(LinkPieceBoard, APressAngleIsTakenInThePiecesOwnPlane) {
    EXPECT_EQ(RiskLinkPieceMgr::GetClickAngle(container, 10, 10, 20, 100), RiskLinkPieceMgr::CentreAngle)
        << "without a camera the point stays in the middle";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace Nimbus
