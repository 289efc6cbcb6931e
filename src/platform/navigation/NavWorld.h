#pragma once

#include "platform/core/Engine.h"
#include "platform/navigation/CarvedMesh.h"

namespace Nimbus {

/// The live surfaces, obstacles and agents. Private to the navigation library.
class NavWorld final : public System {
public:
    template <class T>
    static void Remove(std::vector<T*> NavWorld::* list, T* component) {
        if (auto* world = Engine::Find<NavWorld>()) {
            std::erase(world->*list, component);
        }
    }

    void Run(Phase phase) override;
    /// The mesh in use, brought up to date; null when there is none.
    const CarvedMesh* Current();

    std::vector<NavSurface*> surfaces;
    std::vector<NavObstacle*> obstacles;
    std::vector<NavAgent*> agents;

private:
    std::shared_ptr<NavMesh> m_source;
    std::unique_ptr<CarvedMesh> m_mesh;
    std::vector<CarvedMesh::Box> m_boxes;
    int m_revision = 0;
};

} // namespace Nimbus
