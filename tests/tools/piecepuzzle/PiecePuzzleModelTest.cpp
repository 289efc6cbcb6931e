/*
 * Checks the model behind the piece puzzle editor: the text a record reads and writes, the store
 * that sorts records by group and order, and the board with its cells grouped by piece type. The
 * tests share one RiskPieceMgr, so the fixture resets it before each test body runs. Records go in
 * through AddRiskCfgData and are read back with the lookups or as one flat list. Cells and type
 * groups are two separate states of the manager, and several tests depend on which call changes
 * which. The last tests place plain entities to check rectangles, positions and a point around a
 * transform.
 */
#include "platform/core/Transform.h"
#include "tests/support/engine/EngineTest.h"
#include "tools/piecepuzzle/RiskPieceMgr.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Times, the board and the layout keep their defaults, so a test that uses this record depends on
// ID, group and order alone.
std::shared_ptr<RiskCfgData> Record(int id, int group, int order, std::string content = "") {
    auto record = std::make_shared<RiskCfgData>();
    record->ID = id;
    record->Group = group;
    record->OrderId = order;
    record->Content = std::move(content);
    return record;
}

/// The manager outlives every test, so each one starts from an empty store and a new board.
class PiecePuzzleModel : public EngineTest {
protected:
    PiecePuzzleModel() {
        manager.ClearRiskCfgData();
        manager.Init();
        manager.DestoryViewList();
    }

    /// (ID, group, order) of every record as the file lists them.
    std::vector<std::tuple<int, int, int>> Listed() const {
        // The sequence is kept as the manager gives it, so comparing the whole vector checks the
        // sorting as well as the contents.
        std::vector<std::tuple<int, int, int>> listed;
        for (const auto& record : manager.GetAllRecords()) {
            listed.emplace_back(record->ID, record->Group, record->OrderId);
        }
        return listed;
    }

    RiskPieceMgr& manager = RiskPieceMgr::GetInstance();
};

TEST_F(PiecePuzzleModel, ANewRecordIsEmptyAndReadsItsBoardAndLayout) {
    RiskCfgData record;
    EXPECT_EQ(std::tie(record.ID, record.Group, record.OrderId, record.Times), std::make_tuple(0, 0, 0, 0));
    EXPECT_EQ(record.PieceArray, std::vector<int>(49, 0));
    EXPECT_THAT(record.PiecePostionList, IsEmpty());

    // A board holds no layout of its own: only a layout text gives one.
    ASSERT_TRUE(record.SetPieceArray("0 3 3 0 5 5 3 7"));
    // A board text may be shorter than the board. These eight numbers fill cells 0 to 7, and the
    // other 41 of the 49 read 0.
    std::vector<int> cells{0, 3, 3, 0, 5, 5, 3, 7};
    cells.resize(49, 0);
    EXPECT_EQ(record.PieceArray, cells);
    EXPECT_THAT(record.PiecePostionList, IsEmpty());

    // Entries are split by underscores and their fields by spaces, as type, x and y: "3 12.25 -7"
    // puts type 3 at (12.25, -7). A type may occur twice, and both entries are kept in order.
    ASSERT_TRUE(record.SetPiecePosition("0 -351.5 120_3 12.25 -7_3 4 1E-05"));
    EXPECT_THAT(record.PiecePostionList,
                ElementsAre(PieceData(0, -351.5f, 120), PieceData(3, 12.25f, -7), PieceData(3, 4, 1e-5f)));
    EXPECT_EQ(record.PiecePositionText(), "0 -351.5 120_3 12.25 -7_3 4 1E-05");
    // The last entry of a type wins.
    EXPECT_EQ(record.GetPiecePos(3), Vector2(4, 1e-5f));
    EXPECT_EQ(record.GetPiecePos(0), Vector2(-351.5f, 120));
    // A type without an entry gives the origin, so a caller cannot tell it from a piece that was
    // placed at (0, 0).
    EXPECT_EQ(record.GetPiecePos(5), Vector2(0, 0));
    // An empty layout counts as readable yet changes nothing. The three entries stay, so this call
    // is no way to clear the list.
    EXPECT_TRUE(record.SetPiecePosition(""));
    EXPECT_EQ(record.PiecePostionList.size(), 3u);
}

