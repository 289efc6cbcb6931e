#pragma once

#include "platform/core/Component.h"
#include "platform/navigation/NavMesh.h"

#include <vector>

namespace Nimbus {
class MeshRenderer;
}

namespace Nimbus::TreeMap {

/// Marks which meshes of a room or road object are walkable, and holds the meshes collected from all of them.
class NavMeshSourceTag final : public Component {
public:
    /// On the terrain-object layer only.
    static constexpr int WalkableLayer = 14;

    static void Describe(Fields& fields);

    /// Adds this object's walkable meshes to the shared list, once more each time it is called.
    void LocalCollect();
    /// Takes them out of the shared list again.
    void RemoveCollect();
    /// The collected meshes that still exist, placed as they stand now.
    static void Collect(std::vector<NavSource>& sources);
    static void ClearCollected();

    /// When empty, it is filled with every mesh below the object, inactive ones too, on first collection.
    std::vector<Ref<MeshRenderer>> RoadMesh;
    static inline std::vector<Ref<MeshRenderer>> m_Meshes;

private:
    void FillWhenEmpty();
};

} // namespace Nimbus::TreeMap
