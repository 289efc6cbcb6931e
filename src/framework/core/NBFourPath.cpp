/*
 * Finds paths over a cell grid and tells how far straight lines across it are free. `FindPath`
 * resets the nodes of the last search, lets `Search` spread from the start, follows the `PreNode`
 * links back and has `Smooth` drop the points that a straight line can skip. Line queries run
 * `SweepLines` once per axis, because a sweep sees just the crossings of its own axis. The
 * constructor fixes the size of `m_AllNode`, so pointers to nodes stay valid.
 */
#include "framework/core/NBFourPath.h"

#include "base/Numbers.h"

#include <algorithm>
#include <stdexcept>

namespace Nimbus {

namespace {

struct Cell {
    int x;
    int z;

    bool operator==(const Cell&) const = default;
};

constexpr Cell Neighbour[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

Cell CellOf(Vector3 position) {
    return {Truncate(position.x), Truncate(position.z)};
}

Vector3 CentreOf(Cell cell) {
    return {static_cast<float>(cell.x) + 0.5f, 0, static_cast<float>(cell.z) + 0.5f};
}

std::int64_t Manhattan(Cell a, Cell b) {
    return std::abs(std::int64_t{a.x} - b.x) + std::abs(std::int64_t{a.z} - b.z);
}

enum class Lines { X, Z };
enum class Purpose { Check, Walk };

struct Sweep {
    Cell reached;
    bool blocked = false;
};

/// Follows a segment across the grid lines of one axis, until a cell on either side of one is blocked. Line b lies
/// between the cells b - 1 and b. The start must be on the grid.
Sweep SweepLines(const NBFourPath& grid, Vector3 from, Vector3 to, Lines lines, Purpose purpose) {
    // With x and z swapped, the code below can treat both axes as x; `cellAt` swaps them back.
    if (lines == Lines::Z) {
        std::swap(from.x, from.z);
        std::swap(to.x, to.z);
    }
    const auto cellAt = [&](int along, int across) {
        return lines == Lines::X ? Cell{along, across} : Cell{across, along};
    };
    const auto isFree = [&](Cell cell) { return grid.IsCellWalkable(cell.x, cell.z); };
    const Cell start = CellOf(from);
    const Cell end = CellOf(to);
    // No line of this axis is crossed. Returning here also keeps the slope below from dividing by
    // zero.
    if (start.x == end.x) {
        return {cellAt(start.x, end.z)};
    }
    const bool rising = start.x < end.x;
    // A walk leaves out the last line, except towards lower z.
    const int leftOut = purpose == Purpose::Walk && (rising || lines == Lines::X) ? 1 : 0;
    Sweep sweep{cellAt(start.x, start.z)};
    for (int crossed = 0; crossed < std::abs(std::int64_t{end.x} - start.x) - leftOut; ++crossed) {
        const int line = rising ? start.x + 1 + crossed : start.x - crossed;
        const float meets = from.z + (to.z - from.z) / (to.x - from.x) * (static_cast<float>(line) - from.x);
        const int across = Truncate(meets);
        // Through a grid point the segment touches the row below too, or a check could cut a corner.
        const bool onCorner = purpose == Purpose::Check && static_cast<float>(across) == meets;
        if (!isFree(cellAt(line, across)) || !isFree(cellAt(line - 1, across)) ||
            (onCorner && (!isFree(cellAt(line, across - 1)) || !isFree(cellAt(line - 1, across - 1))))) {
            sweep.blocked = true;
            break;
        }
        sweep.reached = cellAt(line, across);
    }
    return sweep;
}

} // namespace

NBFourPath::NBFourPath(std::shared_ptr<const NBMapData> map) : CellMap(std::move(map)) {
    // The index of the row after the last equals the cell count: 4 by 3 gives 12. Negative sizes
    // are refused first, since two of them would multiply to a positive count.
    if (!CellMap || CellMap->cellNumX < 0 || CellMap->cellNumZ < 0 ||
        CellMap->datas.size() < CellMap->Index(0, CellMap->cellNumZ)) {
        throw std::invalid_argument("the map is missing, or has fewer cells than its size says");
    }
    for (int z = 0; z < CellMap->cellNumZ; ++z) {
        for (int x = 0; x < CellMap->cellNumX; ++x) {
            // The order must match `NBMapData::Index`, by which `Node` finds its entry.
            m_AllNode.push_back({x, z});
        }
    }
}

std::optional<std::vector<Vector3>> NBFourPath::FindPath(Vector3 posFrom, Vector3 posTo) {
    // Only nodes touched by the last search need a reset, not the whole grid. With a stale state
    // the new search would pass them over.
    for (NBPathNode* node : m_TempList) {
        *node = {node->cx, node->cz};
    }
    m_TempList.clear();
    const Cell start = CellOf(posFrom);
    const Cell end = CellOf(posTo);
    if (!GetCellData(start.x, start.z) || !GetCellData(end.x, end.z)) {
        return std::nullopt;
    }
    const NBPathNode& target = Node(end.x, end.z);
    const NBPathNode& nearest = Search(Node(start.x, start.z), target);
    // `nearest` is still the start when no opened cell was closer, and also when both ends lie in
    // one cell.
    if (!nearest.PreNode) {
        return std::nullopt;
    }
    std::vector<Vector3> points;
    for (const NBPathNode* node = &nearest; node->PreNode; node = node->PreNode) {
        points.push_back(node == &target ? posTo : CentreOf({node->cx, node->cz}));
    }
    points.push_back(posFrom);
    std::ranges::reverse(points);
    return Smooth(points);
}

const NBPathNode& NBFourPath::Search(NBPathNode& start, const NBPathNode& target) {
    OpenList open;
    Open(open, start, nullptr, 0, target);
    const NBPathNode* nearest = &start;
    // `target` is a live node, so the loop sees its state change when `Open` reaches it. For a
    // blocked or cut-off target the search runs until the list is empty.
    while (!open.empty() && target.State == EPathNodeState::Invalid) {
        // The smallest sum comes first, ties by x, then z. The tuple is copied, because its entry
        // is erased next.
        const auto [sum, x, z] = *open.begin();
        open.erase(open.begin());
        NBPathNode& current = Node(x, z);
        current.State = EPathNodeState::Closed;
        for (const Cell step : Neighbour) {
            const bool diagonal = step.x != 0 && step.z != 0;
            if (!IsCellWalkable(x + step.x, z + step.z) ||
                (diagonal && !(IsCellWalkable(x + step.x, z) && IsCellWalkable(x, z + step.z)))) {
                continue;
            }
            NBPathNode& next = Node(x + step.x, z + step.z);
            const int cost = current.NowValue + (diagonal ? CornerValue : StepValue);
            if (next.State == EPathNodeState::Invalid || (next.State == EPathNodeState::Open && cost < next.NowValue)) {
                Open(open, next, &current, cost, target);
                nearest = next.GuessValue < nearest->GuessValue ? &next : nearest;
            }
        }
    }
    return *nearest;
}

void NBFourPath::Open(OpenList& open, NBPathNode& node, const NBPathNode* previous, int cost,
                      const NBPathNode& target) {
    if (node.State == EPathNodeState::Open) {
        // The entry is found by its old sum, so it must go before the costs change.
        open.erase({node.SumValue(), node.cx, node.cz});
    } else {
        m_TempList.push_back(&node);
    }
    node.NowValue = cost;
    // From (1, 1) to (4, 3) the guess is 50. A diagonal step costs 14 but is guessed at 20, so the
    // path found need not be the cheapest.
    node.GuessValue = StepValue * static_cast<int>(Manhattan({node.cx, node.cz}, {target.cx, target.cz}));
    node.PreNode = previous;
    node.State = EPathNodeState::Open;
    open.emplace(node.SumValue(), node.cx, node.cz);
}

std::vector<Vector3> NBFourPath::Smooth(const std::vector<Vector3>& points) const {
    std::vector<Vector3> corners;
    const std::size_t last = points.size() - 1;
    for (std::size_t kept = 0; kept < last;) {
        std::size_t farthest = kept + 1;
        // Tries the last point first, then halves the range: with 9 points and `kept` at 0 it
        // probes 8 and, if that is blocked, 4. The point after `kept` is accepted untested, so the
        // outer loop advances. A reachable point beyond a blocked probe may be missed.
        for (std::size_t low = kept + 2, high = last, probe = last; low <= high; probe = (low + high) / 2) {
            if (IsTargetReachable(points[kept], points[probe])) {
                farthest = probe;
                low = probe + 1;
            } else {
                high = probe - 1;
            }
        }
        kept = farthest;
        corners.push_back(points[kept]);
    }
    return corners;
}

Vector3 NBFourPath::GetLineReachablePoint(Vector3 posFrom, Vector3 posTo) const {
    const Cell start = CellOf(posFrom);
    if (!IsCellWalkable(start.x, start.z)) {
        return posFrom;
    }
    const Cell alongX = SweepLines(*this, posFrom, posTo, Lines::X, Purpose::Walk).reached;
    const Cell alongZ = SweepLines(*this, posFrom, posTo, Lines::Z, Purpose::Walk).reached;
    // The sweep that ended closer to the start met its obstacle first, so the walk cannot go
    // beyond it.
    const Cell reached = Manhattan(start, alongX) <= Manhattan(start, alongZ) ? alongX : alongZ;
    if (reached == CellOf(posTo)) {
        return posTo;
    }
    return reached == start ? posFrom : CentreOf(reached);
}

bool NBFourPath::IsTargetReachable(Vector3 posFrom, Vector3 posTo) const {
    const Cell start = CellOf(posFrom);
    const Cell end = CellOf(posTo);
    // The end cells need their own test, as a line within one cell crosses no grid line and the
    // sweeps would check nothing.
    return IsCellWalkable(start.x, start.z) && IsCellWalkable(end.x, end.z) &&
           !SweepLines(*this, posFrom, posTo, Lines::X, Purpose::Check).blocked &&
           !SweepLines(*this, posFrom, posTo, Lines::Z, Purpose::Check).blocked;
}

bool NBFourPath::IsCellWalkable(int x, int z) const {
    const NBCellData* cell = GetCellData(x, z);
    return cell && !cell->IsBlock();
}

const NBCellData* NBFourPath::GetCellData(int x, int z) const {
    // Both axes are tested, since `Index` would turn an x of `cellNumX` into the first cell of the
    // next row.
    const bool inside = x >= 0 && x < CellMap->cellNumX && z >= 0 && z < CellMap->cellNumZ;
    return inside ? &CellMap->GetCellData(x, z) : nullptr;
}

} // namespace Nimbus
