/*
 * Gathers the walkable meshes of room and road objects in one static list and turns that list into
 * navigation sources. `LocalCollect` fills `RoadMesh` if it is empty, cuts it down to the walkable
 * layer and appends the rest to the list. The list can outlast the objects, so `Collect` skips
 * meshes that are gone.
 */
#include "world/explore/NavMeshSourceTag.h"

#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace Nimbus::TreeMap {

void NavMeshSourceTag::Describe(Fields& fields) {
    fields.Add("RoadMesh", &NavMeshSourceTag::RoadMesh);
}

void NavMeshSourceTag::FillWhenEmpty() {
    std::erase_if(RoadMesh, [](const Ref<MeshRenderer>& mesh) { return !mesh; });
    if (RoadMesh.empty()) {
        for (MeshRenderer* mesh : GetEntity().GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
            RoadMesh.emplace_back(mesh);
        }
    }
}

void NavMeshSourceTag::LocalCollect() {
    FillWhenEmpty();
    // Walking from the back keeps the indices still to be visited valid after an erase.
    for (std::size_t i = RoadMesh.size(); i-- > 0;) {
        if (RoadMesh[i]->GetEntity().Layer() == WalkableLayer) {
            m_Meshes.push_back(RoadMesh[i]);
        } else {
            RoadMesh.erase(RoadMesh.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void NavMeshSourceTag::RemoveCollect() {
    FillWhenEmpty();
    for (const Ref<MeshRenderer>& mesh : RoadMesh) {
        // Removes every copy of the mesh, so one call undoes several `LocalCollect` calls.
        std::erase(m_Meshes, mesh);
    }
}

void NavMeshSourceTag::Collect(std::vector<NavSource>& sources) {
    sources.clear();
    for (const Ref<MeshRenderer>& mesh : m_Meshes) {
        if (mesh && mesh->SharedMesh()) {
            sources.push_back({mesh->SharedMesh(), mesh->GetTransform().LocalToWorld(), 0});
        }
    }
}

void NavMeshSourceTag::ClearCollected() {
    m_Meshes.clear();
}

} // namespace Nimbus::TreeMap
