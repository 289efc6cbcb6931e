#pragma once

#include "base/Shared.h"
#include "base/Vector.h"

#include <optional>
#include <vector>

namespace Nimbus {

class BaseElement;
class NBFourPath;
struct NavPath;
struct NBCellData;
struct NBMapData;

/// Answers questions about the ground: from the level's navigation mesh, and from a grid that no scene has yet.
class NBTerrainBase : public Shared {
public:
    static inline float CellSize = 0.5f;
    /// For the scripts.
    static inline float MAX_HEIGHT = 4444;
    /// Switches `FixTerrainHeight` off.
    static inline bool BanNavMesh = false;

    // Of the grid.
    std::optional<std::vector<Vector3>> FindPath(Vector3 from, Vector3 to) const;
    Vector3 GetLineReachablePoint(Vector3 from, Vector3 to) const;
    /// By cell; true without a grid.
    bool IsCellWalkable(int cellX, int cellZ) const;
    /// By world position; false without a grid.
    bool IsCellWalkable(float x, float z) const;
    float GetTerrainHeight(float x, float z) const;
    Vector3 GetCenterPos() const { return {0, GetTerrainHeight(0, 0), 0}; }
    float GetExactHeightAt(float x, float z) const;
    void FixExactHeight(Vector3& position) const { position.y = GetExactHeightAt(position.x, position.z); }

    // Of the navigation mesh.
    bool CalculatePath(Vector3 source, Vector3 target, NavPath& path) const;
    /// Moves it to the nearest point of the mesh, if there is one near.
    bool FixTerrainHeight(Vector3& position) const;
    void FixTerrainHeight(BaseElement& element) const;

    void reset();

protected:
    std::shared_ptr<NBFourPath> m_FourPath;
    std::shared_ptr<const NBMapData> m_CellMap;

private:
    const NBCellData* CellAt(float x, float z) const;
};

} // namespace Nimbus
