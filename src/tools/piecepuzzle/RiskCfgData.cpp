/*
 * Turns piece puzzles from text into records and back, one Lua table entry per line.
 * FileContentSplite cuts a line into items, has Cells and SetPiecePosition check the board and the
 * layout, and gives a record, an error or nothing. The setters share its parsers, so a text is
 * judged alike whether it comes from the file or from a caller, and they parse to the end before
 * they change the record. RecordLineText writes a line in the form that FileContentSplite reads.
 */
#include "tools/piecepuzzle/RiskCfgData.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "tools/puzzles/PuzzleFiles.h"

#include <optional>

namespace Nimbus {

namespace {

// The layout is the last item and may be absent, hence two accepted counts.
constexpr std::size_t LeastItems = 6;
constexpr std::size_t MostItems = 7;
constexpr std::size_t LayoutParts = 3;

/// The cell types of a board text, or nothing when it is too long or an item is no type.
std::optional<std::vector<int>> Cells(std::string_view text) {
    std::vector<int> cells;
    if (text.empty()) {
        return cells;
    }
    for (const std::string_view item : Split(text, ' ')) {
        const std::optional<int> type = ParseNumber<int>(item);
        // The size is tested before the push, so a 49th item is still taken and a 50th gives
        // nothing.
        if (!type || *type < 0 || *type > RiskCfgData::LastType || cells.size() == RiskCfgData::MAX_PIECE) {
            return std::nullopt;
        }
        cells.push_back(*type);
    }
    return cells;
}

// One bad entry gives up the whole layout. The text "0 0 0_3 10 20" gives two entries, type 0 at
// (0, 0) and type 3 at (10, 20).
std::optional<std::vector<PieceData>> Layout(std::string_view text) {
    std::vector<PieceData> layout;
    for (const std::string_view entry : Split(text, '_')) {
        const std::vector<std::string_view> parts = Split(entry, ' ');
        if (parts.size() != LayoutParts) {
            return std::nullopt;
        }
        const std::optional<int> pid = ParseNumber<int>(parts[0]);
        const std::optional<float> x = ParseNumber<float>(parts[1]);
        const std::optional<float> y = ParseNumber<float>(parts[2]);
        if (!pid || !x || !y) {
            return std::nullopt;
        }
        layout.emplace_back(*pid, *x, *y);
    }
    return layout;
}

/// An empty number reads as 0.
std::optional<int> NumberOrZero(const std::string& value) {
    return value.empty() ? std::optional<int>(0) : ParseNumber<int>(value);
}

} // namespace

std::string RiskCfgData::BoardText(const std::vector<int>& cells) {
    std::string text;
    for (const int cell : cells) {
        text += text.empty() ? "" : " ";
        text += std::to_string(cell);
    }
    return text;
}

void PieceRect::SetValue(float lx, float mx, float ly, float my) {
    minX = lx;
    maxX = mx;
    minY = ly;
    maxY = my;
}

bool RiskCfgData::SetPieceArray(std::string_view pieceCfg) {
    std::optional<std::vector<int>> cells = Cells(pieceCfg);
    if (!cells) {
        return false;
    }
    // After a success PieceArray holds exactly 49 cells; an empty text gives 49 zeros. PieceCfg is
    // not touched here.
    cells->resize(MAX_PIECE, 0);
    PieceArray = std::move(*cells);
    return true;
}

bool RiskCfgData::SetPiecePosition(std::string_view piecePosStr) {
    if (piecePosStr.empty()) {
        return true;
    }
    std::optional<std::vector<PieceData>> layout = Layout(piecePosStr);
    if (!layout) {
        return false;
    }
    PiecePostionList = std::move(*layout);
    return true;
}

Vector2 RiskCfgData::GetPiecePos(int pid) const {
    // The search runs from the back, so of two entries with the same type the later one wins.
    for (auto entry = PiecePostionList.rbegin(); entry != PiecePostionList.rend(); ++entry) {
        if (entry->Pid == pid) {
            return entry->position;
        }
    }
    return {0, 0};
}

std::string RiskCfgData::PiecePositionText() const {
    std::string text;
    for (const PieceData& entry : PiecePostionList) {
        text += text.empty() ? "" : "_";
        text += Format("{0} {1} {2}", entry.Pid, NumberToText(entry.position.x), NumberToText(entry.position.y));
    }
    return text;
}

RiskCfgLine RiskCfgData::FileContentSplite(std::string_view fileContent) {
    const std::size_t brace = fileContent.find('{');
    constexpr std::string_view LineEnd = "},";
    // The length test keeps the subtraction below from wrapping round. "[1]={}," has its brace at
    // 4 and 7 characters, and 7 <= 4 + 1 + 2, so it gives neither a record nor an error.
    if (brace == fileContent.npos || fileContent.size() <= brace + 1 + LineEnd.size()) {
        return {};
    }
    if (!fileContent.ends_with(LineEnd)) {
        return {nullptr, Format("it does not end with \"{0}\"", LineEnd), {}};
    }
    const std::string_view body = fileContent.substr(brace + 1, fileContent.size() - brace - 1 - LineEnd.size());
    const std::vector<std::string_view> items = PuzzleFiles::SplitItems(body);
    if (items.size() < LeastItems || items.size() > MostItems) {
        return {nullptr, Format("it holds {0} items, not {1} or {2}", items.size(), LeastItems, MostItems), {}};
    }
    std::vector<std::string> values;
    for (std::size_t index = 0; index < items.size(); ++index) {
        std::optional<std::string> value = PuzzleFiles::GetCfgValue(items[index]);
        if (!value) {
            return {nullptr, Format("item {0} has an escape that Lua does not know", index), {}};
        }
        values.push_back(std::move(*value));
    }
    auto record = std::make_shared<RiskCfgData>();
    // The fields stand in the order of the items, since values[0] to values[3] are assigned by
    // position.
    int* const numbers[] = {&record->ID, &record->Group, &record->OrderId, &record->Times};
    for (std::size_t index = 0; index < std::size(numbers); ++index) {
        const std::optional<int> number = NumberOrZero(values[index]);
        if (!number) {
            return {nullptr, Format("item {0} \"{1}\" is no whole number", index, values[index]), {}};
        }
        *numbers[index] = *number;
    }
    const std::optional<std::vector<int>> cells = Cells(values[4]);
    if (!cells) {
        return {nullptr,
                Format("the cells \"{0}\" are more than {1} or not types 0 to {2}", values[4], MAX_PIECE, LastType),
                {}};
    }
    RiskCfgLine read;
    // PieceCfg and PieceArray have to describe the same board. With 47 cells the array gets two
    // zeros at its end and the text is built anew from it, while cells keeps the size 47 for the
    // message.
    record->PieceCfg = values[4];
    record->PieceArray = *cells;
    // The editor opens a board from its text, so a short one is written out whole.
    if (cells->size() < MAX_PIECE) {
        record->PieceArray.resize(MAX_PIECE, 0);
        record->PieceCfg = BoardText(record->PieceArray);
        read.mended = Format("its {0} cells are padded to {1} with empty ones", cells->size(), MAX_PIECE);
    }
    record->Content = values[5];
    // The layout list stays empty both without a seventh item and with an empty one.
    if (values.size() == MostItems && !record->SetPiecePosition(values[6])) {
        return {nullptr, Format("the layout \"{0}\" is not \"type x y\" entries joined by \"_\"", values[6]), {}};
    }
    read.record = std::move(record);
    return read;
}

// The number is the entry's key in the Lua table, not its ID. Doubled braces come out as single
// ones, so the line ends in the "}," that FileContentSplite demands.
std::string RiskCfgData::RecordLineText(int number) const {
    return Format(R"([{0}]={{["ID"]={1},["GroupID"]={2},["OrderId"]={3},["Times"]={4},["PieceCfg"]={5},)"
                  R"(["Content"]={6},["PiecePos"]={7}}},)",
                  number, ID, Group, OrderId, Times, PuzzleFiles::Quoted(PieceCfg), PuzzleFiles::Quoted(Content),
                  PuzzleFiles::Quoted(PiecePositionText()));
}

} // namespace Nimbus
