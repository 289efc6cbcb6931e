#pragma once

#include "base/OrderedMap.h"
#include "base/Trackable.h"
#include "platform/core/Object.h"
#include "tools/piecepuzzle/RiskCfgData.h"
#include "tools/puzzles/PuzzleFiles.h"

#include <optional>

namespace Nimbus {

class Entity;
class Transform;

/// The model of the piece puzzle editor: the puzzle records of the file by group, the board being edited with its
/// type groups, the objects of the view, and the file helpers that both puzzle editors use. One for the whole
/// program; it outlives the editor screen, so reopening the screen finds what it left.
class RiskPieceMgr final : public Trackable {
public:
    static constexpr int MAX_PIECE = RiskCfgData::MAX_PIECE;
    static constexpr std::string_view FILE_NAME = "[Resources]//Lua//Config//Risk//LfgRiskPiece.lua";
    using Records = std::vector<std::shared_ptr<RiskCfgData>>;

    /// Made, and set up with `Init`, on first use.
    static RiskPieceMgr& GetInstance();

    /// An empty new board: 49 empty cells, no type groups, no record being edited.
    void Init();

    /// Adds the record to its group (a new group comes last), which stays in ascending `OrderId`, equal orders in
    /// the order of adding. Refuses, with a log line, a record whose `ID`, or whose group and order, are taken.
    bool AddRiskCfgData(std::shared_ptr<RiskCfgData> datas);
    /// The first record of the group with that order, or null.
    std::shared_ptr<RiskCfgData> GetRiskCfgPieceData(int groupId, int orderId) const;
    /// The group's records in order; empty for an absent group.
    Records GetRiskCfgDataByGroup(int group) const;
    std::shared_ptr<RiskCfgData> GetRiskCfgDataByID(int id) const;
    /// The highest `ID`, never below 0.
    int GetRiskCfgDataMaxID() const;
    /// The highest `OrderId` of the group, never below 0.
    int GetRiskCfgOrderId(int groupID) const;
    /// Removes every record of the group with that order, and the group once it is empty.
    bool RemoveCfgPieceData(int groupId, int orderId);
    /// The group numbers in map order.
    std::vector<int> GetGroups() const;
    /// Every record, groups in map order, as the file lists them.
    Records GetAllRecords() const;
    void ClearRiskCfgData() { m_RiskCfgDict.clear(); }

    /// Sets a cell's type. Throws `std::out_of_range` for a cell off the board.
    void SetPiece(int index, int pieceType);
    /// Moves a cell into the group of a type, out of its old one; type 0 only takes it out. Throws
    /// `std::invalid_argument` for a cell off the board or a type beyond 7.
    void SetPieceGroup(int typeId, int pieceId);
    /// Takes the cell out of its group, and drops the group once it is empty.
    bool RemovePiece(int pieceId);
    /// The ascending cells of a type; empty when it has none.
    std::vector<int> GetPieceGroup(int typeId) const;
    bool CheckPieceEmpty() const { return m_pieceDict.empty(); }
    /// Empties every cell; the type groups stay as they are.
    void ResetAllPiece();
    std::vector<int>& GetPieceList() { return m_PieceList; }
    /// The cells joined by single blanks, the form of `PieceCfg`.
    std::string GetPieceListToString() const;
    /// The items of a board text that differ from the one kept before them, starting from "0". Throws
    /// `std::invalid_argument` naming an item that is no whole number.
    static std::vector<int> GetPieceSplice(std::string_view cfgStr);

    /// Destroys the objects of the view at once.
    void DestoryViewList();
    void DestoryAll() { DestoryViewList(); }
    /// The rectangle around the local positions of the object's direct children and (0, 0).
    static PieceRect GetPieceRect(const Entity& pieceObj);
    /// The local (x, y) of the first view object of that name; (0, 0) when there is none.
    Vector2 GetPiecePosition(std::string_view pieceName) const;
    /// The world position of the transform, moved by the radius along its forward direction turned back by the angle
    /// about the vertical axis.
    static Vector3 GetRadomPositionByRadius(const Transform& trans, float radius, float angles);

    int CurClickTypeBtn() const { return mCurClickBtnType; }
    void SetCurClickTypeBtn(int type) { mCurClickBtnType = type; }

    /// The base folder of both editors' files: the writable folder, unless a designer set another one.
    static std::string GetPlatformFilePath() { return PuzzleFiles::GetPlatformFilePath(); }
    /// The lines of the file at the folder, "//" and the name; none, with an error logged, when it is missing.
    static std::vector<std::string> LoadFileConfig(std::string_view path, std::string_view fileName);
    /// An absent file is no error. Throws `std::system_error` naming a file that cannot be deleted.
    static void DelFileConfig(std::string_view path, std::string_view fileName);
    /// Appends the contents and a line end, creating the file and its folders. Throws `std::system_error`.
    static void CreateFileConfig(std::string_view path, std::string_view fileName, std::string_view contents);
    /// The value of a key "=" value item, unescaped between its quotes; nothing for an escape Lua does not know.
    static std::optional<std::string> GetCfgValue(std::string_view cfg) { return PuzzleFiles::GetCfgValue(cfg); }

    /// Reads the store from the file; a file without lines leaves it as it is, and gives false. A line that gives no
    /// record is logged and left out, and the file is then kept beside before the next write.
    bool LoadCfgData();
    /// The whole text of the file, without the writer's last line end.
    std::string FileText() const;
    /// Writes the file from the store, beside it and renamed. Throws `std::system_error` naming the file, which then
    /// stays as it was.
    void WriteCfgFile();
    std::string FileFullPath() const { return PuzzleFiles::PathOf(FilePath, FILE_NAME); }

    /// The base folder that the file is read from and written to; the screen takes `GetPlatformFilePath` at start.
    std::string FilePath;
    /// The board being edited: 49 cell types.
    std::vector<int> m_PieceList;
    /// The type groups: the ascending cells of each type on the board.
    OrderedMap<int, std::vector<int>> m_pieceDict;
    /// The objects of the view: the board copy first, then one per piece.
    std::vector<Ref<Entity>> viewList;
    /// The record store: group number to its records in ascending `OrderId`.
    OrderedMap<int, Records> m_RiskCfgDict;
    /// A save of the layout was asked for.
    bool isSavePosition = false;
    int mCurClickBtnType = 0;
    /// The board is a new puzzle without a record yet.
    bool IsNew = true;
    /// Group and order of the record being edited.
    int curGroupID = 0;
    int curOrderID = 0;

private:
    RiskPieceMgr() { Init(); }

    PuzzleFileWriter m_writer;
};

} // namespace Nimbus
