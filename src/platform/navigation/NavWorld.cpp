/*
 * Keeps one carved mesh in step with the last enabled surface and the live obstacles, and counts
 * its changes in a revision that agents get with each navigation step.
 */
#include "platform/navigation/NavWorld.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Nimbus {

void NavWorld::Run(Phase phase) {
    if (phase == Phase::Navigation) {
        // Comes before the agents, so that the revision they receive already covers the latest
        // surface and obstacle changes.
        Current();
        for (NavAgent* agent : agents) {
            agent->Advance(Time::Delta(), m_revision);
        }
    }
}

const CarvedMesh* NavWorld::Current() {
    const std::shared_ptr<NavMesh> wanted = surfaces.empty() ? nullptr : surfaces.back()->mesh;
    // Comparing addresses is enough, because m_source shares ownership and so keeps the old
    // address from being reused.
    if (wanted != m_source) {
        m_source = wanted;
        m_mesh.reset();
        ++m_revision;
        if (wanted) {
            m_mesh = std::make_unique<CarvedMesh>(*wanted);
        }
    }
    m_boxes.clear();
    for (const NavObstacle* obstacle : obstacles) {
        const Transform& pose = obstacle->GetTransform();
        m_boxes.push_back(
            {pose.PointToWorld(obstacle->center), glm::abs(obstacle->size * pose.WorldScale()), pose.EulerAngles().y});
    }
    if (m_mesh && m_mesh->Carve(m_boxes)) {
        ++m_revision;
    }
    return m_mesh.get();
}

} // namespace Nimbus
