#pragma once

#include "base/Vector.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace Nimbus {

struct NBCellData {
    bool IsBlock() const { return BarrierType == 1; }
    bool IsEmpty() const { return BarrierType == 0 && Height == 0; }

    std::uint8_t BarrierType = 0;
    float Height = 0;
};

/// A scene's ground as a grid, row by row. An index outside `datas` throws.
struct NBMapData {
    const NBCellData& GetCellData(int x, int z) const { return datas.at(Index(x, z)); }
    void SetCellData(int x, int z, NBCellData cell) { datas.at(Index(x, z)) = cell; }
    std::size_t Index(int x, int z) const { return static_cast<std::size_t>(x + std::int64_t{z} * cellNumX); }

    std::vector<NBCellData> datas;
    int cellNumX = 0;
    int cellNumZ = 0;
};

enum class EPathNodeState { Invalid, Open, Closed };

struct NBPathNode {
    int SumValue() const { return NowValue + GuessValue; }

    int cx = 0;
    int cz = 0;
    /// The cost from the start, and the estimate to the target.
    int NowValue = 0;
    int GuessValue = 0;
    const NBPathNode* PreNode = nullptr;
    EPathNodeState State = EPathNodeState::Invalid;
};

/// Finds paths over a grid in eight directions, cutting no corner. Positions are in cells. One search at a time.
class NBFourPath {
public:
    static constexpr int StepValue = 10;
    static constexpr int CornerValue = 14;

    /// Throws unless the map has as many cells as its size says.
    explicit NBFourPath(std::shared_ptr<const NBMapData> map);
    NBFourPath(const NBFourPath&) = delete;
    NBFourPath& operator=(const NBFourPath&) = delete;

    /// The corners after the start, up to `posTo` or else to the centre of the nearest cell that can be reached.
    /// Nothing when an end is off the grid or no step gets nearer.
    std::optional<std::vector<Vector3>> FindPath(Vector3 posFrom, Vector3 posTo);
    /// How far a straight walk gets. It stops short of the last grid line.
    Vector3 GetLineReachablePoint(Vector3 posFrom, Vector3 posTo) const;
    bool IsTargetReachable(Vector3 posFrom, Vector3 posTo) const;

    bool IsCellWalkable(int x, int z) const;
    /// Null outside the grid.
    const NBCellData* GetCellData(int x, int z) const;

private:
    /// The sum, x and z of each open node.
    using OpenList = std::set<std::tuple<int, int, int>>;

    NBPathNode& Node(int x, int z) { return m_AllNode[CellMap->Index(x, z)]; }
    const NBPathNode& Search(NBPathNode& start, const NBPathNode& target);
    void Open(OpenList& open, NBPathNode& node, const NBPathNode* previous, int cost, const NBPathNode& target);
    std::vector<Vector3> Smooth(const std::vector<Vector3>& points) const;

    const std::shared_ptr<const NBMapData> CellMap;
    std::vector<NBPathNode> m_AllNode;
    /// What the last search touched.
    std::vector<NBPathNode*> m_TempList;
};

} // namespace Nimbus
