#pragma once

#include "base/Vector.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbus {

/// Where one object of a puzzle's view stood, in the view's local space: the board copy (`Pid` 0) or a piece (its
/// type).
struct PieceData {
    PieceData() = default;
    PieceData(int id, float x, float y) : Pid(id), position(x, y) {}

    bool operator==(const PieceData&) const = default;

    int Pid = 0;
    Vector2 position{0};
};

/// The rectangle around the cells of a piece.
struct PieceRect {
    float GetWidth() const { return maxX - minX; }
    float GetHeight() const { return maxY - minY; }
    void SetValue(float lx, float mx, float ly, float my);

    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
};

struct RiskCfgLine;

/// One piece puzzle: its board of cell types, its group and order, its countdown and title, and the layout of its
/// view when one was saved. The store and the editor share it.
class RiskCfgData {
public:
    /// Cells of a board.
    static constexpr int MAX_PIECE = 49;
    /// Cell types run from 0, the empty cell, to this.
    static constexpr int LastType = 7;

    RiskCfgData() : PieceArray(MAX_PIECE, 0) {}

    /// The cell types joined by single blanks, the form of `PieceCfg`.
    static std::string BoardText(const std::vector<int>& cells);

    /// Reads the cell types of a board text into `PieceArray`; a short board ends in empty cells. False, with the
    /// record as it was, for more than 49 items or an item that is no type.
    bool SetPieceArray(std::string_view pieceCfg);
    /// Reads a layout ("type x y" entries joined by "_") into `PiecePostionList`; an empty text leaves it as it is.
    /// False, with the record as it was, for an entry that is not a whole number and two finite numbers.
    bool SetPiecePosition(std::string_view piecePosStr);
    /// The place of the last layout entry of that type; (0, 0) when there is none.
    Vector2 GetPiecePos(int pid) const;
    /// The layout as the file holds it.
    std::string PiecePositionText() const;

    /// Reads a line of the form "[n]={...},", whose items are ID, group, order, time, cells, title and layout.
    static RiskCfgLine FileContentSplite(std::string_view fileContent);
    /// The line of the record, numbered n, without its line end.
    std::string RecordLineText(int number) const;

    int ID = 0;
    int Group = 0;
    int OrderId = 0;
    int Times = 0;
    /// The 49 cell types joined by single blanks, cell 0 first.
    std::string PieceCfg;
    std::vector<int> PieceArray;
    std::string Content;
    std::vector<PieceData> PiecePostionList;
};

/// The record of one line of the file, or the reason why the line gives none. A line without "{" (the closing "}",
/// an empty line) gives none and no reason. A line that was read but mended, a short board padded, gives a record
/// and says so in `mended`.
struct RiskCfgLine {
    std::shared_ptr<RiskCfgData> record;
    std::string error;
    std::string mended;
};

} // namespace Nimbus
