#include "tests/support/engine/Near.h"
#include "tests/support/log/LogCapture.h"
#include "tests/world/explore/board/BoardFixture.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using TreeMap::NBLinkBehavior;

// Room 11 stays at the origin. Road 21 leaves its door 0 at (2.625, 0, 0.5) along +x and is 3 steps of 3.5 long, so
// room 12's door 1 (-2.625, 0, -0.5 from its centre) lands on (13.125, 0, 0.5). Road 23 leaves door 1 along -x and
// brings room 13 to -15.75. Road 22 then finds room 13 placed: from (18.375, 0, 1.5) to room 13's door 1 at
// (-18.375, 0, -1.5) is 36.75 along x, 10.5 steps, which rounds to the even 10.
class BoardLayout : public BoardTest {
protected:
    void BuildThreeRooms() {
        PreloadRoads();
        Build({Room(11), Room(12), Room(13)},
              {Road(21, 11, 0, 12, 1, 3), Road(22, 12, 0, 13, 1, 2), Road(23, 11, 1, 13, 0, 3)});
        AwaitRooms();
    }

    Vector3 StartOf(std::uint32_t road) {
        return board.RootBehavior()->GetLink(road)->StartJoin().GetTransform().Position();
    }
    Vector3 EndOf(std::uint32_t road) {
        return board.RootBehavior()->GetLink(road)->EndJoin().GetTransform().Position();
    }
};

TEST_F(BoardLayout, EachRoadStartsAtItsDoorAndBringsItsEndRoomToItsFarEnd) {
    BuildThreeRooms();
    // In the order their templates' answers come.
    ASSERT_THAT(board.GetAllRooms(), testing::UnorderedElementsAre(11, 12, 13));
    ASSERT_EQ(board.GetAllLinks().size(), 3U);
    Position();

    EXPECT_THAT(PositionOfRoom(11), IsNear(0, 0, 0));
    EXPECT_THAT(PositionOfRoom(12), IsNear(15.75f, 0, 1));
    EXPECT_THAT(PositionOfRoom(13), IsNear(-15.75f, 0, -1));
    EXPECT_THAT(StartOf(21), IsNear(2.625f, 0, 0.5f));
    // Road 22 attached no room at its end, so its end join faces back along it as it was made.
    EXPECT_THAT(board.RootBehavior()->GetLink(22)->EndJoin().GetTransform().Forward(), IsNear(-1, 0, 0));
    EXPECT_THAT(EndOf(21), IsNear(13.125f, 0, 0.5f));
    EXPECT_THAT(EndOf(23), IsNear(-13.125f, 0, -0.5f));
    // Road 21 points out of room 11 along +x; road 23 along -x.
    EXPECT_THAT(board.RootBehavior()->GetLink(21)->GetTransform().Forward(), IsNear(1, 0, 0));
    EXPECT_THAT(board.RootBehavior()->GetLink(23)->GetTransform().Forward(), IsNear(-1, 0, 0));
    EXPECT_FALSE(board.GetNodeTransform(11)->isMatch);
    EXPECT_TRUE(board.GetNodeTransform(12)->isMatch);
    EXPECT_EQ(board.RootBehavior()->GetDoorBehaviour(12, 1), board.GetNodeTransform(12)->GetDoor(1));
    EXPECT_EQ(board.RootBehavior()->GetDoorBehaviour(12, 1)->GetEntity().Name(), "Door1");
    EXPECT_EQ(board.RootBehavior()->GetDoorBehaviour(12, 2), nullptr);
    EXPECT_EQ(board.RootBehavior()->GetDoorBehaviour(99, 0), nullptr);

    EXPECT_EQ(roads->list[1]->road_length, 10U);
    EXPECT_THAT(StartOf(22), IsNear(18.375f, 0, 1.5f));
    EXPECT_THAT(EndOf(22), IsNear(18.375f + 35, 0, 1.5f));
    EXPECT_FALSE(board.HaveResError());
}

TEST_F(BoardLayout, ASecondRunKeepsTheLengthsSinceItDividesByOneStep) {
    BuildThreeRooms();
    Position();
    Position();
    EXPECT_EQ(roads->list[0]->road_length, 3U);
    EXPECT_EQ(roads->list[1]->road_length, 10U);
    EXPECT_EQ(roads->list[2]->road_length, 3U);
    EXPECT_THAT(PositionOfRoom(12), IsNear(15.75f, 0, 1));
}

TEST_F(BoardLayout, ARoadToARoomFarOffIsLaidInAsManyStepsAsItsRowHolds) {
    BuildThreeRooms();
    Position();
    board.GetNodeTransform(12)->GetTransform().SetLocalPosition({300000, 0, 1});
    Position();
    EXPECT_EQ(roads->list[0]->road_length, 65535U);
}

TEST_F(BoardLayout, ARoadObjectThatIsGoneIsPassedOver) {
    BuildThreeRooms();
    board.RootBehavior()->GetLink(23)->GetEntity().DestroyNow();
    Position();
    EXPECT_THAT(PositionOfRoom(12), IsNear(15.75f, 0, 1));
    // Room 13 is now reached only by road 22, from room 12's door 0 at 18.375: 2 steps on, and its own door 1.
    EXPECT_THAT(PositionOfRoom(13), IsNear(18.375f + 7 + 2.625f, 0, 2));
}