TEST_F(PiecePuzzleModel, ABoardOrLayoutThatCannotBeReadLeavesTheRecordAsItWas) {
    RiskCfgData record;
    record.SetPieceArray("1 2");
    record.SetPiecePosition("0 1 2");
    // One number and then 49 more make 50, one over the 49 cells of the board.
    std::string tooLong = "0";
    for (int cell = 1; cell < 50; ++cell) {
        tooLong += " 1";
    }
    // Besides the long text these are a type above 7, a negative type, a letter, an empty field
    // between two spaces and a fraction.
    for (const std::string& board : {tooLong, std::string("0 8"), std::string("0 -1"), std::string("0 a"),
                                     std::string("0  1"), std::string("0 1.5")}) {
        EXPECT_FALSE(record.SetPieceArray(board)) << board;
    }
    // In turn: a field too few, a field too many, a bad x, a bad type, an infinite y, an
    // underscore with nothing after it and an empty entry between two underscores.
    for (const std::string_view layout : {"3 1", "3 1 2 4", "3 a 2", "x 1 2", "3 1 inf", "0 1 2_", "0 1 2__3 4 5"}) {
        EXPECT_FALSE(record.SetPiecePosition(layout)) << layout;
    }
    // The long text has a 1 in this cell, so a board that was copied while it was still being read
    // would show here.
    EXPECT_EQ(record.PieceArray[1], 2);
    EXPECT_THAT(record.PiecePostionList, ElementsAre(PieceData(0, 1, 2)));
}

TEST_F(PiecePuzzleModel, AGroupKeepsItsRecordsInOrderAndGroupsStayInTheOrderOfAdding) {
    EXPECT_FALSE(manager.AddRiskCfgData(nullptr));
    // Group 5 arrives as orders 3, 1 and 2 with group 2 in between. Its records are sorted by
    // order, while group 5 stays before group 2 because it was added first.
    for (const auto& record : {Record(4, 5, 3), Record(9, 2, 1), Record(2, 5, 1), Record(7, 5, 2)}) {
        EXPECT_TRUE(manager.AddRiskCfgData(record));
    }
    EXPECT_EQ(Listed(), (std::vector<std::tuple<int, int, int>>{{2, 5, 1}, {7, 5, 2}, {4, 5, 3}, {9, 2, 1}}));
    EXPECT_THAT(manager.GetGroups(), ElementsAre(5, 2));
    // The second argument is the order number of a record and not its position. A missing order
    // and a missing group both give null.
    EXPECT_EQ(manager.GetRiskCfgPieceData(5, 2)->ID, 7);
    EXPECT_EQ(manager.GetRiskCfgPieceData(5, 4), nullptr);
    EXPECT_EQ(manager.GetRiskCfgPieceData(3, 1), nullptr);
    EXPECT_EQ(manager.GetRiskCfgDataByID(9)->Group, 2);
    EXPECT_EQ(manager.GetRiskCfgDataByID(3), nullptr);
    EXPECT_EQ(manager.GetRiskCfgDataByGroup(5).size(), 3u);
    EXPECT_THAT(manager.GetRiskCfgDataByGroup(6), IsEmpty());
    EXPECT_EQ(manager.GetRiskCfgDataMaxID(), 9);
    // This is the highest order in the group, and 0 for a group that does not exist.
    EXPECT_EQ(manager.GetRiskCfgOrderId(5), 3);
    EXPECT_EQ(manager.GetRiskCfgOrderId(6), 0);

    // The store hands out the records themselves.
    manager.GetRiskCfgPieceData(2, 1)->Content = "changed";
    EXPECT_EQ(manager.GetRiskCfgDataByID(9)->Content, "changed");

    // A taken ID, or a taken group and order, would give the file two records that the game cannot tell apart.
    EXPECT_FALSE(manager.AddRiskCfgData(Record(7, 8, 1)));
    // ID 11 is free, so the taken pair of group 5 and order 2 is what refuses this record. The
    // record before it had a free pair and a taken ID.
    EXPECT_FALSE(manager.AddRiskCfgData(Record(11, 5, 2)));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ID 7"), HasSubstr("Group 5 has a piece puzzle of order 2")));
    EXPECT_EQ(Listed().size(), 4u);
}

TEST_F(PiecePuzzleModel, RemovingTheLastRecordOfAGroupRemovesTheGroupAndAGroupAddedAgainComesLast) {
    EXPECT_FALSE(manager.RemoveCfgPieceData(5, 1));
    manager.AddRiskCfgData(Record(1, 5, 1));
    manager.AddRiskCfgData(Record(3, 2, 1));
    manager.AddRiskCfgData(Record(2, 5, 2));
    EXPECT_FALSE(manager.RemoveCfgPieceData(5, 3));
    EXPECT_FALSE(manager.RemoveCfgPieceData(4, 1));
    // Removing order 1 does not renumber the rest: the other record is still found under order 2
    // below.
    EXPECT_TRUE(manager.RemoveCfgPieceData(5, 1));
    EXPECT_THAT(manager.GetGroups(), ElementsAre(5, 2));
    EXPECT_TRUE(manager.RemoveCfgPieceData(5, 2));
    EXPECT_THAT(manager.GetGroups(), ElementsAre(2));
    manager.AddRiskCfgData(Record(4, 5, 1));
    EXPECT_THAT(manager.GetGroups(), ElementsAre(2, 5));

    // The highest ID goes with its record, so the next new one takes its number again.
    EXPECT_EQ(manager.GetRiskCfgDataMaxID(), 4);
    manager.RemoveCfgPieceData(5, 1);
    EXPECT_EQ(manager.GetRiskCfgDataMaxID(), 3);
}

