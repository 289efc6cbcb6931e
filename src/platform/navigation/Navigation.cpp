/*
 * Answers path and point queries from the mesh that NavWorld holds, and lets surfaces and
 * obstacles enter and leave its lists as they are enabled and disabled. Each query calls Current
 * first, so a change made earlier in the same frame already counts.
 */
#include "platform/navigation/Navigation.h"

#include "platform/assets/AssetKinds.h"
#include "platform/navigation/NavWorld.h"

namespace Nimbus {

NavPath Navigation::FindPath(Vector3 from, Vector3 to, int areaMask) {
    const CarvedMesh* mesh = Engine::Get<NavWorld>().Current();
    // Without a mesh the result is a default NavPath: status Invalid and no corners.
    return mesh ? mesh->FindPath(from, to, areaMask) : NavPath();
}

std::optional<Vector3> Navigation::NearestPoint(Vector3 position, float radius, int areaMask) {
    const CarvedMesh* mesh = Engine::Get<NavWorld>().Current();
    return mesh ? mesh->NearestPoint(position, radius, areaMask) : std::nullopt;
}

void NavSurface::Describe(Fields& fields) {
    fields.Add("mesh", &NavSurface::mesh);
}

void NavSurface::OnEnabled() {
    // Joins at the back of the list, where Current looks; when it leaves, the surface enabled
    // before it takes over again.
    Engine::Get<NavWorld>().surfaces.push_back(this);
}

void NavSurface::OnDisabled() {
    NavWorld::Remove(&NavWorld::surfaces, this);
}

void NavObstacle::Describe(Fields& fields) {
    fields.Add("center", &NavObstacle::center);
    fields.Add("size", &NavObstacle::size);
}

void NavObstacle::OnEnabled() {
    Engine::Get<NavWorld>().obstacles.push_back(this);
}

void NavObstacle::OnDisabled() {
    NavWorld::Remove(&NavWorld::obstacles, this);
}

void RegisterNavigationComponents() {
    ComponentType::Register<NavSurface, NavObstacle, NavAgent>();
    AssetKinds::RegisterFile(".navmesh", [](std::string_view bytes, const FieldValue&) -> std::shared_ptr<Asset> {
        return NavMesh::FromBytes(bytes);
    });
}

} // namespace Nimbus
