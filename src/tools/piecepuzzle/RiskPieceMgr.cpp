/*
 * Keeps the puzzle store and the state of the board being edited behind one shared manager. The
 * store maps a group to its records, sorted by order, and the lookups, the removal and the file
 * text all work on that map. The edited board is held twice, as a type per cell in m_PieceList and
 * as cells per type in m_pieceDict. SetPiece changes only the first and SetPieceGroup only the
 * second, so a caller that paints a cell needs both.
 */
#include "tools/piecepuzzle/RiskPieceMgr.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"

#include <algorithm>
#include <stdexcept>

namespace Nimbus {

RiskPieceMgr& RiskPieceMgr::GetInstance() {
    static RiskPieceMgr manager;
    return manager;
}

// Starts a new, empty board in both of its forms; the stored puzzles and the view objects stay.
void RiskPieceMgr::Init() {
    m_PieceList.assign(MAX_PIECE, 0);
    m_pieceDict.clear();
    IsNew = true;
    curGroupID = 0;
    curOrderID = 0;
}

bool RiskPieceMgr::AddRiskCfgData(std::shared_ptr<RiskCfgData> datas) {
    if (!datas) {
        return false;
    }
    // IDs are unique across all groups, orders only within their group. With ID 5 in group 1,
    // another ID 5 is refused in group 2 as well, but order 1 may exist in both groups.
    if (GetRiskCfgDataByID(datas->ID)) {
        EngineLog::Error("A piece puzzle with ID {0} is there already; group {1} order {2} is left out", datas->ID,
                         datas->Group, datas->OrderId);
        return false;
    }
    if (GetRiskCfgPieceData(datas->Group, datas->OrderId)) {
        EngineLog::Error("Group {0} has a piece puzzle of order {1} already; ID {2} is left out", datas->Group,
                         datas->OrderId, datas->ID);
        return false;
    }
    // The group entry is made only after the checks, so a refused record leaves no empty group
    // behind. It is looked up before datas is moved from.
    Records& group = m_RiskCfgDict[datas->Group];
    group.push_back(std::move(datas));
    std::ranges::stable_sort(group, {}, &RiskCfgData::OrderId);
    return true;
}

std::shared_ptr<RiskCfgData> RiskPieceMgr::GetRiskCfgPieceData(int groupId, int orderId) const {
    const Records* group = m_RiskCfgDict.Find(groupId);
    if (!group) {
        return nullptr;
    }
    const auto found = std::ranges::find(*group, orderId, &RiskCfgData::OrderId);
    return found == group->end() ? nullptr : *found;
}

RiskPieceMgr::Records RiskPieceMgr::GetRiskCfgDataByGroup(int group) const {
    const Records* records = m_RiskCfgDict.Find(group);
    // The list is a copy but its records are shared: editing a record reaches the store, while
    // adding to or erasing from the list does not.
    return records ? *records : Records();
}

std::shared_ptr<RiskCfgData> RiskPieceMgr::GetRiskCfgDataByID(int id) const {
    for (const auto& [group, records] : m_RiskCfgDict) {
        const auto found = std::ranges::find(records, id, &RiskCfgData::ID);
        if (found != records.end()) {
            return *found;
        }
    }
    return nullptr;
}

int RiskPieceMgr::GetRiskCfgDataMaxID() const {
    // An empty store gives 0, so the highest ID plus one is 1 for the first puzzle.
    int highest = 0;
    for (const auto& [group, records] : m_RiskCfgDict) {
        for (const auto& record : records) {
            highest = std::max(highest, record->ID);
        }
    }
    return highest;
}

int RiskPieceMgr::GetRiskCfgOrderId(int groupID) const {
    int highest = 0;
    for (const auto& record : GetRiskCfgDataByGroup(groupID)) {
        highest = std::max(highest, record->OrderId);
    }
    return highest;
}

bool RiskPieceMgr::RemoveCfgPieceData(int groupId, int orderId) {
    Records* group = m_RiskCfgDict.Find(groupId);
    if (!group) {
        return false;
    }
    const std::size_t removed = std::erase_if(*group, [&](const auto& record) { return record->OrderId == orderId; });
    // An empty group is dropped so that GetGroups does not list it. The pointer group must not be
    // used after this.
    if (group->empty()) {
        m_RiskCfgDict.erase(groupId);
    }
    return removed > 0;
}

std::vector<int> RiskPieceMgr::GetGroups() const {
    std::vector<int> groups;
    for (const auto& [group, records] : m_RiskCfgDict) {
        groups.push_back(group);
    }
    return groups;
}

RiskPieceMgr::Records RiskPieceMgr::GetAllRecords() const {
    Records all;
    for (const auto& [group, records] : m_RiskCfgDict) {
        all.insert(all.end(), records.begin(), records.end());
    }
    return all;
}

void RiskPieceMgr::SetPiece(int index, int pieceType) {
    // An index off the board throws std::out_of_range, a negative one too, since it becomes a huge
    // unsigned value. The type is not checked.
    m_PieceList.at(index) = pieceType;
}

void RiskPieceMgr::SetPieceGroup(int typeId, int pieceId) {
    if (pieceId < 0 || pieceId >= MAX_PIECE || typeId < 0 || typeId > RiskCfgData::LastType) {
        throw std::invalid_argument(Format("cell {0} of type {1} is off the board", pieceId, typeId));
    }
    const std::vector<int>* group = m_pieceDict.Find(typeId);
    // Taking the cell out and back would move a group of one to the end of the map.
    if (group && std::ranges::binary_search(*group, pieceId)) {
        return;
    }
    // A cell belongs to one type at most, so it leaves its old group first. Type 0 has no group:
    // painting a cell empty ends with the removal.
    RemovePiece(pieceId);
    if (typeId == 0) {
        return;
    }
    // The entry is looked up afresh because RemovePiece may have changed the map. Inserting 7 into
    // {4, 9} gives {4, 7, 9}, the ascending order that the binary search above relies on.
    std::vector<int>& cells = m_pieceDict[typeId];
    cells.insert(std::ranges::upper_bound(cells, pieceId), pieceId);
}

bool RiskPieceMgr::RemovePiece(int pieceId) {
    for (auto& [type, cells] : m_pieceDict) {
        const auto found = std::ranges::find(cells, pieceId);
        if (found == cells.end()) {
            continue;
        }
        cells.erase(found);
        if (cells.empty()) {
            // A copy, since the key goes with its entry.
            m_pieceDict.erase(int(type));
        }
        // The loop has to end here, since the erase may have removed the entry it stands on.
        return true;
    }
    return false;
}

std::vector<int> RiskPieceMgr::GetPieceGroup(int typeId) const {
    const std::vector<int>* cells = m_pieceDict.Find(typeId);
    return cells ? *cells : std::vector<int>();
}

void RiskPieceMgr::ResetAllPiece() {
    // Only the type per cell is cleared; the groups in m_pieceDict stay until Init or RemovePiece.
    m_PieceList.assign(MAX_PIECE, 0);
}

std::string RiskPieceMgr::GetPieceListToString() const {
    return RiskCfgData::BoardText(m_PieceList);
}

std::vector<int> RiskPieceMgr::GetPieceSplice(std::string_view cfgStr) {
    std::vector<int> runs;
    // Starting from "0" skips the empty cells at the front, and each later run of equal items
    // gives one number. "0 0 3 3 0 5" gives 3, 0, 5.
    std::string_view kept = "0";
    for (const std::string_view item : Split(cfgStr, ' ')) {
        if (item == kept) {
            continue;
        }
        const std::optional<int> type = ParseNumber<int>(item);
        if (!type) {
            throw std::invalid_argument(Format("the cell \"{0}\" is no whole number", item));
        }
        runs.push_back(*type);
        kept = item;
    }
    return runs;
}

void RiskPieceMgr::DestoryViewList() {
    // Destroying may reach the list, so it is emptied first.
    const std::vector<Ref<Entity>> objects = std::exchange(viewList, {});
    for (const Ref<Entity>& object : objects) {
        if (object) {
            object->DestroyNow();
        }
    }
}

PieceRect RiskPieceMgr::GetPieceRect(const Entity& pieceObj) {
    // The rectangle starts as the point (0, 0), so it takes in the piece's own origin: children at
    // x 10 and 30 give minX 0 and maxX 30. Only the children's positions count, not their sizes.
    PieceRect rect;
    for (const Entity* child : pieceObj.Children()) {
        const Vector3 position = child->GetTransform().LocalPosition();
        rect.SetValue(std::min(rect.minX, position.x), std::max(rect.maxX, position.x), std::min(rect.minY, position.y),
                      std::max(rect.maxY, position.y));
    }
    return rect;
}

Vector2 RiskPieceMgr::GetPiecePosition(std::string_view pieceName) const {
    // The first object of that name decides, and (0, 0) can also mean that there is none.
    for (const Ref<Entity>& object : viewList) {
        if (object && object->Name() == pieceName) {
            const Vector3 position = object->GetTransform().LocalPosition();
            return {position.x, position.y};
        }
    }
    return {0, 0};
}

Vector3 RiskPieceMgr::GetRadomPositionByRadius(const Transform& trans, float radius, float angles) {
    const Vector3 euler = trans.EulerAngles();
    // Only the turn about y is changed, lowered by angles. The result is a world position at the
    // distance radius from trans, along the turned forward axis.
    const Quaternion turned = FromEuler({euler.x, euler.y - angles, euler.z});
    return trans.Position() + radius * (turned * Axis::Forward);
}

} // namespace Nimbus
