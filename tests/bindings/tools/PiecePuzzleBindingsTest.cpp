/*
 * Drives the puzzle's record store and board from Lua, then reads the same singleton from C++ to
 * show that both sides work on one state. The manager outlives each test, so the fixture clears
 * its records before and after.
 */
#include "bindings/tools/ToolBindings.h"
#include "bindings/widgets/WidgetBindings.h"
#include "tests/support/lua/LuaTest.h"
#include "tools/piecepuzzle/RiskPieceMgr.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class PiecePuzzleBindings : public LuaTest {
protected:
    PiecePuzzleBindings() : LuaTest({BindWidgets, BindTools}) {
        manager.ClearRiskCfgData();
        manager.Init();
    }
    ~PiecePuzzleBindings() override { manager.ClearRiskCfgData(); }

    // Bound before the constructor body runs, so the body can already use it.
    RiskPieceMgr& manager = RiskPieceMgr::GetInstance();
};

TEST_F(PiecePuzzleBindings, ScriptsShareTheRecordsOfTheStoreAndPaintTheBoard) {
    // The store starts empty, so the maximum ID is 0 and the record gets ID 1. Cells count from 0
    // while the Lua list counts from 1, so SetPiece(2, 4) shows up at GetPieceList()[3].
    Run(R"(
        local manager = RiskPieceMgr.GetInstance()
        local record = RiskCfgData.New()
        record.ID = manager:GetRiskCfgDataMaxID() + 1
        record.Group = 3
        record.OrderId = 2
        record.PieceCfg = "0 4 4"
        assert(record:SetPieceArray(record.PieceCfg) and #record.PieceArray == RiskPieceMgr.MAX_PIECE)
        assert(record:SetPiecePosition("4 -12.5 30"))
        assert(record:GetPiecePos(4).x == -12.5 and record.PiecePostionList[1].Pid == 4)
        assert(manager:AddRiskCfgData(record) and not manager:AddRiskCfgData(nil))
        record.Content = "set after adding"
        manager:SetPieceGroup(4, 1)
        manager:SetPieceGroup(4, 2)
        manager:SetPiece(2, 4)
        manager.CurClickTypeBtn = 4
        assert(#manager:GetPieceGroup(4) == 2 and manager:GetPieceList()[3] == 4)
        assert(manager:GetRiskCfgPieceData(3, 2) == record)
    )");
    // The content was changed after AddRiskCfgData, so finding it here proves the store keeps the
    // script's record and not a copy.
    EXPECT_EQ(manager.GetRiskCfgDataByID(1)->Content, "set after adding");
    EXPECT_THAT(manager.m_pieceDict, ElementsAre(Pair(4, ElementsAre(1, 2))));
    EXPECT_EQ(manager.CurClickTypeBtn(), 4);
    EXPECT_THAT(ErrorOf("RiskPieceMgr.GetInstance():SetPieceGroup(9, 1)"), HasSubstr("cell 1 of type 9"));
    EXPECT_THAT(ErrorOf("RiskPieceMgr.GetInstance():SetPiece(49, 1)"), testing::Not(testing::IsEmpty()));
}

} // namespace
} // namespace Nimbus
