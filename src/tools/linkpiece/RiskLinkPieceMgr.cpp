/*
 * Keeps the link-piece editor's data in two maps, puzzle records by ID and board pieces by slot,
 * and turns the records into the text of a Lua table and back. LoadCfgData fills the record map
 * from the file line by line, the add and remove methods change it in memory, and WriteCfgFile
 * writes the whole file anew from it. Loading and writing both build on FilePath and FileName, so
 * these must be set first. The geometry functions keep no state: GetClickAngle turns a screen
 * point into an angle, and GetPieceLinkID turns that angle into a slot or direction number.
 */
#include "tools/linkpiece/RiskLinkPieceMgr.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/widgets/LayoutRect.h"

#include <cmath>
#include <numbers>

namespace Nimbus {

namespace {

// FileText closes this brace after the last record.
constexpr std::string_view TableLine = "local LfgRiskLinkPieces ={ \n";
// Lua lookups that FileText puts after the marker line. LoadCfgData stops at the marker, so this
// text is not read as records, and a change made to these functions in the file itself is lost at
// the next write.
constexpr std::string_view Functions = "LfgRiskLinkPieceMgr={}\n"
                                       "\n"
                                       "function LfgRiskLinkPieceMgr.GetRiskPieceById(key)\n"
                                       "\tfor i=1,#LfgRiskLinkPieces do\n"
                                       "\t\tif LfgRiskLinkPieces[i] and LfgRiskLinkPieces[i].ID == key then\n"
                                       "\t\t\treturn LfgRiskLinkPieces[i]\n"
                                       "\t\tend\n"
                                       "\tend\n"
                                       "\treturn nil\n"
                                       "end\n"
                                       "\n"
                                       "\n"
                                       "function LfgRiskLinkPieceMgr.GetRiskPieceByEventID(key)\n"
                                       "\tlocal groupTab={}\n"
                                       "\tfor i=1,#LfgRiskLinkPieces do\n"
                                       "\t\tif LfgRiskLinkPieces[i] and LfgRiskLinkPieces[i].eventID == key then\n"
                                       "\t\t\treturn LfgRiskLinkPieces[i]\n"
                                       "\t\tend\n"
                                       "\tend\n"
                                       "\treturn nil\n"
                                       "end\n"
                                       "\n"
                                       "\n";
constexpr float DegreesPerRadian = 57.29578f;
constexpr float FullTurn = 360;
constexpr int FirstRotationIndex = 1;
constexpr int LastRotationIndex = 4;

} // namespace

RiskLinkPieceMgr& RiskLinkPieceMgr::Instance() {
    static RiskLinkPieceMgr manager;
    return manager;
}

// The generator starts from a random seed, so the draws differ from run to run until SeedRandom
// fixes them.
RiskLinkPieceMgr::RiskLinkPieceMgr() : mRotationList{60, 120, 180, 240, 300}, m_random(std::random_device()()) {}

// The map is keyed by ID, so an event id needs a search. AddRiskLinkCfgData checks only the ID, so
// two records may share an event id; the later one stays hidden until the first is removed.
RiskLinkCfgData* RiskLinkPieceMgr::GetRiskLinkCfgData(int eventId) {
    return mRiskLinkCfgDict.FindFirst([&](const RiskLinkCfgData& record) { return record.eventID == eventId; });
}

RiskLinkCfgData* RiskLinkPieceMgr::GetRiskLinkCfgDataByID(int id) {
    return mRiskLinkCfgDict.Find(id);
}

bool RiskLinkPieceMgr::AddRiskLinkCfgData(const RiskLinkCfgData& record) {
    if (mRiskLinkCfgDict.Contains(record.ID)) {
        EngineLog::Error("A link-piece record with ID {0} is there already; event {1} is left out", record.ID,
                         record.eventID);
        return false;
    }
    mRiskLinkCfgDict.Set(record.ID, record);
    return true;
}

void RiskLinkPieceMgr::RemoveRiskLinkCfgData(int eventId) {
    if (const RiskLinkCfgData* record = GetRiskLinkCfgData(eventId)) {
        mRiskLinkCfgDict.Remove(record->ID);
    }
}

void RiskLinkPieceMgr::RemoveRiskLinkCfgDataByID(int id) {
    mRiskLinkCfgDict.Remove(id);
}

// Gives an ID that no record holds yet: with IDs 2 and 7 the result is 8, and with an empty table
// it is 1.
int RiskLinkPieceMgr::GetRiskLinkCfgMaxIndex() const {
    int highest = 0;
    for (const auto& [id, record] : mRiskLinkCfgDict.Entries()) {
        highest = std::max(highest, id);
    }
    return highest + 1;
}

std::vector<RiskLinkCfgData> RiskLinkPieceMgr::Records() const {
    std::vector<RiskLinkCfgData> records;
    for (auto& [id, record] : mRiskLinkCfgDict.Entries()) {
        records.push_back(std::move(record));
    }
    return records;
}

void RiskLinkPieceMgr::LoadCfgData() {
    const std::vector<std::string> lines = PuzzleFiles::LoadFileConfig(FilePath, FileName);
    if (lines.empty()) {
        EngineLog::Error("未发现配置数据！！");
        return;
    }
    // Cleared only after the check above, so that a file that gives no lines does not cost the
    // user the table in memory.
    mRiskLinkCfgDict.Clear();
    bool damaged = false;
    for (std::size_t index = PuzzleFiles::FirstRecordLine; index < lines.size(); ++index) {
        if (lines[index].find(PuzzleFiles::Marker) != std::string::npos) {
            break;
        }
        const RecordLine read = FileContentSplite(lines[index]);
        if (!read.error.empty()) {
            EngineLog::Error("{0} line {1} is left out: {2}", FileName, index + 1, read.error);
        }
        // A line may give neither a record nor an error, and is then passed over without counting
        // as damage. An unreadable line and a record whose ID is taken both count, because their
        // content is now in the file but not in the table.
        const bool added = read.record && AddRiskLinkCfgData(*read.record);
        damaged = damaged || !read.error.empty() || (read.record && !added);
    }
    if (damaged) {
        // WriteCfgFile builds the file from the table alone, so the writer has to know beforehand
        // that the file on disk holds more than that.
        m_writer.MarkDamaged(FileFullPath());
    }
}

std::string RiskLinkPieceMgr::FileText() const {
    std::string text = PuzzleFiles::Header() + std::string(TableLine);
    int number = 0;
    for (const RiskLinkCfgData& record : Records()) {
        // The running number is independent of the ID: records with IDs 4 and 9 are written as
        // numbers 1 and 2.
        text += RecordLineText(++number, record) + "\n";
    }
    return text + "}\n\n" + std::string(PuzzleFiles::MarkerLine) + "\n" + std::string(Functions);
}

void RiskLinkPieceMgr::WriteCfgFile() {
    m_writer.Write(FileFullPath(), FileText());
}

void RiskLinkPieceMgr::AddLinkPieceData(int slot, Entity& piece) {
    mLinkPieceDict.Set(slot, piece);
}

bool RiskLinkPieceMgr::IsContainPiece(int slot) const {
    return GetPieceData(slot) != nullptr;
}

// Null stands both for a slot without an entry and for an entry whose piece has gone, so
// IsContainPiece treats the two alike.
Entity* RiskLinkPieceMgr::GetPieceData(int slot) const {
    const Ref<Entity>* piece = mLinkPieceDict.Find(slot);
    return piece ? piece->Get() : nullptr;
}

void RiskLinkPieceMgr::RemovePieceData(int slot) {
    Entity* piece = GetPieceData(slot);
    // The pointer is taken before the entry goes, and the entry goes before the piece is
    // destroyed, so code that runs during the destruction already finds the slot empty.
    mLinkPieceDict.Remove(slot);
    if (piece) {
        piece->DestroyNow();
    }
}

std::vector<std::pair<int, Entity*>> RiskLinkPieceMgr::Pieces() const {
    std::vector<std::pair<int, Entity*>> pieces;
    for (const auto& [slot, piece] : mLinkPieceDict.Entries()) {
        if (piece) {
            pieces.emplace_back(slot, piece.Get());
        }
    }
    return pieces;
}

// The angle is in degrees, counted from the positive x axis towards positive y. An angle of 60
// with a radius of 150 gives about (75, 129.9).
Vector2 RiskLinkPieceMgr::GetCirclePosition(float angle, float radius) {
    const float radians = angle * std::numbers::pi_v<float> / (FullTurn / 2);
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

float RiskLinkPieceMgr::GetClickAngle(const Entity& object, float screenX, float screenY, float minDis, float maxDis) {
    // Without a rectangle, a camera or a point on the plane, the point stays in the middle, which
    // reads as CentreAngle for any positive minDis.
    Vector2 point{0, 0};
    const LayoutRect* rect = object.GetComponent<LayoutRect>();
    const Camera* camera = Camera::Main();
    if (rect && camera) {
        point = rect->ScreenToLocal({screenX, screenY}, *camera).value_or(point);
    }
    const float distance = std::sqrt(point.x * point.x + point.y * point.y);
    if (distance < minDis) {
        return CentreAngle;
    }
    if (distance > maxDis) {
        return OutsideAngle;
    }
    const float angle = std::atan2(point.y, point.x) * DegreesPerRadian;
    // atan2 gives -180 to 180 degrees. A point at (0, -150) comes out as -90 and is returned as
    // 270.
    return angle < 0 ? angle + FullTurn : angle;
}

// Each direction spans 60 degrees around a multiple of 60. Direction 1 lies across the zero angle
// and so needs two ranges. CentreAngle and OutsideAngle fall in no range and give 0.
int RiskLinkPieceMgr::GetPieceLinkID(float angle) {
    if ((angle > 330 && angle <= 360) || (angle >= 0 && angle <= 30)) {
        return 1;
    }
    // The upper bounds of directions 2 to 6.
    constexpr float bounds[] = {90, 150, 210, 270, 330};
    for (std::size_t index = 0; index < std::size(bounds); ++index) {
        // The upper bound belongs to the direction and the lower one to its neighbour: 90 gives 2,
        // while 91 lies above 150 - 60 and gives 3.
        if (angle > bounds[index] - SlotStep && angle <= bounds[index]) {
            return static_cast<int>(index) + 2;
        }
    }
    return 0;
}

// With the constructor's list, the indexes 1 to 4 give 120, 180, 240 or 300. The list is public,
// and at() throws if it has been made too short for the index drawn.
int RiskLinkPieceMgr::GetRandRotationVal() {
    std::uniform_int_distribution<int> draw(FirstRotationIndex, LastRotationIndex);
    return mRotationList.at(draw(m_random));
}

} // namespace Nimbus