TEST_F(BoardLayout, PositionsAreTakenInTheRootsSpace) {
    root.GetTransform().SetLocalPosition({100, 2, -40});
    BuildThreeRooms();
    Position();
    EXPECT_THAT(board.GetNodeTransform(12)->GetTransform().LocalPosition(), IsNear(15.75f, 0, 1));
    EXPECT_THAT(PositionOfRoom(13), IsNear(100 - 15.75f, 2, -41));
}

TEST_F(BoardLayout, TheLaterRoadOnADoorHoldsItAndARoadToAMissingRoomIsOnlyStarted) {
    PreloadRoads();
    // Roads 31 and 32 both leave room 11 by door 0; 33 ends in room 99, which has no row; 34 leaves by a door that
    // room 12 lacks.
    Build({Room(11), Room(12), Room(13)},
          {Road(31, 11, 0, 12, 1, 3), Road(32, 11, 0, 13, 1, 2), Road(33, 11, 1, 99, 0, 4), Road(34, 12, 2, 13, 0, 1)});
    AwaitRooms();
    Position();
    EXPECT_THAT(PositionOfRoom(12), IsNear(0, 0, 0));
    // 2.625 + 7 + 2.625 along x, and the doors' 0.5 on z twice.
    EXPECT_THAT(PositionOfRoom(13), IsNear(12.25f, 0, 1));
    EXPECT_THAT(StartOf(33), IsNear(-2.625f, 0, -0.5f));
    EXPECT_THAT(board.RootBehavior()->GetLink(31)->GetTransform().Position(), IsNear(0, 0, 0));
    EXPECT_THAT(board.RootBehavior()->GetLink(34)->GetTransform().Position(), IsNear(0, 0, 0));
}

TEST_F(BoardLayout, ADoorThatEndsOneRoadAndStartsAnotherIsTurnedBackFirst) {
    PreloadRoads();
    // Road 82 leaves room 12 by the door where road 81 ends, so it points back along -x: from (13.125, 0, 0.5), one
    // step of 3.5 on, and room 13's door 0 brings its centre to (7, 0, 0).
    Build({Room(11), Room(12), Room(13)}, {Road(81, 11, 0, 12, 1, 3), Road(82, 12, 1, 13, 0, 1)});
    AwaitRooms();
    Position();
    EXPECT_THAT(StartOf(82), IsNear(13.125f, 0, 0.5f));
    EXPECT_THAT(board.RootBehavior()->GetLink(82)->GetTransform().Forward(), IsNear(-1, 0, 0));
    EXPECT_THAT(PositionOfRoom(13), IsNear(7, 0, 0));
}

TEST_F(BoardLayout, ARoadThatEndsAtADoorTakesItFromAnEarlierRoadThatLeavesByIt) {
    PreloadRoads();
    // Road 92 leaves room 12 by door 1, where road 91, later in the table, ends: the door is 91's, so 92 is never
    // attached and room 13 stays at the origin, while 91 brings room 12 as road 21 does.
    Build({Room(11), Room(12), Room(13)}, {Road(92, 12, 1, 13, 0, 2), Road(91, 11, 0, 12, 1, 3)});
    AwaitRooms();
    Position();
    EXPECT_THAT(PositionOfRoom(12), IsNear(15.75f, 0, 1));
    EXPECT_THAT(PositionOfRoom(13), IsNear(0, 0, 0));
    EXPECT_THAT(board.RootBehavior()->GetLink(92)->GetTransform().Position(), IsNear(0, 0, 0));
}

TEST_F(BoardLayout, JoinsMadeOnAnInactiveRoadKeepTheirStartingRotation) {
    BuildThreeRooms();
    Entity& road = board.RootBehavior()->GetLink(21)->GetEntity();
    road.SetActive(false);
    Position();
    road.SetActive(true);
    Position();
    EXPECT_THAT(PositionOfRoom(12), IsNear(15.75f, 0, 1));
    EXPECT_THAT(road.GetTransform().Forward(), IsNear(1, 0, 0));
}

TEST_F(BoardTest, LinkIdsGoEitherWayAndUnbuiltRoadsHaveNoObject) {
    PreloadRoads();
    CfgExplorationRoad unbuilt = Road(42, 11, 1, 13, 0, 2);
    unbuilt.back_flag = 2;
    Build({Room(11), Room(12), Room(13)}, {Road(41, 11, 0, 12, 1, 3), unbuilt});
    EXPECT_EQ(board.GetLinkId(11, 12), 41);
    EXPECT_EQ(board.GetLinkId(12, 11), 41);
    EXPECT_EQ(board.GetLinkId(11, 13), -1);
    EXPECT_EQ(board.GetLinkId(12, 13), -1);
    EXPECT_EQ(board.GetAllLinks().size(), 1U);
    // Clearing takes the rooms and the road at once, not at the end of the frame.
    AwaitRooms();
    ASSERT_EQ(root.Children().size(), 4U);
    board.ClearAll();
    EXPECT_TRUE(root.Children().empty());
    EXPECT_EQ(board.GetLinkId(11, 12), -1);
}