TEST_F(PiecePuzzleModel, HighestIdAndOrderAreNeverBelowZero) {
    EXPECT_EQ(manager.GetRiskCfgDataMaxID(), 0);
    // Negative numbers are accepted and sorted by value, so order -7 comes before -2. Only the two
    // highest-number queries stop at 0.
    manager.AddRiskCfgData(Record(-5, 3, -2));
    manager.AddRiskCfgData(Record(-1, 3, -7));
    EXPECT_EQ(manager.GetRiskCfgDataMaxID(), 0);
    EXPECT_EQ(manager.GetRiskCfgOrderId(3), 0);
    EXPECT_EQ(Listed(), (std::vector<std::tuple<int, int, int>>{{-1, 3, -7}, {-5, 3, -2}}));
}

TEST_F(PiecePuzzleModel, ACellMovesBetweenTypeGroupsThatStayAscending) {
    EXPECT_TRUE(manager.CheckPieceEmpty());
    // Setting the same cell twice must leave one entry, since the group is a list of cells without
    // duplicates.
    manager.SetPieceGroup(3, 5);
    manager.SetPieceGroup(3, 5);
    EXPECT_THAT(manager.m_pieceDict, ElementsAre(Pair(3, ElementsAre(5))));
    // A cell belongs to one type at a time. Moving cell 5 to type 4 empties group 3, and an empty
    // group leaves the map altogether.
    manager.SetPieceGroup(4, 5);
    EXPECT_THAT(manager.m_pieceDict, ElementsAre(Pair(4, ElementsAre(5))));
    // Type 0 means no piece: the cell leaves its group and no group 0 is made.
    manager.SetPieceGroup(0, 5);
    EXPECT_TRUE(manager.CheckPieceEmpty());

    for (const int cell : {30, 2, 9}) {
        manager.SetPieceGroup(6, cell);
    }
    manager.SetPieceGroup(7, 48);
    // Painting a cell with its own type again keeps the map's order.
    manager.SetPieceGroup(6, 9);
    manager.SetPieceGroup(7, 48);
    EXPECT_THAT(manager.m_pieceDict, ElementsAre(Pair(6, ElementsAre(2, 9, 30)), Pair(7, ElementsAre(48))));
    EXPECT_THAT(manager.GetPieceGroup(6), ElementsAre(2, 9, 30));
    EXPECT_THAT(manager.GetPieceGroup(2), IsEmpty());
    // The cell is found without naming its type, and the result tells whether it was in a group.
    EXPECT_TRUE(manager.RemovePiece(9));
    EXPECT_FALSE(manager.RemovePiece(9));
    EXPECT_THAT(manager.GetPieceGroup(6), ElementsAre(2, 30));

    // Types run from 0 to 7 and cells from 0 to 48. The two setters throw different exceptions for
    // a bad cell, so a handler for one does not catch the other.
    EXPECT_THROW(manager.SetPieceGroup(8, 1), std::invalid_argument);
    EXPECT_THROW(manager.SetPieceGroup(1, 49), std::invalid_argument);
    EXPECT_THROW(manager.SetPieceGroup(-1, 1), std::invalid_argument);
    EXPECT_THROW(manager.SetPiece(49, 1), std::out_of_range);
    EXPECT_THROW(manager.SetPiece(-1, 1), std::out_of_range);
}

TEST_F(PiecePuzzleModel, TheBoardReadsAsItsTextAndItsRuns) {
    manager.SetPiece(0, 3);
    manager.SetPiece(1, 3);
    manager.SetPiece(47, 7);
    // Cell 0 also goes into a group here, so that the reset further down has a group to leave
    // behind.
    manager.SetPieceGroup(3, 0);
    const std::string text = manager.GetPieceListToString();
    // The text holds 49 single digits with 48 spaces between them, which makes 97 characters.
    EXPECT_EQ(text.size(), 49u * 2 - 1);
    EXPECT_TRUE(text.starts_with("3 3 0 0 ")) << text;
    EXPECT_TRUE(text.ends_with(" 0 7 0")) << text;
    EXPECT_EQ(manager.GetPieceList()[47], 7);

    // Each run of equal numbers becomes one entry. Zeros before the first piece are dropped, while
    // those between pieces or after the last one stay, as the 3 0 7 0 below shows.
    EXPECT_THAT(RiskPieceMgr::GetPieceSplice("0 0 3 3 0 5"), ElementsAre(3, 0, 5));
    EXPECT_THAT(RiskPieceMgr::GetPieceSplice(text), ElementsAre(3, 0, 7, 0));
    EXPECT_THROW(RiskPieceMgr::GetPieceSplice("0 x"), std::invalid_argument);

    // Emptying the cells leaves the groups to the caller.
    manager.ResetAllPiece();
    EXPECT_EQ(manager.GetPieceList(), std::vector<int>(49, 0));
    EXPECT_FALSE(manager.CheckPieceEmpty());
    manager.Init();
    EXPECT_TRUE(manager.CheckPieceEmpty());
    EXPECT_TRUE(manager.IsNew);
}

