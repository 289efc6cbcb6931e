/*
 * Answers ground queries from a grid and from the navigation mesh. Paths and walkability by cell
 * index come from `m_FourPath`, heights and walkability by world position from `m_CellMap`. Either
 * may be null, and a query then returns its own default. Grid queries convert world units by
 * CellSize, while the mesh takes them as they are.
 */
#include "engine/scene/NBTerrainBase.h"

#include "engine/scene/BaseElement.h"
#include "framework/core/NBFourPath.h"
#include "platform/core/EngineLog.h"
#include "platform/navigation/Navigation.h"

namespace Nimbus {

namespace {

constexpr float SnapRadius = 100;
/// Beyond it a float has no fraction left to interpolate by, and no grid reaches that far.
constexpr float FarthestCorner = 1 << 23;

} // namespace

std::optional<std::vector<Vector3>> NBTerrainBase::FindPath(Vector3 from, Vector3 to) const {
    // With CellSize 0.5, a world x of 3 is handed over as 6, and a returned 6 becomes 3 again.
    auto path = m_FourPath ? m_FourPath->FindPath(from / CellSize, to / CellSize) : std::nullopt;
    if (path) {
        for (Vector3& point : *path) {
            point *= CellSize;
        }
    }
    return path;
}

Vector3 NBTerrainBase::GetLineReachablePoint(Vector3 from, Vector3 to) const {
    return m_FourPath ? m_FourPath->GetLineReachablePoint(from / CellSize, to / CellSize) * CellSize : Vector3(0);
}

bool NBTerrainBase::IsCellWalkable(int cellX, int cellZ) const {
    return !m_FourPath || m_FourPath->IsCellWalkable(cellX, cellZ);
}

bool NBTerrainBase::IsCellWalkable(float x, float z) const {
    const NBCellData* cell = CellAt(x, z);
    return cell && cell->BarrierType == 0;
}

float NBTerrainBase::GetTerrainHeight(float x, float z) const {
    const NBCellData* cell = CellAt(x, z);
    return cell ? cell->Height : 0;
}

// Blends the corner heights of a unit square split into two triangles. For x 2.25 and z 3.5, u is
// 0.25 and v is 0.5. Their sum is below 1, so h00 is the base: with h00 1, h10 3 and h01 2 the
// result is 1 + 0.5 + 0.5 = 2.
float NBTerrainBase::GetExactHeightAt(float x, float z) const {
    // Written as a negation so that NaN is turned away too, before the casts to int.
    if (!(std::abs(x) < FarthestCorner && std::abs(z) < FarthestCorner)) {
        return 0;
    }
    const float x0 = std::trunc(x);
    const float z0 = std::trunc(z);
    // The corner's world coordinates serve as cell indices for the test.
    const auto corner = [this](float atX, float atZ) -> std::optional<float> {
        if (!IsCellWalkable(static_cast<int>(atX), static_cast<int>(atZ))) {
            return std::nullopt;
        }
        return GetTerrainHeight(atX, atZ);
    };
    const std::optional<float> at01 = corner(x0, z0 + 1);
    const std::optional<float> at10 = corner(x0 + 1, z0);
    const std::optional<float> at11 = corner(x0 + 1, z0 + 1);
    const float h00 = GetTerrainHeight(x0, z0);
    // A blocked corner takes the height of h00, which makes its term in the near triangle zero.
    const float h01 = at01.value_or(h00);
    const float h10 = at10.value_or(h00);
    const float h11 = at11.value_or(h00);
    const float u = x - x0;
    const float v = z - z0;
    if (!at01 && !at10) {
        return h00;
    }
    // With one neighbour alone, the other's term is zero.
    const bool alongOneEdge = !at11 && (!at01 || !at10);
    if (alongOneEdge || u + v < 1) {
        return h00 + u * (h10 - h00) + v * (h01 - h00);
    }
    return h11 + (1 - u) * (h01 - h11) + (1 - v) * (h10 - h11);
}

bool NBTerrainBase::CalculatePath(Vector3 source, Vector3 target, NavPath& path) const {
    // Overwrites the caller's path even when the result is false.
    path = Navigation::FindPath(source, target);
    return path.status != PathStatus::Invalid;
}

bool NBTerrainBase::FixTerrainHeight(Vector3& position) const {
    std::optional<Vector3> nearest;
    // A mesh that cannot be put to use is logged, and leaves the position as it was.
    if (!BanNavMesh) {
        Guarded([&] { nearest = Navigation::NearestPoint(position, SnapRadius); });
    }
    position = nearest.value_or(position);
    return nearest.has_value();
}

void NBTerrainBase::FixTerrainHeight(BaseElement& element) const {
    Vector3 position = element.Position();
    FixTerrainHeight(position);
    element.SetPosition(position);
}

void NBTerrainBase::reset() {
    m_FourPath = nullptr;
    m_CellMap = nullptr;
    // The flag is static, so this lifts the ban for every terrain.
    BanNavMesh = false;
}

const NBCellData* NBTerrainBase::CellAt(float x, float z) const {
    // Rounding up puts x 0.6 into cell 2, since 0.6 / 0.5 is 1.2. The range is tested on floats,
    // so NaN and huge values are rejected before the casts to int, which would be undefined for
    // them.
    const float cellX = std::ceil(x / CellSize);
    const float cellZ = std::ceil(z / CellSize);
    const auto within = [](float index, int count) { return index >= 0 && index < static_cast<float>(count); };
    if (!m_CellMap || !within(cellX, m_CellMap->cellNumX) || !within(cellZ, m_CellMap->cellNumZ)) {
        return nullptr;
    }
    // A map may hold fewer cells than its counts promise.
    const std::size_t index = m_CellMap->Index(static_cast<int>(cellX), static_cast<int>(cellZ));
    return index < m_CellMap->datas.size() ? &m_CellMap->datas[index] : nullptr;
}

} // namespace Nimbus
