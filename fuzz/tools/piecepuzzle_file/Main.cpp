#include "tools/piecepuzzle/RiskCfgData.h"
#include "tools/puzzles/PuzzleFiles.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

using namespace Nimbus;

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

/// The layout is written with seven significant digits, so a read-back place may differ in the last of them.
bool Near(float a, float b) {
    constexpr float Relative = 1e-6f;
    constexpr float Smallest = 1e-37f;
    return std::fabs(a - b) <= Relative * std::fmax(std::fabs(a), std::fabs(b)) + Smallest;
}

bool Same(const RiskCfgData& a, const RiskCfgData& b) {
    if (a.PiecePostionList.size() != b.PiecePostionList.size()) {
        return false;
    }
    for (std::size_t index = 0; index < a.PiecePostionList.size(); ++index) {
        const PieceData& first = a.PiecePostionList[index];
        const PieceData& second = b.PiecePostionList[index];
        if (first.Pid != second.Pid || !Near(first.position.x, second.position.x) ||
            !Near(first.position.y, second.position.y)) {
            return false;
        }
    }
    return a.ID == b.ID && a.Group == b.Group && a.OrderId == b.OrderId && a.Times == b.Times &&
           a.PieceCfg == b.PieceCfg && a.PieceArray == b.PieceArray && a.Content == b.Content;
}

} // namespace

/// The input as a line of the file: whatever it gives must be written and read back the same, with a full board. As a
/// title, any bytes must come back from the line, which must keep to one line and never hold the marker.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view input(data, size);
    const RiskCfgLine read = RiskCfgData::FileContentSplite(input);
    Check(!(read.record && !read.error.empty()));
    Check(read.mended.empty() || read.record);
    if (read.record) {
        Check(read.record->PieceArray.size() == RiskCfgData::MAX_PIECE);
        const RiskCfgLine again = RiskCfgData::FileContentSplite(read.record->RecordLineText(1));
        Check(again.record && again.mended.empty() && Same(*again.record, *read.record));
    }

    RiskCfgData record;
    record.ID = 1;
    record.Group = 2;
    record.OrderId = 3;
    record.Times = 4;
    record.PieceArray[1] = 3;
    record.PieceArray[48] = 5;
    record.PieceCfg = RiskCfgData::BoardText(record.PieceArray);
    record.PiecePostionList = {PieceData(0, -351.5f, 120), PieceData(3, 12.25f, -7)};
    record.Content = std::string(input);
    const std::string line = record.RecordLineText(9);
    Check(line.find('\n') == std::string::npos && line.find(PuzzleFiles::Marker) == std::string::npos);
    const RiskCfgLine back = RiskCfgData::FileContentSplite(line);
    Check(back.record && Same(*back.record, record));
    return 0;
}