TEST_F(PiecePuzzleModel, TheViewObjectsGiveTheirRectanglesAndPlaces) {
    Entity& piece = Entity::Create("3");
    Entity::Create("Piece4", &piece).GetTransform().SetLocalPosition({-20, 35, 2});
    Entity::Create("Piece9", &piece).GetTransform().SetLocalPosition({40, -10, 0});
    // The rectangle spans the children's local x and y and ignores z: x from -20 to 40 gives width
    // 60, and y from -10 to 35 gives height 45.
    const PieceRect rect = RiskPieceMgr::GetPieceRect(piece);
    EXPECT_EQ(std::tie(rect.minX, rect.maxX, rect.minY, rect.maxY), std::make_tuple(-20.f, 40.f, -10.f, 35.f));
    EXPECT_EQ(rect.GetWidth(), 60);
    EXPECT_EQ(rect.GetHeight(), 45);

    // The bounds start at the origin.
    Entity& board = Entity::Create("0");
    Entity::Create("Piece1", &board).GetTransform().SetLocalPosition({10, 20, 0});
    Entity::Create("Piece2", &board).GetTransform().SetLocalPosition({30, 50, 0});
    // Both children lie right of and above the origin, so the minimum stays at 0 and the width is
    // 30, not the 20 between them.
    const PieceRect offside = RiskPieceMgr::GetPieceRect(board);
    EXPECT_EQ(std::tie(offside.minX, offside.maxX, offside.minY, offside.maxY), std::make_tuple(0.f, 30.f, 0.f, 50.f));
    const PieceRect empty = RiskPieceMgr::GetPieceRect(Entity::Create("bare"));
    EXPECT_EQ(empty.GetWidth() + empty.GetHeight() + empty.minX + empty.minY, 0);

    board.GetTransform().SetLocalPosition({-125.5f, 60, 1});
    piece.GetTransform().SetLocalPosition({7, -3, 0});
    Entity& later = Entity::Create("3");
    later.GetTransform().SetLocalPosition({99, 99, 0});
    // Two views are named "3". The first one in the list wins, unlike GetPiecePos of a record,
    // where the last entry does.
    manager.viewList = {&board, &piece, &later};
    EXPECT_EQ(manager.GetPiecePosition("0"), Vector2(-125.5f, 60));
    EXPECT_EQ(manager.GetPiecePosition("3"), Vector2(7, -3));
    EXPECT_EQ(manager.GetPiecePosition("5"), Vector2(0, 0));

    // The reference turns false once its entity is destroyed, which shows that the call destroys
    // the views and does more than empty the list.
    const Ref<Entity> held = &board;
    manager.DestoryViewList();
    EXPECT_FALSE(held);
    EXPECT_THAT(manager.viewList, IsEmpty());
    EXPECT_EQ(manager.GetPiecePosition("0"), Vector2(0, 0));
}

TEST_F(PiecePuzzleModel, APlaceAroundATransformTurnsItsForwardBackByTheAngle) {
    Transform& transform = Entity::Create("centre").GetTransform();
    transform.SetPosition({1, 2, 3});
    // Yaw 90 faces +x; turned back by 90 it faces +z.
    transform.SetEulerAngles({0, 90, 0});
    const Vector3 ahead = RiskPieceMgr::GetRadomPositionByRadius(transform, 10, 90);
    EXPECT_NEAR(ahead.x, 1, 1e-4);
    EXPECT_NEAR(ahead.y, 2, 1e-4);
    EXPECT_NEAR(ahead.z, 13, 1e-4);
    // The angle is subtracted from the yaw: 30 - (-60) = 90 faces +x, so 4 units lead from x 1 to
    // x 5 and z stays 3.
    transform.SetEulerAngles({0, 30, 0});
    const Vector3 right = RiskPieceMgr::GetRadomPositionByRadius(transform, 4, -60);
    EXPECT_NEAR(right.x, 5, 1e-4);
    EXPECT_NEAR(right.z, 3, 1e-4);
}

} // namespace
} // namespace Nimbus