TEST_F(BoardTest, TheFirstObjectOfARoadIdStaysAndTheSurplusGoes) {
    PreloadRoads();
    CfgExplorationRoad doubled = Road(51, 11, 0, 12, 1, 3);
    doubled.resID = {RoadTemplate, 0, RoadTemplate, BareTemplate, 0};
    LogCapture log;
    Build({}, {doubled, Road(51, 12, 0, 11, 1, 2)});
    ASSERT_EQ(board.GetAllLinks().size(), 1U);
    EXPECT_EQ(board.RootBehavior()->GetLink(51)->Data, roads->list[0]);
    // The surplus road copies and the copy that is no road are destroyed at once.
    EXPECT_EQ(root.Children().size(), 1U);
    const std::vector<std::string> warnings = log.Take(Log_Type::LT_Warn);
    EXPECT_EQ(warnings.size(), 3U);
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("road 51: template 100132 has no road component")));
    EXPECT_FALSE(board.HaveResError());
}

TEST_F(BoardTest, MissingTemplatesAreResourceErrorsAndTheBuildGoesOn) {
    // The road templates are not loaded yet, and one room template is unknown.
    CfgExplorationRoom lost = Room(12);
    lost.resID = Unknown;
    Build({Room(11), lost}, {Road(61, 11, 0, 12, 1, 3)});
    AwaitRooms();
    TakeErrors();
    EXPECT_TRUE(board.HaveResError());
    EXPECT_THAT(board.GetAllRooms(), ElementsAre(11));
    EXPECT_THAT(board.GetAllLinks(), IsEmpty());
    board.ClearAll();
    EXPECT_FALSE(board.HaveResError());
    EXPECT_THAT(board.GetAllRooms(), IsEmpty());
    EXPECT_THAT(board.GetAllNodes(), IsEmpty());
    EXPECT_TRUE(root.Children().empty());
}

TEST_F(BoardTest, ARoomResourceThatIsNoRoomTemplateIsAResourceError) {
    for (const std::uint32_t resource : {NoTemplate, BareTemplate}) {
        SCOPED_TRACE(resource);
        CfgExplorationRoom odd = Room(12);
        odd.resID = resource;
        LogCapture log;
        Build({odd}, {});
        const ResourcePtr loaded = ResourceMgr::m_SceneMgr()->GetResourceById(resource);
        EXPECT_TRUE(StepUntil([&] { return loaded->IsDone; }));
        Step();
        EXPECT_TRUE(board.HaveResError());
        EXPECT_THAT(board.GetAllRooms(), IsEmpty());
        EXPECT_TRUE(root.Children().empty());
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("exploration room 12")));
    }
}

TEST_F(BoardTest, ABoardWithoutResourcesBuildsNothing) {
    board.Init(root, nullptr);
    LogCapture log;
    Build({Room(11)}, {Road(71, 11, 0, 12, 1, 3)});
    EXPECT_THAT(board.GetAllRooms(), IsEmpty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("before it has a root and resources")));
}

TEST_F(BoardTest, RoomsOfAnEarlierBuildThatArriveLateAreIgnored) {
    Build({Room(11), Room(12)}, {});
    ASSERT_THAT(board.GetAllRooms(), IsEmpty());
    Build({Room(13)}, {});
    AwaitRooms();
    EXPECT_THAT(board.GetAllRooms(), ElementsAre(13));
    EXPECT_EQ(root.Children().size(), 1U);
    board.ClearAll();
    Build({Room(14)}, {});
    board.ClearAll();
    AwaitRooms();
    EXPECT_THAT(board.GetAllRooms(), IsEmpty());
    EXPECT_TRUE(root.Children().empty());
}

TEST(BoardWithoutRoot, HasAResourceErrorAndNothingToFind) {
    TreeMap::NBTreeMapMgr& board = TreeMap::NBTreeMapMgr::instance();
    EXPECT_TRUE(board.HaveResError());
    EXPECT_EQ(board.GetEventData(1), nullptr);
    EXPECT_THAT(board.GetAllEventData(), IsEmpty());
    EXPECT_EQ(board.GetLinkId(1, 2), -1);
    TreeMap::NBTreeMapMgr::DestroyInstance();
}

TEST_F(BoardTest, EventsAreFoundByIdInTheKeptTable) {
    auto events = std::make_shared<CfgExplorationEventMgr>();
    events->Init("id\tnpc_name\tnpc_dir\r\n201\t守桥人\t137.5\r\n", "events");
    board.Crate(nullptr, nullptr, events);
    ASSERT_NE(board.GetEventData(201), nullptr);
    EXPECT_EQ(board.GetEventData(201)->npc_name, "守桥人");
    EXPECT_EQ(board.GetEventData(202), nullptr);
    EXPECT_EQ(board.GetAllEventData().size(), 1U);
    TakeErrors();
}

} // namespace
} // namespace Nimbus
