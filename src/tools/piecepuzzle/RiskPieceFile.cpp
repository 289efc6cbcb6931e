/*
 * Moves the puzzle store between memory and its Lua file. LoadCfgData reads the lines from the
 * first record up to the marker, parses each into a record and adds it to the store, noting
 * whether a line was refused or mended. FileText builds the whole file again from the store, and
 * WriteCfgFile hands that text to the writer that LoadCfgData also tells about damage.
 */
#include "base/Files.h"
#include "platform/core/EngineLog.h"
#include "tools/piecepuzzle/RiskPieceMgr.h"

#include <filesystem>
#include <system_error>

namespace Nimbus {

namespace {

constexpr std::string_view TableLine = "local LfgRiskPieces ={ \n";
// These lookups walk from 1 to #LfgRiskPieces and compare ID, GroupID and OrderId, so they depend
// on the keys and field names that FileText and RecordLineText write. The text is written out as
// it stands here with every save.
constexpr std::string_view Functions =
    "LfgRiskPieceMgr={}\n"
    "\n"
    "function LfgRiskPieceMgr.GetRiskPieceById(key)\n"
    "\tfor i=1,#LfgRiskPieces do\n"
    "\t\tif LfgRiskPieces[i] and LfgRiskPieces[i].ID == key then\n"
    "\t\t\treturn LfgRiskPieces[i]\n"
    "\t\tend\n"
    "\tend\n"
    "end\n"
    "\n"
    "\n"
    "function LfgRiskPieceMgr.GetRiskPieceByGroup(key)\n"
    "\tlocal groupTab={}\n"
    "\tlocal id=1\n"
    "\tfor i=1,#LfgRiskPieces do\n"
    "\t\tif LfgRiskPieces[i] and LfgRiskPieces[i].GroupID == key then\n"
    "\t\t\tgroupTab[id] = LfgRiskPieces[i]\n"
    "\t\t\tid = id+1\n"
    "\t\tend\n"
    "\tend\n"
    "\treturn groupTab\n"
    "end\n"
    "\n"
    "\n"
    "function LfgRiskPieceMgr.GetRiskPieceByGroupOrder(groupId,orderId)\n"
    "\tfor i=1,#LfgRiskPieces do\n"
    "\t\tif LfgRiskPieces[i] and LfgRiskPieces[i].GroupID == groupId and LfgRiskPieces[i].OrderId == orderId then\n"
    "\t\t\treturn LfgRiskPieces[i]\n"
    "\t\tend\n"
    "\tend\n"
    "end";

} // namespace

std::vector<std::string> RiskPieceMgr::LoadFileConfig(std::string_view path, std::string_view fileName) {
    return PuzzleFiles::LoadFileConfig(path, fileName);
}

void RiskPieceMgr::DelFileConfig(std::string_view path, std::string_view fileName) {
    const std::string file = PuzzleFiles::PathOf(path, fileName);
    // The system would stop at a NUL and delete another file.
    if (file.find('\0') != std::string::npos) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), "cannot delete " + file);
    }
    // A missing file is no error, as remove then just gives false; other failures throw.
    std::filesystem::remove(file);
}

void RiskPieceMgr::CreateFileConfig(std::string_view path, std::string_view fileName, std::string_view contents) {
    AppendFile(PuzzleFiles::PathOf(path, fileName), std::string(contents) + "\n");
}

bool RiskPieceMgr::LoadCfgData() {
    const std::vector<std::string> lines = LoadFileConfig(FilePath, FILE_NAME);
    if (lines.empty()) {
        return false;
    }
    // The store is emptied only once lines have been read, so a failed load keeps the old puzzles.
    ClearRiskCfgData();
    bool damaged = false;
    for (std::size_t index = PuzzleFiles::FirstRecordLine; index < lines.size(); ++index) {
        if (lines[index].find(PuzzleFiles::Marker) != std::string::npos) {
            break;
        }
        RiskCfgLine read = RiskCfgData::FileContentSplite(lines[index]);
        if (!read.error.empty()) {
            EngineLog::Error("{0} line {1} is left out: {2}", FILE_NAME, index + 1, read.error);
        }
        if (!read.mended.empty()) {
            EngineLog::Warning("{0} line {1} is mended: {2}", FILE_NAME, index + 1, read.mended);
        }
        // A repeated ID, or a repeated order within a group, is refused here, so the earlier line
        // of the file wins. A line with neither record nor error, such as the closing brace, does
        // not count as damage.
        const bool added = read.record && AddRiskCfgData(read.record);
        damaged = damaged || !read.error.empty() || !read.mended.empty() || (read.record && !added);
    }
    if (damaged) {
        m_writer.MarkDamaged(FileFullPath());
    }
    return true;
}

std::string RiskPieceMgr::FileText() const {
    std::string text = PuzzleFiles::Header() + std::string(TableLine);
    int number = 0;
    for (const auto& record : GetAllRecords()) {
        // Keys run from 1 without gaps in store order, so they can change after a delete while the
        // IDs stay.
        text += record->RecordLineText(++number) + "\n";
    }
    return text + "}\n\n" + std::string(PuzzleFiles::MarkerLine) + "\n" + std::string(Functions);
}

void RiskPieceMgr::WriteCfgFile() {
    m_writer.Write(FileFullPath(), FileText());
}

} // namespace Nimbus
