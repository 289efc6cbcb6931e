#include "tools/linkpiece/RiskLinkCfgData.h"
#include "tools/puzzles/PuzzleFiles.h"

#include <cstdlib>
#include <string_view>

using namespace Nimbus;

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool Same(const RiskLinkCfgData& a, const RiskLinkCfgData& b) {
    return a.ID == b.ID && a.eventID == b.eventID && a.groupID == b.groupID && a.times == b.times &&
           a.Pieces == b.Pieces && a.PieceArr == b.PieceArr && a.PieceLink == b.PieceLink && a.Content == b.Content &&
           std::equal(a.PieceLinkList.begin(), a.PieceLinkList.end(), b.PieceLinkList.begin(), b.PieceLinkList.end());
}

} // namespace

/// The input as a line of the file: whatever it gives must be written and read back the same. As a description,
/// any bytes must come back from the line, which must keep to one line and never hold the marker.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view input(data, size);
    const RecordLine read = FileContentSplite(input);
    Check(!(read.record && !read.error.empty()));
    if (read.record) {
        const RecordLine again = FileContentSplite(RecordLineText(1, *read.record));
        Check(again.record && Same(*again.record, *read.record));
    }

    RiskLinkCfgData record;
    record.SetLinkCfgData(1, 2, 3, 4, "0 1", "0 1_1 4", std::string(input));
    record.PieceArr = {"0", "1"};
    record.PieceLinkList[0] = {1};
    record.PieceLinkList[1] = {4};
    const std::string line = RecordLineText(9, record);
    Check(line.find('\n') == std::string::npos && line.find(PuzzleFiles::Marker) == std::string::npos);
    const RecordLine back = FileContentSplite(line);
    Check(back.record && Same(*back.record, record));
    return 0;
}
