/*
 * Converts between a line of a Lua table file and a link-piece puzzle record. FileContentSplite
 * cuts the line down to its items, decodes each value, reads the four numbers and hands the two
 * board texts to ReadBoard, which checks them and fills the lists that LinksOf and the editor use.
 * The first step that fails ends the reading, and its reason comes back instead of a record.
 * RecordLineText goes the other way and has to keep the item order and line ending that the reader
 * relies on.
 */
#include "tools/linkpiece/RiskLinkCfgData.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "tools/puzzles/PuzzleFiles.h"

#include <set>

namespace Nimbus {

namespace {

// A line with fewer items is refused; items after the seventh are not looked at.
constexpr std::size_t ItemCount = 7;
constexpr int LastSlot = 6;

/// An empty number reads as 0.
std::optional<int> NumberOrZero(const std::string& value) {
    return value.empty() ? std::optional<int>(0) : ParseNumber<int>(value);
}

// One part that is no number voids the whole list, so callers never work with half of it.
std::optional<std::vector<int>> Numbers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string_view part : Split(text, ' ')) {
        const std::optional<int> number = ParseNumber<int>(part);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

bool IsSlot(int slot) {
    return slot >= 0 && slot <= LastSlot;
}

/// Fills the pieces and their links; gives the reason when they cannot be read.
std::string ReadBoard(RiskLinkCfgData& record, const std::string& pieces, const std::string& links) {
    if (!pieces.empty()) {
        const std::optional<std::vector<int>> slots = Numbers(pieces);
        if (!slots) {
            return Format("piece slots \"{0}\" are not numbers", pieces);
        }
        // Catches repeats: "0 3 3" passes 0 and the first 3, then fails on the second.
        std::set<int> seen;
        for (const int slot : *slots) {
            if (!IsSlot(slot) || !seen.insert(slot).second) {
                return Format("slot {0} is off the board or repeated in \"{1}\"", slot, pieces);
            }
            // The text is made anew from the number, so it equals the slot names that the editor
            // gives its pieces.
            record.PieceArr.push_back(std::to_string(slot));
        }
        record.Pieces = pieces;
    }
    // A board without links is valid; LinksOf then returns an empty list for its slots.
    if (links.empty()) {
        return {};
    }
    for (const std::string_view group : Split(links, '_')) {
        const std::optional<std::vector<int>> numbers = Numbers(group);
        if (!numbers) {
            return Format("links \"{0}\" are not numbers", group);
        }
        // The group "3 1 4" gives slot 3 with links 1 and 4. Only the slot is checked against the
        // board; directions are kept as read, and RiskLinkData::SetLinks later drops those without
        // a marker.
        const int slot = numbers->front();
        if (!IsSlot(slot) || !record.PieceLinkList.TryAdd(slot, {numbers->begin() + 1, numbers->end()})) {
            return Format("the links of slot {0} are off the board or repeated", slot);
        }
    }
    record.PieceLink = links;
    return {};
}

} // namespace

void RiskLinkCfgData::SetLinkCfgData(int id, int eventId, int groupId, int seconds, std::string pieces,
                                     std::string pieceLink, std::string content) {
    ID = id;
    eventID = eventId;
    groupID = groupId;
    times = seconds;
    Pieces = std::move(pieces);
    PieceLink = std::move(pieceLink);
    Content = std::move(content);
}

// Returns a copy, so the caller holds nothing that points into the map.
std::vector<int> RiskLinkCfgData::LinksOf(int slot) const {
    const std::vector<int>* links = PieceLinkList.Find(slot);
    return links ? *links : std::vector<int>();
}

RecordLine FileContentSplite(std::string_view line) {
    const std::size_t brace = line.find('{');
    if (line.empty() || brace == line.npos) {
        return {};
    }
    // "[12]={": the number stands between the first character and the two before the brace.
    constexpr std::size_t AroundNumber = 3;
    // In "[12]={" the brace is at index 5, so 5 - 3 = 2 characters from index 1 give "12". The
    // test for a brace nearer than 3 must come first, because the unsigned subtraction would wrap;
    // the length test does the same for the body below. The number is checked but not stored.
    if (brace < AroundNumber || !ParseNumber<int>(line.substr(1, brace - AroundNumber)) ||
        line.size() < brace + AroundNumber) {
        return {std::nullopt, "the line does not start with its number"};
    }
    // Drops the closing "}," as well: "[1]={x}," has 8 characters and its brace at 4, which leaves
    // 8 - 4 - 3 = 1 character, "x".
    const std::string_view body = line.substr(brace + 1, line.size() - brace - 3);
    if (body.empty()) {
        return {};
    }
    const std::vector<std::string_view> items = PuzzleFiles::SplitItems(body);
    if (items.size() < ItemCount) {
        return {std::nullopt, Format("it holds {0} items of {1}", items.size(), ItemCount)};
    }
    // Values are matched to fields by their place in the line; no key is compared here.
    std::vector<std::string> values;
    for (std::size_t index = 0; index < ItemCount; ++index) {
        std::optional<std::string> value = PuzzleFiles::GetCfgValue(items[index]);
        if (!value) {
            return {std::nullopt, Format("item {0} has an escape that Lua does not know", index)};
        }
        values.push_back(std::move(*value));
    }
    RiskLinkCfgData record;
    // In the order of the first four items, so the index serves both the value and its field.
    int* const numbers[] = {&record.ID, &record.eventID, &record.groupID, &record.times};
    for (std::size_t index = 0; index < std::size(numbers); ++index) {
        const std::optional<int> number = NumberOrZero(values[index]);
        if (!number) {
            return {std::nullopt, Format("item {0} \"{1}\" is no whole number", index, values[index])};
        }
        *numbers[index] = *number;
    }
    if (std::string error = ReadBoard(record, values[4], values[5]); !error.empty()) {
        return {std::nullopt, std::move(error)};
    }
    record.Content = values[6];
    return {std::move(record), {}};
}

// Writes the two board texts, not PieceArr or PieceLinkList, so whoever changes those lists must
// rebuild the texts too.
std::string RecordLineText(int number, const RiskLinkCfgData& record) {
    return Format(R"([{0}]={{["ID"]={1},["eventID"]={2},["GroupID"]={3},["Times"]={4},["PieceCfg"]={5},)"
                  R"(["PieceLink"]={6},["Content"]={7}}},)",
                  number, record.ID, record.eventID, record.groupID, record.times, PuzzleFiles::Quoted(record.Pieces),
                  PuzzleFiles::Quoted(record.PieceLink), PuzzleFiles::Quoted(record.Content));
}

} // namespace Nimbus
