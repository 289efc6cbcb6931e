#pragma once

#include "base/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbus {

/// One link-piece puzzle: which slots of the board hold pieces, and each piece's links.
struct RiskLinkCfgData {
    int ID = 0;
    int eventID = 0;
    int groupID = 0;
    int times = 0;
    /// Slot numbers joined by single blanks, in the order of the pieces on the board.
    std::string Pieces;
    std::vector<std::string> PieceArr;
    /// One group per piece, joined by "_": the slot and its link directions, joined by single blanks.
    std::string PieceLink;
    OrderedMap<int, std::vector<int>> PieceLinkList;
    std::string Content;

    void SetLinkCfgData(int id, int eventId, int groupId, int seconds, std::string pieces, std::string pieceLink,
                        std::string content);
    /// The links of a slot, empty when it has none.
    std::vector<int> LinksOf(int slot) const;
};

/// The record of one line of the file, or the reason why the line gives none. A line without "{" (the closing "}",
/// an empty line) gives none and no reason.
struct RecordLine {
    std::optional<RiskLinkCfgData> record;
    std::string error;
};

/// Reads a line of the form "[n]={...},", whose items are ID, event id, group id, time, pieces, links and text.
RecordLine FileContentSplite(std::string_view line);

/// The line of a record, numbered n, without its line end.
std::string RecordLineText(int number, const RiskLinkCfgData& record);

} // namespace Nimbus
